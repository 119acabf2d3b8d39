// The two token calls against FakePortal on loopback, through the real HTTP
// transport.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/network/http/HttpMonitor.h"
#include "test_support/LogCapture.h"
#include "test_support/portal/FakePortal.h"

namespace {

using zub_test::FakePortal;
using zub_test::FakePortalAnswer;
using zub_test::FakePortalRequest;
using zub_test::LogCapture;
using zubsdk::OAuthTokenPair;
using zubsdk::OAuthTokenRetriever;
using zubsdk::PortalConnectionError;

// Runs the code exchange and the token refresh against a local portal that hands out numbered
// pairs, then checks the outcome and the requests the portal recorded. A token call makes two
// posts to the same target: the first draws the digest challenge, the second answers it, so the
// tests read index 1 or the last request to see the authenticated one. Remote address, time-outs
// and proxy are static settings outside the fixture, so a test that shortens the time-outs or sets
// a proxy has them put back. Failure tests start from a known pair or an empty one and check that
// it gained nothing.
constexpr const char* CLIENT_ID = "client-7";
constexpr const char* CLIENT_SECRET = "client-secret-xyz";
// The Authorization header expected on the first post. Every value is empty because realm and
// nonce are only known once the challenge has arrived.
constexpr const char* EMPTY_DIGEST = R"(Digest username="", realm="", nonce="", uri="", response="")";

class OAuthTokenRetrieverTest : public testing::Test {
 protected:
  // Also called by hand in a table loop. Assigning a new portal destroys the one before it, and
  // the last step points the SDK's remote address at the new one.
  void SetUp() override {
    _portal = std::make_unique<FakePortal>(CLIENT_ID, CLIENT_SECRET);
    _portal->start();
    _portal->use_as_remote_api();
  }
  // The time-outs are static, so the one-second limits of the silent-portal test would otherwise
  // carry over to the tests that run after it in this process.
  void TearDown() override { OAuthTokenRetriever::set_timeouts(OAuthTokenRetriever::Timeouts()); }

  OAuthTokenRetriever::Result retrieve(const char* code, OAuthTokenPair* pair) {
    return OAuthTokenRetriever::retrieve(CLIENT_ID, CLIENT_SECRET, code, pair);
  }

  std::unique_ptr<FakePortal> _portal;
};

TEST_F(OAuthTokenRetrieverTest, RetrieveFillsThePairAfterTheDigestChallenge) {
  OAuthTokenPair pair;
  OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
  ASSERT_EQ(result.code, zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(pair, OAuthTokenPair("A1", "R1"));

  const std::vector<FakePortalRequest> requests = _portal->get_requests();
  // One post for the challenge and one with the answer. The count is asserted because index 1 is
  // read below.
  ASSERT_EQ(requests.size(), 2u);
  for (const FakePortalRequest& request : requests) {
    EXPECT_EQ(request.method, "POST");
    // Both posts carry the code in the query and leave the body empty, unlike the refresh call,
    // which puts its token in the body.
    EXPECT_EQ(request.target, "/oauth2/token?grant_type=authorization_code&code=C0DE");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "");
  }
  EXPECT_EQ(requests[0].header("Authorization"), EMPTY_DIGEST);
  // The digest covers the path only, while the request keeps its query.
  const std::string authorization = requests[1].header("Authorization");
  EXPECT_NE(authorization.find(R"(username="client-7")"), std::string::npos) << authorization;
  EXPECT_NE(authorization.find(R"(uri="/oauth2/token")"), std::string::npos) << authorization;
  EXPECT_NE(authorization.find(std::string("realm=\"") + FakePortal::REALM + "\""), std::string::npos);
  // Two requests carried the code, but the portal lists it once: the unauthenticated first post
  // does not count as an exchange.
  EXPECT_EQ(_portal->get_authorization_codes(), std::vector<std::string>{"C0DE"});
}

TEST_F(OAuthTokenRetrieverTest, RefreshSendsTheRefreshTokenInTheFormBody) {
  OAuthTokenPair pair;
  ASSERT_EQ(retrieve("C0DE", &pair).code, zubsdk::RETURN_CODE_SUCCESS);
  // Drops the two posts of the exchange, so that index 1 below is the authenticated post of the
  // refresh.
  _portal->clear_requests();

  OAuthTokenRetriever::Result result = OAuthTokenRetriever::refresh(CLIENT_ID, CLIENT_SECRET, &pair);
  ASSERT_EQ(result.code, zubsdk::RETURN_CODE_SUCCESS);
  // The portal numbers its pairs, so A2/R2 shows that a second pair was issued and that both
  // halves were replaced.
  EXPECT_EQ(pair, OAuthTokenPair("A2", "R2"));
  const std::vector<FakePortalRequest> requests = _portal->get_requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, "/oauth2/refresh?grant_type=refresh_token");
  EXPECT_EQ(requests[1].body, "refresh_token=R1");
  EXPECT_NE(requests[1].header("Authorization").find(R"(uri="/oauth2/refresh")"), std::string::npos);

