// PortalAuthentication under threads: concurrent refreshes follow each other,
// and logging out never races a pair set at the same time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "src/connection/portalconnection/PortalAuthentication.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "support/persistence/Persistence.h"
#include "test_support/portal/FakePortal.h"

namespace {

using zub_test::FakePortal;
using zubsdk::OAuthTokenPair;
using zubsdk::PortalAuthentication;
using zubsdk::PortalConnectionError;
using zubsdk::TokenStorage;
using ErrorList = zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>;

// Drives one PortalAuthentication from several threads and checks that its pair in memory and its
// pair in the store still agree afterwards. Threads are lined up at a gate and released together,
// or one is held inside a slow refresh while another sets a pair. The portal numbers the pairs it
// issues, so the final number tells how many refreshes succeeded and a mixed pair can be
// recognised. The token store is in memory and shared by the process, so each test, and each round
// of the race, uses its own account id.
constexpr const char* AUTHENTICATION_CONCURRENCY_CLIENT_ID = "client-7";
constexpr const char* AUTHENTICATION_CONCURRENCY_CLIENT_SECRET = "client-secret-xyz";

// Lets threads start together: each waits until open() is called.
class StartGate {
 public:
  // The predicate is tested before sleeping, so a thread that arrives after open() passes at once.
  // False means the gate stayed shut for 30 seconds, and callers that check it then skip their
  // work.
  bool wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    return _opened.wait_for(lock, std::chrono::seconds(30), [&] { return _open; });
  }
  void open() {
    {
      // The flag changes under the mutex, so a waiter cannot test it, miss the notification and
      // then fall asleep. Notifying after the lock is released lets woken threads take it straight
      // away.
      std::lock_guard<std::mutex> lock(_mutex);
      _open = true;
    }
    _opened.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _opened;
  bool _open = false;
};

ErrorList one_error(PortalConnectionError::ErrorEnum kind) {
  ErrorList errors;
  errors.push_back(new PortalConnectionError(kind, 401, "{}"));
  return errors;
}

// A1/R1, A2/R2 ...: a pair is whole when both numbers agree.
bool is_whole(const OAuthTokenPair& pair) {
  const std::string access = pair.get_access_token();
  const std::string refresh = pair.get_refresh_token();
  // The size checks come first, so an empty pair gives false before any character is read. A2/R2
  // compares "2" with "2" and passes; A2/R1 fails.
  return access.size() > 1 && refresh.size() > 1 && access[0] == 'A' && refresh[0] == 'R' &&
         access.substr(1) == refresh.substr(1);
}

class PortalAuthenticationConcurrencyTest : public testing::Test {
 protected:
  // Runs once, before the tests of this suite create any PortalAuthentication or TokenStorage.
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    // Sanitized builds on a busy machine can be slow to answer; the token
    // calls here must not time out.
    zubsdk::OAuthTokenRetriever::set_timeouts({30, 30, 60});
  }
};

TEST_F(PortalAuthenticationConcurrencyTest, ConcurrentExpiredTokenErrorsRefreshOneAfterAnother) {
  FakePortal portal(AUTHENTICATION_CONCURRENCY_CLIENT_ID, AUTHENTICATION_CONCURRENCY_CLIENT_SECRET);
  portal.start();
  portal.use_as_remote_api();
  PortalAuthentication auth("guid-refresh", AUTHENTICATION_CONCURRENCY_CLIENT_ID, AUTHENTICATION_CONCURRENCY_CLIENT_SECRET);
  // Signed in with the portal's first pair.
  {
    const std::string url = auth.get_login_url("app", "device", "phone", "cb");
    // "&state=" is 7 characters long and the state 4. Asking for the login URL creates the state
    // that the redirect has to bring back.
    const std::string state = url.substr(url.find("&state=") + 7, 4);
    ASSERT_EQ(auth.set_authorization_url(("cb?code=C0DE&state=" + state).c_str(), nullptr),
              zubsdk::RETURN_CODE_SUCCESS);
  }

  constexpr int THREADS = 4;
  StartGate gate;
  // Sized in advance so each thread writes only its own element and no lock is needed. A thread
  // that never got through the gate leaves the error code, which fails the check below.
  std::vector<zubsdk::ReturnCode> codes(THREADS, zubsdk::RETURN_CODE_ERROR);
  std::vector<std::thread> threads;
  for (int i = 0; i < THREADS; ++i) {
    // The index is captured by value because the loop variable goes on changing while the threads
    // run.
    threads.emplace_back([&, i] {
      if (gate.wait()) {
        codes[i] = auth.handle_errors(one_error(PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_EXPIRED));
      }
    });
  }
  // A plain bool is enough: only the reader thread writes it, and the test reads it after joining
  // that thread.
  bool torn = false;
  std::thread reader([&] {
    gate.wait();
    for (int i = 0; i < 200; ++i) {
      // Reads while the refreshes replace the pair. Seeing a new access token beside an old
      // refresh token would set the flag for good.
      torn = torn || !is_whole(auth.get_token_pair());
    }
  });
  gate.open();
  for (std::thread& thread : threads) {
    thread.join();
  }
  reader.join();

  // Each refresh used the pair the one before it left, so none was refused.
  for (zubsdk::ReturnCode code : codes) {
    EXPECT_EQ(code, zubsdk::RETURN_CODE_ACCESS_TOKEN_REFRESH_ATTEMPTED);
  }
  EXPECT_FALSE(torn);
  // One pair from the sign-in and one per thread, 1 + 4 = 5, so the last pair is A5/R5. Two
  // refreshes that sent the same refresh token could not both have succeeded.
  EXPECT_EQ(portal.get_issued_pair_count(), 1 + THREADS);
  const std::string last = std::to_string(1 + THREADS);
  EXPECT_EQ(auth.get_token_pair(), OAuthTokenPair(("A" + last).c_str(), ("R" + last).c_str()));
  OAuthTokenPair stored;
  TokenStorage().retrieve_token_pair(AUTHENTICATION_CONCURRENCY_CLIENT_ID, "guid-refresh", &stored);
  EXPECT_EQ(stored, auth.get_token_pair());
}

