/*
 * Builds the JSON of a whole sensor, or of a state or configuration on its own, by sending each
 * part through the same two helper methods. The sensor's own members are written first and give
 * the node, then the state and the configuration are added to it. Both helpers hand the sub type
 * to the family's sub-serializer, run it and attach the result as a named child. The
 * sub-serializers keep that sub type between calls, which is why it is set again before each use.
 */
#include "src/zubserializer/sensor/AbstractSensorSerializer.h"

#include <utility>

#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using serializer_util::add_to_json;

// The sub type a state or configuration written on its own is written for.
SensorSubType sub_type_of_parent(const IDomainObject* object) {
  // The cast gives null both for no parent and for a parent of another kind, so both end as the
  // unknown sub type.
  const auto* sensor = dynamic_cast<const Sensor*>(object->get_parent());
  return sensor == nullptr ? SENSOR_SUB_TYPE_UNKNOWN : sensor->get_sensor_sub_type();
}

// Adds child to node as name; under ALL a missing child stands as {}.
void add_object(const char* name, std::unique_ptr<zubsdk_lib::JSONNode> child, SerializeOption option,
                zubsdk_lib::JSONNode* node) {
  // A sub-serializer that wrote nothing adds no member to a request, so an UPDATE does not carry
  // an empty object.
  if (child == nullptr) {
    if (option != SERIALIZE_OPTION_ALL) {
      return;
    }
    child = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  }
  // The name goes on before the move so that it travels into the parent with the child; the child
  // is not to be used afterwards.
  child->set_name(name);
  node->push_back(std::move(*child));
}

}  // namespace

AbstractSensorSerializer::AbstractSensorSerializer() = default;

AbstractSensorSerializer::~AbstractSensorSerializer() = default;

std::unique_ptr<zubsdk_lib::JSONNode> AbstractSensorSerializer::serialize(const IDomainObject* object,
                                                                          SerializeOption option) const {
  if (object == nullptr) {
    return nullptr;
  }
  if (object->is_of_type(DOMAIN_TYPE_SENSOR)) {
    const auto* sensor = dynamic_cast<const Sensor*>(object);
    if (sensor == nullptr) {
      return nullptr;
    }
    // This node is not null even when no key was written, so a sensor gives at least {}. The order
    // of the three calls sets the order of the members.
    std::unique_ptr<zubsdk_lib::JSONNode> node = serialize_sensor(sensor, option);
    const SensorSubType sub_type = sensor->get_sensor_sub_type();
    // A missing state, or one of another class, arrives as null and the helper returns at once, so
    // not even the {} of ALL is written for it.
    serialize_sensor_state(node.get(), dynamic_cast<const SensorState*>(sensor->get_state()), sub_type, option);
    serialize_sensor_config(node.get(), dynamic_cast<const SensorConfiguration*>(sensor->get_configuration()), sub_type,
                            option);
    return node;
  }
  if (object->is_of_type(DOMAIN_TYPE_SENSOR_STATE)) {
    auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    // The sub type comes from the parent because a state does not carry it here. The result is an
    // object even when the helper added nothing.
    serialize_sensor_state(node.get(), dynamic_cast<const SensorState*>(object), sub_type_of_parent(object), option);
    return node;
  }
  if (object->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION)) {
    auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    serialize_sensor_config(node.get(), dynamic_cast<const SensorConfiguration*>(object), sub_type_of_parent(object),
                            option);
    return node;
  }
  return nullptr;
}

std::unique_ptr<zubsdk_lib::JSONNode> AbstractSensorSerializer::serialize_sensor(const Sensor* sensor,
                                                                                 SerializeOption option) const {
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  if (sensor == nullptr) {
    return node;
  }
  if (option == SERIALIZE_OPTION_ALL || option == SERIALIZE_OPTION_CREATE) {
    add_to_json(A::TYPE, sensor->get_sensor_type(), node.get());
  }
  if (option == SERIALIZE_OPTION_ALL) {
    std::unique_ptr<zubsdk_lib::JSONNode> software_update =
        DeviceSoftwareUpdateSerializer().serialize(sensor->get_device_software_update(), SERIALIZE_OPTION_ALL);
    // An empty result is dropped, unlike state and config, for which ALL writes {} when their
    // serializer gave nothing.
    if (software_update != nullptr && software_update->is_object() && !software_update->empty()) {
      software_update->set_name(A::SW_UPDATE);
      node->push_back(std::move(*software_update));
    }
  }
  return node;
}

void AbstractSensorSerializer::serialize_sensor_state(zubsdk_lib::JSONNode* node, const SensorState* state,
                                                      SensorSubType sub_type, SerializeOption option) const {
  if (node == nullptr || state == nullptr) {
    return;
  }
  // Stays null when the family set no state serializer; add_object treats that the same as a
  // serializer that wrote nothing.
  std::unique_ptr<zubsdk_lib::JSONNode> written;
  if (_state_serializer != nullptr) {
    // Must come before serialize: the serializer still holds the sub type of the sensor it wrote
    // last.
    _state_serializer->set_sensor_sub_type(sub_type);
    written = _state_serializer->serialize(state, option);
  }
  add_object(A::STATE, std::move(written), option, node);
}

void AbstractSensorSerializer::serialize_sensor_config(zubsdk_lib::JSONNode* node,
                                                       const SensorConfiguration* configuration, SensorSubType sub_type,
                                                       SerializeOption option) const {
  if (node == nullptr || configuration == nullptr) {
    return;
  }
  // The name and the texts below are held by the configuration but go beside "config", not into
  // it. An UPDATE with the name Hall and on set to true gives
  // {"name":"Hall","config":{"on":true}}.
  add_to_json(A::NAME, configuration->get_name(), node);
  if (option == SERIALIZE_OPTION_ALL || option == SERIALIZE_OPTION_CREATE) {
    add_to_json(A::MODEL_ID, configuration->get_model_id(), node);
    add_to_json(A::MANUFACTURER_NAME, configuration->get_manufacturer_name(), node);
    add_to_json(A::UNIQUE_ID, configuration->get_unique_id(), node);
    add_to_json(A::SW_VERSION, configuration->get_sw_version(), node);
    add_to_json(A::RECYCLE, configuration->get_recycle(), node);
  }
  std::unique_ptr<zubsdk_lib::JSONNode> written;
  if (_config_serializer != nullptr) {
    // Here the sub type changes the output: under UPDATE a CLIP sensor's battery is written and a
    // ZLL sensor's is not, so a value left from another sensor would give the wrong keys.
    _config_serializer->set_sensor_sub_type(sub_type);
    written = _config_serializer->serialize(configuration, option);
  }
  add_object(A::CONFIG, std::move(written), option, node);
}

}  // namespace zubsdk
