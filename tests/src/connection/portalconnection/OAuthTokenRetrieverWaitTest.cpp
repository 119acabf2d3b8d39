// Token calls on a transport that never answers: each wait ends at the
// request's time-outs plus a margin, and the transfer is given back. Own
// executable: it installs the process-wide test HTTP client.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "src/Sdk.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "test_support/Watchdog.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;
using zubsdk::OAuthTokenPair;
using zubsdk::OAuthTokenRetriever;

constexpr const char* PORTAL = "http://portal.invalid";
constexpr const char* TOKEN_URL = "http://portal.invalid/oauth2/token?grant_type=authorization_code&code=C0DE";

TEST(OAuthTokenRetrieverWaitTest, EachWaitEndsWithoutAnAnswer) {
  TestHttpClient& client = TestHttpClient::install();
  zubsdk::Sdk::set_remote_api_url(PORTAL);
  OAuthTokenRetriever::set_timeouts({1, 1, 1});
  const TestHttpAnswer challenge =
      TestHttpAnswer::ok(401, "", {{"WWW-Authenticate", R"(Digest realm="r", nonce="n")"}});

  struct Case {
    const char* name;
    std::vector<TestHttpAnswer> answers;  // the challenge's, then the token call's
    size_t requests;
  };
  const Case cases[] = {
      {"challenge unanswered", {challenge.hold()}, 1},
      {"token call unanswered", {challenge, challenge.hold()}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.reset();
    client.queue_answers(TOKEN_URL, c.answers);
    OAuthTokenPair pair("a", "r");
    zub_test::Watchdog watchdog(c.name);
    const auto start = std::chrono::steady_clock::now();
    OAuthTokenRetriever::Result result = OAuthTokenRetriever::retrieve("client", "secret", "C0DE", &pair);
    const auto waited = std::chrono::steady_clock::now() - start;

    // connect + request time-out (2 s) plus the margin, per wait; the held
    // answer never comes, so returning at all shows the limit ended the wait
    // (the watchdog fails a wait without one).
    EXPECT_GE(waited, std::chrono::seconds(2));
    EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
    ASSERT_EQ(result.errors.size(), 1u);
    const auto* error = dynamic_cast<const zubsdk::HttpRequestError*>(result.errors[0]);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->get_code(), zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
    EXPECT_EQ(pair, OAuthTokenPair("a", "r"));
    EXPECT_EQ(client.get_requests().size(), c.requests);
    EXPECT_EQ(client.get_open_transfers(), 0u);
  }
}

TEST(OAuthTokenRetrieverWaitTest, BothStepsAreHiddenAndUseTheProxy) {
  TestHttpClient& client = TestHttpClient::install();
  client.reset();
  zubsdk::Sdk::set_remote_api_url(PORTAL);
  OAuthTokenRetriever::set_timeouts(OAuthTokenRetriever::Timeouts());
  ASSERT_EQ(zubsdk::Sdk::set_proxy("proxy.example.com", 3128), zubsdk::RETURN_CODE_SUCCESS);
  OAuthTokenPair pair;
  OAuthTokenRetriever::refresh("client", "secret", &pair);
  zubsdk::Sdk::clear_proxy_settings();

  const std::vector<zub_test::RecordedHttpRequest> requests = client.get_requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const zub_test::RecordedHttpRequest& request : requests) {
    EXPECT_EQ(request.url, "http://portal.invalid/oauth2/refresh?grant_type=refresh_token");
    EXPECT_EQ(request.security_level, zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_HIGH);
    EXPECT_EQ(request.proxy_address, "proxy.example.com");
    EXPECT_EQ(request.proxy_port, 3128);
    EXPECT_EQ(request.connect_timeout, 4);
    EXPECT_EQ(request.receive_timeout, 8);
    EXPECT_EQ(request.request_timeout, 30);
  }
}

}  // namespace
