/*
 * Joins a bridge's model state, its connections, its device search and its request queue in one
 * object. Creates, updates, deletes and fetches meet in perform_operation, which checks the
 * object, has a queue item made for it and passes that to the queue; refusals are reported through
 * the callback, not as a return value. Separate mutexes guard the connection list, the device
 * search with its connection, and the strings handed out by getters, and a listener is removed
 * with none of them held. Each fetch has a shared record with its own mutex, so an object being
 * destroyed can cancel it or wait for its reply. The destructor takes these parts down in a fixed
 * order, because connections still need the queue and the updater while they are removed.
 */
#include "src/domain/object/device/bridge/Bridge.h"

#include <chrono>
#include <thread>
#include <utility>

#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/devicesearch/DeviceSearch.h"
#include "src/devicesearch/FoundDevicesDispatcher.h"
#include "src/domain/object/BridgeResponseCallbackLambda.h"
#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/DomainObject.h"
#include "src/domain/object/FetchOperationMetaData.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/knownbridges/KnownBridges.h"
#include "src/knownbridges/KnownBridgesUpdater.h"
#include "src/queue/QueueItemProvider.h"
#include "src/queue/QueueProvider.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Null and the empty string both count as no text, so a bridge built with either starts without an
// id.
bool bridge_has_text(const char* text) { return text != nullptr && text[0] != '\0'; }

// A String object may exist and still hold a null text, so both levels are tested before a caller
// goes on to use get().
bool bridge_is_set(const clip::String* value) { return value != nullptr && value->get() != nullptr; }

// Fetch records whose reply never came in time while their object was being
// destroyed: kept (with their callback adapter) for as long as the process
// runs, so that a late report still finds them. Only a faulty queue puts
// records here.
void keep_abandoned_record(std::shared_ptr<FetchOperationMetaData> record) {
  // Both statics are allocated once and never freed, so they outlast the destructors that run at
  // process exit, when objects with unanswered fetches may still be going away.
  static std::mutex* const mutex = new std::mutex();
  static auto* const records = new std::vector<std::shared_ptr<FetchOperationMetaData>>();
  std::lock_guard<std::mutex> lock(*mutex);
  records->push_back(std::move(record));
}

}  // namespace

// ------------------------------------------------------------ construction

Bridge::Bridge(const char* bridge_id) : Bridge(bridge_id, nullptr) {
  // The delegated constructor has finished by now, so get_queue receives a bridge whose state,
  // updater and link already exist.
  _queue = QueueProvider::get_queue(this, DEFAULT_QUEUE_TYPE);
}

// Takes ownership of the queue, which may be null: operations are then answered with
// RETURN_CODE_NOT_SUPPORTED, and set_queue_options returns the same code.
Bridge::Bridge(const char* bridge_id, std::unique_ptr<IQueue> queue)
    : Device(DOMAIN_TYPE_BRIDGE, nullptr), _queue(std::move(queue)) {
  if (bridge_has_text(bridge_id)) {
    // A null result means there is no stored state for this id; the block below then builds an
    // empty one carrying the id.
    _state = KnownBridges::retrieve_bridge_state(bridge_id);
  }
  if (_state == nullptr) {
    _state = std::make_unique<BridgeState>(BridgeState::ObjectList(), false);
    if (bridge_has_text(bridge_id)) {
      const clip::String unique_id(bridge_id);
      // The configuration inside the state is written in place here, not through a copy, so the
      // model mutex is held for the write.
      std::lock_guard<std::recursive_mutex> lock(_state->get_model_mutex());
      // The configuration's own set_unique_id is disabled; the bridge's id
      // goes in through the base class.
      _state->get_bridge_config_internal()->DeviceConfiguration::set_unique_id(&unique_id);
    }
  }
  // Switched on only once the state is complete, so the id above is set while persistence has not
  // yet been enabled here.
  _state->set_persistence_enabled(true);
  _state->set_parent(this);
  // The updater gets a raw pointer to the state. The state must therefore outlive it, which is why
  // the destructor resets the updater first.
  _known_bridges_updater = std::make_unique<KnownBridgesUpdater>(_state.get());
  _link = DomainObjectOperatorLink::create(static_cast<const IBridge*>(this), this);
}

