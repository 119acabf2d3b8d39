// ClipActionBuilder lets an application describe the commands of a rule or
// schedule with model objects (set this light's state, recall this scene on
// that group) and turns them into ClipAction values with the right address,
// method and body text:
//
//   ClipActionBuilder builder;
//   builder.set_username(&user).update_device_state(&light, &state).recall_scene(&scene, nullptr);
//   std::unique_ptr<clip::Array<ClipAction>> actions = builder.build(version);
//
// Any refused operation or failed serialization makes every later build
// answer null: the builder never hands out a partial list, and it stays
// failed for its whole life. A successful build empties the list for reuse
// (the user name stays).
//
// Ownership: arguments are borrowed for the call; the builder keeps copies.
// build hands a new array to the caller. Not locked: one thread at a time.
// User names are credentials: no line written here carries one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipActionType.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class BridgeVersion;
class Group;
class IDeviceConfiguration;
class IDeviceState;
class LightState;
class Scene;

class ClipActionBuilder {
 public:
  static constexpr const char* ADDRESS_BASE_PATH = ClipAction::ADDRESS_BASE_PATH;

  // One collected command.
  struct ActionData {
    ClipActionType action_type = CLIP_ACTION_TYPE_NONE;
    std::string path;  // relative to the user's API root
    IBridgeConnection::RequestType method = IBridgeConnection::REQUEST_TYPE_PUT;
    std::unique_ptr<IBridgeResource> resource;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<IDomainObject> body_object;
  };

  ClipActionBuilder();
  ~ClipActionBuilder();
  ClipActionBuilder(const ClipActionBuilder&) = delete;
  ClipActionBuilder& operator=(const ClipActionBuilder&) = delete;

  // A copy; null or unset: addresses are the bare paths.
  ClipActionBuilder& set_username(const clip::String* username);

  // Each appends one command, or (logged) sets the error flag.
  ClipActionBuilder& update_device_state(const IDevice* device, const IDeviceState* state);
  ClipActionBuilder& update_device_configuration(const IDevice* device, const IDeviceConfiguration* configuration);
  ClipActionBuilder& delete_device(const IDevice* device);
  // Without a group: group "0" (all lights).
  ClipActionBuilder& recall_scene(const Scene* scene, const Group* group);
  ClipActionBuilder& recall_scene(const clip::String* scene_id, const clip::String* group_id);
  ClipActionBuilder& set_group_light_state(const clip::String* group_id, const LightState* light_state);
  // With a set identifier: a PUT to the resource's own path.
  ClipActionBuilder& create_resource(const IBridgeResource* resource);
  ClipActionBuilder& update_resource(const IBridgeResource* resource);
  ClipActionBuilder& delete_resource(const IBridgeResource* resource);

  // The collected commands as actions (version borrowed, may be null), or
  // null once any error happened.
  std::unique_ptr<clip::Array<ClipAction>> build(const BridgeVersion* version);

  // "GET", "PUT", "POST", "DELETE" for 1 to 4; null otherwise.
  static const char* method_to_string(IBridgeConnection::RequestType method);
  // The compact JSON body of object for version into *out: true, or false
  // (logged) when there is no object, no serializer or nothing to write.
  static bool serialize(const BridgeVersion* version, const IDomainObject* object, std::string* out);

 private:
  ClipActionBuilder& add(std::unique_ptr<ActionData> data, const char* operation);
  void fail(const std::string& text);

  bool _error = false;
  clip::Held<clip::String> _username;
  std::vector<std::unique_ptr<ActionData>> _actions;  // in call order
};

}  // namespace zubsdk
