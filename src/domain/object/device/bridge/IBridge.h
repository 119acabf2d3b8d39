// IBridge is the application's handle on one physical bridge: a device of the
// model (DOMAIN_TYPE_BRIDGE) that owns the bridge's model (its IBridgeState),
// its request queue and the connections (at most one local and one remote)
// through which the bridge is reached. Bridge implements it.
//
// Results: operations that take an IBridgeResponseCallback (or an
// IFoundDevicesCallback) report through it; a refusal arrives on the caller's
// thread before the operation returns, other results later (see
// IBridgeResponseCallback.h for the threads). Callbacks are borrowed: they
// must live until called, and the bridge never deletes them. Objects handed
// in are borrowed for the call (the bridge queues its own copies).
//
// Connections: a connection attached to a bridge belongs to the bridge from
// then on; remove_bridge_connection and the bridge's destruction disconnect
// and delete it.
//
// Threads: operations may be called from any application thread; attaching,
// removing and destroying connections are expected from one thread at a time.
#pragma once

#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/queue/QueueType.h"
#include "support/std/Vector.h"

namespace zubsdk {

class File;
class IBridgeConnection;
class IBridgeConnectionCallback;
class IBridgeResource;
class IBridgeState;
class IBridgeStateUpdatedCallback;
class IFoundDevicesCallback;
class QueueOptions;

// connect's answers when only one side failed. They are not members of
// ReturnCode: its name lookup answers null for them.
constexpr ReturnCode RETURN_CODE_LOCAL_CONNECT_FAILED = static_cast<ReturnCode>(-6);
constexpr ReturnCode RETURN_CODE_REMOTE_CONNECT_FAILED = static_cast<ReturnCode>(-7);

class IBridge : public virtual IDevice {
 public:
  ~IBridge() override = default;

  // Connects the connections selected by connection_type (LOCAL, REMOTE, or
  // both for LOCAL_REMOTE and REMOTE_LOCAL). 0 also when nothing is
  // selected; RETURN_CODE_ERROR when local and remote both failed;
  // RETURN_CODE_LOCAL_CONNECT_FAILED when only the local one failed,
  // RETURN_CODE_REMOTE_CONNECT_FAILED when only the remote one did.
  virtual ReturnCode connect(BridgeConnectionType connection_type) = 0;
  // Asks the selected connections to disconnect; returns at once.
  virtual void disconnect(BridgeConnectionType connection_type) = 0;
  // True when any held connection is connected.
  virtual bool get_is_connected() = 0;

  // Gives callback (borrowed) to every connection held now; connections
  // attached later do not get it.
  virtual void set_bridge_connection_callback(IBridgeConnectionCallback* callback) = 0;
  // Registers or unregisters callback (borrowed) with the bridge's state; the
  // state's answer.
  virtual ReturnCode add_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) = 0;
  virtual ReturnCode remove_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) = 0;

  // Starts the search for new lights and sensors over the best connection of
  // connection_type, for the given serial numbers (borrowed for the call) or
  // for any new device when the list is empty. Results reach callback.
  virtual void find_new_devices(const zubsdk_lib::Vector<const char*>& serials,
                                BridgeConnectionType connection_type, IFoundDevicesCallback* callback) = 0;
  virtual void find_new_devices(BridgeConnectionType connection_type, IFoundDevicesCallback* callback) = 0;
  // Extends the running search; RETURN_CODE_NOT_ALLOWED when no search has been
  // started.
  virtual ReturnCode extend_find_new_devices(const zubsdk_lib::Vector<const char*>& serials) = 0;
  virtual ReturnCode extend_find_new_devices() = 0;

  // Queue a create or delete of a device or resource. A null object is
  // answered with RETURN_CODE_NULL_PARAMETER.
  virtual void create_device(const IDevice* device, BridgeConnectionType connection_type,
                             IBridgeResponseCallback* callback) = 0;
  virtual void delete_device(const IDevice* device, BridgeConnectionType connection_type,
                             IBridgeResponseCallback* callback) = 0;
  virtual void create_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                               IBridgeResponseCallback* callback) = 0;
  // Queues an update of resource: with use_delta, only what differs from the
  // bridge state's stored copy.
  virtual void update_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                               IBridgeResponseCallback* callback, bool use_delta) = 0;
  // The same for resource under the identifier of reference.
  virtual void update_resource(const IBridgeResource* resource, const IBridgeResource* reference,
                               BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                               bool use_delta) = 0;
  virtual void delete_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                               IBridgeResponseCallback* callback) = 0;

  // Asks the bridge to install the firmware update it holds.
  virtual void update_firmware(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) = 0;
  // Uploads file (its bytes are copied before this returns).
  virtual void update_firmware(const File* file, IBridgeResponseCallback* callback) = 0;
  // Starts a migration backup on the bridge.
  virtual void start_backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) = 0;
  // Fetches the bridge's backup and stores it under the bridge's unique id.
  virtual void backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) = 0;
  // Sends the backup stored under bridge_id to this bridge.
  virtual void restore(const char* bridge_id, BridgeConnectionType connection_type,
                       IBridgeResponseCallback* callback) = 0;

  // Takes *connection out of the bridge, disconnects and deletes it and sets
  // *connection to null; true then. False when it is not held or could not
  // be disconnected in time (it then stays with the caller).
  virtual bool remove_bridge_connection(IBridgeConnection** connection) = 0;
  // A snapshot of the held connections (owned by the bridge; valid while
  // held).
  virtual zubsdk_lib::Vector<IBridgeConnection*> get_bridge_connections() = 0;
  // The held connection of exactly connection_type (LOCAL or REMOTE; owned by
  // the bridge), or null.
  virtual IBridgeConnection* get_bridge_connection(BridgeConnectionType connection_type) = 0;

  // The queue kind cannot be changed: always RETURN_CODE_NOT_IMPLEMENTED.
  virtual ReturnCode set_queue_type(QueueType queue_type) = 0;
  // Passed on to the queue; 0, or -4 without a queue.
  virtual ReturnCode set_queue_options(const QueueOptions& options) = 0;
  virtual ReturnCode set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) = 0;

  // The bridge's model (owned by the bridge, valid while it lives), or null.
  virtual IBridgeState* get_state() = 0;
  using IDevice::get_state;

 protected:
  IBridge() = default;
};

}  // namespace zubsdk
