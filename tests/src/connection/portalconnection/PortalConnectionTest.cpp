// PortalConnection and BridgesRetriever against FakePortal on loopback: the
// account's bridge listing, what each portal failure answers, resends with
// the current bearer, and one judgement (so one refresh) per answer. Own
// executable: the storage location and the remote API URL are process-wide.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "src/connection/portalconnection/BridgesRetriever.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/connection/portalconnection/PortalConnection.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/persistence/Persistence.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/portal/FakePortal.h"

namespace {

using zub_test::FakePortal;
using zub_test::FakePortalAnswer;
using zubsdk::BridgesRetriever;
using zubsdk::OAuthTokenPair;
using zubsdk::PortalAuthentication;
using zubsdk::PortalConnection;
using zubsdk::PortalConnectionError;
using zubsdk::PortalConnectionOptions;
using zubsdk::ReturnCode;
using PortalConnectionErrorList = zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>;
using IdList = zubsdk_lib::Vector<std::string>;

// FakePortal, the PortalAuthentication and the connection options all receive this same id and
// secret, so both ends of the digest exchange agree. The login URL test spells the id out as text,
// so a change here needs one there too.
constexpr const char* PORTAL_CONNECTION_CLIENT_ID = "client-portal-7";
constexpr const char* PORTAL_CONNECTION_CLIENT_SECRET = "secret-portal-7";
// Goes into the options in SetUp and comes back through get_max_retry_count(). It counts resends,
// not sends: a request that keeps failing goes out RETRIES + 1 = 4 times.
constexpr int RETRIES = 3;

// The portal side as a remote connection embeds it.
class TestPortalConnection : public PortalConnection {
 public:
  TestPortalConnection(const std::string& guid, PortalConnectionOptions* options)
      : PortalConnection(nullptr, options,
                         std::make_shared<PortalAuthentication>(guid.c_str(), PORTAL_CONNECTION_CLIENT_ID, PORTAL_CONNECTION_CLIENT_SECRET), true) {
    // SetUp passes the address of a local variable that is gone when SetUp returns. The clone is
    // owned by the connection, and both overrides below read from it.
    set_portal_connection_options(std::unique_ptr<PortalConnectionOptions>(options->clone()));
  }
  int get_max_retry_count() const override { return get_portal_connection_options()->get_max_retry_count(); }
  zubsdk::ConnectionOptions* get_connection_options_internal() override { return get_portal_connection_options(); }
};

// One answer of a raw portal GET.
class AnswerRecorder : public zubsdk::IRequestCallback {
 public:
  // The error list holds unique pointers, so it is moved into the recorder, which keeps the errors
  // alive for the checks made after the callback has returned.
  void operator()(PortalConnectionErrorList errors, const zubsdk_lib::IHttpResponse& response) override {
    std::lock_guard<std::mutex> lock(_mutex);
    _errors = std::move(errors);
    _status = response.get_status_code();
    ++_calls;
    _changed.notify_all();
  }
  // Waits until at least the given number of answers has arrived and returns false after 30
  // seconds. The count is tested under the lock before sleeping, so an answer that came before the
  // call is not missed.
  bool wait(int calls = 1) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _calls >= calls; });
  }
  int calls() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
  }
  // The kind of the only error, 0 for another kind of error, -1 without.
  int portal_kind() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_errors.size() != 1) return -1;
    const auto* portal_error = dynamic_cast<const PortalConnectionError*>(_errors[0]);
    return portal_error != nullptr ? static_cast<int>(portal_error->get_error()) : 0;
  }
  // Gives an empty string when there is no error, more than one, or one of another type, so a
  // comparison with a real message fails in all three cases.
  std::string http_error_message() {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto* error = _errors.size() == 1 ? dynamic_cast<const zubsdk::HttpError*>(_errors[0]) : nullptr;
    return error != nullptr ? error->get_message() : "";
  }

 private:
  std::mutex _mutex;  // guards the members below
  std::condition_variable _changed;
  PortalConnectionErrorList _errors;
  uint32_t _status = 0;
  int _calls = 0;
};

