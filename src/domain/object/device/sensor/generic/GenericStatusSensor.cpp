/*
 * Provides the generic status family's default type text and its FamilySensor instantiation.
 */
#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"

namespace zubsdk {

const clip::String& GenericStatusFamily::default_type() {
  static const clip::String text("CLIPGenericStatus");
  return text;
}

template class FamilySensor<GenericStatusFamily>;

}  // namespace zubsdk