  // A token with separators is encoded, so it stays one value; this one is
  // not the portal's current token and is refused. The pair stays.
  OAuthTokenPair odd("A2", "R2&refresh_token=R2");
  // Starts the recording again, so index 1 is the authenticated post of this refused refresh and
  // not of the one that succeeded.
  _portal->clear_requests();
  result = OAuthTokenRetriever::refresh(CLIENT_ID, CLIENT_SECRET, &odd);
  EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
  ASSERT_EQ(result.errors.size(), 1u);
  const auto* error = dynamic_cast<const PortalConnectionError*>(result.errors[0]);
  // The list holds base-class pointers and the cast gives null for another error type. Stopping
  // here keeps the next line from dereferencing null.
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->get_error(), PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN);
  EXPECT_EQ(odd, OAuthTokenPair("A2", "R2&refresh_token=R2"));
  // Makes sure both posts are recorded before index 1 is read.
  ASSERT_TRUE(_portal->wait_for_requests(2));
  // The "&" became %26 and the "=" became %3d. Sent raw, the body would read as two refresh_token
  // fields, the second of them R2, the token the portal would accept.
  EXPECT_EQ(_portal->get_requests()[1].body, "refresh_token=R2%26refresh_token%3dR2");
}

TEST_F(OAuthTokenRetrieverTest, AnswersThatGiveNoPairLeaveItUnchanged) {
  struct Case {
    const char* name;
    FakePortal::TokenAnswer token_answer;
    // When false, the fault column is left empty and not used; the token answer alone shapes that
    // row.
    bool inject;
    FakePortalAnswer fault;
    zubsdk::ReturnCode code;
    int portal_kind;     // expected PortalConnectionError kind, 0 for none
    uint32_t http_code;  // expected HttpError status, 0 for no error
  };
  const Case cases[] = {
      {"only access_token", FakePortal::TOKEN_ANSWER_ACCESS_TOKEN_ONLY, false, {}, zubsdk::RETURN_CODE_INTERNAL, 0, 0},
      {"not JSON", FakePortal::TOKEN_ANSWER_NOT_JSON, false, {}, zubsdk::RETURN_CODE_RESPONSE_CORRUPT, 0, 0},
      {"401 invalid_client", FakePortal::TOKEN_ANSWER_PAIR, true, FakePortalAnswer::fault(401, "invalid_client"),
       zubsdk::RETURN_CODE_ERROR, PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT, 401},
      {"400 invalid refresh token", FakePortal::TOKEN_ANSWER_PAIR, true, FakePortalAnswer::invalid_refresh_token(),
       zubsdk::RETURN_CODE_ERROR, PortalConnectionError::PORTAL_ERROR_INVALID_REFRESH_TOKEN, 400},
      {"500 text", FakePortal::TOKEN_ANSWER_PAIR, true, FakePortalAnswer{500, "oops", "text/plain"},
       zubsdk::RETURN_CODE_ERROR, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run this once, so the first row replaces an unused portal. Later
    // rows drop the previous row's token answer and fault with the old portal.
    SetUp();  // a fresh portal per row
    _portal->set_token_answer(c.token_answer);
    if (c.inject) {
      _portal->inject_fault(FakePortal::TOKEN_PATH, c.fault);
    }
    // Filled beforehand, so a call that emptied the pair or wrote only the access token would show
    // up.
    OAuthTokenPair pair("old-access", "old-refresh");
    OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(pair, OAuthTokenPair("old-access", "old-refresh"));
    // In these rows the portal answered but gave no usable pair. The return code is then the only
    // sign of failure, and there is no errors[0] to look at.
    if (c.http_code == 0) {
      EXPECT_TRUE(result.errors.empty());
      continue;
    }
    ASSERT_EQ(result.errors.size(), 1u);
    const auto* http_error = dynamic_cast<const zubsdk::HttpError*>(result.errors[0]);
    ASSERT_NE(http_error, nullptr);
    EXPECT_EQ(http_error->get_code(), c.http_code);
    // A portal error passes the HttpError cast above as well, so the status is checked for both
    // types. The 500 row with plain text has only the HttpError, which makes this cast null and
    // the kind 0.
    const auto* portal_error = dynamic_cast<const PortalConnectionError*>(result.errors[0]);
    EXPECT_EQ(portal_error != nullptr ? static_cast<int>(portal_error->get_error()) : 0, c.portal_kind);
  }
}

TEST_F(OAuthTokenRetrieverTest, WithoutChallengeTheCallStillGoesOutAndIsRefused) {
  // The portal still refuses the first post, but without the header that would supply realm and
  // nonce.
  _portal->set_send_challenge_header(false);
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  OAuthTokenPair pair;
  OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
  EXPECT_EQ(capture.count_containing(
                "OAuthTokenRetriever::common: No realm or nonce were received for digest authentication"),
            1u);
  EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
  ASSERT_EQ(result.errors.size(), 1u);
  const auto* error = dynamic_cast<const zubsdk::HttpError*>(result.errors[0]);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->get_code(), 401u);
  EXPECT_FALSE(pair.has_access_token());
  const std::vector<FakePortalRequest> requests = _portal->get_requests();
  // The missing challenge is logged and does not end the call: the second post still goes out and
  // its 401 is the error returned.
  ASSERT_EQ(requests.size(), 2u);
  const std::string authorization = requests[1].header("Authorization");
  // Unlike the empty digest of the first post, this one has its path filled in. Only the two
  // values taken from the challenge are blank.
  EXPECT_NE(authorization.find(R"(realm="", nonce="", uri="/oauth2/token")"), std::string::npos) << authorization;
}