class PortalConnectionTest : public testing::Test {
 protected:
  // These are static settings rather than settings of one connection, so they are made once,
  // before the first test creates its connection.
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    zubsdk_lib::Persistence::enable_encryption("portal-connection-test");
    zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
  }

  void SetUp() override {
    _portal = std::make_unique<FakePortal>(PORTAL_CONNECTION_CLIENT_ID, PORTAL_CONNECTION_CLIENT_SECRET);
    // The portal is running and set as the remote API before the connection is created, so the
    // connection never works with another address.
    _portal->start();
    _portal->use_as_remote_api();
    // The storage location is shared by all tests of the process, so each test gets an account
    // guid of its own, for example "guid-LoginUrlUsesThePortalOptions".
    _guid = std::string("guid-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    PortalConnectionOptions options(_guid.c_str(), "zubapp://login", "app-1", "Living room app", "device-1",
                                    "Tablet", PORTAL_CONNECTION_CLIENT_ID, PORTAL_CONNECTION_CLIENT_SECRET, 2, 5, 5, RETRIES);
    _connection = std::make_unique<TestPortalConnection>(_guid, &options);
    // The portal itself issues the pair, so its get_access_token() tells which bearer the
    // connection must send, also after a refresh has replaced the pair.
    const auto pair = _portal->issue_pair();
    _connection->set_access_tokens(OAuthTokenPair(pair.first.c_str(), pair.second.c_str()));
  }

  void TearDown() override {
    // The connection goes first, while the portal it talks to still exists.
    _connection.reset();
    _portal.reset();
  }

  // The bridge listings the portal received, with the bearer of each.
  std::vector<std::string> listing_bearers() const {
    std::vector<std::string> bearers;
    for (const auto& request : _portal->get_requests()) {
      if (request.path == FakePortal::BRIDGES_PATH) bearers.push_back(request.header("Authorization"));
    }
    return bearers;
  }

  // One refresh sends two requests to REFRESH_PATH, first to fetch the challenge and then to
  // answer it. Counting by path alone would give 2 for a single refresh.
  int refresh_calls() const {
    int calls = 0;
    for (const auto& request : _portal->get_requests()) {
      // The challenge carries an empty digest; only authorized calls count.
      if (request.path == FakePortal::REFRESH_PATH && request.header("Authorization").find("response=\"\"") ==
                                                           std::string::npos) {
        ++calls;
      }
    }
    return calls;
  }

  std::unique_ptr<FakePortal> _portal;
  std::string _guid;
  std::unique_ptr<TestPortalConnection> _connection;
};

TEST_F(PortalConnectionTest, ListingYieldsTheIdsInOrderWithTheBearer) {
  zub_test::Watchdog watchdog("bridge listings");
  struct Case {
    const char* body;
    std::vector<std::string> ids;
    ReturnCode code;
  };
  // An entry without an id is skipped and does not spoil the rest: three entries give two ids. An
  // object of bridges is read like an array, and an empty array is a success without ids, while an
  // empty body or HTML counts as corrupt.
  const Case cases[] = {
      {R"([{"id":"024619fffe100001","internalipaddress":"127.0.0.1"},{"name":"no id"},{"id":"abc"}])",
       {"024619fffe100001", "abc"}, zubsdk::RETURN_CODE_SUCCESS},
      {"[]", {}, zubsdk::RETURN_CODE_SUCCESS},
      {R"({"first":{"id":"ID-1"},"second":{"id":"ID-2"}})", {"ID-1", "ID-2"}, zubsdk::RETURN_CODE_SUCCESS},
      {"<html>maintenance</html>", {}, zubsdk::RETURN_CODE_RESPONSE_CORRUPT},
      {"", {}, zubsdk::RETURN_CODE_RESPONSE_CORRUPT},
  };
  // Created before the first listing so that it sees the requests of every case.
  zub_test::RecordingMonitorObserver monitor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    _portal->set_bridge_list(c.body);
    // A new list for each case, so ids left from the case before cannot satisfy the check.
    IdList ids;
    EXPECT_EQ(BridgesRetriever::retrieve(_connection.get(), &ids), c.code);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.end()), c.ids);
  }
  for (const std::string& bearer : listing_bearers()) EXPECT_EQ(bearer, "Bearer " + _portal->get_access_token());
  // The loop above would also pass with no listings at all. This count rules that out and shows
  // one request per case, so a corrupt answer is not resent.
  EXPECT_EQ(listing_bearers().size(), std::size(cases));
  // Observers learn that a request was signed, never with what.
  ASSERT_FALSE(monitor.requests().empty());
  for (const auto& request : monitor.requests()) EXPECT_EQ(request.authorization, "Bearer ***");
  EXPECT_EQ(monitor.all_text().find("Bearer " + _portal->get_access_token()), std::string::npos);
}

