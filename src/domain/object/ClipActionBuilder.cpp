/*
 * Collects commands as a path, a method and copied model objects, and leaves the JSON text to
 * build. Each operation asks BridgePathMethodConstructor for the path and method, copies what its
 * arguments point at into an ActionData and hands that to add, which refuses an empty path. build
 * then walks the entries in call order, puts the user name before each path, serializes the body
 * objects and makes the ClipAction values. The user name and bridge version are read only there,
 * so set_username may come before or after the operations. Refused calls still return the builder,
 * so a chain runs on and the failure shows in build's null.
 */
#include "src/domain/object/ClipActionBuilder.h"

#include <utility>

#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "src/zubserializer/sensor/AbstractSensorSerializer.h"
#include "support/json/JSONWriter.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

using PathMethods = BridgePathMethodConstructor;

void log_action_builder_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// A String object without text counts as unset, just like a null pointer. An empty text counts as
// set.
bool action_builder_is_set(const clip::String* text) { return text != nullptr && text->get() != nullptr; }

using value_copy::copy_of;

// A copy of object when it is of kind type, else none.
std::unique_ptr<IDomainObject> copy_if(const IDomainObject* object, DomainType type) {
  // A null object or one of another kind is dropped without an error: the entry then has no body
  // object, and build gives its action a null body.
  if (object == nullptr || !object->is_of_type(type)) return nullptr;
  return std::unique_ptr<IDomainObject>(object->clone());
}

// Copies path and method out, so a temporary BridgePathMethod may be passed. The path is not
// checked here; add does that.
std::unique_ptr<ClipActionBuilder::ActionData> entry(ClipActionType type, const BridgePathMethod& path_method) {
  auto data = std::make_unique<ClipActionBuilder::ActionData>();
  data->action_type = type;
  data->path = path_method.path;
  data->method = path_method.method;
  return data;
}

// A sensor's state or configuration is written by its family's state or
// configuration serializer alone, as the body of a request to that part.
std::unique_ptr<zubsdk_lib::JSONNode> serialize_sensor_part(const IZubSerializer& serializer,
                                                            const IDomainObject* object) {
  // A serializer of another family gives null, which serialize reports as a failure.
  const auto* sensor_serializer = dynamic_cast<const AbstractSensorSerializer*>(&serializer);
  if (sensor_serializer == nullptr) return nullptr;
  // The casts give both branches one common type. Whatever is not a sensor state goes to the
  // configuration serializer, so callers must pass one of these two kinds, as serialize does.
  const IZubSerializer* part = object->is_of_type(DOMAIN_TYPE_SENSOR_STATE)
                                   ? static_cast<const IZubSerializer*>(sensor_serializer->get_state_serializer())
                                   : static_cast<const IZubSerializer*>(sensor_serializer->get_config_serializer());
  return part != nullptr ? part->serialize(object, SERIALIZE_OPTION_DEFAULT) : nullptr;
}

}  // namespace

// Room for five entries up front; a longer list just makes the vector grow.
ClipActionBuilder::ClipActionBuilder() { _actions.reserve(5); }

ClipActionBuilder::~ClipActionBuilder() = default;

// The last name set before build applies to every collected entry, including those added earlier.
ClipActionBuilder& ClipActionBuilder::set_username(const clip::String* username) {
  _username = clip::held_copy_of(username);
  return *this;
}

// Keeps the entries already collected, and later operations still append; only build looks at the
// flag.
void ClipActionBuilder::fail(const std::string& text) {
  log_action_builder_error(text);
  _error = true;
}

// Takes the entry over; data must not be null. An empty path means the path constructor had none
// for the arguments, and the entry is then destroyed instead of stored. operation only names the
// caller in the log line.
ClipActionBuilder& ClipActionBuilder::add(std::unique_ptr<ActionData> data, const char* operation) {
  if (data->path.empty()) {
    fail(std::string("ClipActionBuilder::") + operation + ": path_method.path is not defined");
  } else {
    _actions.push_back(std::move(data));
  }
  return *this;
}

// The path comes from the caller's device, while the entry keeps copies, so device and state may
// change or go away before build.
ClipActionBuilder& ClipActionBuilder::update_device_state(const IDevice* device, const IDeviceState* state) {
  if (device == nullptr) {
    fail("ClipActionBuilder::update_device_state: device is nullptr");
    return *this;
  }
  auto data = entry(CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE,
                    PathMethods::get_device_state_path_method(PathMethods::ACTION_UPDATE, device, nullptr, false));
  data->device = copy_of(device);
  data->body_object = copy_if(state, DOMAIN_TYPE_DEVICE_STATE);
  return add(std::move(data), "update_device_state");
}

