/*
 * Provides the light-level family's default type text.
 */
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"

namespace zubsdk {

const clip::String& LightLevelFamily::default_type() {
  static const clip::String text("CLIPLightLevel");
  return text;
}

// Pairs with the header's extern template: including files link to this instantiation.
template class FamilySensor<LightLevelFamily>;

}  // namespace zubsdk
