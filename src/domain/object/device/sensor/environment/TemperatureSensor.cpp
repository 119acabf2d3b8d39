/*
 * Provides the temperature family's default type text and the single explicit instantiation behind
 * the header's extern template.
 */
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"

namespace zubsdk {

const clip::String& TemperatureFamily::default_type() {
  static const clip::String text("CLIPTemperature");
  return text;
}

template class FamilySensor<TemperatureFamily>;

}  // namespace zubsdk