TEST_F(PortalAuthenticationConcurrencyTest, PairSetWhileAnUnknownTokenIsHandledIsKept) {
  FakePortal portal(AUTHENTICATION_CONCURRENCY_CLIENT_ID, AUTHENTICATION_CONCURRENCY_CLIENT_SECRET);
  portal.start();
  portal.use_as_remote_api();
  PortalAuthentication auth("guid-kept", AUTHENTICATION_CONCURRENCY_CLIENT_ID, AUTHENTICATION_CONCURRENCY_CLIENT_SECRET);
  {
    const std::string url = auth.get_login_url("app", "device", "phone", "cb");
    const std::string state = url.substr(url.find("&state=") + 7, 4);
    ASSERT_EQ(auth.set_authorization_url(("cb?code=C0DE&state=" + state).c_str(), nullptr),
              zubsdk::RETURN_CODE_SUCCESS);
  }
  // Forgets the sign-in's requests, so the wait below is met by the refresh and not by them.
  portal.clear_requests();
  // The refresh of kind 8 keeps the handling busy; kind 12 then logs out.
  portal.set_delay(std::chrono::milliseconds(300));
  std::thread handler([&] {
    ErrorList errors;
    errors.push_back(new PortalConnectionError(PortalConnectionError::PORTAL_ERROR_ACCESS_TOKEN_EXPIRED, 401, "{}"));
    errors.push_back(new PortalConnectionError(PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN, 401, "{}"));
    // The second error decides the result, although the expired token before it was handled too.
    EXPECT_EQ(auth.handle_errors(errors), zubsdk::RETURN_CODE_TOKEN_UNKNOWN);
  });
  // From here the handler is known to be inside its refresh. Setting the pair earlier could put it
  // ahead of the handling, and the log-out would then rightly remove it.
  ASSERT_TRUE(portal.wait_for_requests(1));
  // Waits for the handling; its log-out must not wipe this newer pair.
  auth.set_access_tokens(OAuthTokenPair("new-a", "new-r"));
  handler.join();

  EXPECT_EQ(auth.get_token_pair(), OAuthTokenPair("new-a", "new-r"));
  OAuthTokenPair stored;
  EXPECT_TRUE(TokenStorage().retrieve_token_pair(AUTHENTICATION_CONCURRENCY_CLIENT_ID, "guid-kept", &stored));
  EXPECT_EQ(stored, OAuthTokenPair("new-a", "new-r"));
}

TEST_F(PortalAuthenticationConcurrencyTest, UnknownTokenRacingNewTokensLeavesMemoryAndStoreAgreeing) {
  TokenStorage storage;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    // A new account for each round, so a pair stored by an earlier round cannot be mistaken for
    // this one's.
    const std::string guid = "guid-race-" + std::to_string(round);
    PortalAuthentication auth(guid.c_str(), AUTHENTICATION_CONCURRENCY_CLIENT_ID, AUTHENTICATION_CONCURRENCY_CLIENT_SECRET);
    // Gives the log-out something to remove, and makes a leftover old pair distinguishable from
    // both permitted outcomes.
    auth.set_access_tokens(OAuthTokenPair("old-a", "old-r"));
    StartGate gate;
    std::thread unknown([&] {
      if (gate.wait()) {
        EXPECT_EQ(auth.handle_errors(one_error(PortalConnectionError::PORTAL_ERROR_TOKEN_UNKNOWN)),
                  zubsdk::RETURN_CODE_TOKEN_UNKNOWN);
      }
    });
    std::thread setter([&] {
      if (gate.wait()) {
        auth.set_access_tokens(OAuthTokenPair("new-a", "new-r"));
      }
    });
    gate.open();
    unknown.join();
    setter.join();

    const OAuthTokenPair in_memory = auth.get_token_pair();
    OAuthTokenPair stored;
    const bool found = storage.retrieve_token_pair(AUTHENTICATION_CONCURRENCY_CLIENT_ID, guid.c_str(), &stored);
    // Either thread may finish last, so both end states are accepted. What must not happen is a
    // pair in memory without its copy in the store, or the reverse.
    if (in_memory == OAuthTokenPair()) {
      EXPECT_FALSE(found);  // logged out last: nothing stored
    } else {
      EXPECT_EQ(in_memory, OAuthTokenPair("new-a", "new-r"));
      EXPECT_EQ(stored, in_memory);  // set last: kept in memory and in the store
    }
  }
}

}  // namespace
