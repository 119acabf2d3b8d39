/*
 * Supplies the presence family's default type text and the explicit instantiation of its sensor.
 */
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"

namespace zubsdk {

const clip::String& PresenceFamily::default_type() {
  // Being a function-local static, it is ready even when another file's static initialiser asks
  // for it.
  static const clip::String text("CLIPPresence");
  return text;
}

template class FamilySensor<PresenceFamily>;

}  // namespace zubsdk
