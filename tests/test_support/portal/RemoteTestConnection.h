// Remote connections for tests against FakePortal on loopback: options with
// short time-outs and state-machine timings, and a sign-in with a token pair
// the portal issued (no OAuth exchange), so a connect goes straight to the
// bridge listing or the bridge.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "src/connection/portalconnection/PortalConnection.h"
#include "test_support/portal/FakePortal.h"

namespace zub_test {

// Who signs in at the portal: the application's OAuth client and the
// account the tokens are stored under.
struct RemoteTestAccount {
  const char* client_id;
  const char* client_secret;
  std::string guid;
};

// Options for a connection to bridge_id ("" lets the portal's listing
// choose) as user (null: none, so the connection pairs); answers wait at
// most 2/5/5 s and failed requests are sent again retries times.
inline std::unique_ptr<zubsdk::RemoteBridgeConnectionOptions> make_remote_test_options(
    const RemoteTestAccount& account, const char* bridge_id, const char* user, int retries) {
  auto options = std::make_unique<zubsdk::RemoteBridgeConnectionOptions>(
      bridge_id, account.guid.c_str(), "zubapp://login", "app-1", "Remote test", "device-1", "Tablet",
      account.client_id, account.client_secret);
  options->set_all_timeouts(2, 5, 5);
  options->set_max_retry_count(retries);
  if (user != nullptr) options->set_user_name(user);
  zubsdk::ConnectionTimings timings = options->get_timings();
  timings.dispatcher_wait = std::chrono::milliseconds(200);
  timings.pairing_retry = std::chrono::milliseconds(100);
  timings.recovery_poll = std::chrono::milliseconds(200);
  options->set_timings(timings);
  return options;
}

// Signs connection in with a new pair of portal's, which becomes the
// portal's only current pair.
inline void sign_in(FakePortal& portal, zubsdk::PortalConnection* connection) {
  const auto pair = portal.issue_pair();
  connection->set_access_tokens(zubsdk::OAuthTokenPair(pair.first.c_str(), pair.second.c_str()));
}

}  // namespace zub_test