// The authentication refreshes once per expired answer, and the listing
// goes out again with the new bearer: the caller sees only the final answer.
TEST_F(PortalConnectionTest, ExpiredTokenDuringListingRefreshesOnceAndResendsWithTheNewBearer) {
  zub_test::Watchdog watchdog("listing after an expiry");
  _portal->set_bridge_list(R"([{"id":"ECB5FAFFFE000001"}])");
  // Must be read before the listing, because the refresh changes what the portal returns as its
  // access token.
  const std::string first_bearer = "Bearer " + _portal->get_access_token();
  _portal->inject_fault(FakePortal::BRIDGES_PATH,
                        FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired"));
  // SetUp has already had a pair issued, so the test checks the growth by one and not a fixed
  // total.
  const int pairs_before = _portal->get_issued_pair_count();

  IdList ids;
  EXPECT_EQ(BridgesRetriever::retrieve(_connection.get(), &ids), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.end()), std::vector<std::string>{"ECB5FAFFFE000001"});
  EXPECT_EQ(refresh_calls(), 1);
  EXPECT_EQ(_portal->get_issued_pair_count(), pairs_before + 1);
  // The order matters: the old bearer on the refused listing, then the new one on the resent
  // listing.
  EXPECT_EQ(listing_bearers(),
            (std::vector<std::string>{first_bearer, "Bearer " + _portal->get_access_token()}));
  // If the refresh handed back the same token, the comparison above could not tell a new bearer
  // from an old one.
  EXPECT_NE(first_bearer, "Bearer " + _portal->get_access_token());
}

