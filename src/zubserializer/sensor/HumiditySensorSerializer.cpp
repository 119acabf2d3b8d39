/*
 * Writes humidity sensors, adding the humidity to the shared state keys. The constructor hands
 * both writers to the base class, whose serialize calls them for a whole sensor as well as for a
 * state or configuration alone.
 */
#include "src/zubserializer/sensor/HumiditySensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/environment/HumiditySensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> HumiditySensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  // The base serializer is named explicitly because a plain call would come back to this override.
  // It gives null outside ALL, leaving humidity as the only key.
  return sensor_nodes::with_family_keys<HumiditySensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_HUMIDITY_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const HumiditySensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::HUMIDITY, typed.get_humidity(), node);
      });
}

// Both are set here since the base class starts with neither, and would then leave humidity out of
// its output.
HumiditySensorSerializer::HumiditySensorSerializer() {
  set_state_serializer(std::make_unique<HumiditySensorStateSerializer>());
  set_config_serializer(std::make_unique<HumiditySensorConfigurationSerializer>());
}

HumiditySensorSerializer::~HumiditySensorSerializer() = default;

}  // namespace zubsdk
