/*
 * Writes generic status sensors, adding the status to the shared state keys. The inherited
 * serialize drives the work: it calls the two writers installed by the constructor and hangs their
 * results under the sensor as state and config.
 */
#include "src/zubserializer/sensor/GenericStatusSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/generic/GenericStatusSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> GenericStatusSensorStateSerializer::serialize(const IDomainObject* object,
                                                                                    SerializeOption option) const {
  // The status is written under every option, but the base part adds the update time under ALL
  // only, so a request carries the status alone.
  return sensor_nodes::with_family_keys<GenericStatusSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const GenericStatusSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::STATUS, typed.get_status(), node);
      });
}

// The base class owns both writers from here on and reaches them only through their abstract
// types, so the overrides do the family's work.
GenericStatusSensorSerializer::GenericStatusSensorSerializer() {
  set_state_serializer(std::make_unique<GenericStatusSensorStateSerializer>());
  set_config_serializer(std::make_unique<GenericStatusSensorConfigurationSerializer>());
}

GenericStatusSensorSerializer::~GenericStatusSensorSerializer() = default;

}  // namespace zubsdk