// Pending work is ended first, while queue, state and connections all still exist. The queue is
// then stopped before the connections go, but destroyed only after them, because remove_connection
// still takes their items out of it.
Bridge::~Bridge() {
  cancel_task();
  end_fetch();
  // From here on model objects no longer reach this bridge: their records
  // are detached instead of cancelled.
  _link->invalidate();
  // Only stopped here: remove_connection below still calls the updater for each connection, so the
  // object itself lives until the end.
  _known_bridges_updater->stop();
  IBridgeConnection* search_connection = nullptr;
  {
    // With the search gone and its connection cleared, the stop_device_search calls made by
    // remove_connection further down return at once.
    std::lock_guard<std::mutex> lock(_device_search_mutex);
    _device_search.reset();
    search_connection = _device_search_connection;
    _device_search_connection = nullptr;
  }
  // Outside the lock: removing a listener waits for its running calls, which
  // may be waiting for that lock.
  if (auto* connection = dynamic_cast<BridgeConnection*>(search_connection)) {
    connection->remove_bridge_connection_listener(this);
  }
  if (_queue != nullptr) {
    _queue->stop();
  }
  bool all_disconnected = true;
  // Takes one connection at a time out of the list, so the mutex is free while remove_connection
  // runs, which can wait up to DISCONNECT_TIMEOUT_MS for each of them.
  for (;;) {
    IBridgeConnection* connection = nullptr;
    {
      std::lock_guard<std::mutex> lock(_connections_mutex);
      if (_connections.empty()) break;
      connection = _connections[0];
      _connections.erase(_connections.begin());
    }
    // Read before the removal, since remove_connection may delete the connection.
    if (connection->get_state() != IBridgeConnection::DISCONNECTED) {
      all_disconnected = false;
    }
    // False with the pointer still set means the wait failed: the connection was detached from
    // this bridge but neither destroyed nor deleted.
    if (!remove_connection(&connection) && connection != nullptr) {
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "Bridge: a connection did not disconnect in time; it is left unlinked to the application"
               << log::endl;
    }
  }
  if (!all_disconnected) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge: the bridge is being destroyed while not all connections are disconnected. This could "
                "indicate lifecycle issue with the bridge object, which should be kept 'alive'"
             << log::endl;
  }
  // The updater must go before the state it points to.
  _queue.reset();
  _known_bridges_updater.reset();
  _state.reset();
}

// ---------------------------------------------------------------- identity

const clip::String* Bridge::keep(const clip::String* value) const {
  // Getters read from a temporary configuration copy, so a pointer into it would dangle on return.
  // The text is stored in the bridge instead, one entry per distinct value, and this method only
  // adds entries. If the name goes from "Hall" to "Attic" and back to "Hall", two entries exist
  // and the third call returns the same pointer as the first; the pointer to "Attic" stays valid
  // too.
  if (value == nullptr) {
    return nullptr;
  }
  const char* text = value->get();
  // The flag keeps a String with null text apart from one with empty text: the keys are (false,
  // "") and (true, "").
  std::pair<bool, std::string> key(text != nullptr, text != nullptr ? text : "");
  std::lock_guard<std::mutex> lock(_kept_mutex);
  std::unique_ptr<clip::String>& kept = _kept[key];
  if (kept == nullptr) {
    kept = std::make_unique<clip::String>(*value);
  }
  return kept.get();
}

// The caller owns the result, and the strings inside die with it; anything returned to the
// application from it has to pass through keep. Null when there is no state.
std::unique_ptr<BridgeConfiguration> Bridge::configuration_copy() const {
  return _state == nullptr ? nullptr : _state->get_bridge_config();
}

// A bridge has no separate identifier: its unique id serves as one.
const clip::String* Bridge::get_identifier() const { return get_unique_id(); }

const clip::String* Bridge::get_unique_id() const {
  const std::unique_ptr<BridgeConfiguration> configuration = configuration_copy();
  return configuration == nullptr ? nullptr : keep(configuration->get_unique_id());
}

const clip::String* Bridge::get_name() const {
  const std::unique_ptr<BridgeConfiguration> configuration = configuration_copy();
  return configuration == nullptr ? nullptr : keep(configuration->get_name());
}

// A bridge is its own bridge. The cast is needed because this const method has to return a
// non-const pointer.
IBridge* Bridge::get_bridge() const { return const_cast<Bridge*>(this); }

bool Bridge::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_BRIDGE || Device::is_of_type(type); }

