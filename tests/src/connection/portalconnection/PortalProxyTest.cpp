// With the SDK proxy set, every request towards the portal goes through it:
// the bridge listing, the digest challenge and the token call of a refresh,
// the listing sent again, and the requests of a remote bridge connection. Own executable: the test HTTP client is
// process-wide and sends no packet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/Sdk.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/RemoteBridgeConnection.h"
#include "src/connection/portalconnection/BridgesRetriever.h"
#include "src/connection/portalconnection/PortalConnection.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/Watchdog.h"
#include "test_support/connection/RequestCallbackRecorder.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

constexpr const char* PORTAL_PROXY_PORTAL = "http://portal.example.com";
constexpr const char* PROXY = "proxy.example.com";
constexpr unsigned PROXY_PORT = 3128;

class ProxiedPortalConnection : public zubsdk::PortalConnection {
 public:
  explicit ProxiedPortalConnection(zubsdk::PortalConnectionOptions* options)
      : PortalConnection(nullptr, options,
                         std::make_shared<zubsdk::PortalAuthentication>("guid-proxy", "client-proxy", "secret-proxy"),
                         true) {
    // The connection keeps its own copy of the options, which the override below returns.
    set_portal_connection_options(std::unique_ptr<zubsdk::PortalConnectionOptions>(options->clone()));
  }
  // Fixed at 3, the same number the test passes as the last argument of its options.
  int get_max_retry_count() const override { return 3; }
  zubsdk::ConnectionOptions* get_connection_options_internal() override { return get_portal_connection_options(); }
};

TEST(PortalProxyTest, ListingChallengeAndTokenCallAllUseTheSdkProxy) {
  zub_test::Watchdog watchdog("proxied portal requests");
  zubsdk_lib::Persistence::set_storage_location(":memory:");
  TestHttpClient& client = TestHttpClient::install();
  // Both tests share one client, so it is reset before the answers are set and the requests
  // counted.
  client.reset();
  zubsdk::Sdk::set_remote_api_url(PORTAL_PROXY_PORTAL);
  ASSERT_EQ(zubsdk::Sdk::set_proxy(PROXY, PROXY_PORT), zubsdk::RETURN_CODE_SUCCESS);

  const std::string listing = std::string(PORTAL_PROXY_PORTAL) + "/v2/bridges";
  // The challenge and the token call use the same URL, so only the order of the queued answers
  // tells them apart.
  const std::string refresh = std::string(PORTAL_PROXY_PORTAL) + "/oauth2/refresh?grant_type=refresh_token";
  // The first listing is answered as expired, which sets off the refresh; the second answer is for
  // the listing sent again.
  client.queue_answers(
      listing,
      {TestHttpAnswer::ok(
           401, R"({"fault":{"faultstring":"x","detail":{"errorcode":"keymanagement.service.access_token_expired"}}})"),
       TestHttpAnswer::ok(200, R"([{"id":"ECB5FAFFFE000002"}])")});
  // The 401 carries the realm and nonce the digest is computed from. The second answer replaces
  // the pair A8/R8 with A9/R9.
  client.queue_answers(refresh, {TestHttpAnswer::ok(401, "", {{"WWW-Authenticate", R"(Digest realm="r", nonce="n")"}}),
                                 TestHttpAnswer::ok(200, R"({"access_token":"A9","refresh_token":"R9"})")});

  zubsdk::PortalConnectionOptions options("guid-proxy", "zubapp://login", "app", "App", "device", "Phone",
                                          "client-proxy", "secret-proxy", 2, 5, 5, 3);
  ProxiedPortalConnection connection(&options);
  connection.set_access_tokens(zubsdk::OAuthTokenPair("A8", "R8"));
  zubsdk_lib::Vector<std::string> ids;
  EXPECT_EQ(zubsdk::BridgesRetriever::retrieve(&connection, &ids), zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(ids.size(), 1u);

  const auto requests = client.get_requests();
  // Stops the test on any other number, because the code below indexes a table of four URLs and
  // reads requests[3].
  ASSERT_EQ(requests.size(), 4u);
  // The expected order: refused listing, challenge, token call, listing again.
  const std::string urls[] = {listing, refresh, refresh, listing};
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i].url);
    EXPECT_EQ(requests[i].url, urls[i]);
    EXPECT_EQ(requests[i].proxy_address, PROXY);
    EXPECT_EQ(requests[i].proxy_port, static_cast<int32_t>(PROXY_PORT));
  }
  // The resent listing carries the token from the refresh and not A8, so the header is made anew
  // for the second send.
  EXPECT_EQ(requests[3].header_fields.at("Authorization"), "Bearer A9");
  // The proxy is a process-wide setting and would otherwise stay on for whatever runs next.
  zubsdk::Sdk::clear_proxy_settings();
}

