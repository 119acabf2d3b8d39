/*
 * Forwards portal calls to a remote connection, the connection provider and the digest function,
 * passing core return codes on as plain int so that callers need no core enumeration. The
 * functions that take a remote connection test it for null before calling a member on it.
 */
#include "wrappers/objc/connection/PortalCalls.h"

#include <cstddef>
#include <type_traits>

#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/DigestFunction.h"

namespace zubsdk_ios {

// PortalDigestFunction spells the length as unsigned long, and function pointer types must match
// exactly: where size_t is unsigned int, the build stops here.
static_assert(std::is_same<size_t, unsigned long>::value, "the digest function's buffer length is a size_t");

std::string portal_login_url(zubsdk::RemoteBridgeConnection* connection) {
  if (connection == nullptr) return std::string();
  const char* url = connection->get_login_url();
  // Constructing a std::string from a null pointer is undefined, so a null URL becomes the same
  // empty text as a null connection.
  return url == nullptr ? std::string() : std::string(url);
}

int portal_set_authorization_url(zubsdk::RemoteBridgeConnection* connection, const char* url) {
  if (connection == nullptr) return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  return static_cast<int>(connection->set_authorization_url(url));
}

void portal_set_access_tokens(zubsdk::RemoteBridgeConnection* connection, const zubsdk::OAuthTokenPair& pair) {
  if (connection != nullptr) connection->set_access_tokens(pair);
}

int portal_invalidate_authorization(zubsdk::RemoteBridgeConnection* connection) {
  if (connection == nullptr) return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  return static_cast<int>(connection->invalidate_authorization());
}

zubsdk::BridgeConnectionOptions* options_of_remote(zubsdk::RemoteBridgeConnection* connection) {
  return connection == nullptr ? nullptr : connection->get_connection_options();
}

zubsdk::IBridgeConnection* provide_bridge_connection(zubsdk::IBridge* bridge,
                                                     zubsdk::BridgeConnectionOptions* options) {
  return zubsdk::BridgeConnectionProvider::get_bridge_connection(bridge, options);
}

void install_digest_function(PortalDigestFunction function) { zubsdk::DigestFunction::set_digest_function(function); }

}  // namespace zubsdk_ios