// The Device part is updated first, and its failure is returned unchanged. The bridge part then
// needs a source that is really a Bridge and has a state.
ReturnCode Bridge::update_internal(const IDomainObject* other) {
  const ReturnCode result = Device::update_internal(other);
  if (result != RETURN_CODE_SUCCESS) {
    return result;
  }
  const auto* other_bridge = dynamic_cast<const Bridge*>(other);
  if (!other->is_of_type(DOMAIN_TYPE_BRIDGE) || other_bridge == nullptr || other_bridge->_state == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // The state object stays the same and only its content is replaced, so the raw pointers to it,
  // such as the updater's, remain valid.
  _state->update(*other_bridge->_state, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  return RETURN_CODE_SUCCESS;
}

// ------------------------------------------------------------------- model

IBridgeState* Bridge::get_state() { return _state.get(); }

// The live state, still owned by the bridge, unlike the configuration returned by
// get_configuration.
const IDeviceState* Bridge::get_state() const { return _state.get(); }

// The copy is released to the caller, who must delete it. Changing it does not alter the stored
// configuration; update_configuration is the way to send a change.
const IDeviceConfiguration* Bridge::get_configuration() const { return configuration_copy().release(); }

// State and configuration cannot be set directly on a bridge: changes are sent as operations by
// update_resource and update_configuration.
ReturnCode Bridge::set_state(const IDeviceState* /*state*/) { return RETURN_CODE_NOT_SUPPORTED; }

ReturnCode Bridge::set_configuration(const IDeviceConfiguration* /*configuration*/) {
  return RETURN_CODE_NOT_SUPPORTED;
}

ReturnCode Bridge::update_state_internal(const IDeviceState* /*state*/) { return RETURN_CODE_NOT_IMPLEMENTED; }

ReturnCode Bridge::update_configuration_internal(const IDeviceConfiguration* /*configuration*/) {
  return RETURN_CODE_NOT_IMPLEMENTED;
}

// ------------------------------------------------------------- connections

ReturnCode Bridge::add_bridge_connection(IBridgeConnection* connection) {
  if (connection == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  // A connection linked to no bridge is accepted, and so is one already linked to this bridge.
  IBridge* const linked = connection->get_bridge();
  if (linked != nullptr && linked != this) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge: cannot add connection that is linked to a different bridge" << log::endl;
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const BridgeConnectionType type = connection->get_connection_type();
  bool duplicate = false;
  {
    // The list holds at most one connection per type. Check and insertion share one lock, so two
    // threads cannot both add, say, a local connection; the error is logged after the lock is
    // released.
    std::lock_guard<std::mutex> lock(_connections_mutex);
    for (IBridgeConnection* held : _connections) {
      duplicate = duplicate || held->get_connection_type() == type;
    }
    if (!duplicate) {
      // From here on the bridge is responsible for the connection, and remove_connection may
      // delete it. On the refusing returns nothing was stored, so the caller keeps it.
      _connections.push_back(connection);
    }
  }
  if (duplicate) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge: the bridge already contains a connection with the same type" << log::endl;
    return RETURN_CODE_WRONG_PARAMETER;
  }
  _known_bridges_updater->add_connection(connection);
  if (type == BRIDGE_CONNECTION_TYPE_REMOTE) {
    // A remote connection is told which bridge it is for through its options. While the stored
    // configuration has no id, the options stay as the application set them.
    const std::unique_ptr<BridgeConfiguration> configuration = configuration_copy();
    auto* options = dynamic_cast<RemoteBridgeConnectionOptions*>(connection->get_connection_options());
    if (configuration != nullptr && bridge_is_set(configuration->get_unique_id()) && options != nullptr) {
      options->set_unique_id(configuration->get_unique_id()->get());
    }
  }
  return RETURN_CODE_SUCCESS;
}

// Drops the connection from the list first, so later lookups no longer find it, and then tears it
// down. Returns false for null, for a connection this bridge does not hold, and when the
// disconnect did not complete in time; in that last case it has left the list, but *connection is
// still set.
bool Bridge::remove_bridge_connection(IBridgeConnection** connection) {
  if (connection == nullptr || *connection == nullptr) {
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(_connections_mutex);
    auto found = _connections.begin();
    while (found != _connections.end() && *found != *connection) ++found;
    if (found == _connections.end()) {
      return false;
    }
    _connections.erase(found);
  }
  // Only a warning: the removal goes on and disconnects the connection itself.
  if ((*connection)->get_state() != IBridgeConnection::DISCONNECTED) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge::remove_bridge_connection: Unsafe action, calling remove connection on active connection!"
             << log::endl;
  }
  return remove_connection(connection);
}

// Expects the connection to be out of the list already, and must be called without
// _connections_mutex, since it can block. The updater and the device search let go of the
// connection before it is disconnected.
bool Bridge::remove_connection(IBridgeConnection** connection) {
  if (connection == nullptr || *connection == nullptr) {
    return false;
  }
  IBridgeConnection* const removed = *connection;
  _known_bridges_updater->remove_connection(removed);
  stop_device_search(removed);
  // Only a connection that is up is asked: one already going down, or down,
  // after the application's own disconnect needs nothing, and its state
  // would log the call as a misplaced one.
  const IBridgeConnection::State state = removed->get_state();
  if (state != IBridgeConnection::DISCONNECTING && state != IBridgeConnection::DISCONNECTED) {
    removed->disconnect();
  }
  auto* bridge_connection = dynamic_cast<BridgeConnection*>(removed);
  // Without the BridgeConnection type there is no state to wait for. The connection has only been
  // asked to disconnect; it is not deleted, and *connection stays set.
  if (bridge_connection == nullptr) {
    return true;
  }
  // Blocks the calling thread until the connection is down or the timeout has passed.
  const ReturnCode waited = bridge_connection->wait_for_state(IBridgeConnection::DISCONNECTED, DISCONNECT_TIMEOUT_MS);
  if (waited != RETURN_CODE_SUCCESS) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge::remove_bridge_connection: waiting for state disconnected failed with " << waited
             << log::endl;
    // Left alone, it must not point at this bridge any more.
    bridge_connection->detach_bridge();
    return false;
  }
  if (_queue != nullptr) {
    // Since the list holds one connection per type, the type is enough to find the items meant for
    // this one.
    _queue->remove_queue_items(removed->get_connection_type());
  }
  // Reached only after the disconnected state was confirmed. The caller's pointer is nulled
  // afterwards, so true with a null pointer means the object is gone.
  removed->destroy();
  delete removed;
  *connection = nullptr;
  return true;
}

