// DaylightSensorConfiguration is the configuration of a daylight sensor
// (DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION): the common sensor configuration
// values and its own values, each an owned optional CLIP value:
//   longitude: longitude, as the bridge's text;
//   latitude: latitude, as the bridge's text;
//   sunrise offset: sunrise offset;
//   sunset offset: sunset offset;
//   configured: configured flag;
// Copies, deltas, equality, emptiness and merges follow the family pattern
// (SensorFamilyPart.h); against null or another class the delta is an
// empty DaylightSensorConfiguration.
//
// Setters store a copy (null clears; the held pointer itself changes
// nothing); getters return the held pointer. Not locked.
#pragma once

#include <cstddef>

#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorFamilyPart.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class DaylightSensorConfiguration
    : public SensorFamilyPart<DaylightSensorConfiguration, SensorConfiguration,
                              DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION, FamilyDelta::OWN_CLASS_ONLY, clip::String,
                              clip::String, clip::Integer, clip::Integer, clip::Boolean> {
 public:
  // Every value absent.
  DaylightSensorConfiguration();
  // Copies of other's common values, the pending list and LED indication
  // included (none when other is null); no longitude, latitude, sunrise offset, sunset offset, configured.
  explicit DaylightSensorConfiguration(const SensorConfiguration* other);
  // Copies of the 19 values given (null: absent), in this order.
  DaylightSensorConfiguration(const clip::String* longitude, const clip::String* latitude,
                              const clip::Integer* sunrise_offset, const clip::Integer* sunset_offset,
                              const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                              const clip::String* manufacturer_name, const clip::String* unique_id,
                              const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                              const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                              const clip::String* url, const Pending* pending, const clip::Boolean* led_indication,
                              const clip::Boolean* configured);

  ~DaylightSensorConfiguration() override;

  const clip::String* get_longitude() const { return value<LONGITUDE>(); }
  void set_longitude(const clip::String* longitude) { set_value<LONGITUDE>(longitude); }
  const clip::String* get_latitude() const { return value<LATITUDE>(); }
  void set_latitude(const clip::String* latitude) { set_value<LATITUDE>(latitude); }
  const clip::Integer* get_sunrise_offset() const { return value<SUNRISE_OFFSET>(); }
  void set_sunrise_offset(const clip::Integer* sunrise_offset) { set_value<SUNRISE_OFFSET>(sunrise_offset); }
  const clip::Integer* get_sunset_offset() const { return value<SUNSET_OFFSET>(); }
  void set_sunset_offset(const clip::Integer* sunset_offset) { set_value<SUNSET_OFFSET>(sunset_offset); }
  const clip::Boolean* is_configured() const { return value<CONFIGURED>(); }
  void set_configured(const clip::Boolean* configured) { set_value<CONFIGURED>(configured); }

  // Every value, the pending list and LED indication included, and the
  // parent.
  DaylightSensorConfiguration* clone() const override;

 private:
  enum : std::size_t { LONGITUDE, LATITUDE, SUNRISE_OFFSET, SUNSET_OFFSET, CONFIGURED };
};

}  // namespace zubsdk
