/*
 * Supplies the daylight family's default type text and the explicit instantiation its header
 * declares extern.
 */
#include "src/domain/object/device/sensor/environment/DaylightSensor.h"

namespace zubsdk {

const clip::String& DaylightFamily::default_type() {
  static const clip::String text("Daylight");
  return text;
}

template class FamilySensor<DaylightFamily>;

}  // namespace zubsdk
