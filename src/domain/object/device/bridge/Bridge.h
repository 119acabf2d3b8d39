// Bridge is the library's IBridge: a device of DOMAIN_TYPE_BRIDGE that owns the
// bridge's model (a BridgeState), its request queue, the updater of the
// known-bridges list and its device search, and holds the connections (at
// most one LOCAL and one REMOTE) through which the bridge is reached. It is
// the IDomainObjectOperator behind itself: model objects write and fetch
// through it (see IDomainObjectOperator.h).
//
// Construction: for a non-empty bridge id the stored model of that bridge is
// used when one is stored; otherwise a new model whose configuration carries
// the id as unique id. The bridge enables the model's snapshot and becomes
// its parent.
//
// Identity: get_identifier and get_unique_id answer the unique id of the
// model's configuration, get_name its name. The bridge keeps one copy per
// distinct value it has handed out, until it is destroyed: the pointers
// stay valid while the bridge lives, whichever thread asked, and nobody
// frees them. get_configuration is different: it answers a new copy of the
// configuration (it changes with every poll), which the caller deletes.
// clone, get_deltas and equals answer null, null and false: a bridge is not
// a value.
//
// Connections: add_bridge_connection is called by the connection's own
// set_bridge; the bridge owns an attached connection from then on. Removing
// one (remove_bridge_connection, or the bridge's destruction) disconnects
// it, waits up to 30 s for it to be disconnected, drops its queued items and
// deletes it. A connection that does not disconnect in time is unlinked
// from the bridge and left alone: remove_bridge_connection then answers
// false and the caller owns it again; destruction logs it and leaves it to
// the application. Destruction may therefore block 30 s per connection.
//
// Fetch: a fetched object's result reaches its callback on a new thread of
// its own; the object itself is changed (replace_internal from the model's
// copy) on the queue's callback thread before that. A refusal (RETURN_CODE_BUSY
// while a fetch of the same object runs) arrives on the caller's thread. An
// object may outlive its bridge: once the bridge's destruction has begun, its
// objects' fetch records are detached and a late reply only reaches the
// application's callback.
//
// Threads: operations may be called from any application thread. A mutex
// guards the connection list (get_bridge_connections hands out a snapshot);
// the connections' own operations run outside it, except for the state
// reads of get_bridge_connection(s), get_best_bridge_connection and
// get_is_connected. The device-search lock guards the device search and the
// connection it runs on; connection events arrive on the connections'
// dispatcher threads. Lock order: the model's lock, then the connection
// lock (the model's refresh asks for a connection); the device-search lock
// is never held while the bridge waits for a connection's listener calls.
// Attaching, removing and destroying connections are expected from one
// thread at a time, and the bridge must not be destroyed from one of its own
// callbacks.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/DomainObjectOperatorLink.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/queue/IQueue.h"
#include "src/queue/QueueOptions.h"
#include "support/std/Vector.h"
#include "support/threading/Thread.h"

namespace zubsdk {

class BridgeConfiguration;
class BridgeState;
class DeviceSearch;
class KnownBridgesUpdater;

class Bridge : public IBridge, public Device, public IBridgeConnectionCallback, public IDomainObjectOperator {
 public:
  static constexpr QueueType DEFAULT_QUEUE_TYPE = QUEUE_TYPE_SMART;
  static constexpr int FIRMWARE_TIMEOUT = 30;        // seconds
  static constexpr int BACKUP_TIMEOUT = 30;          // seconds
  static constexpr int BACKUP_RESTORE_TIMEOUT = 60;  // seconds
  static constexpr BridgeConnectionType ALLOWED_CONNECTION_TYPES_FOR_UPDATE = BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE;
  static constexpr const char* HEADER_WHITELIST_ENTRY = "zub-whitelist";
  static constexpr const char* FIRMWARE_RESOURCE_PATH = "/updater";
  static constexpr const char* FIRMWARE_RESPONSE_OK = "Upload OK";
  static constexpr const char* BACKUP_RESOURCE_PATH = "/backup";
  static constexpr const char* BACKUP_HEADER_BACKUP_MODE = "zub-backupmode";
  static constexpr const char* BACKUP_MODE_MIGRATION = "migration";
  // How long removing a connection waits for it to be disconnected.
  static constexpr int DISCONNECT_TIMEOUT_MS = 30000;
  // How long an object's destruction waits for the reply handler of its
  // fetch before it leaves the fetch record detached.
  static constexpr int FETCH_CANCEL_TIMEOUT_MS = 30000;