// For a bridge the path is still taken from the device itself, but the entry's device stays none
// because a bridge's clone is null.
ClipActionBuilder& ClipActionBuilder::update_device_configuration(const IDevice* device,
                                                                  const IDeviceConfiguration* configuration) {
  if (device == nullptr) {
    fail("ClipActionBuilder::update_device_configuration: device is nullptr");
    return *this;
  }
  auto data = entry(CLIP_ACTION_TYPE_UPDATE_DEVICE_CONFIGURATION,
                    PathMethods::get_device_config_path_method(PathMethods::ACTION_UPDATE, device, nullptr));
  data->device = copy_of(device);
  data->body_object = copy_if(configuration, DOMAIN_TYPE_DEVICE_CONFIGURATION);
  return add(std::move(data), "update_device_configuration");
}

// Uses the device's configuration path with the delete action. No body object is set, so the built
// action has no body.
ClipActionBuilder& ClipActionBuilder::delete_device(const IDevice* device) {
  if (device == nullptr) {
    fail("ClipActionBuilder::delete_device: device is nullptr");
    return *this;
  }
  auto data = entry(CLIP_ACTION_TYPE_DELETE_DEVICE,
                    PathMethods::get_device_config_path_method(PathMethods::ACTION_DELETE, device, nullptr));
  data->device = copy_of(device);
  return add(std::move(data), "delete_device");
}

// The request goes to the group's action path, so the group becomes the entry's resource and the
// scene its body object.
ClipActionBuilder& ClipActionBuilder::recall_scene(const Scene* scene, const Group* group) {
  if (scene == nullptr) {
    fail("ClipActionBuilder::recall_scene: scene is nullptr");
    return *this;
  }
  // These locals must outlive target, which may point at group_zero; the entry therefore stores a
  // copy. With a null group the resource is a Group with identifier "0".
  const clip::String all_lights("0");
  const Group group_zero(&all_lights);
  const Group* target = group != nullptr ? group : &group_zero;
  auto data = entry(CLIP_ACTION_TYPE_RECALL_SCENE,
                    PathMethods::get_resource_action_path_method(PathMethods::ACTION_UPDATE, target, nullptr));
  data->resource = copy_of<IBridgeResource>(target);
  data->body_object.reset(scene->clone());
  return add(std::move(data), "recall_scene");
}

// Only a null group_id selects group "0"; a String without text is passed on in a Group of its
// own. The temporary scene and group can be locals because the other overload copies both.
ClipActionBuilder& ClipActionBuilder::recall_scene(const clip::String* scene_id, const clip::String* group_id) {
  const Scene scene(scene_id);
  if (group_id == nullptr) return recall_scene(&scene, nullptr);
  const Group group(group_id);
  return recall_scene(&scene, &group);
}

// Unlike recall_scene, a missing group is an error here and does not fall back to group "0"; a
// caller who wants that group must pass "0".
ClipActionBuilder& ClipActionBuilder::set_group_light_state(const clip::String* group_id,
                                                            const LightState* light_state) {
  if (!action_builder_is_set(group_id)) {
    fail("ClipActionBuilder::set_group_light_state: no group ID defined");
    return *this;
  }
  const Group group(group_id);
  auto data = entry(CLIP_ACTION_TYPE_SET_GROUP_LIGHT_STATE,
                    PathMethods::get_resource_action_path_method(PathMethods::ACTION_UPDATE, &group, nullptr));
  data->resource = copy_of<IBridgeResource>(&group);
  // A null light_state is accepted and leaves the action without a body.
  data->body_object.reset(light_state != nullptr ? light_state->clone() : nullptr);
  return add(std::move(data), "set_group_light_state");
}

ClipActionBuilder& ClipActionBuilder::create_resource(const IBridgeResource* resource) {
  if (resource == nullptr) {
    fail("ClipActionBuilder::create_resource: resource is nullptr");
    return *this;
  }
  // A resource that already has its identifier is written to its own path.
  const auto action = action_builder_is_set(resource->get_identifier()) ? PathMethods::ACTION_UPDATE : PathMethods::ACTION_CREATE;
  // The kind stays CREATE_RESOURCE even when an identifier turned the request into an update, so
  // the kind alone does not tell the method.
  auto data = entry(CLIP_ACTION_TYPE_CREATE_RESOURCE, PathMethods::get_resource_path_method(action, resource, nullptr));
  // The resource is kept only as the body object; the entry's resource field stays none, unlike in
  // update_resource and delete_resource.
  data->body_object.reset(resource->clone());
  return add(std::move(data), "create_resource");
}

ClipActionBuilder& ClipActionBuilder::update_resource(const IBridgeResource* resource) {
  if (resource == nullptr) {
    fail("ClipActionBuilder::update_resource: resource is nullptr");
    return *this;
  }
  auto data = entry(CLIP_ACTION_TYPE_UPDATE_RESOURCE,
                    PathMethods::get_resource_path_method(PathMethods::ACTION_UPDATE, resource, nullptr));
  // Two separate copies, since each field owns its object: one is what the request addresses, the
  // other what its body is written from.
  data->resource = copy_of(resource);
  data->body_object.reset(resource->clone());
  return add(std::move(data), "update_resource");
}

