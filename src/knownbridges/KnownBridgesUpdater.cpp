/*
 * Waits for two independent events, a connected report and a full configuration, and when both are
 * pending passes the bridge's id, address and name to the known-bridges list. The callbacks that
 * matter set a flag under the mutex and then call update, which does nothing until both sides are
 * there and clears what it used. Because the flags are booleans, the same event repeated before a
 * match counts once. Stopping first sets a flag that silences late callbacks, then unregisters
 * from the state and the connections.
 */
#include "src/knownbridges/KnownBridgesUpdater.h"

#include <memory>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/knownbridges/KnownBridges.h"

namespace zubsdk {

namespace {

// Listener registration is a service of the library's own connections.
void listen(IBridgeConnection* connection, IBridgeConnectionCallback* listener, bool on) {
  // The cast gives null for a null pointer and for another implementation of the interface; such a
  // connection can stand in the updater's list without being listened to.
  auto* bridge_connection = dynamic_cast<BridgeConnection*>(connection);
  if (bridge_connection == nullptr) {
    return;
  }
  if (on) {
    bridge_connection->add_bridge_connection_listener(listener);
  } else {
    bridge_connection->remove_bridge_connection_listener(listener);
  }
}

const char* bridges_updater_text_of(const clip::String* value) { return value != nullptr ? value->get() : nullptr; }

}  // namespace

KnownBridgesUpdater::KnownBridgesUpdater(IBridgeState* state) : _state(state) {
  if (_state != nullptr) {
    // Registration comes last, when the mutex and the flags are already initialised, since
    // callbacks arrive on another thread.
    _state->add_updated_callback(this);
  }
}

KnownBridgesUpdater::~KnownBridgesUpdater() = default;

void KnownBridgesUpdater::add_connection(IBridgeConnection* connection) {
  if (connection == nullptr) {
    return;
  }
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stopped) {
      return;
    }
  }
  _connections.push_back(connection);
  listen(connection, this, true);
}

void KnownBridgesUpdater::remove_connection(IBridgeConnection* connection) {
  zubsdk_lib::Vector<IBridgeConnection*> kept;
  for (IBridgeConnection* entry : _connections) {
    // Removing A from a list of A, B, A unregisters twice and leaves B. The mutex is not held
    // here, because unregistering waits for a delivery in progress, which may itself be waiting
    // for the mutex.
    if (entry == connection) {
      listen(entry, this, false);
    } else {
      kept.push_back(entry);
    }
  }
  _connections = std::move(kept);
}

void KnownBridgesUpdater::stop() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopped = true;
  }
  // Outside the mutex: both removals wait for deliveries in progress, and a
  // delivery may be waiting for the mutex. A delivery that gets it from now
  // on sees _stopped and returns at once.
  if (_state != nullptr) {
    _state->remove_updated_callback(this);
  }
  for (IBridgeConnection* connection : _connections) {
    listen(connection, this, false);
  }
}

void KnownBridgesUpdater::on_connection_event(IBridgeConnection* connection, ConnectionEvent event) {
  if (event != CONNECTION_EVENT_CONNECTED || connection == nullptr) {
    return;
  }
  const BridgeConnectionType type = connection->get_connection_type();
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopped) {
    return;
  }
  if (type == BRIDGE_CONNECTION_TYPE_LOCAL) {
    _local_connected = true;
  } else if (type == BRIDGE_CONNECTION_TYPE_REMOTE) {
    _remote_connected = true;
  }
  update();
}

void KnownBridgesUpdater::on_connection_error(IBridgeConnection* /*connection*/,
                                              zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/) {}

void KnownBridgesUpdater::on_bridge_state_updated(IBridge* /*bridge*/, BridgeStateUpdatedEvent event) {
  if (event != BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) {
    return;
  }
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopped) {
    return;
  }
  _full_config_received = true;
  update();
}

void KnownBridgesUpdater::update() {
  if (!_full_config_received || !(_local_connected || _remote_connected)) {
    return;
  }
  // The id, address and name below are borrowed from this configuration, so it must stay alive
  // until the list call has returned.
  const std::unique_ptr<BridgeConfiguration> configuration =
      _state != nullptr ? _state->get_bridge_config() : nullptr;
  const char* unique_id = configuration != nullptr ? bridges_updater_text_of(configuration->get_unique_id()) : nullptr;
  if (unique_id != nullptr) {
    const BridgeNetworkConfiguration* network = configuration->get_network_configuration();
    const char* ip_address = network != nullptr ? bridges_updater_text_of(network->get_ip_address()) : nullptr;
    // A missing address becomes an empty text, which update_bridge_connected refuses to record;
    // the flags are cleared all the same.
    KnownBridges::update_bridge_connected(unique_id, ip_address != nullptr ? ip_address : "",
                                          bridges_updater_text_of(configuration->get_name()));
  }
  _full_config_received = false;
  // One connected report is used up per configuration: with both flags set, the first
  // configuration clears local, the second clears remote, and a third waits for a new report.
  if (_local_connected) {
    _local_connected = false;
  } else {
    _remote_connected = false;
  }
}

}  // namespace zubsdk
