/*
 * Writes daylight sensors by joining the shared sensor keys with those of this family. The
 * constructor installs the state and configuration writers, and the inherited serialize sets their
 * sub type and calls them. Each writer runs its base class first, so shared keys come before
 * family keys.
 */
#include "src/zubserializer/sensor/DaylightSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> DaylightSensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  // Outside ALL the base part is null, so an UPDATE with daylight set to true gives just
  // {"daylight":true}.
  return sensor_nodes::with_family_keys<DaylightSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const DaylightSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::DAYLIGHT, typed.is_daylight(), node);
      });
}

std::unique_ptr<zubsdk_lib::JSONNode> DaylightSensorConfigurationSerializer::serialize(const IDomainObject* object,
                                                                                       SerializeOption option) const {
  // The flag is false for every option, where the state writer passes true under ALL: a
  // configuration with nothing to write gives null. An UPDATE holding only a sunrise offset of 30
  // gives {"sunriseoffset":30}.
  return sensor_nodes::with_family_keys<DaylightSensorConfiguration>(
      AbstractSensorConfigurationSerializer::serialize(object, option), object,
      DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION, false,
      [&](const DaylightSensorConfiguration& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::LONGITUDE, typed.get_longitude(), node);
        add_to_json(A::LATITUDE, typed.get_latitude(), node);
        add_to_json(A::SUNRISE_OFFSET, typed.get_sunrise_offset(), node);
        add_to_json(A::SUNSET_OFFSET, typed.get_sunset_offset(), node);
        // Kept out of request bodies, while the four values above are sent under any option.
        if (option == SERIALIZE_OPTION_ALL) {
          add_to_json(A::CONFIGURED, typed.is_configured(), node);
        }
      });
}

// Both writers must be in place before the first serialize, because the base class takes a missing
// one as having written nothing.
DaylightSensorSerializer::DaylightSensorSerializer() {
  set_state_serializer(std::make_unique<DaylightSensorStateSerializer>());
  set_config_serializer(std::make_unique<DaylightSensorConfigurationSerializer>());
}

DaylightSensorSerializer::~DaylightSensorSerializer() = default;

}  // namespace zubsdk