// The caller must hold _connections_mutex. The type is taken from the connection's options, so a
// connection without options is not found.
IBridgeConnection* Bridge::find_connection_locked(BridgeConnectionType connection_type) const {
  // get_best_bridge_connection passes NONE when there is no second choice and relies on getting
  // null back.
  if (connection_type == BRIDGE_CONNECTION_TYPE_NONE) {
    return nullptr;
  }
  for (IBridgeConnection* connection : _connections) {
    const BridgeConnectionOptions* options = connection->get_connection_options();
    if (options != nullptr && options->get_connection_type() == connection_type) {
      return connection;
    }
  }
  return nullptr;
}

// Returns a copy of the list, but the connections themselves stay the bridge's and may be deleted
// by a later removal.
zubsdk_lib::Vector<IBridgeConnection*> Bridge::get_bridge_connections() {
  std::lock_guard<std::mutex> lock(_connections_mutex);
  return _connections;
}

IBridgeConnection* Bridge::get_bridge_connection(BridgeConnectionType connection_type) {
  std::lock_guard<std::mutex> lock(_connections_mutex);
  return find_connection_locked(connection_type);
}

// Picks one connection for a request. A combined type names both candidates in order of
// preference, and the rest of the method decides when the second one wins. Other types, such as
// NONE, give null.
IBridgeConnection* Bridge::get_best_bridge_connection(BridgeConnectionType connection_type, bool ignore_state) {
  struct Candidates {
    BridgeConnectionType primary;
    BridgeConnectionType secondary;
  };
  Candidates candidates{BRIDGE_CONNECTION_TYPE_NONE, BRIDGE_CONNECTION_TYPE_NONE};
  switch (connection_type) {
    case BRIDGE_CONNECTION_TYPE_LOCAL:
    case BRIDGE_CONNECTION_TYPE_REMOTE:
      candidates = {connection_type, BRIDGE_CONNECTION_TYPE_NONE};
      break;
    case BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE:
      candidates = {BRIDGE_CONNECTION_TYPE_LOCAL, BRIDGE_CONNECTION_TYPE_REMOTE};
      break;
    case BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL:
      candidates = {BRIDGE_CONNECTION_TYPE_REMOTE, BRIDGE_CONNECTION_TYPE_LOCAL};
      break;
    default:
      return nullptr;
  }
  std::lock_guard<std::mutex> lock(_connections_mutex);
  IBridgeConnection* primary = find_connection_locked(candidates.primary);
  IBridgeConnection* secondary = find_connection_locked(candidates.secondary);
  // A connection is usable when it is connected or authenticated; ignore_state accepts any that
  // exists.
  auto usable = [ignore_state](IBridgeConnection* connection) {
    return connection != nullptr &&
           (ignore_state || connection->get_is_connected() || connection->get_is_authenticated());
  };
  if (!usable(primary)) primary = nullptr;
  if (!usable(secondary)) secondary = nullptr;
  if (primary == nullptr) return secondary;
  // With ignore_state the order of preference alone decides, as long as the preferred one exists.
  if (secondary == nullptr || ignore_state) return primary;
  // Authentication outweighs preference. For LOCAL_REMOTE with a local connection that is
  // connected but not authenticated and a remote one that is authenticated, the remote one is
  // returned.
  if (!primary->get_is_authenticated() && secondary->get_is_authenticated()) return secondary;
  if (primary->get_is_connected()) return primary;
  // The preferred connection was not connected here, so a second one that is both connected and
  // authenticated is better. If both are authenticated and only the remote one is connected,
  // LOCAL_REMOTE gives remote.
  if (secondary->get_is_connected() && secondary->get_is_authenticated()) return secondary;
  return primary;
}

// Both combined types select every connection held. Their order means nothing here, unlike in
// get_best_bridge_connection.
bool Bridge::is_selected(BridgeConnectionType requested, BridgeConnectionType held) {
  switch (requested) {
    case BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE:
    case BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL:
      return true;
    case BRIDGE_CONNECTION_TYPE_LOCAL:
    case BRIDGE_CONNECTION_TYPE_REMOTE:
      return held == requested;
    default:
      return false;
  }
}

// The pointers are copied under the lock so that connect and disconnect run without it; an event
// handler that calls back into the connection getters would otherwise deadlock.
zubsdk_lib::Vector<IBridgeConnection*> Bridge::selected_connections(BridgeConnectionType connection_type) {
  zubsdk_lib::Vector<IBridgeConnection*> selected;
  std::lock_guard<std::mutex> lock(_connections_mutex);
  for (IBridgeConnection* connection : _connections) {
    if (is_selected(connection_type, connection->get_connection_type())) {
      selected.push_back(connection);
    }
  }
  return selected;
}

