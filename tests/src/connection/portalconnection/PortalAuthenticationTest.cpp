// PortalAuthentication against FakePortal on loopback, with the token store
// in memory (own executable: storage location and remote API URL are
// process-wide).
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>

#include "src/connection/portalconnection/PortalAuthentication.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/network/http/HttpMonitor.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/portal/FakePortal.h"

namespace {

using zub_test::FakePortal;
using zub_test::FakePortalAnswer;
using zub_test::LogCapture;
using zubsdk::OAuthTokenPair;
using zubsdk::PortalAuthentication;
using zubsdk::PortalConnectionError;
using zubsdk::ReturnCode;
using zubsdk::TokenStorage;
using PortalAuthenticationErrorList = zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>;

// Follows one account through login URL, redirect, stored pair, refresh and log-out, with a local
// portal answering the token calls. Asking for a login URL stores a state; the redirect must
// return it with a code before a pair is fetched, kept in memory and stored. Portal errors fed to
// handle_errors then refresh the pair, mark it invalid, empty its refresh token or remove it,
// depending on their kind. The tests look at three places: the object's own pair, the store
// through a second TokenStorage, and the portal's counts of requests and issued pairs, which show
// when no call was made.
constexpr const char* PORTAL_AUTHENTICATION_CLIENT_ID = "client-7";
constexpr const char* PORTAL_AUTHENTICATION_CLIENT_SECRET = "client-secret-xyz";
constexpr const char* CALLBACK = "zubapp://login";

class PortalAuthenticationTest : public testing::Test {
 protected:
  // Both settings are static and apply to the whole process, so they are made once, before the
  // first object opens the store.
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    zubsdk_lib::Persistence::enable_encryption("portal-authentication-test");
  }

  // Also called by hand to start a table row afresh. The account id comes from the test's name, so
  // within one test the store keeps its content across such a call while portal and object are
  // new.
  void SetUp() override {
    _portal = std::make_unique<FakePortal>(PORTAL_AUTHENTICATION_CLIENT_ID, PORTAL_AUTHENTICATION_CLIENT_SECRET);
    _portal->start();
    _portal->use_as_remote_api();
    // Each test its own account, so stored pairs never leak between tests.
    _guid = std::string("guid-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    _auth = std::make_unique<PortalAuthentication>(_guid.c_str(), PORTAL_AUTHENTICATION_CLIENT_ID, PORTAL_AUTHENTICATION_CLIENT_SECRET);
  }

  // The state of the URL's query.
  static std::string state_of(const std::string& login_url) {
    const size_t start = login_url.find("&state=");
    // "&state=" is 7 characters, followed by a state of 4. Without the npos check, npos + 7 would
    // wrap round to 6 and cut four unrelated characters out of the URL.
    return start == std::string::npos ? "" : login_url.substr(start + 7, 4);
  }

  // Logs in through the login URL and the redirect: the pair becomes A1/R1.
  void sign_in() {
    // The login URL has to be asked for first, because that call creates the state the redirect is
    // checked against.
    const std::string state = state_of(_auth->get_login_url("app", "device", "phone", CALLBACK));
    ASSERT_EQ(_auth->set_authorization_url((std::string(CALLBACK) + "?code=C0DE&state=" + state).c_str(), nullptr),
              zubsdk::RETURN_CODE_SUCCESS);
  }

  OAuthTokenPair stored_pair() {
    OAuthTokenPair pair;
    // The return value is ignored on purpose: when nothing is stored the caller gets the empty
    // pair, which the tests compare directly.
    _storage.retrieve_token_pair(PORTAL_AUTHENTICATION_CLIENT_ID, _guid.c_str(), &pair);
    return pair;
  }

  // Takes plain numbers so that tables stay short. Status and body are the same for every error,
  // so only the kind and its position in the list can change the result.
  ReturnCode handle(std::initializer_list<int> kinds) {
    PortalAuthenticationErrorList errors;
    for (int kind : kinds) {
      errors.push_back(new PortalConnectionError(static_cast<PortalConnectionError::ErrorEnum>(kind), 401, "{}"));
    }
    return _auth->handle_errors(errors);
  }

  std::unique_ptr<FakePortal> _portal;
  std::string _guid;
  std::unique_ptr<PortalAuthentication> _auth;
  TokenStorage _storage;  // a second view of the same database
};

TEST_F(PortalAuthenticationTest, LoginUrlCarriesEncodedValuesAndAFreshStoredState) {
  // Its own object, because the client id needs a space in it to show the encoding.
  PortalAuthentication auth(_guid.c_str(), "client 7", PORTAL_AUTHENTICATION_CLIENT_SECRET);
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  // The literal is split after \xbc because a hex escape takes every hex digit that follows, and
  // the "c" of "che" would be read as part of it.
  const std::string url = auth.get_login_url("my app", "dev/1", "K\xc3\xbc" "che", "https://app.example.com/cb?x=1");
  const std::vector<std::string> messages = capture.messages();

  const std::string state = state_of(url);
  ASSERT_EQ(state.size(), 4u);
  for (char c : state) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << state;
  }
  // Spaces become %20, "/" becomes %2f, and the two UTF-8 bytes of the umlaut are encoded one by
  // one as %c3%bc.
  EXPECT_EQ(url, _portal->get_base_url() +
                     "/oauth2/auth?response_type=code&clientid=client%207&appid=my%20app&deviceid=dev%2f1"
                     "&devicename=K%c3%bcche&state=" + state + "&redirect_uri=https%3a%2f%2fapp.example.com%2fcb%3fx%3d1");
  std::string stored;
  // The state is stored under the raw client id, not under the encoded form used in the URL.
  EXPECT_TRUE(_storage.retrieve_oauth_state("client 7", _guid.c_str(), &stored));
  EXPECT_EQ(stored, state);

