/*
 * Moves a connection between its interface and its concrete kinds: towards the interface by
 * implicit conversion, back by a dynamic cast that checks the object's real class. The raw forms
 * leave ownership untouched, while the shared forms stay on the control block they were given, so
 * its deleter still applies. Both directions need the complete classes, hence the concrete headers
 * here.
 */
#include "wrappers/objc/connection/ConnectionKinds.h"

#include <utility>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"

namespace zubsdk_ios {

zubsdk::IBridgeConnection* connection_of_local(zubsdk::LocalBridgeConnection* connection) { return connection; }

zubsdk::IBridgeConnection* connection_of_remote(zubsdk::RemoteBridgeConnection* connection) { return connection; }

zubsdk::LocalBridgeConnection* local_of_connection(zubsdk::IBridgeConnection* connection) {
  return dynamic_cast<zubsdk::LocalBridgeConnection*>(connection);
}

zubsdk::RemoteBridgeConnection* remote_of_connection(zubsdk::IBridgeConnection* connection) {
  return dynamic_cast<zubsdk::RemoteBridgeConnection*>(connection);
}

std::shared_ptr<zubsdk::IBridgeConnection> shared_connection_of_local(
    std::shared_ptr<zubsdk::LocalBridgeConnection> connection) {
  return std::shared_ptr<zubsdk::IBridgeConnection>(std::move(connection));
}

std::shared_ptr<zubsdk::IBridgeConnection> shared_connection_of_remote(
    std::shared_ptr<zubsdk::RemoteBridgeConnection> connection) {
  return std::shared_ptr<zubsdk::IBridgeConnection>(std::move(connection));
}

std::shared_ptr<zubsdk::LocalBridgeConnection> shared_local_of_connection(
    const std::shared_ptr<zubsdk::IBridgeConnection>& connection) {
  // A match adds an owner, so a use count of 1 becomes 2 while the answer is held; a mismatch
  // leaves it at 1.
  return std::dynamic_pointer_cast<zubsdk::LocalBridgeConnection>(connection);
}

std::shared_ptr<zubsdk::RemoteBridgeConnection> shared_remote_of_connection(
    const std::shared_ptr<zubsdk::IBridgeConnection>& connection) {
  return std::dynamic_pointer_cast<zubsdk::RemoteBridgeConnection>(connection);
}

std::shared_ptr<zubsdk::IHeartbeatManager> shared_heartbeat_manager_of_connection(
    zubsdk::IBridgeConnection* connection) {
  // Without this test a null would fail the cast below and then be dereferenced by the last call.
  if (connection == nullptr) return nullptr;
  if (auto* library_connection = dynamic_cast<zubsdk::BridgeConnection*>(connection)) {
    return library_connection->get_heartbeat_manager_internal();
  }
  return connection->get_heartbeat_manager();
}

}  // namespace zubsdk_ios
