// SensorUtil classifies a sensor by its CLIP type text. Stateless; safe from
// any thread.
#pragma once

#include <string>

#include "src/domain/object/device/sensor/SensorSubType.h"

namespace zubsdk {

class SensorUtil {
 public:
  SensorUtil() = delete;

  // The sub type the text names: each of "CLIP" (0), "ZLL" (1) and "ZGP" (2)
  // is looked for anywhere in the text, letter case respected, in that
  // order, and the last word found wins; none found gives -1. So
  // "CLIPZLLSwitch" is ZLL and anything holding "ZGP" is ZGP.
  static SensorSubType get_sensor_sub_type(std::string type);
};

}  // namespace zubsdk