  // Only the address reaches the log: the query holds the state and device id.
  int login_lines = 0;
  for (const std::string& message : messages) {
    if (message.find("PortalAuthentication: login url: ") != std::string::npos) {
      ++login_lines;
      // Compared as a whole, so anything logged after the path would fail, not just the values
      // searched for below.
      EXPECT_EQ(message, "PortalAuthentication: login url: " + _portal->get_base_url() + "/oauth2/auth");
    }
    EXPECT_EQ(message.find("dev%2f1"), std::string::npos) << message;
  }
  // Guards the check inside the loop, which would pass unnoticed if the line were missing or
  // worded differently.
  EXPECT_EQ(login_lines, 1);
}

TEST_F(PortalAuthenticationTest, LoginUrlIsEmptyWithoutClientIdOrAMissingValue) {
  PortalAuthentication without_client(_guid.c_str(), nullptr, PORTAL_AUTHENTICATION_CLIENT_SECRET);
  EXPECT_STREQ(without_client.get_login_url("app", "device", "phone", CALLBACK), "");
  std::string state;
  EXPECT_FALSE(_storage.retrieve_oauth_state("", _guid.c_str(), &state));

  EXPECT_STREQ(_auth->get_login_url(nullptr, "device", "phone", CALLBACK), "");
  EXPECT_STREQ(_auth->get_login_url("app", nullptr, "phone", CALLBACK), "");
  EXPECT_STREQ(_auth->get_login_url("app", "device", nullptr, CALLBACK), "");
  // A refused call must not leave a state behind, or a later redirect could be matched against a
  // login that never started.
  EXPECT_FALSE(_storage.retrieve_oauth_state(PORTAL_AUTHENTICATION_CLIENT_ID, _guid.c_str(), &state));
}

TEST_F(PortalAuthenticationTest, RedirectWithoutCodeOrWithAnotherStateIsRefused) {
  const std::string state = state_of(_auth->get_login_url("app", "device", "phone", CALLBACK));
  // The state is made up by the object and could happen to be "zzzz", so a second value is at hand
  // that is sure to differ.
  const std::string other = state == "zzzz" ? "yyyy" : "zzzz";
  struct Case {
    std::string query;
    ReturnCode code;
  };
  // A code or state that is missing or empty is a wrong parameter; one that is present but
  // different is a mismatch. The row with an added "x" shows that the whole state is compared and
  // not just its first four characters.
  const Case cases[] = {
      {"?code=C1", zubsdk::RETURN_CODE_WRONG_PARAMETER},
      {"?state=" + state, zubsdk::RETURN_CODE_WRONG_PARAMETER},
      {"?code=&state=" + state, zubsdk::RETURN_CODE_WRONG_PARAMETER},
      {"", zubsdk::RETURN_CODE_WRONG_PARAMETER},
      {"?code=C1&state=" + other, zubsdk::RETURN_CODE_STATE_MISMATCH},
      {"?code=C1&state=" + state + "x", zubsdk::RETURN_CODE_STATE_MISMATCH},
      {"?code=C1&broken&state=" + state, zubsdk::RETURN_CODE_WRONG_PARAMETER},  // reading stops at "broken"
  };
  for (const Case& c : cases) {
    PortalAuthenticationErrorList errors;
    EXPECT_EQ(_auth->set_authorization_url((CALLBACK + c.query).c_str(), &errors), c.code) << c.query;
    EXPECT_TRUE(errors.empty());
  }
  EXPECT_EQ(_auth->set_authorization_url(nullptr, nullptr), zubsdk::RETURN_CODE_WRONG_PARAMETER);
  // All of these are refused before the exchange, so no code is sent to the portal.
  EXPECT_TRUE(_portal->get_requests().empty());
}

