// GeofenceSensorConfiguration is the configuration of a geofence sensor
// (DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION): the common sensor configuration
// values and its own values, each an owned optional CLIP value:
//   radius: radius, as the bridge gives it (any value);
//   device: the device the geofence refers to (not interpreted);
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h); against null or another class the delta is an
// empty GeofenceSensorConfiguration.
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class GeofenceSensorConfiguration : public SensorFamilyPart<GeofenceSensorConfiguration, SensorConfiguration,
                                                            DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION,
                                                            FamilyDelta::OWN_CLASS_ONLY, clip::Integer, clip::String> {
 public:
  // Every value absent.
  GeofenceSensorConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null); no radius, device.
  explicit GeofenceSensorConfiguration(const SensorConfiguration* other);
  // Copies of the 16 values given (null: absent), in this order.
  GeofenceSensorConfiguration(const clip::Integer* radius, const clip::String* device, const clip::String* name,
                              const clip::String* model_id, const clip::String* sw_version,
                              const clip::String* manufacturer_name, const clip::String* unique_id,
                              const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                              const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                              const clip::String* url, const Pending* pending, const clip::Boolean* led_indication);

  ~GeofenceSensorConfiguration() override;

  const clip::Integer* get_radius() const { return value<RADIUS>(); }
  void set_radius(const clip::Integer* radius) { set_value<RADIUS>(radius); }
  const clip::String* get_device() const { return value<DEVICE>(); }
  void set_device(const clip::String* device) { set_value<DEVICE>(device); }

  // Every value, the pending list and LED indication included, and the
  // parent.
  GeofenceSensorConfiguration* clone() const override;

 private:
  enum : std::size_t { RADIUS, DEVICE };
};

}  // namespace zubsdk
