/*
 * Writes the part shared by sensor states, the time of the last update, and does so only when the
 * whole object is stored under ALL. Family state serializers start from its result, which may be
 * null.
 */
#include "src/zubserializer/sensor/AbstractSensorStateSerializer.h"

#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

AbstractSensorStateSerializer::AbstractSensorStateSerializer() = default;

AbstractSensorStateSerializer::~AbstractSensorStateSerializer() = default;

std::unique_ptr<zubsdk_lib::JSONNode> AbstractSensorStateSerializer::serialize(const IDomainObject* object,
                                                                               SerializeOption option) const {
  const auto* state = object != nullptr && object->is_of_type(DOMAIN_TYPE_SENSOR_STATE)
                          ? dynamic_cast<const SensorState*>(object)
                          : nullptr;
  // Even a valid state gives null under a request option, so a family key then needs a new node to
  // go into.
  if (state == nullptr || option != SERIALIZE_OPTION_ALL) {
    return nullptr;
  }
  // Returned even when empty, where the configuration counterpart gives null.
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(clip::Constants::Attribute::LAST_UPDATED, state->get_last_updated(), node.get());
  return node;
}

}  // namespace zubsdk