TEST_F(PortalAuthenticationTest, RedirectExchangesTheCodeAndStoresThePair) {
  const std::string state = state_of(_auth->get_login_url("app", "device", "phone", CALLBACK));
  // The last state counts.
  const std::string url = std::string(CALLBACK) + "?state=nope&code=C0DE&state=" + state;
  ASSERT_EQ(_auth->set_authorization_url(url.c_str(), nullptr), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_access_token(), "A1");
  EXPECT_EQ(stored_pair(), OAuthTokenPair("A1", "R1"));
  EXPECT_EQ(_portal->get_authorization_codes(), std::vector<std::string>{"C0DE"});
}

TEST_F(PortalAuthenticationTest, AfterARestartTheStoredStateIsAccepted) {
  const std::string state = state_of(_auth->get_login_url("app", "device", "phone", CALLBACK));
  // A new object with the same account and client id has never made a login URL itself, so it can
  // only know the state from the store.
  PortalAuthentication restarted(_guid.c_str(), PORTAL_AUTHENTICATION_CLIENT_ID, PORTAL_AUTHENTICATION_CLIENT_SECRET);
  EXPECT_EQ(restarted.set_authorization_url((std::string(CALLBACK) + "?code=C0DE&state=" + state).c_str(), nullptr),
            zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(restarted.get_token_pair(), OAuthTokenPair("A1", "R1"));
}

TEST_F(PortalAuthenticationTest, FailedExchangeAnswers616WithTheCallsErrors) {
  const std::string state = state_of(_auth->get_login_url("app", "device", "phone", CALLBACK));
  // The exchange reports a general error for this answer. The caller gets the authorization code
  // instead, with the portal's own error handed over in the list.
  _portal->inject_fault(FakePortal::TOKEN_PATH, FakePortalAnswer::fault(401, "invalid_client"));
  PortalAuthenticationErrorList errors;
  EXPECT_EQ(_auth->set_authorization_url((std::string(CALLBACK) + "?code=C0DE&state=" + state).c_str(), &errors),
            zubsdk::RETURN_CODE_AUTHORIZATION_FAILED);
  ASSERT_EQ(errors.size(), 1u);
  const auto* error = dynamic_cast<const PortalConnectionError*>(errors[0]);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->get_error(), PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT);
  EXPECT_FALSE(_auth->get_token_pair().has_refresh_token());
}

TEST_F(PortalAuthenticationTest, AuthenticateLoadsTheStoredPairOrAsksForALogin) {
  // With no pair in memory or in the store there is nothing to refresh, so the answer is to log
  // in.
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_LOGIN_REQUIRED);

  // Written by the second storage object after the first attempt failed, so success below shows
  // that authenticate looks in the store again.
  ASSERT_TRUE(_storage.store_token_pair(PORTAL_AUTHENTICATION_CLIENT_ID, _guid.c_str(), OAuthTokenPair("stored-a", "stored-r")));
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("stored-a", "stored-r"));
  // A stored pair is taken as it is; the portal is not asked whether it still holds.
  EXPECT_TRUE(_portal->get_requests().empty());
}