ReturnCode Bridge::connect(BridgeConnectionType connection_type) {
  // Every selected connection is tried, even after one has failed, so the code returned can tell
  // local, remote and double failure apart. If none is selected, the result is success.
  bool local_failed = false;
  bool remote_failed = false;
  for (IBridgeConnection* connection : selected_connections(connection_type)) {
    if (connection->connect() != RETURN_CODE_SUCCESS) {
      (connection->get_connection_type() == BRIDGE_CONNECTION_TYPE_LOCAL ? local_failed : remote_failed) = true;
    }
  }
  if (local_failed && remote_failed) return RETURN_CODE_ERROR;
  if (local_failed) return RETURN_CODE_LOCAL_CONNECT_FAILED;
  if (remote_failed) return RETURN_CODE_REMOTE_CONNECT_FAILED;
  return RETURN_CODE_SUCCESS;
}

void Bridge::disconnect(BridgeConnectionType connection_type) {
  for (IBridgeConnection* connection : selected_connections(connection_type)) {
    connection->disconnect();
  }
}

bool Bridge::get_is_connected() {
  std::lock_guard<std::mutex> lock(_connections_mutex);
  for (IBridgeConnection* connection : _connections) {
    if (connection->get_is_connected()) return true;
  }
  return false;
}

// --------------------------------------------------------------- callbacks

void Bridge::set_bridge_connection_callback(IBridgeConnectionCallback* callback) {
  // Reaches only the connections held at this moment; one added later does not receive the
  // callback from here.
  for (IBridgeConnection* connection : get_bridge_connections()) {
    connection->set_bridge_connection_callback(callback);
  }
}

ReturnCode Bridge::add_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) {
  _state->add_updated_callback(callback);
  return RETURN_CODE_SUCCESS;
}

ReturnCode Bridge::remove_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) {
  _state->remove_updated_callback(callback);
  return RETURN_CODE_SUCCESS;
}

void Bridge::on_connection_event(IBridgeConnection* connection, ConnectionEvent event) {
  // find_new_devices registers the bridge as listener on the search's connection. Once that
  // connection is down, the search is stopped and the connection freed for another choice.
  if (event == CONNECTION_EVENT_CONNECTION_LOST || event == CONNECTION_EVENT_DISCONNECTED) {
    stop_device_search(connection);
  }
}

void Bridge::on_connection_error(IBridgeConnection* /*connection*/,
                                 zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/) {}

// ----------------------------------------------------------- device search

void Bridge::stop_device_search(IBridgeConnection* connection) {
  {
    std::lock_guard<std::mutex> lock(_device_search_mutex);
    // Only the connection in use by the search may stop it; the loss of any other one leaves the
    // search running.
    if (_device_search == nullptr || connection == nullptr || connection != _device_search_connection) {
      return;
    }
    // The search object is kept for the next start. Clearing just the connection lets the next
    // find_new_devices choose a different one.
    _device_search->stop();
    _device_search_connection = nullptr;
  }
  // Outside the lock: removal waits for the listener's running calls (unless
  // this is one of them), and those may be waiting for the lock.
  if (auto* bridge_connection = dynamic_cast<BridgeConnection*>(connection)) {
    bridge_connection->remove_bridge_connection_listener(this);
  }
}

void Bridge::find_new_devices(const zubsdk_lib::Vector<const char*>& serials, BridgeConnectionType connection_type,
                              IFoundDevicesCallback* callback) {
  // False means the state counts: a connection neither connected nor authenticated is not chosen.
  IBridgeConnection* const connection = get_best_bridge_connection(connection_type, false);
  if (connection == nullptr) {
    FoundDevicesDispatcher::dispatch_finished(callback, this, RETURN_CODE_NO_CONNECTION_AVAILABLE);
    return;
  }
  // Held from the check to the start of the search, so a connection loss on another thread cannot
  // clear the connection in between.
  std::unique_lock<std::mutex> lock(_device_search_mutex);
  // A search stays on one connection. If it runs over local and the best choice is now remote, the
  // call is refused until the local connection is lost, disconnected or removed. The lock is
  // released before the refusal is dispatched.
  if (_device_search_connection != nullptr && _device_search_connection != connection) {
    lock.unlock();
    FoundDevicesDispatcher::dispatch_finished(callback, this, RETURN_CODE_WRONG_PARAMETER);
    return;
  }
  if (_device_search_connection == nullptr) {
    // Registered once per search connection, so events are not doubled.
    if (auto* bridge_connection = dynamic_cast<BridgeConnection*>(connection)) {
      bridge_connection->add_bridge_connection_listener(this);
    }
    _device_search_connection = connection;
  }
  // Created on first use and then reused, also for a search started while an earlier one is still
  // bound to the same connection.
  if (_device_search == nullptr) {
    _device_search = std::make_unique<DeviceSearch>(this);
  }
  if (!serials.empty()) {
    _device_search->start(serials, connection, callback);
  } else {
    _device_search->start(connection, callback);
  }
}

