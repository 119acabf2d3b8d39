// The building of one CLIP action for the Objective-C creators: one builder
// per call, one operation of a table, the user name and bridge version, and a
// copy of the first action built. Plain C++ (the builder's header stays out
// of Objective-C++), stateless, callable from any thread; every argument is
// borrowed for the call.
#pragma once

#include <memory>

#include "src/domain/object/ClipAction.h"

namespace zubsdk {
class BridgeVersion;
class ClipActionBuilder;
class Group;
class IDeviceConfiguration;
class IDeviceState;
class LightState;
class Scene;
}  // namespace zubsdk

namespace zubsdk_ios {

// The builder operation of each creator.
enum class ClipActionOperation {
  UPDATE_DEVICE_STATE,          // device, device_state
  UPDATE_DEVICE_CONFIGURATION,  // device, configuration
  DELETE_DEVICE,                // device
  CREATE_RESOURCE,              // resource
  UPDATE_RESOURCE,              // resource
  DELETE_RESOURCE,              // resource
  RECALL_SCENE,                 // scene, group (null: group "0")
  RECALL_SCENE_WITH_ID,         // scene_id, group_id (null: group "0")
  APPLY_GROUP_LIGHT_STATE,      // group_id, light_state
};

// The arguments an operation reads; the others stay null.
struct ClipActionArguments {
  const zubsdk::IDevice* device = nullptr;
  const zubsdk::IDeviceState* device_state = nullptr;
  const zubsdk::IDeviceConfiguration* configuration = nullptr;
  const zubsdk::IBridgeResource* resource = nullptr;
  const zubsdk::Scene* scene = nullptr;
  const zubsdk::Group* group = nullptr;
  const zubsdk::clip::String* scene_id = nullptr;
  const zubsdk::clip::String* group_id = nullptr;
  const zubsdk::LightState* light_state = nullptr;
};

// Runs operation on a new builder and finishes as build_first_clip_action.
std::unique_ptr<zubsdk::ClipAction> build_clip_action(ClipActionOperation operation,
                                                      const ClipActionArguments& arguments,
                                                      const zubsdk::clip::String* username,
                                                      const zubsdk::BridgeVersion* version);

// Gives builder the user name (when not null), builds with version (null:
// the writers for no version) and answers a copy of the first action; null
// when the builder refused an operation, built nothing, or threw.
std::unique_ptr<zubsdk::ClipAction> build_first_clip_action(zubsdk::ClipActionBuilder& builder,
                                                            const zubsdk::clip::String* username,
                                                            const zubsdk::BridgeVersion* version);

}  // namespace zubsdk_ios