  // A bridge for bridge_id (null or empty: a bridge without unique id) with a
  // smart request queue.
  explicit Bridge(const char* bridge_id);
  // The same with the given queue (the bridge owns it; null: no queue).
  Bridge(const char* bridge_id, std::unique_ptr<IQueue> queue);
  // Stops the known-bridges updater, the device search and the queue, then
  // removes every connection (see above; one warning when any of them was
  // still connected) and deletes the model.
  ~Bridge() override;

  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // ---------------------------------------------------------- identity
  // Kept copies, see above; null when the configuration has no unique id
  // (or no name).
  const clip::String* get_identifier() const override;
  const clip::String* get_unique_id() const override;
  const clip::String* get_name() const override;
  IBridge* get_bridge() const override;
  // DOMAIN_TYPE_BRIDGE, else Device's answer.
  bool is_of_type(DomainType type) const override;
  Bridge* clone() const override { return nullptr; }
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* /*other*/) const override { return nullptr; }
  bool is_empty() const override { return false; }
  bool equals(const IDomainObject& /*other*/) const override { return false; }
  // Device's merge first (its failure returned);
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a library bridge;
  // then this bridge's model takes over other's model (REPLACE). 0.
  ReturnCode update_internal(const IDomainObject* other) override;

  // -------------------------------------------------------------- model
  IBridgeState* get_state() override;
  const IDeviceState* get_state() const override;
  // A new copy of the model's configuration; the caller deletes it.
  const IDeviceConfiguration* get_configuration() const override;
  // Not supported for a bridge: RETURN_CODE_NOT_SUPPORTED.
  ReturnCode set_state(const IDeviceState* state) override;
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;
  // Not implemented for a bridge: RETURN_CODE_NOT_IMPLEMENTED.
  ReturnCode update_state_internal(const IDeviceState* state) override;
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  // -------------------------------------------------------- connections
  // Attaches connection (called by the connection's set_bridge):
  // RETURN_CODE_NULL_PARAMETER for null; RETURN_CODE_WRONG_PARAMETER when it is
  // linked to another bridge or the bridge already holds a connection of its
  // type. A REMOTE connection takes the model's unique id into its options. 0.
  ReturnCode add_bridge_connection(IBridgeConnection* connection);
  bool remove_bridge_connection(IBridgeConnection** connection) override;
  zubsdk_lib::Vector<IBridgeConnection*> get_bridge_connections() override;
  IBridgeConnection* get_bridge_connection(BridgeConnectionType connection_type) override;
  IBridgeConnection* get_best_bridge_connection(BridgeConnectionType connection_type, bool ignore_state) override;
  ReturnCode connect(BridgeConnectionType connection_type) override;
  void disconnect(BridgeConnectionType connection_type) override;
  bool get_is_connected() override;

