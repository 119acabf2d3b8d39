/*
 * Turns one requested operation into a single CLIP action. A table maps the operation to a step
 * that feeds the matching arguments to a fresh builder; the shared finishing function then sets
 * the user name, builds, and copies out the first result. Exceptions derived from std::exception
 * or of any other type are logged and become null, so callers see failure only as a null pointer.
 */
#include "wrappers/objc/resource/ClipActionBuilding.h"

#include <exception>
#include <utility>

#include "src/domain/object/ClipActionBuilder.h"
#include "support/logging/Log.h"

namespace zubsdk_ios {
namespace {

using ClipActionStep = void (*)(zubsdk::ClipActionBuilder&, const ClipActionArguments&);

// Each lambda captures nothing, which lets it convert to the plain function pointer
// ClipActionStep. A new enum value needs a row here, otherwise build_clip_action answers null for
// it without logging.
const std::pair<ClipActionOperation, ClipActionStep> CLIP_ACTION_STEPS[] = {
    {ClipActionOperation::UPDATE_DEVICE_STATE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.update_device_state(a.device, a.device_state); }},
    {ClipActionOperation::UPDATE_DEVICE_CONFIGURATION,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) {
       b.update_device_configuration(a.device, a.configuration);
     }},
    {ClipActionOperation::DELETE_DEVICE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.delete_device(a.device); }},
    {ClipActionOperation::CREATE_RESOURCE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.create_resource(a.resource); }},
    {ClipActionOperation::UPDATE_RESOURCE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.update_resource(a.resource); }},
    {ClipActionOperation::DELETE_RESOURCE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.delete_resource(a.resource); }},
    {ClipActionOperation::RECALL_SCENE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.recall_scene(a.scene, a.group); }},
    {ClipActionOperation::RECALL_SCENE_WITH_ID,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) { b.recall_scene(a.scene_id, a.group_id); }},
    {ClipActionOperation::APPLY_GROUP_LIGHT_STATE,
     [](zubsdk::ClipActionBuilder& b, const ClipActionArguments& a) {
       b.set_group_light_state(a.group_id, a.light_state);
     }},
};

void log_clip_action_building_failure(const char* what) {
  namespace log = zubsdk_lib::log;
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_WRAPPER << "YQDClipAction: building failed: " << what
           << log::endl;
}

}  // namespace

std::unique_ptr<zubsdk::ClipAction> build_first_clip_action(zubsdk::ClipActionBuilder& builder,
                                                            const zubsdk::clip::String* username,
                                                            const zubsdk::BridgeVersion* version) {
  try {
    // Without a user name the builder is left as the caller set it up; the name has to be in place
    // before build runs.
    if (username != nullptr) {
      builder.set_username(username);
    }
    std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> built = builder.build(version);
    // An empty result is not an exception, so this path returns null without a log entry from
    // here.
    if (built == nullptr || built->elements().empty() || built->elements()[0] == nullptr) {
      return nullptr;
    }
    // The array is destroyed on return, so the caller gets a clone that does not depend on it.
    return std::unique_ptr<zubsdk::ClipAction>(built->elements()[0]->clone());
  } catch (const std::exception& error) {
    log_clip_action_building_failure(error.what());
  } catch (...) {
    log_clip_action_building_failure("unknown");
  }
  return nullptr;
}

std::unique_ptr<zubsdk::ClipAction> build_clip_action(ClipActionOperation operation,
                                                      const ClipActionArguments& arguments,
                                                      const zubsdk::clip::String* username,
                                                      const zubsdk::BridgeVersion* version) {
  try {
    zubsdk::ClipActionBuilder builder;
    // Linear search that stops at the first match: RECALL_SCENE_WITH_ID passes over the rows
    // before it, runs recall_scene with the two ids, and goes straight on to the build.
    for (const auto& row : CLIP_ACTION_STEPS) {
      if (row.first == operation) {
        row.second(builder, arguments);
        return build_first_clip_action(builder, username, version);
      }
    }
  } catch (const std::exception& error) {
    log_clip_action_building_failure(error.what());
  } catch (...) {
    log_clip_action_building_failure("unknown");
  }
  return nullptr;
}

}  // namespace zubsdk_ios
