// The core calls behind the portal methods of a remote connection wrapper,
// YQDBridgeConnectionProvider and YQDDigestFunction: their headers reach a
// 'try' and do not compile in Objective-C++. Plain C++, stateless; the
// threads are those of the core calls. Null connections and bridges answer
// an empty text, RETURN_CODE_NULL_PARAMETER or null and call nothing.
#pragma once

#include <string>

namespace zubsdk {
class BridgeConnectionOptions;
class IBridge;
class IBridgeConnection;
class OAuthTokenPair;
class RemoteBridgeConnection;
}  // namespace zubsdk

namespace zubsdk_ios {

std::string portal_login_url(zubsdk::RemoteBridgeConnection* connection);
int portal_set_authorization_url(zubsdk::RemoteBridgeConnection* connection, const char* url);
void portal_set_access_tokens(zubsdk::RemoteBridgeConnection* connection, const zubsdk::OAuthTokenPair& pair);
int portal_invalidate_authorization(zubsdk::RemoteBridgeConnection* connection);
// The remote connection's own options (borrowed from it), or null.
zubsdk::BridgeConnectionOptions* options_of_remote(zubsdk::RemoteBridgeConnection* connection);

// The bridge's connection of the options' type, existing or new (borrowed:
// the bridge owns it), or null.
zubsdk::IBridgeConnection* provide_bridge_connection(zubsdk::IBridge* bridge,
                                                     zubsdk::BridgeConnectionOptions* options);

// Installs function process-wide for the portal's token requests (null
// restores the built-in one). The function receives the client secret as its
// password.
using PortalDigestFunction = long (*)(const char* user_name, const char* password, const char* realm,
                                      const char* method, const char* uri, const char* nonce, char* output,
                                      unsigned long output_length);
void install_digest_function(PortalDigestFunction function);

}  // namespace zubsdk_ios