TEST_F(PortalConnectionTest, FailedListingsAnswerWhatThePortalMadeOfThem) {
  zub_test::Watchdog watchdog("failed listings");
  // Shares status 500 with the rate limit case below, yet this one is resent and that one is not,
  // so the status alone does not decide. The two 401 cases likewise differ only in their code.
  const FakePortalAnswer message_lost{500, "bridge message lost", "text/plain"};
  const FakePortalAnswer gateway_timeout{504, "<html><body>Gateway Timeout</body></html>", "text/html"};
  struct Case {
    const char* name;
    FakePortalAnswer answer;
    // How many listings in a row get the faulty answer before the portal answers normally again.
    int count;
    ReturnCode code;
    size_t listings;  // sent in all
  };
  // With a count of 4, the first send and all three resends fail, which makes 4 listings and an
  // error code. With a count of 1, only the first send fails, the resend succeeds, and 2 listings
  // are seen.
  const Case cases[] = {
      {"bridge/token mismatch", {401, R"({"code":"102"})", "application/json"}, 1,
       zubsdk::RETURN_CODE_ACCESS_TOKEN_BRIDGE_MISMATCH, 1},
      {"rate limit", FakePortalAnswer::fault(500, "policies.ratelimit.QuotaViolation"), 1,
       zubsdk::RETURN_CODE_RATE_LIMIT_QUOTA_VIOLATION, 1},
      {"not found", {404, R"({"message":"no such route"})", "application/json"}, 1,
       zubsdk::RETURN_CODE_CONNECTION_FAILED, 1},
      // Resent while the countdown lasts, then the portal's code.
      {"message lost every time", message_lost, RETRIES + 1, static_cast<ReturnCode>(-621), RETRIES + 1},
      {"gateway time-out every time", gateway_timeout, RETRIES + 1, static_cast<ReturnCode>(-622), RETRIES + 1},
      {"gateway time-out once", gateway_timeout, 1, zubsdk::RETURN_CODE_SUCCESS, 2},
      // The last one: it logs the account out.
      {"token unknown", {401, R"({"code":"109"})", "application/json"}, 1, zubsdk::RETURN_CODE_TOKEN_UNKNOWN, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of listings is checked per case, so requests of the earlier cases must not be
    // counted.
    _portal->clear_requests();
    // Each count equals the number of faulty answers the case uses up, so no fault is left over
    // for the next case.
    _portal->inject_fault(FakePortal::BRIDGES_PATH, c.answer, c.count);
    IdList ids;
    EXPECT_EQ(BridgesRetriever::retrieve(_connection.get(), &ids), c.code);
    // Holds for the successful case as well, since this test gives the portal no bridge list.
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(listing_bearers().size(), c.listings);
  }
  // Kind 12 removed the pair: nothing is left to authenticate with.
  EXPECT_EQ(_connection->get_portal_authentication()->get_access_token(), "");
  EXPECT_EQ(_connection->authenticate(nullptr), zubsdk::RETURN_CODE_LOGIN_REQUIRED);
}

TEST_F(PortalConnectionTest, ListingFailsWhenThePortalIsUnreachableOrRefusesTheRefresh) {
  zub_test::Watchdog watchdog("unreachable portal");
  _portal->inject_fault(FakePortal::BRIDGES_PATH,
                        FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired"));
  // The expired answer starts a refresh, and with the tokens revoked the portal refuses it. The
  // caller then gets the login code instead of the 401, and the refresh is not tried a second
  // time.
  _portal->revoke_tokens();
  IdList ids;
  EXPECT_EQ(BridgesRetriever::retrieve(_connection.get(), &ids), zubsdk::RETURN_CODE_LOGIN_REQUIRED);
  EXPECT_EQ(refresh_calls(), 1);

  _portal->stop();
  // The failed refresh does not block later calls: the listing is still attempted and reports the
  // connection failure, not the missing login.
  EXPECT_EQ(BridgesRetriever::retrieve(_connection.get(), &ids), zubsdk::RETURN_CODE_CONNECTION_FAILED);
  EXPECT_TRUE(ids.empty());
}

TEST_F(PortalConnectionTest, RawGetReportsTheLastGatewayTimeOutAsKind14) {
  zub_test::Watchdog watchdog("raw get");
  // One answer fewer would let the last resend succeed, and the recorder would get no error.
  _portal->inject_fault(FakePortal::BRIDGES_PATH, {504, "<html>timeout</html>", "text/html"}, RETRIES + 1);
  AnswerRecorder answer;
  // The handle is kept until the answer has come. It is declared after the recorder, so it is
  // destroyed before the callback object it refers to.
  std::unique_ptr<zubsdk_lib::HttpRequest> request = _connection->do_get(FakePortal::BRIDGES_PATH, &answer);
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(answer.wait());
  EXPECT_EQ(answer.portal_kind(), PortalConnectionError::PORTAL_ERROR_GATEWAY_TIMEOUT);
  EXPECT_EQ(listing_bearers().size(), static_cast<size_t>(RETRIES + 1));
  // Releasing a finished request must not call back again: four sends still make one answer.
  request.reset();
  EXPECT_EQ(answer.calls(), 1);
}

TEST_F(PortalConnectionTest, RefusedCallsTouchNeitherThePortalNorTheAuthentication) {
  AnswerRecorder answer;
  EXPECT_EQ(_connection->do_get(nullptr, &answer), nullptr);
  // No wait is needed: the refusal reaches the callback before do_get returns, and no request
  // object is handed out.
  EXPECT_EQ(answer.calls(), 1);
  EXPECT_EQ(answer.http_error_message(), "PortalConnection: the resource path is null");

  const std::string token = _connection->get_portal_authentication()->get_access_token();
  PortalConnectionErrorList errors;
  EXPECT_EQ(_connection->set_authorization_url(nullptr, &errors), zubsdk::RETURN_CODE_WRONG_PARAMETER);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(_connection->get_portal_authentication()->get_access_token(), token);
  // SetUp obtains its token pair without any request, so even one entry here would come from the
  // refused calls.
  EXPECT_TRUE(_portal->get_requests().empty());
}

TEST_F(PortalConnectionTest, LoginUrlUsesThePortalOptions) {
  const std::string url = _connection->get_login_url();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check. It
  // ends at "state=" and leaves the value that follows open.
  EXPECT_EQ(url.rfind(_portal->get_base_url() + "/oauth2/auth?response_type=code&clientid=client-portal-7&appid=app-1"
                          "&deviceid=device-1&devicename=Tablet&state=",
                      0),
            0u)
      << url;
  EXPECT_NE(url.find("&redirect_uri=zubapp%3a%2f%2flogin"), std::string::npos) << url;
}

}  // namespace
