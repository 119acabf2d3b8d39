// RemoteConnectedBridge is ConnectedBridge reached through the cloud portal:
// FakePortal on loopback forwards the bridge routes to the simulator, and
// the bridge's connection is a remote one, signed in with a pair the portal
// issued. The remote API URL, the token calls' time-outs and the storage
// location are process-wide: a road on this fixture has its own executable.
//
// Member order: the portal outlives the bridge, which TearDown lets go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "test_support/e2e/ConnectedBridge.h"
#include "test_support/portal/FakePortal.h"
#include "test_support/portal/RemoteTestConnection.h"

namespace zub_test {

class RemoteConnectedBridge : public ConnectedBridge {
 public:
  static constexpr const char* CLIENT_ID = "e2e-client-4c1";
  static constexpr const char* CLIENT_SECRET = "e2e-secret-9a7";
  // A remote connection's own default: an answer the portal asks to be sent
  // again (after a token refresh, for one) is sent again while this lasts.
  static constexpr int RETRIES = 3;

  void SetUp() override {
    ConnectedBridge::SetUp();
    zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
    portal.start();
    portal.use_as_remote_api();
    portal.forward_bridge_requests(simulator.get_port());
  }
  void TearDown() override {
    ConnectedBridge::TearDown();
    portal.stop();
  }

  std::unique_ptr<zubsdk::BridgeConnection> make_connection() override {
    const auto remote = make_remote_test_options({CLIENT_ID, CLIENT_SECRET, "e2e-account"},
                                                 simulator.get_config().bridge_id.value_or("").c_str(), USER,
                                                 RETRIES);
    auto made = std::make_unique<zubsdk::RemoteBridgeConnection>(remote.get());
    sign_in(portal, made.get());
    return made;
  }

  // The portal's logged requests of method to path, as requests() gives the
  // simulator's.
  std::vector<FakePortalRequest> portal_requests(const std::string& method, const std::string& path) const {
    std::vector<FakePortalRequest> found;
    for (const auto& request : portal.get_requests()) {
      if (request.method == method && request.path == path) found.push_back(request);
    }
    return found;
  }

  FakePortal portal{CLIENT_ID, CLIENT_SECRET};
};

}  // namespace zub_test