// A remote bridge request is built on the connection string (the header map
// and the root flag are not used), signed with the bearer, sent through the
// SDK proxy, and logged without the user name.
TEST(PortalProxyTest, RemoteBridgeRequestsUseTheProxyTheBearerAndAMaskedLogLine) {
  zub_test::Watchdog watchdog("proxied remote bridge request");
  zubsdk_lib::Persistence::set_storage_location(":memory:");
  TestHttpClient& client = TestHttpClient::install();
  client.reset();
  zubsdk::Sdk::set_remote_api_url(PORTAL_PROXY_PORTAL);
  ASSERT_EQ(zubsdk::Sdk::set_proxy(PROXY, PROXY_PORT), zubsdk::RETURN_CODE_SUCCESS);
  // The options below give the bridge id in lower case, but the URL carries it in upper case:
  // 00aa11fffebb22cc becomes 00AA11FFFEBB22CC. The user name follows the id, and the requested
  // path comes last.
  const std::string url = std::string(PORTAL_PROXY_PORTAL) + "/v2/bridges/00AA11FFFEBB22CC/proxy-user-77/config";
  client.set_answer(url, TestHttpAnswer::ok(200, "{}"));

  zubsdk::RemoteBridgeConnectionOptions options("00aa11fffebb22cc", "guid-proxy", "zubapp://login", "app", "App",
                                                "device", "Phone", "client-proxy", "secret-proxy");
  options.set_user_name("proxy-user-77");
  auto* connection = new zubsdk::RemoteBridgeConnection(&options);
  connection->set_access_tokens(zubsdk::OAuthTokenPair("A7-token", "R7-token"));
  // Set to debug level for both components and started before the request, so that the line
  // announcing it is captured.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG,
                               zubsdk_lib::log::LOG_COMPONENT_CORE | zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  zub_test::RequestCallbackRecorder answered;
  {
    // The request object lives only in this block. It is released after the answer has arrived and
    // before the connection is destroyed, while the recorder outside the block outlives it.
    auto request = connection->do_get_internal("/config", true, {{"X-Extra", "1"}}, 5, 5, &answered);
    ASSERT_TRUE(answered.wait_for_count(1));
  }
  const auto requests = client.get_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, url);
  EXPECT_EQ(requests[0].proxy_address, PROXY);
  EXPECT_EQ(requests[0].header_fields.at("Authorization"), "Bearer A7-token");
  // The extra header was passed in but must not reach the request.
  EXPECT_EQ(requests[0].header_fields.count("X-Extra"), 0u);
  // Exactly one such line is expected, with the user name replaced by three asterisks. The two
  // checks after it make sure that neither the name nor the token shows up in any other captured
  // line.
  EXPECT_EQ(capture.count_containing("RemoteBridgeConnection: creating request " + std::string(PORTAL_PROXY_PORTAL) +
                                     "/v2/bridges/00AA11FFFEBB22CC/***/config"),
            1u);
  EXPECT_EQ(capture.count_containing("proxy-user-77"), 0u);
  EXPECT_EQ(capture.count_containing("A7-token"), 0u);
  // The connection is shut down with destroy() before it is deleted.
  connection->destroy();
  delete connection;
  zubsdk::Sdk::clear_proxy_settings();
}

}  // namespace
