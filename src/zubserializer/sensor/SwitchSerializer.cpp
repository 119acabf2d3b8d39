#include "src/zubserializer/sensor/SwitchSerializer.h"

#include <utility>

#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/sensor/SensorNodes.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> SwitchStateSerializer::serialize(const IDomainObject* object,
                                                                       SerializeOption option) const {
  std::unique_ptr<zubsdk_lib::JSONNode> node = AbstractSensorStateSerializer::serialize(object, option);
  const auto* typed = object != nullptr && object->is_of_type(DOMAIN_TYPE_SWITCH_STATE)
                          ? dynamic_cast<const SwitchState*>(object)
                          : nullptr;
  if (typed == nullptr) {
    return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
  }
  node = sensor_nodes::object_node(std::move(node));
  add_to_json(A::BUTTON_EVENT, typed->get_button_event(), node.get());
  return sensor_nodes::written(std::move(node), option == SERIALIZE_OPTION_ALL);
}

SwitchSerializer::SwitchSerializer() {
  set_state_serializer(std::make_unique<SwitchStateSerializer>());
  set_config_serializer(std::make_unique<SwitchConfigurationSerializer>());
}

SwitchSerializer::~SwitchSerializer() = default;

}  // namespace zubsdk
