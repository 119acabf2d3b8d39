// SensorSubType tells where a sensor comes from, as its CLIP type text says:
// made through the CLIP interface, a ZLL radio sensor, a ZGP (green power)
// sensor, or none of these. The numbers also index the per-sub-type sensor
// counts of the bridge capabilities.
#pragma once

#include <cstdint>

namespace zubsdk {

enum SensorSubType : int32_t {
  SENSOR_SUB_TYPE_UNKNOWN = -1,
  SENSOR_SUB_TYPE_CLIP = 0,
  SENSOR_SUB_TYPE_ZLL = 1,
  SENSOR_SUB_TYPE_ZGP = 2,
};

}  // namespace zubsdk
