/*
 * Supplies the switch family's default type text and the explicit instantiation of its sensor.
 */
#include "src/domain/object/device/sensor/switch/Switch.h"

namespace zubsdk {

const clip::String& SwitchFamily::default_type() {
  static const clip::String text("CLIPSwitch");
  return text;
}

template class FamilySensor<SwitchFamily>;

}  // namespace zubsdk
