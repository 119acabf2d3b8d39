/*
 * Writes open/close sensors by adding the open flag to the state JSON that the framework base
 * class produces. The base runs first, as an argument of with_family_keys, which then lets the
 * lambda append to that node. The sensor serializer's constructor installs this state writer
 * together with the family's configuration writer.
 */
#include "src/zubserializer/sensor/OpenCloseSensorSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> OpenCloseSensorStateSerializer::serialize(const IDomainObject* object,
                                                                                SerializeOption option) const {
  // Under ALL an empty object is kept, while under any other option a node without members comes
  // back as null.
  return sensor_nodes::with_family_keys<OpenCloseSensorState>(
      AbstractSensorStateSerializer::serialize(object, option), object,
      DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE, option == SERIALIZE_OPTION_ALL,
      [&](const OpenCloseSensorState& typed, zubsdk_lib::JSONNode* node) {
        add_to_json(A::OPEN, typed.is_open(), node);
      });
}

OpenCloseSensorSerializer::OpenCloseSensorSerializer() {
  set_state_serializer(std::make_unique<OpenCloseSensorStateSerializer>());
  set_config_serializer(std::make_unique<OpenCloseSensorConfigurationSerializer>());
}

OpenCloseSensorSerializer::~OpenCloseSensorSerializer() = default;

}  // namespace zubsdk