// The resource is kept as the target only; without a body object the action has no body.
ClipActionBuilder& ClipActionBuilder::delete_resource(const IBridgeResource* resource) {
  if (resource == nullptr) {
    fail("ClipActionBuilder::delete_resource: resource is nullptr");
    return *this;
  }
  auto data = entry(CLIP_ACTION_TYPE_DELETE_RESOURCE,
                    PathMethods::get_resource_path_method(PathMethods::ACTION_DELETE, resource, nullptr));
  data->resource = copy_of(resource);
  return add(std::move(data), "delete_resource");
}

std::unique_ptr<clip::Array<ClipAction>> ClipActionBuilder::build(const BridgeVersion* version) {
  zubsdk_lib::Vector<ClipAction*> built;
  // owned frees the actions on every exit, including the early ones. It also frees them after
  // success, so the pointers in built are good only until build returns, and the array must hold
  // copies of its own.
  std::vector<std::unique_ptr<ClipAction>> owned;
  const bool named = action_builder_is_set(_username.get());
  for (const auto& data : _actions) {
    // The flag may stem from an earlier operation; then nothing is serialized at all.
    if (_error) break;
    // With user name "abc" and path "/lights/1/state" the address is "/api/abc/lights/1/state",
    // from which ClipAction derives the sub address "/lights/1/state". This text holds the user
    // name, so the error below names data->path instead.
    const std::string address_text = named ? std::string(ADDRESS_BASE_PATH) + _username->get() + data->path : data->path;
    const clip::String address(address_text.c_str());
    const char* method_text = method_to_string(data->method);
    const std::unique_ptr<clip::String> method(method_text != nullptr ? new clip::String(method_text) : nullptr);
    std::unique_ptr<clip::String> body;
    if (data->body_object != nullptr) {
      std::string text;
      if (!serialize(version, data->body_object.get(), &text)) {
        fail(std::string("ClipActionBuilder::") + ": error serializing object for " + data->path);
        break;
      }
      body = std::make_unique<clip::String>(text.c_str());
    }
    // ClipAction copies all it is given, so the entry keeps its objects until the list is cleared.
    owned.push_back(std::make_unique<ClipAction>(&address, method.get(), body.get(), data->action_type,
                                                 _username.get(), data->device.get(), data->resource.get(),
                                                 data->body_object.get()));
    built.push_back(owned.back().get());
  }
  // Checked again after the loop, because with no entries the loop never sees the flag.
  if (_error) {
    log_action_builder_error("ClipActionBuilder::build: returning nullptr, because of previous error.");
    return nullptr;
  }
  auto result = std::make_unique<clip::Array<ClipAction>>(built);
  // Cleared only after the array exists; a failed build leaves the entries in place.
  _actions.clear();
  return result;
}

// A value outside the enumerators leaves the switch and gives null, which build turns into an
// action without a method.
const char* ClipActionBuilder::method_to_string(IBridgeConnection::RequestType method) {
  switch (method) {
    case IBridgeConnection::REQUEST_TYPE_GET:
      return "GET";
    case IBridgeConnection::REQUEST_TYPE_PUT:
      return "PUT";
    case IBridgeConnection::REQUEST_TYPE_POST:
      return "POST";
    case IBridgeConnection::REQUEST_TYPE_DELETE:
      return "DELETE";
  }
  return nullptr;
}

// Being static it cannot set the error flag: it logs and answers false, and build calls fail.
bool ClipActionBuilder::serialize(const BridgeVersion* version, const IDomainObject* object, std::string* out) {
  if (object == nullptr) {
    log_action_builder_error("ClipActionBuilder::serialize: domain object (state, configuration or resource) not defined");
    return false;
  }
  // A scene skips the lookup by kind and goes to the recall serializer, which is how
  // recall_scene's body object becomes a recall request.
  const bool scene = object->is_of_type(DOMAIN_TYPE_SCENE);
  const ZubSerializerType type =
      scene ? ZUB_SERIALIZER_TYPE_RECALL_SCENE : ZubSerializerProviderUtil::get_serializer_type(object);
  const std::unique_ptr<IZubSerializer> serializer = ZubSerializerProvider::get_serializer(type, version);
  // A null node stands for every failure below: no serializer, no matching sensor part, or nothing
  // written.
  std::unique_ptr<zubsdk_lib::JSONNode> node;
  if (serializer != nullptr) {
    const bool sensor_part =
        object->is_of_type(DOMAIN_TYPE_SENSOR_STATE) || object->is_of_type(DOMAIN_TYPE_SENSOR_CONFIGURATION);
    node = sensor_part ? serialize_sensor_part(*serializer, object)
                       : serializer->serialize(object, SERIALIZE_OPTION_DEFAULT);
  }
  if (node == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "ClipActionBuilder: serialize: nothing serialized for domain object type "
             << static_cast<int>(object->get_type()) << log::endl;
    return false;
  }
  // Reached only on success, so *out keeps its old value on failure. A null out just tests whether
  // object can be written.
  if (out != nullptr) *out = zubsdk_lib::JSONWriter::write(*node);
  return true;
}

}  // namespace zubsdk