  // ---------------------------------------------------------- callbacks
  void set_bridge_connection_callback(IBridgeConnectionCallback* callback) override;
  ReturnCode add_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) override;
  ReturnCode remove_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) override;
  // CONNECTION_LOST and DISCONNECTED stop a device search on that
  // connection; other events and errors are ignored.
  void on_connection_event(IBridgeConnection* connection, ConnectionEvent event) override;
  void on_connection_error(IBridgeConnection* connection, zubsdk_lib::UniqueVectorPtr<const Error> errors) override;

  // ------------------------------------------------------ device search
  // No connection of connection_type: finished with
  // RETURN_CODE_NO_CONNECTION_AVAILABLE; a search running on another
  // connection: finished with RETURN_CODE_WRONG_PARAMETER (both on the caller's
  // thread).
  void find_new_devices(const zubsdk_lib::Vector<const char*>& serials, BridgeConnectionType connection_type,
                        IFoundDevicesCallback* callback) override;
  void find_new_devices(BridgeConnectionType connection_type, IFoundDevicesCallback* callback) override;
  ReturnCode extend_find_new_devices(const zubsdk_lib::Vector<const char*>& serials) override;
  ReturnCode extend_find_new_devices() override;

  // --------------------------------------------------------- operations
  void create_device(const IDevice* device, BridgeConnectionType connection_type,
                     IBridgeResponseCallback* callback) override;
  void delete_device(const IDevice* device, BridgeConnectionType connection_type,
                     IBridgeResponseCallback* callback) override;
  void create_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                       IBridgeResponseCallback* callback) override;
  void update_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                       IBridgeResponseCallback* callback, bool use_delta) override;
  // Group "0" (all lights) is not updated this way: RETURN_CODE_NOT_SUPPORTED.
  void update_resource(const IBridgeResource* resource, const IBridgeResource* reference,
                       BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                       bool use_delta) override;
  void delete_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                       IBridgeResponseCallback* callback) override;
  // Not supported for a bridge: RETURN_CODE_NOT_SUPPORTED at once.
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  // Only a BridgeConfiguration (else RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE at
  // once); with use_delta only what differs from the model's configuration.
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // Maintenance transfers. update_firmware(type) and start_backup are
  // configuration updates through the queue (install the held update; start
  // a migration backup). The other three run as a task on the bridge's task
  // thread, one at a time per bridge, over the LOCAL connection (LOCAL,
  // LOCAL_REMOTE and REMOTE_LOCAL all use it), at the HIGH security level:
  // no HTTP monitor sees them and no body is logged. Refusals arrive at once
  // on the caller's thread: RETURN_CODE_BUSY while a task runs,
  // RETURN_CODE_WRONG_PARAMETER for a null file or one without bytes (no data,
  // or a size of 0: there is no empty image, and a bridge answers an empty
  // upload as a success), RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED for
  // backup/restore over NONE or REMOTE, RETURN_CODE_NO_CONNECTION_AVAILABLE
  // without a LOCAL connection, RETURN_CODE_FIRMWARE_UPLOADING_FAILED,
  // RETURN_CODE_BACKUP_FAILED or RETURN_CODE_RESTORE_FAILED without a user
  // name, RETURN_CODE_NO_BACKUP_DATA_FOUND for a restore with nothing stored. A
  // task's result arrives on a new thread, without error objects: 0, or
  // RETURN_CODE_FIRMWARE_UPLOADING_FAILED (no "Upload OK" in a 2xx answer),
  // RETURN_CODE_BACKUP_FAILED, RETURN_CODE_RESTORE_FAILED (status other than
  // 200), or RETURN_CODE_UNKNOWN when the bridge's destruction cancelled it
  // before an answer came. Backups are stored under the upper-cased unique id
  // of the bridge's configuration; only a backup that ends with 0 replaces the
  // stored data.
  void update_firmware(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;
  void update_firmware(const File* file, IBridgeResponseCallback* callback) override;
  void start_backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;
  void backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;
  void restore(const char* bridge_id, BridgeConnectionType connection_type,
               IBridgeResponseCallback* callback) override;

  // -------------------------------------------------------------- queue
  // RETURN_CODE_NOT_IMPLEMENTED: the queue kind is fixed.
  ReturnCode set_queue_type(QueueType queue_type) override;
  ReturnCode set_queue_options(const QueueOptions& options) override;
  ReturnCode set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) override;
  IQueue* get_queue() override { return _queue.get(); }

  // ------------------------------------------------ IDomainObjectOperator
  // Refusals in this order, each answered at once: null object
  // RETURN_CODE_NULL_PARAMETER (logged), not valid for the operation
  // RETURN_CODE_WRONG_PARAMETER, connection type NONE
  // RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED, no queue item for the object and
  // operation RETURN_CODE_NOT_SUPPORTED.
  void perform_operation(OperationType operation, const IDomainObject* object, BridgeConnectionType connection_type,
                         IBridgeResponseCallback* callback, std::shared_ptr<IQueueItem>* queue_item) override;
  void fetch_internal(IDomainObject* object, BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                      std::shared_ptr<FetchOperationMetaData>* metadata) override;
  void cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) override;

 private:
  // The kept copy equal to value (made on first use), or null for null.
  const clip::String* keep(const clip::String* value) const;
  // The model's configuration, a copy.
  std::unique_ptr<BridgeConfiguration> configuration_copy() const;
  // Under _connections_mutex: the held connection of exactly type, or null.
  IBridgeConnection* find_connection_locked(BridgeConnectionType connection_type) const;
  // Whether a held connection of type held is selected for requested.
  static bool is_selected(BridgeConnectionType requested, BridgeConnectionType held);
  // The held connections selected for connection_type, in attach order.
  zubsdk_lib::Vector<IBridgeConnection*> selected_connections(BridgeConnectionType connection_type);
  // Stops the device search when it runs on connection and stops listening
  // to that connection.
  void stop_device_search(IBridgeConnection* connection);
  // Disconnects *connection (already out of the list) unless it is already
  // DISCONNECTING or DISCONNECTED, waits for it and
  // deletes it (nulling *connection): true. False for null, or when it did
  // not disconnect in time (it is then unlinked and left alone).
  bool remove_connection(IBridgeConnection** connection);
  // ----------------------------------------------- maintenance transfers
  struct TransferTask;
  struct TransferResult;
  // Refusals and start of a transfer task (see update_firmware).
  void start_transfer(std::unique_ptr<TransferTask> task, IBridgeResponseCallback* callback);
  // Runs on the task thread: waits for the answer (or the cancel), stores a
  // backup, and reports the result.
  void run_transfer(std::unique_ptr<TransferTask> task);
  // Asks a running task to stop waiting and joins the last task thread.
  // Called by the destruction only.
  void cancel_task();

  // The single-resource update with use_delta resolved.
  void send_resource_update(const IBridgeResource* resource, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta);

  std::unique_ptr<IQueue> _queue;
  std::unique_ptr<BridgeState> _state;
  std::unique_ptr<KnownBridgesUpdater> _known_bridges_updater;

  // One copy per distinct value handed out by the identity getters, keyed by
  // (set, text); kept until destruction.
  mutable std::mutex _kept_mutex;  // guards _kept
  mutable std::map<std::pair<bool, std::string>, std::unique_ptr<clip::String>> _kept;

  mutable std::mutex _connections_mutex;  // guards _connections
  zubsdk_lib::Vector<IBridgeConnection*> _connections;  // owned; at most one per type, attach order

  std::mutex _device_search_mutex;  // guards the two members below
  std::unique_ptr<DeviceSearch> _device_search;
  IBridgeConnection* _device_search_connection = nullptr;  // not owned; the bridge listens to it

  // Transfer tasks. Lock order: _task_mutex, then a task's own result
  // lock; neither is held while a request is sent, cancelled or destroyed.
  std::mutex _task_mutex;  // guards _task_state changes, _task_thread and _task_result
  std::atomic<int> _task_state{0};  // 0 idle, 1 running, 2 cancel requested
  std::unique_ptr<zubsdk_lib::Thread> _task_thread;  // the last task's thread, joined when replaced
  std::shared_ptr<TransferResult> _task_result;  // the running task's answer slot, to wake it on cancel

  QueueOptions _default_queue_options{true, false, true, QUEUE_CACHE_TYPE_AFTER_EXECUTION};

  // Invalidated first thing in the destructor: from then on no model
  // object's fetch reaches this bridge.
  std::shared_ptr<DomainObjectOperatorLink> _link;
};

}  // namespace zubsdk
