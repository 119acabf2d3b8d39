/*
 * Answers the questions queue items have about their results, their expected Zigbee traffic,
 * retries and the bridge. The functions keep no state of their own; CLIP responses are told apart
 * from other parsed objects by a dynamic cast, and missing input leads to an empty list, zero,
 * false or null. Reading the bridge version is the one place that takes a lock, because it looks
 * into the bridge's live state.
 */
#include "src/queue/queueitem/QueueItemUtil.h"

#include <mutex>
#include <string>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/types/clip/String.h"

#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightState.h"

namespace zubsdk {

namespace {

// A value can be missing in two ways, as a null pointer or as the None value. The null test must
// come first, since the comparison dereferences the pointer.
template <typename Value>
bool is_present_and_set(const Value* value) {
  return value != nullptr && *value != clip::None();
}

}  // namespace

std::vector<std::shared_ptr<const ClipResponse>> QueueItemUtil::get_clip_responses(const Objects& objects) {
  std::vector<std::shared_ptr<const ClipResponse>> responses;
  for (const auto& object : objects) {
    // The cast shares ownership with the entry in objects, so the responses stay valid after that
    // list is gone. A null entry casts to null and is skipped.
    if (auto response = std::dynamic_pointer_cast<const ClipResponse>(object)) {
      responses.push_back(std::move(response));
    }
  }
  return responses;
}

zubsdk_lib::UniqueVectorPtr<const ClipResponse> QueueItemUtil::get_and_clone_clip_responses(const Objects& objects) {
  zubsdk_lib::UniqueVectorPtr<const ClipResponse> clones;
  for (const auto& object : objects) {
    if (const auto* response = dynamic_cast<const ClipResponse*>(object.get())) {
      clones.push_back(response->clone());
    }
  }
  return clones;
}

std::shared_ptr<IDomainObject> QueueItemUtil::get_first_bridge_resource(const Objects& objects) {
  for (const auto& object : objects) {
    // The null test is needed here because a null entry also fails the cast and would otherwise
    // pass for an object that is not a ClipResponse.
    if (object != nullptr && dynamic_cast<const ClipResponse*>(object.get()) == nullptr) {
      return object;
    }
  }
  return nullptr;
}

zubsdk_lib::UniqueVectorPtr<const Error> QueueItemUtil::clone_errors(const Errors& errors) {
  zubsdk_lib::UniqueVectorPtr<const Error> clones;
  for (const auto& error : errors) {
    // A null error is passed on as null and not skipped, so it is never dereferenced.
    clones.push_back(error == nullptr ? nullptr : error->clone());
  }
  return clones;
}

QueueItemUtil::ZigbeeMessagesType QueueItemUtil::get_zigbee_messages_type(QueueItemType type) {
  switch (type) {
    case QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE:
      return ZIGBEE_MESSAGES_TYPE_UNICAST;
    case QUEUE_ITEM_TYPE_APPLY_GROUP_STATE:
    case QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE:
      return ZIGBEE_MESSAGES_TYPE_GROUP;
    default:
      return ZIGBEE_MESSAGES_TYPE_NONE;
  }
}

int QueueItemUtil::get_zigbee_messages_count(QueueItemType type, const IDomainObject* object) {
  // A scene counts as one message whatever the object is, even null, so this comes before the
  // light state is looked at.
  if (type == QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE) {
    return 1;
  }
  if (type != QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE && type != QUEUE_ITEM_TYPE_APPLY_GROUP_STATE) {
    return 0;
  }
  const auto* state = object != nullptr && object->is_of_type(DOMAIN_TYPE_LIGHT_STATE)
                          ? dynamic_cast<const LightState*>(object)
                          : nullptr;
  if (state == nullptr) {
    return 0;
  }
  // Each entry stands for one message, so the count runs from 0 to 5. A state with on, brightness,
  // hue and saturation set gives 3, because the last two share an entry; with hue alone set it
  // gives 1.
  const bool attributes[] = {
      is_present_and_set(state->is_on()),
      is_present_and_set(state->get_brightness()),
      is_present_and_set(state->get_xy()),
      is_present_and_set(state->get_ct()),
      // Hue and saturation travel in one message.
      is_present_and_set(state->get_hue()) || is_present_and_set(state->get_saturation()),
  };
  int count = 0;
  for (const bool present : attributes) {
    count += present ? 1 : 0;
  }
  return count;
}

bool QueueItemUtil::has_bridge_queue_full_error(const Errors& errors) {
  constexpr int BRIDGE_QUEUE_FULL_ERROR_TYPE = 901;
  for (const auto& error : errors) {
    const auto* clip_error = dynamic_cast<const ClipError*>(error.get());
    // The order of these tests matters: the error may be of another class or null, its type may be
    // absent, and the type may be None. Only after all three is the number read.
    if (clip_error != nullptr && clip_error->get_error_type() != nullptr &&
        *clip_error->get_error_type() != clip::None() &&
        static_cast<int>(clip_error->get_error_type()->get()) == BRIDGE_QUEUE_FULL_ERROR_TYPE) {
      return true;
    }
  }
  return false;
}

// Allows one switch to the other connection and then stops. With LOCAL_REMOTE allowed, a LOCAL
// attempt is followed by REMOTE, and a REMOTE one by NONE; REMOTE_LOCAL mirrors this. Any other
// allowed value gives NONE at once, as there is nothing to fall back to.
BridgeConnectionType QueueItemUtil::get_connection_type_for_retry(BridgeConnectionType current,
                                                                  BridgeConnectionType allowed) {
  if (allowed == BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE) {
    return current == BRIDGE_CONNECTION_TYPE_REMOTE ? BRIDGE_CONNECTION_TYPE_NONE : BRIDGE_CONNECTION_TYPE_REMOTE;
  }
  if (allowed == BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL) {
    return current == BRIDGE_CONNECTION_TYPE_LOCAL ? BRIDGE_CONNECTION_TYPE_NONE : BRIDGE_CONNECTION_TYPE_LOCAL;
  }
  return BRIDGE_CONNECTION_TYPE_NONE;
}

const clip::String* QueueItemUtil::get_identifier_from_response(const Objects& objects) {
  for (const auto& object : objects) {
    const auto* response = dynamic_cast<const ClipResponse*>(object.get());
    if (response == nullptr) {
      continue;
    }
    const clip::String* name = response->get_resource_name();
    // The inner pointer is tested first because building a string from null is undefined. The
    // string makes the comparison go by content and not by address.
    if (name != nullptr && name->get() != nullptr && std::string(name->get()) == "id") {
      // The first entry named "id" ends the search, so if it has no string value the result is
      // null even when a later entry has one.
      return response->get_string_value();
    }
  }
  return nullptr;
}

// Gives null when the bridge is null, its state is not a BridgeState, or the configuration or its
// version is absent. Otherwise the caller owns the copy.
std::unique_ptr<BridgeVersion> QueueItemUtil::get_bridge_version(IBridge* bridge) {
  const auto* const state = bridge != nullptr ? dynamic_cast<const BridgeState*>(bridge->get_state()) : nullptr;
  if (state == nullptr) {
    return nullptr;
  }
  // Only the small version part is copied, not the whole configuration.
  std::lock_guard<std::recursive_mutex> lock(state->get_model_mutex());
  // configuration and version are plain pointers into the state, so they are used only while the
  // model mutex is held. The clone is finished before the lock goes out of scope.
  const BridgeConfiguration* const configuration = state->get_bridge_config_internal();
  const BridgeVersion* const version = configuration != nullptr ? configuration->get_version() : nullptr;
  return std::unique_ptr<BridgeVersion>(version != nullptr ? version->clone() : nullptr);
}

BridgePathMethod QueueItemUtil::get_bridge_path_method_for_device_state(const IDevice* device,
                                                                        const BridgeVersion* version,
                                                                        BridgePathMethodConstructor::Action action) {
  // The constructor takes the action first, so the arguments change order on the way through.
  return BridgePathMethodConstructor::get_device_state_path_method(action, device, version, true);
}

BridgePathMethod QueueItemUtil::get_bridge_path_method_for_device_config(const IDevice* device,
                                                                         const BridgeVersion* version,
                                                                         BridgePathMethodConstructor::Action action) {
  return BridgePathMethodConstructor::get_device_config_path_method(action, device, version);
}

}  // namespace zubsdk