void Bridge::find_new_devices(BridgeConnectionType connection_type, IFoundDevicesCallback* callback) {
  find_new_devices(zubsdk_lib::Vector<const char*>(), connection_type, callback);
}

ReturnCode Bridge::extend_find_new_devices(const zubsdk_lib::Vector<const char*>& serials) {
  std::lock_guard<std::mutex> lock(_device_search_mutex);
  // An extension needs a search object, so find_new_devices must have got as far as creating one.
  // An empty serial list selects the plain extension.
  if (_device_search == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge::extend_find_new_devices: device search does not exist yet, first call find_new_device"
             << log::endl;
    return RETURN_CODE_NOT_ALLOWED;
  }
  return serials.empty() ? _device_search->extend() : _device_search->extend(serials);
}

ReturnCode Bridge::extend_find_new_devices() { return extend_find_new_devices(zubsdk_lib::Vector<const char*>()); }

// -------------------------------------------------------------- operations

void Bridge::perform_operation(OperationType operation, const IDomainObject* object,
                               BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                               std::shared_ptr<IQueueItem>* queue_item) {
  // Each refusal below ends the call with its own code through the callback, as the method returns
  // nothing. The null check must come first because the validity check is asked of the object
  // itself.
  if (object == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "DomainObjectOperator: object for operation "
             << static_cast<int>(operation) << " is null" << log::endl;
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  if (!object->is_valid_for_operation(operation)) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_WRONG_PARAMETER);
    return;
  }
  if (connection_type == BRIDGE_CONNECTION_TYPE_NONE) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED);
    return;
  }
  std::shared_ptr<IQueueItem> item =
      QueueItemProvider::get_item(object, operation, callback, ALLOWED_CONNECTION_TYPES_FOR_UPDATE);
  // No item means the provider has none for this object and operation; a bridge without a queue
  // gives the same answer.
  if (item == nullptr || _queue == nullptr) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_SUPPORTED);
    return;
  }
  // Replaces the default passed to get_item with the caller's choice, before the queue can look at
  // it.
  item->set_allowed_connection_types(connection_type);
  // Handed out before the queue sees it: a refused item reports at once, and
  // a fetch's reply handler then finds (and empties) the record's item.
  if (queue_item != nullptr) {
    *queue_item = item;
  }
  _queue->add(item);
}

void Bridge::create_device(const IDevice* device, BridgeConnectionType connection_type,
                           IBridgeResponseCallback* callback) {
  // No slot for the item is passed here or in the calls below: only a fetch keeps its item, so
  // that it can be cancelled.
  perform_operation(OPERATION_TYPE_CREATE, device, connection_type, callback, nullptr);
}

void Bridge::delete_device(const IDevice* device, BridgeConnectionType connection_type,
                           IBridgeResponseCallback* callback) {
  perform_operation(OPERATION_TYPE_DELETE, device, connection_type, callback, nullptr);
}

void Bridge::create_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                             IBridgeResponseCallback* callback) {
  perform_operation(OPERATION_TYPE_CREATE, resource, connection_type, callback, nullptr);
}

void Bridge::delete_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                             IBridgeResponseCallback* callback) {
  perform_operation(OPERATION_TYPE_DELETE, resource, connection_type, callback, nullptr);
}

namespace {

// Shared by both update_resource overloads; logs the error and answers the callback.
void refuse_null_resource(IBridgeResponseCallback* callback, const IBridge* bridge) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
           << "Bridge: resource and/or original resource is/are null" << log::endl;
  BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_NULL_PARAMETER);
}

}  // namespace

void Bridge::update_resource(const IBridgeResource* resource, BridgeConnectionType connection_type,
                             IBridgeResponseCallback* callback, bool use_delta) {
  if (resource == nullptr) {
    refuse_null_resource(callback, this);
    return;
  }
  send_resource_update(resource, connection_type, callback, use_delta);
}

// The resource must not be null; both callers check that. With use_delta it is compared with the
// stored resource of the same type and identifier, and only the difference is sent. The whole
// resource is cloned and sent when no delta is wanted, nothing is stored under that identifier, or
// no delta object comes back.
void Bridge::send_resource_update(const IBridgeResource* resource, BridgeConnectionType connection_type,
                                  IBridgeResponseCallback* callback, bool use_delta) {
  std::unique_ptr<IDomainObject> to_send;
  if (use_delta && _state != nullptr) {
    const std::unique_ptr<IBridgeResource> stored =
        _state->get_resource(resource->get_type(), resource->get_identifier());
    if (stored != nullptr) {
      to_send = stored->get_deltas(resource);
      if (to_send != nullptr) {
        // The delta takes the resource's identifier, so the operation addresses the same resource.
        to_send->set_identifier(resource->get_identifier());
      }
    }
  }
  if (to_send == nullptr) {
    to_send.reset(resource->clone());
  }
  perform_operation(OPERATION_TYPE_UPDATE, to_send.get(), connection_type, callback, nullptr);
}