TEST_F(OAuthTokenRetrieverTest, CodesReachThePortalAsOneValue) {
  struct Case {
    const char* code;
    const char* in_url;   // how the code appears in the request target
    const char* decoded;  // what the portal reads
  };
  // Unencoded, the first code would reach the portal as code C1 plus a second grant_type, and the
  // second would lose everything from the "#", since a fragment is not sent.
  const Case cases[] = {
      {"C1&grant_type=x", "C1%26grant_type%3dx", "C1&grant_type=x"},
      {"abc#frag", "abc%23frag", "abc#frag"},
      {"a%2Fb-._~", "a%2Fb-._~", "a/b-._~"},  // already encoded: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    _portal->clear_requests();
    OAuthTokenPair pair;
    ASSERT_EQ(retrieve(c.code, &pair).code, zubsdk::RETURN_CODE_SUCCESS);
    // The list may still hold the codes of earlier rows, so only the newest entry is compared.
    EXPECT_EQ(_portal->get_authorization_codes().back(), c.decoded);
    EXPECT_EQ(_portal->get_requests().back().target,
              std::string("/oauth2/token?grant_type=authorization_code&code=") + c.in_url);
  }
}

TEST_F(OAuthTokenRetrieverTest, TransportFailureEndsTheCallUntilThePortalIsBack) {
  _portal->stop();
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  OAuthTokenPair pair("a", "r");
  // The connection fails on the first post, so get_digest_info reports it and the call ends there:
  // one log line and one error, with no second post.
  OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
  EXPECT_EQ(capture.count_containing("OAuthTokenRetriever: Error in get_digest_info while performing do_post: 4 - "),
            1u);
  EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
  ASSERT_EQ(result.errors.size(), 1u);
  const auto* error = dynamic_cast<const zubsdk::HttpRequestError*>(result.errors[0]);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->get_code(), zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED);
  EXPECT_EQ(pair, OAuthTokenPair("a", "r"));

  // Back on the same address, the next call succeeds.
  _portal->start();
  EXPECT_EQ(retrieve("C0DE", &pair).code, zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(pair, OAuthTokenPair("A1", "R1"));
}

TEST_F(OAuthTokenRetrieverTest, BothStepsGoThroughTheSdkProxy) {
  // A proxy that records the targets it is asked for and refuses them.
  zub_test::LoopbackHttpServer proxy;
  // The handler runs on the proxy's server thread while the test reads the list on its own, so
  // both sides take this lock.
  std::mutex mutex;
  std::vector<std::string> targets;
  // The pattern matches every path. A proxied plain HTTP request names the full URL as its target,
  // which is what gets recorded.
  proxy.get_server().Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(mutex);
    targets.push_back(request.target);
    response.status = 502;
  });
  proxy.start();
  ASSERT_EQ(zubsdk::Sdk::set_proxy("127.0.0.1", static_cast<unsigned>(proxy.get_port())), zubsdk::RETURN_CODE_SUCCESS);
  OAuthTokenPair pair;
  OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
  // Cleared before the checks, because the proxy belongs to the whole SDK and would otherwise
  // redirect the tests that follow.
  zubsdk::Sdk::clear_proxy_settings();

  EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
  const std::string url = _portal->get_base_url() + "/oauth2/token?grant_type=authorization_code&code=C0DE";
  std::lock_guard<std::mutex> lock(mutex);
  // The 502 on the first post does not stop the call, so the same full URL arrives twice: once for
  // the challenge step, once for the token step.
  EXPECT_EQ(targets, (std::vector<std::string>{url, url}));
  EXPECT_TRUE(_portal->get_requests().empty());
}

