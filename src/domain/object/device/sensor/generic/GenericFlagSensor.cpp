/*
 * Provides the generic flag family's default type text and compiles its FamilySensor members.
 */
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"

namespace zubsdk {

const clip::String& GenericFlagFamily::default_type() {
  static const clip::String text("CLIPGenericFlag");
  return text;
}

template class FamilySensor<GenericFlagFamily>;

}  // namespace zubsdk