TEST_F(PortalAuthenticationTest, AuthenticateRefreshesAnInvalidAccessToken) {
  // The portal has to have issued R1 as its current refresh token, or the refresh below would be
  // refused.
  sign_in();
  // An empty access token marks the pair invalid.
  _auth->set_access_tokens(OAuthTokenPair("", "R1"));
  EXPECT_EQ(stored_pair(), OAuthTokenPair("", "R1"));
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("A2", "R2"));
  EXPECT_EQ(stored_pair(), OAuthTokenPair("A2", "R2"));
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);  // valid now: no call
  // One pair from the sign-in and one from the first authenticate. A call by the second would have
  // made it 3.
  EXPECT_EQ(_portal->get_issued_pair_count(), 2);

  // A failed refresh keeps the mark, so the next authenticate tries again.
  _auth->set_access_tokens(OAuthTokenPair("", "R2"));
  // The fault is used up by the refresh that fails on it, so the attempt after that reaches the
  // normal answer and gets A3/R3.
  _portal->inject_fault(FakePortal::REFRESH_PATH, FakePortalAnswer::invalid_refresh_token());
  PortalAuthenticationErrorList errors;
  EXPECT_EQ(_auth->authenticate(&errors), zubsdk::RETURN_CODE_AUTHORIZATION_FAILED);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("A3", "R3"));
}

TEST_F(PortalAuthenticationTest, PortalErrorsMapToCodes) {
  struct Case {
    std::initializer_list<int> kinds;
    ReturnCode code;
  };
  // The last error that maps to a code decides: {7, 11} gives the code of 11 and {11, 7} the code
  // of 7. The kinds in the longest row, and an empty list, leave the result at success.
  const Case cases[] = {
      {{7, 11}, zubsdk::RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH},
      {{11, 7}, zubsdk::RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION},
      {{7}, zubsdk::RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION},
      {{13}, static_cast<ReturnCode>(-621)},
      {{14}, static_cast<ReturnCode>(-622)},
      {{1, 2, 4, 5, 6}, zubsdk::RETURN_CODE_SUCCESS},
      {{}, zubsdk::RETURN_CODE_SUCCESS},
  };
  sign_in();
  for (const Case& c : cases) {
    // The size is checked because the last row has no first kind to read.
    EXPECT_EQ(handle(c.kinds), c.code) << "first kind " << (c.kinds.size() ? *c.kinds.begin() : 0);
  }
  // Errors that are not the portal's count for nothing.
  PortalAuthenticationErrorList others;
  // The status 401 alone triggers nothing. The error must be a PortalConnectionError, so no
  // refresh is made and the pair stays A1/R1.
  others.push_back(new zubsdk::HttpError(401, "{}"));
  EXPECT_EQ(_auth->handle_errors(others), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("A1", "R1"));
  EXPECT_EQ(_portal->get_issued_pair_count(), 1);
}

TEST_F(PortalAuthenticationTest, ExpiredAccessTokenIsRefreshedAtOnce) {
  for (int kind : {8, 9, 10}) {
    SCOPED_TRACE(kind);
    // A new portal counts from 1 again, so each row can expect A2/R2 after its one refresh.
    SetUp();
    sign_in();
    EXPECT_EQ(handle({kind}), zubsdk::RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED);
    EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("A2", "R2"));
    EXPECT_EQ(stored_pair(), OAuthTokenPair("A2", "R2"));
    EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);  // both flags clear: no call
    EXPECT_EQ(_portal->get_issued_pair_count(), 2);
  }

  // A refused refresh: -615, and the pair stays marked invalid.
  _portal->revoke_tokens();
  // Works on the portal and object left by the last row. A refused refresh asks for a login here,
  // while authenticate below answers the same refusal with authorization failed.
  EXPECT_EQ(handle({8}), zubsdk::RETURN_CODE_LOGIN_REQUIRED);
  const size_t before = _portal->get_requests().size();
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_AUTHORIZATION_FAILED);
  // One refresh is two posts, the challenge and the answer to it, so a difference of 2 is exactly
  // one further attempt.
  EXPECT_EQ(_portal->get_requests().size(), before + 2);  // authenticate tried to refresh again
}