// Sends the content of one resource to the identifier of another. With resource "5" and reference
// "7", a clone is renamed "7", compared with the stored "7" and sent there; the caller's resource
// keeps "5".
void Bridge::update_resource(const IBridgeResource* resource, const IBridgeResource* reference,
                             BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                             bool use_delta) {
  if (resource == nullptr || reference == nullptr) {
    refuse_null_resource(callback, this);
    return;
  }
  static const clip::String group_zero("0");
  // The target decides here, not the resource's own identifier: an update aimed at group "0" is
  // refused. The null test has to precede the comparison, which dereferences the identifier.
  if (resource->is_of_type(DOMAIN_TYPE_GROUP) && reference->get_identifier() != nullptr &&
      *reference->get_identifier() == group_zero) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_SUPPORTED);
    return;
  }
  const std::unique_ptr<IBridgeResource> renamed(resource->clone());
  renamed->set_identifier(reference->get_identifier());
  send_resource_update(renamed.get(), connection_type, callback, use_delta);
}

void Bridge::update_state(const IDeviceState* /*state*/, BridgeConnectionType /*connection_type*/,
                          IBridgeResponseCallback* callback, bool /*use_delta*/) {
  // A bridge's state cannot be sent as a whole; the refusal still reaches the callback.
  BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NOT_SUPPORTED);
}

void Bridge::update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                                  IBridgeResponseCallback* callback, bool use_delta) {
  if (configuration == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "Bridge: config is null" << log::endl;
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  // The interface also covers the configurations of other devices, which cannot be sent to a
  // bridge.
  const auto* given = dynamic_cast<const BridgeConfiguration*>(configuration);
  if (given == nullptr) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE);
    return;
  }
  const std::unique_ptr<BridgeConfiguration> stored = configuration_copy();
  std::unique_ptr<BridgeConfiguration> to_send;
  if (use_delta && stored != nullptr) {
    std::unique_ptr<IDomainObject> delta = stored->get_deltas(given);
    // Ownership moves only if the delta really is a BridgeConfiguration. Otherwise the delta is
    // deleted with its pointer, and the full copy below is sent.
    if (auto* delta_configuration = dynamic_cast<BridgeConfiguration*>(delta.get())) {
      delta.release();
      to_send.reset(delta_configuration);
    }
  }
  if (to_send == nullptr) {
    to_send.reset(given->clone());
  }
  // Its serializer writes the software-update part in the form the bridge
  // speaks, which the stored configuration's version tells.
  if (to_send->get_system_software_update() != nullptr) {
    const SystemSoftwareUpdate* stored_update =
        stored == nullptr ? nullptr : stored->get_system_software_update();
    // Changed on a clone, so neither the caller's configuration nor the stored one is touched.
    // Without a stored update part the version becomes null.
    std::unique_ptr<SystemSoftwareUpdate> update(to_send->get_system_software_update()->clone());
    update->set_version(stored_update == nullptr ? nullptr : stored_update->get_version());
    to_send->set_system_software_update(update.get());
  }
  to_send->set_parent(_state.get());
  update_domain_object(to_send.get(), DOMAIN_TYPE_BRIDGE_CONFIGURATION, connection_type, connection_type, callback);
}

// ------------------------------------------------------------------- queue

ReturnCode Bridge::set_queue_type(QueueType /*queue_type*/) { return RETURN_CODE_NOT_IMPLEMENTED; }

ReturnCode Bridge::set_queue_options(const QueueOptions& options) {
  // Without a queue the options are refused, not remembered for later.
  if (_queue == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "Bridge: set_queue_options: queue is null"
             << log::endl;
    return RETURN_CODE_NOT_SUPPORTED;
  }
  _queue->set_queue_options(options);
  return RETURN_CODE_SUCCESS;
}

ReturnCode Bridge::set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) {
  if (_queue == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "Bridge: set_queue_options: queue is null"
             << log::endl;
    return RETURN_CODE_NOT_SUPPORTED;
  }
  _queue->set_queue_options(connection_type, options);
  return RETURN_CODE_SUCCESS;
}

// ------------------------------------------------------------------- fetch
//
// A fetch record's mutex is held while a fetch starts, while its reply
// handler runs and while it is cancelled. Starting and cancelling can make
// the handler run at once on the same thread (a refused operation, an item
// cancelled synchronously): the record then names that thread
// (inline_thread), and the handler, finding itself on it, neither locks the
// mutex again nor changes the object; it still clears busy and hands the
// result to the application's callback on a new thread.

