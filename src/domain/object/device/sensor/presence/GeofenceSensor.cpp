/*
 * Supplies the geofence family's default type text and the explicit instantiation of its sensor.
 */
#include "src/domain/object/device/sensor/presence/GeofenceSensor.h"

namespace zubsdk {

const clip::String& GeofenceFamily::default_type() {
  static const clip::String text("Geofence");
  return text;
}

// Pairs with the header's extern template declaration, which suppresses implicit instantiation in
// including files.
template class FamilySensor<GeofenceFamily>;

}  // namespace zubsdk