TEST_F(PortalAuthenticationTest, ExpiredAccessTokenWithoutRefreshTokenOnlyMarksThePair) {
  // There is no refresh token to send, so the error is noted without a call and the result stays
  // at success.
  EXPECT_EQ(handle({8}), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_TRUE(_portal->get_requests().empty());

  // Another object of the same account signs in and stores A1/R1. The mark
  // shows once this object loads that pair: authenticate refreshes it.
  PortalAuthentication other(_guid.c_str(), PORTAL_AUTHENTICATION_CLIENT_ID, PORTAL_AUTHENTICATION_CLIENT_SECRET);
  const std::string state = state_of(other.get_login_url("app", "device", "phone", CALLBACK));
  ASSERT_EQ(other.set_authorization_url((std::string(CALLBACK) + "?code=C0DE&state=" + state).c_str(), nullptr),
            zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("A2", "R2"));
  // One pair came from the other object's sign-in and one from the refresh. Without the remembered
  // mark, authenticate would have kept A1/R1 and the count would be 1.
  EXPECT_EQ(_portal->get_issued_pair_count(), 2);
}

TEST_F(PortalAuthenticationTest, UnknownTokenLogsOutAndInvalidRefreshTokenEmptiesIt) {
  sign_in();
  EXPECT_EQ(handle({12}), zubsdk::RETURN_CODE_TOKEN_UNKNOWN);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair());
  OAuthTokenPair pair;
  EXPECT_FALSE(_storage.retrieve_token_pair(PORTAL_AUTHENTICATION_CLIENT_ID, _guid.c_str(), &pair));
  // The log-out removed the stored pair too, so authenticate finds nothing to load.
  EXPECT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_LOGIN_REQUIRED);

  _auth->set_access_tokens(OAuthTokenPair("a", "r"));
  EXPECT_EQ(handle({3}), zubsdk::RETURN_CODE_LOGIN_REQUIRED);
  // Only the refresh token is dropped. The access token stays, in contrast to the log-out above,
  // which clears both.
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair("a", ""));
}

TEST_F(PortalAuthenticationTest, InvalidateRemovesTheStoredPairOnce) {
  _auth->set_access_tokens(OAuthTokenPair("a", "r"));
  EXPECT_EQ(stored_pair(), OAuthTokenPair("a", "r"));
  EXPECT_EQ(_auth->invalidate_authorization(), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(_auth->get_token_pair(), OAuthTokenPair());
  EXPECT_EQ(stored_pair(), OAuthTokenPair());
  // The pair is already gone from the store, and the second call says so instead of reporting
  // success again.
  EXPECT_EQ(_auth->invalidate_authorization(), zubsdk::RETURN_CODE_DOES_NOT_EXIST);
}

// Counts what the HTTP monitor is shown.
class PortalAuthenticationCountingObserver : public zubsdk_lib::HttpMonitorObserver {
 public:
  void on_request_performed(const zubsdk_lib::IHttpRequest&, int32_t) override { ++requests; }
  void on_response_received(const zubsdk_lib::IHttpResponse&, const zubsdk_lib::HttpRequestError&) override {
    ++responses;
  }
  std::atomic<int> requests{0};
  std::atomic<int> responses{0};
};

TEST_F(PortalAuthenticationTest, SignInAndRefreshShowNoSecret) {
  PortalAuthenticationCountingObserver observer;
  zubsdk_lib::HttpMonitor::add_observer(&observer);
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  const std::string state = state_of(_auth->get_login_url("app", "device-id-77", "phone", CALLBACK));
  ASSERT_EQ(_auth->set_authorization_url((std::string(CALLBACK) + "?code=SECRET-CODE-9&state=" + state).c_str(),
                                         nullptr),
            zubsdk::RETURN_CODE_SUCCESS);
  ASSERT_EQ(handle({10}), zubsdk::RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED);
  // The empty access token marks the pair invalid, so authenticate refreshes with R2 and gets
  // A3/R3. With the call above, both ways into a refresh are covered by the capture.
  _auth->set_access_tokens(OAuthTokenPair("", "R2"));
  ASSERT_EQ(_auth->authenticate(nullptr), zubsdk::RETURN_CODE_SUCCESS);
  zubsdk_lib::HttpMonitor::remove_observer(&observer);

  // The calls did reach the portal, as their success shows, yet the monitor was told of none of
  // them.
  EXPECT_EQ(observer.requests, 0);
  EXPECT_EQ(observer.responses, 0);
  for (const std::string& message : capture.messages()) {
    for (const std::string& secret : {std::string("SECRET-CODE-9"), std::string(PORTAL_AUTHENTICATION_CLIENT_SECRET),
                                      std::string("device-id-77"), "state=" + state, std::string("refresh_token=")}) {
      EXPECT_EQ(message.find(secret), std::string::npos) << secret << " in: " << message;
    }
    for (const char* token : {"A1", "R1", "A2", "R2", "A3", "R3"}) {
      EXPECT_EQ(message.find(std::string("\"") + token + "\""), std::string::npos) << message;
      // Catches a token written bare at the end of a message, which the quoted search misses. The
      // size check keeps size() - 2 from wrapping round on messages shorter than two characters.
      EXPECT_NE(message.substr(message.size() >= 2 ? message.size() - 2 : 0), token) << message;
    }
  }
}

}  // namespace
