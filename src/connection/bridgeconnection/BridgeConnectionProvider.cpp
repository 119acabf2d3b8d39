/*
 * Hands out the connection of a bridge, built either from connection options or from a portal
 * connection. The options path first returns a connection the bridge already holds for that type,
 * and otherwise picks a maker from a table. Both paths end in the same linking step, where the new
 * connection passes to the bridge or is destroyed if the link is refused. Callers get a borrowed
 * pointer, or null after a logged error.
 */
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"

#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/domain/types/clip/None.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_connection_provider_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Null when the options are not of the kind their type names.
template <typename Connection, typename Options>
std::unique_ptr<IBridgeConnection> connection_provider_make(const BridgeConnectionOptions* options) {
  // The type value alone does not prove the class of the options, so the cast checks it; a
  // mismatch ends in the same null as an unknown type.
  const auto* typed = dynamic_cast<const Options*>(options);
  if (typed == nullptr) return nullptr;
  return std::make_unique<Connection>(typed);
}

struct ConnectionKind {
  BridgeConnectionType type;
  std::unique_ptr<IBridgeConnection> (*make)(const BridgeConnectionOptions* options);
};

// A further connection kind needs a row here; a type without one is reported as not supported.
const ConnectionKind kConnectionKinds[] = {
    {BRIDGE_CONNECTION_TYPE_LOCAL, connection_provider_make<LocalBridgeConnection, LocalBridgeConnectionOptions>},
    {BRIDGE_CONNECTION_TYPE_REMOTE, connection_provider_make<RemoteBridgeConnection, RemoteBridgeConnectionOptions>},
};

// Expects non-null options, which the caller has checked.
std::unique_ptr<IBridgeConnection> make_connection(const BridgeConnectionOptions* options) {
  for (const ConnectionKind& kind : kConnectionKinds) {
    if (kind.type == options->get_connection_type()) return kind.make(options);
  }
  return nullptr;
}

// Links connection to bridge, which then owns it; a refused link destroys it.
IBridgeConnection* attach(IBridge* bridge, std::unique_ptr<IBridgeConnection> connection) {
  if (connection->set_bridge(bridge) != RETURN_CODE_SUCCESS) {
    log_connection_provider_error(
        "BridgeConnectionProvider: bridge has already a connection with the same type, so the connection has no "
        "link to the bridge");
    // Must run before the return, where the unique_ptr deletes the connection: destroy waits for
    // requests in flight and ends the event dispatcher.
    connection->destroy();
    return nullptr;
  }
  // Gives up ownership without deleting, since the bridge owns the connection once the link is
  // accepted.
  return connection.release();
}

}  // namespace

IBridgeConnection* BridgeConnectionProvider::get_bridge_connection(IBridge* bridge, BridgeConnectionOptions* options) {
  if (bridge == nullptr) {
    log_connection_provider_error("BridgeConnectionProvider: bridge is null");
    return nullptr;
  }
  if (options == nullptr) {
    log_connection_provider_error("BridgeConnectionProvider: connection options is null");
    return nullptr;
  }
  const BridgeConnectionType type = options->get_connection_type();
  // An existing connection is returned as it is, and the options passed in are not applied to it.
  if (IBridgeConnection* held = bridge->get_bridge_connection(type)) return held;

  std::unique_ptr<IBridgeConnection> connection = make_connection(options);
  if (connection == nullptr) {
    log_connection_provider_error("BridgeConnectionProvider: connection type " + std::to_string(static_cast<int>(type)) +
              " is not supported");
    return nullptr;
  }
  return attach(bridge, std::move(connection));
}

// Unlike the options overload, this does not look for an existing connection first. If the bridge
// already holds a remote one, the link is refused and the result is null, not the held connection.
IBridgeConnection* BridgeConnectionProvider::get_bridge_connection(IBridge* bridge, PortalConnection* portal) {
  if (bridge == nullptr) {
    log_connection_provider_error("BridgeConnectionProvider: bridge is nullptr");
    return nullptr;
  }
  if (portal == nullptr) {
    log_connection_provider_error("BridgeConnectionProvider: portal connection is null");
    return nullptr;
  }
  auto connection = std::make_unique<RemoteBridgeConnection>(portal);
  const clip::String* identifier = bridge->get_identifier();
  // The unique id is set only from a real identifier, before linking; without one the options keep
  // what the constructor gave them.
  if (identifier != nullptr && identifier->get() != nullptr && !(*identifier == clip::None())) {
    connection->get_remote_connection_options()->set_unique_id(identifier->get());
  }
  return attach(bridge, std::move(connection));
}

}  // namespace zubsdk