void Bridge::fetch_internal(IDomainObject* object, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, std::shared_ptr<FetchOperationMetaData>* metadata) {
  // The slot belongs to the caller: the first fetch fills it, and later ones reuse the same
  // record. Without it there would be no way to cancel.
  if (metadata == nullptr) {
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NULL_PARAMETER);
    return;
  }
  if (*metadata == nullptr) {
    *metadata = std::make_shared<FetchOperationMetaData>();
  }
  const std::shared_ptr<FetchOperationMetaData> record = *metadata;
  std::unique_lock<std::mutex> lock(record->mutex);
  // One fetch at a time per record. A second one is answered BUSY through its own callback, and
  // the running one is left alone.
  if (record->busy.load()) {
    lock.unlock();
    BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_BUSY);
    return;
  }
  record->object = object;
  // The record owns the adapter and the adapter holds the lambda, so a strong pointer captured
  // here would form a cycle and the record would never be freed.
  const std::weak_ptr<FetchOperationMetaData> weak_record = record;
  record->callback = std::make_unique<BridgeResponseCallbackLambda>(
      [this, weak_record, callback](IBridge* bridge, ReturnCode code,
                                    zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                                    zubsdk_lib::UniqueVectorPtr<const Error> errors) {
        const std::shared_ptr<FetchOperationMetaData> held = weak_record.lock();
        if (held == nullptr) {  // cannot happen while the adapter lives; answer anyway
          BridgeResponseDispatcher::dispatch(callback, bridge, code, std::move(responses), std::move(errors));
          return;
        }
        // True when the reply comes from within perform_operation or the queue's remove on the
        // thread that already holds the mutex; locking it again would deadlock.
        const bool on_holding_thread = held->inline_thread.load() == std::this_thread::get_id();
        std::unique_lock<std::mutex> handler_lock(held->mutex, std::defer_lock);
        if (!on_holding_thread) {
          handler_lock.lock();
          // The queue item has brought the model up to date from the answer;
          // the application's object takes over the model's copy.
          auto* fetched = dynamic_cast<DomainObject*>(held->object);
          // After a cancel the record's object is null, the cast then gives null, and the reply
          // goes to the callback only.
          if (fetched != nullptr && _state != nullptr) {
            const std::unique_ptr<IDomainObject> copy =
                _state->get_domain_object(fetched->get_type(), fetched->get_identifier());
            if (copy != nullptr) {
              fetched->replace_internal(copy.get());
              fetched->set_parent(_state.get());
            }
          }
        }
        if (callback != nullptr) {
          BridgeResponseDispatcher::dispatch(callback, bridge, code, std::move(responses), std::move(errors));
        }
        // Busy is cleared before the notification because cancel_fetch_internal tests it when
        // woken. Releasing the item first means a record that is no longer busy holds no old item.
        held->queue_item.reset();
        held->busy.store(false);
        held->condition.notify_all();
      });
  // Busy before the queue sees the item: its reply may come at once.
  record->busy.store(true);
  record->inline_thread.store(std::this_thread::get_id());
  // A reply on another thread waits for the record's mutex until this method returns, so it finds
  // the item already stored. A reply on this thread runs inside the call.
  perform_operation(OPERATION_TYPE_FETCH, object, connection_type, record->callback.get(), &record->queue_item);
  // A default id matches no running thread, so later replies take the mutex again.
  record->inline_thread.store(std::thread::id());
}

void Bridge::cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) {
  // Null means the object was never fetched, so there is nothing to cancel.
  if (metadata == nullptr) {
    return;
  }
  std::unique_lock<std::mutex> lock(metadata->mutex);
  // The object is going: a reply from now on only reaches the callback.
  metadata->object = nullptr;
  bool reply_can_come = metadata->busy.load();
  // A second reference is needed: removing the item can run the handler at once, which resets the
  // record's own pointer while the queue is still working with the item.
  const std::shared_ptr<IQueueItem> item = metadata->queue_item;
  if (item != nullptr) {
    // Starting from NOT_ALLOWED treats a missing queue like a stopped one: no reply is waited for.
    ReturnCode removed = RETURN_CODE_NOT_ALLOWED;
    if (_queue != nullptr) {
      // Without this mark, a handler run by remove on this thread would try to lock the mutex held
      // here and hang.
      metadata->inline_thread.store(std::this_thread::get_id());
      removed = _queue->remove(item);
      metadata->inline_thread.store(std::thread::id());
    }
    // A stopped queue (or none) reports nothing any more.
    if (removed == RETURN_CODE_NOT_ALLOWED) {
      reply_can_come = false;
    }
  }
  // The wait gives up the mutex, so a handler on another thread can take it, finish and clear
  // busy. If the item was cancelled at once, busy is already false and there is no wait.
  if (reply_can_come &&
      !metadata->condition.wait_for(lock, std::chrono::milliseconds(FETCH_CANCEL_TIMEOUT_MS),
                                    [&] { return !metadata->busy.load(); })) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
             << "Bridge: a fetch was not answered before its object was destroyed" << log::endl;
  }
  // Still busy after a timeout, or when the queue can no longer report. The adapter must not be
  // freed then, since a late report would call into it.
  if (metadata->busy.load()) {
    // No reply came (or none can come): the record is left detached, with
    // its adapter, for a report that may still be under way.
    metadata->busy.store(false);
    metadata->queue_item.reset();
    keep_abandoned_record(metadata);
    return;
  }
  // Busy is false here, so no reply is outstanding and the adapter can go; the record itself can
  // serve another fetch.
  metadata->callback.reset();
}

}  // namespace zubsdk
