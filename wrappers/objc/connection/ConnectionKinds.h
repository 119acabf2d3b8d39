// Conversions between the core's connection interface and its two concrete
// kinds, for the connection wrappers: the concrete headers reach a 'try' and
// do not compile in Objective-C++. Plain C++, stateless, any thread.
// Shared pointers keep sharing ownership; null stays null, and a connection
// of the other kind gives null.
//
// The heartbeat manager of a connection is answered as a copy of the
// connection's own shared pointer: the connection drops its manager when it
// stops being authenticated, and a call must not lose it half-way.
#pragma once

#include <memory>

namespace zubsdk {
class IBridgeConnection;
class IHeartbeatManager;
class LocalBridgeConnection;
class RemoteBridgeConnection;
}  // namespace zubsdk

namespace zubsdk_ios {

zubsdk::IBridgeConnection* connection_of_local(zubsdk::LocalBridgeConnection* connection);
zubsdk::IBridgeConnection* connection_of_remote(zubsdk::RemoteBridgeConnection* connection);
zubsdk::LocalBridgeConnection* local_of_connection(zubsdk::IBridgeConnection* connection);
zubsdk::RemoteBridgeConnection* remote_of_connection(zubsdk::IBridgeConnection* connection);

std::shared_ptr<zubsdk::IBridgeConnection> shared_connection_of_local(
    std::shared_ptr<zubsdk::LocalBridgeConnection> connection);
std::shared_ptr<zubsdk::IBridgeConnection> shared_connection_of_remote(
    std::shared_ptr<zubsdk::RemoteBridgeConnection> connection);
std::shared_ptr<zubsdk::LocalBridgeConnection> shared_local_of_connection(
    const std::shared_ptr<zubsdk::IBridgeConnection>& connection);
std::shared_ptr<zubsdk::RemoteBridgeConnection> shared_remote_of_connection(
    const std::shared_ptr<zubsdk::IBridgeConnection>& connection);

// The connection's current heartbeat manager, kept alive by the answer for
// as long as the caller holds it; null while the connection has none.
std::shared_ptr<zubsdk::IHeartbeatManager> shared_heartbeat_manager_of_connection(
    zubsdk::IBridgeConnection* connection);

}  // namespace zubsdk_ios