TEST_F(OAuthTokenRetrieverTest, ASilentPortalEndsTheCallAtTheTimeouts) {
  OAuthTokenRetriever::set_timeouts({1, 1, 1});
  // Far longer than the one-second limits, so the answer cannot arrive before they run out.
  _portal->set_delay(std::chrono::seconds(30));
  OAuthTokenPair pair;
  // A call that waited for the delayed answer would have its tokens: the
  // time-out error shows the time-outs ended it.
  OAuthTokenRetriever::Result result = retrieve("C0DE", &pair);
  EXPECT_EQ(result.code, zubsdk::RETURN_CODE_ERROR);
  ASSERT_EQ(result.errors.size(), 1u);
  const auto* error = dynamic_cast<const zubsdk::HttpRequestError*>(result.errors[0]);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->get_code(), zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
  EXPECT_FALSE(pair.has_access_token());
}

TEST(OAuthTokenRetrieverPathTest, PathOfAUrlEndsBeforeItsQuery) {
  const std::pair<const char*, std::string> cases[] = {
      {"https://portal.example.com/oauth2/token?grant_type=authorization_code&code=x", "/oauth2/token"},
      {"http://127.0.0.1:8080/oauth2/refresh?grant_type=refresh_token", "/oauth2/refresh"},
      {"https://portal.example.com/a/b", "/a/b"},
      {"relative/a/b", "relative/a/b"},  // fewer than three slashes: whole
      {"/x?y", "/x"},
      {"/", "/"},
      {"https://portal.example.com", "https://portal.example.com"},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OAuthTokenRetriever::get_relative_path_uri_form_url(c.first), c.second)
        << (c.first != nullptr ? c.first : "(null)");
  }
}

// Counts what the HTTP monitor is shown.
class CountingObserver : public zubsdk_lib::HttpMonitorObserver {
 public:
  // The counters are atomic, so a callback on another thread could raise them without a lock.
  void on_request_performed(const zubsdk_lib::IHttpRequest&, int32_t) override { ++requests; }
  void on_response_received(const zubsdk_lib::IHttpResponse&, const zubsdk_lib::HttpRequestError&) override {
    ++responses;
  }
  std::atomic<int> requests{0};
  std::atomic<int> responses{0};
};

TEST_F(OAuthTokenRetrieverTest, NoSecretReachesTheLogOrTheMonitor) {
  CountingObserver observer;
  zubsdk_lib::HttpMonitor::add_observer(&observer);
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  OAuthTokenPair pair;
  ASSERT_EQ(retrieve("SECRET-CODE-9", &pair).code, zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(OAuthTokenRetriever::refresh(CLIENT_ID, CLIENT_SECRET, &pair).code, zubsdk::RETURN_CODE_SUCCESS);
  // Adds a refused refresh to the captured log, so the error path is searched for secrets as well
  // as the two successful calls.
  _portal->inject_fault(FakePortal::REFRESH_PATH, FakePortalAnswer::invalid_refresh_token());
  EXPECT_EQ(OAuthTokenRetriever::refresh(CLIENT_ID, CLIENT_SECRET, &pair).code, zubsdk::RETURN_CODE_ERROR);
  zubsdk_lib::HttpMonitor::remove_observer(&observer);

  EXPECT_EQ(observer.requests, 0);
  EXPECT_EQ(observer.responses, 0);
  const std::vector<std::string> messages = capture.messages();
  // With no messages the loop below would pass without checking anything.
  EXPECT_FALSE(messages.empty());
  for (const std::string& message : messages) {
    // The tokens are only two characters long and could turn up by chance inside other text, so
    // they are searched for in quotes, before a comma or after "refresh_token=".
    for (const char* secret : {"SECRET-CODE-9", CLIENT_SECRET, "\"A1\"", "\"R1\"", "\"A2\"", "\"R2\"",
                               "refresh_token=R", "A1,", "R1,"}) {
      EXPECT_EQ(message.find(secret), std::string::npos) << secret << " in: " << message;
    }
  }
}

}  // namespace
