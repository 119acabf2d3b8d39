// QueueItemUtil holds the static helpers every queue item shares: picking
// the CLIP responses and the first bridge resource out of a result's
// objects, cloning what a callback gets, and counting the ZigBee messages
// an item will cause (what the rate limits are counted in).
//
// Lists are taken by reference and never changed; results that hand
// ownership over say so. Threads: any thread (no state).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/QueueItemType.h"
#include "src/utilities/BridgePathMethod.h"
#include "src/utilities/BridgePathMethodConstructor.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class BridgeVersion;
class IBridge;
class IDevice;
class IDomainObject;

namespace clip {
class String;
}  // namespace clip

class QueueItemUtil {
 public:
  // How an item's messages travel over the bridge's radio.
  enum ZigbeeMessagesType : int32_t {
    ZIGBEE_MESSAGES_TYPE_NONE = 0,
    ZIGBEE_MESSAGES_TYPE_UNICAST = 1,  // to one light each
    ZIGBEE_MESSAGES_TYPE_GROUP = 2,    // one broadcast to a group
  };

  QueueItemUtil() = delete;

  using Objects = std::vector<std::shared_ptr<IDomainObject>>;
  using Errors = std::vector<std::shared_ptr<const Error>>;

  // The ClipResponse objects of objects, in order (shared with the list).
  static std::vector<std::shared_ptr<const ClipResponse>> get_clip_responses(const Objects& objects);
  // Clones of those, in an owning list the caller takes.
  static zubsdk_lib::UniqueVectorPtr<const ClipResponse> get_and_clone_clip_responses(const Objects& objects);
  // The first object that is not a ClipResponse (shared), or null.
  static std::shared_ptr<IDomainObject> get_first_bridge_resource(const Objects& objects);
  // A clone of each error (a null entry stays null), in an owning list the
  // caller takes.
  static zubsdk_lib::UniqueVectorPtr<const Error> clone_errors(const Errors& errors);

  // UNICAST for device-state updates, GROUP for group states and scene
  // recalls on a group, NONE for everything else.
  static ZigbeeMessagesType get_zigbee_messages_type(QueueItemType type);
  // The messages an item of type carrying object causes: 1 for a scene
  // recall on a group; for a device-state update or a group state carrying a
  // light state, one per attribute that is present and set among on,
  // brightness, xy and colour temperature, plus one for hue and/or
  // saturation (so at most 5); 0 otherwise.
  static int get_zigbee_messages_count(QueueItemType type, const IDomainObject* object);

  // True when one of errors is a CLIP error of type 901: the bridge's own
  // queue is full.
  static bool has_bridge_queue_full_error(const Errors& errors);
  // The connection type a failed item falls back to: REMOTE after LOCAL for
  // LOCAL_REMOTE, LOCAL after REMOTE for REMOTE_LOCAL; NONE otherwise.
  static BridgeConnectionType get_connection_type_for_retry(BridgeConnectionType current,
                                                            BridgeConnectionType allowed);
  // The string value of the first CLIP response named "id" (owned by that
  // response), or null.
  static const clip::String* get_identifier_from_response(const Objects& objects);
  // A copy of the version in the configuration of bridge's state (taken
  // under the state's lock), or null when there is none. bridge is borrowed.
  static std::unique_ptr<BridgeVersion> get_bridge_version(IBridge* bridge);
  // The state path of a light (lights only) and the configuration path of a
  // device, for action.
  static BridgePathMethod get_bridge_path_method_for_device_state(const IDevice* device, const BridgeVersion* version,
                                                                  BridgePathMethodConstructor::Action action);
  static BridgePathMethod get_bridge_path_method_for_device_config(const IDevice* device, const BridgeVersion* version,
                                                                   BridgePathMethodConstructor::Action action);
};

}  // namespace zubsdk
