/*
 * Writes generic flag sensors, adding the flag to the shared state keys. The constructor installs
 * the family's two writers, and the inherited serialize passes them the sub type and nests their
 * results under the sensor.
 */
#include "src/zubserializer/sensor/GenericFlagSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/generic/GenericFlagSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> GenericFlagSensorStateSerializer::serialize(const IDomainObject* object,
                                                                                  SerializeOption option) const {
  // The base call yields the update time under ALL and null otherwise, so in a request the flag is
  // the only state key.
  return sensor_nodes::with_family_keys<GenericFlagSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const GenericFlagSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::FLAG, typed.get_flag(), node);
      });
}

// Without these two the base class would write no state or config in a request, and {} for each
// under ALL.
GenericFlagSensorSerializer::GenericFlagSensorSerializer() {
  set_state_serializer(std::make_unique<GenericFlagSensorStateSerializer>());
  set_config_serializer(std::make_unique<GenericFlagSensorConfigurationSerializer>());
}

GenericFlagSensorSerializer::~GenericFlagSensorSerializer() = default;

}  // namespace zubsdk
