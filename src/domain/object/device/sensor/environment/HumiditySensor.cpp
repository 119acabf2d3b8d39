/*
 * Provides the humidity family's default type text and the FamilySensor instantiation that its
 * header declares extern.
 */
#include "src/domain/object/device/sensor/environment/HumiditySensor.h"

namespace zubsdk {

const clip::String& HumidityFamily::default_type() {
  static const clip::String text("CLIPHumidity");
  return text;
}

template class FamilySensor<HumidityFamily>;

}  // namespace zubsdk
