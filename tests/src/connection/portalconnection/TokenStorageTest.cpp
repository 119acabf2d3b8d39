// TokenStorage on an in-memory "OAUTH_TOKEN_DB" (own executable: the storage
// location is process-wide).
#include <gtest/gtest.h>

#include <string>

#include "src/connection/portalconnection/TokenStorage.h"
#include "support/crypto/Encoding.h"
#include "support/crypto/Hash.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"

namespace {

using zubsdk::OAuthTokenPair;
using zubsdk::TokenStorage;
using zub_test::LogCapture;

// Nothing here empties the database between tests, so each test keeps to client ids of its own
// ("client-r", "client-s", "client-k" and so on). A new test that reuses one of them could find
// entries left by an earlier test.
class TokenStorageTest : public testing::Test {
 protected:
  // Runs once, before the first test touches the storage. The location is process-wide, so setting
  // it later or per test would affect the other tests too.
  static void SetUpTestSuite() {
    zubsdk_lib::Persistence::set_storage_location(":memory:");
    zubsdk_lib::Persistence::enable_encryption("token-storage-test");
  }

  // Captures from debug level up but only for the network component, so the line counts below are
  // not disturbed by other components.
  static LogCapture network_log() {
    return LogCapture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  }
};

// Stores two pairs under the same GUID but different clients, then looks them up through separate
// objects. This shows that the client id is part of the key and that the data lives in the
// database, not in the TokenStorage object.
TEST_F(TokenStorageTest, PairRoundTripIsKeptPerClientAndAccount) {
  TokenStorage storage;
  ASSERT_TRUE(storage.store_token_pair("client-a", "guid-1", OAuthTokenPair("access-a1", "refresh-a1")));
  ASSERT_TRUE(storage.store_token_pair("client-b", "guid-1", OAuthTokenPair("access-b1", "refresh-b1")));

  struct Case {
    const char* client_id;
    const char* account_guid;
    bool found;
    OAuthTokenPair expected;
  };
  // The third row differs from the first only in the GUID. In the fourth, "client-a" + "guid-1"
  // and "client-ag" + "uid-1" both join to "client-aguid-1", hence the same hash. The last row
  // shows that null ids are accepted and answer false.
  const Case cases[] = {
      {"client-a", "guid-1", true, OAuthTokenPair("access-a1", "refresh-a1")},
      {"client-b", "guid-1", true, OAuthTokenPair("access-b1", "refresh-b1")},
      {"client-a", "guid-2", false, OAuthTokenPair()},
      // Client id and GUID are hashed joined without a separator, so another
      // split of the same characters finds the same entry.
      {"client-ag", "uid-1", true, OAuthTokenPair("access-a1", "refresh-a1")},
      {nullptr, nullptr, false, OAuthTokenPair()},
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so the null row needs a substitute
    // text for its trace.
    SCOPED_TRACE(std::string(c.client_id ? c.client_id : "(null)") + "/" + (c.account_guid ? c.account_guid : "(null)"));
    TokenStorage fresh;  // another object reads the same database
    // Starts with tokens that no row expects, so a call that leaves the pair untouched fails the
    // comparison below.
    OAuthTokenPair pair("left", "over");
    EXPECT_EQ(fresh.retrieve_token_pair(c.client_id, c.account_guid, &pair), c.found);
    EXPECT_EQ(pair, c.expected);  // written even when nothing was found
  }
}

// A missing entry is an ordinary answer: both lookups and both removals return false, and none of
// them may log at warning or error level.
TEST_F(TokenStorageTest, NothingStoredAnswersFalseWithoutWarning) {
  TokenStorage storage;
  LogCapture capture = network_log();
  OAuthTokenPair pair;
  EXPECT_FALSE(storage.retrieve_token_pair("client-none", "guid-none", &pair));
  // On a miss the state string keeps its old value, whereas a token pair is overwritten with an
  // empty one. Callers have to go by the return value here.
  std::string state = "kept";
  EXPECT_FALSE(storage.retrieve_oauth_state("client-none", "guid-none", &state));
  EXPECT_EQ(state, "kept");
  EXPECT_FALSE(storage.remove_token_pair("client-none", "guid-none"));
  EXPECT_FALSE(storage.remove_oauth_state("client-none", "guid-none"));
  for (const LogCapture::Line& line : capture.lines()) {
    EXPECT_NE(line.level, "WARNING") << line.message;
    EXPECT_NE(line.level, "ERROR") << line.message;
  }
  EXPECT_FALSE(pair.has_access_token());
  EXPECT_FALSE(pair.has_refresh_token());
}

// The return value of a removal tells whether there was something to remove: true the first time,
// false the second.
TEST_F(TokenStorageTest, RemovedPairIsGoneAndSecondRemovalAnswersFalse) {
  TokenStorage storage;
  ASSERT_TRUE(storage.store_token_pair("client-r", "guid-r", OAuthTokenPair("a", "r")));
  EXPECT_TRUE(storage.remove_token_pair("client-r", "guid-r"));
  OAuthTokenPair pair;
  EXPECT_FALSE(storage.retrieve_token_pair("client-r", "guid-r", &pair));
  EXPECT_EQ(pair, OAuthTokenPair());
  EXPECT_FALSE(storage.remove_token_pair("client-r", "guid-r"));
}

// The state has an entry of its own under the same client and GUID. Storing it again replaces the
// old value, and removing it leaves the token pair readable.
TEST_F(TokenStorageTest, StateIsStoredBesideThePairAndRemovedAlone) {
  TokenStorage storage;
  ASSERT_TRUE(storage.store_token_pair("client-s", "guid-s", OAuthTokenPair("a", "r")));
  ASSERT_TRUE(storage.store_oauth_state("client-s", "guid-s", "Ab3x"));
  ASSERT_TRUE(storage.store_oauth_state("client-s", "guid-s", "Zz90"));  // the latest login wins
  std::string state;
  EXPECT_TRUE(storage.retrieve_oauth_state("client-s", "guid-s", &state));
  EXPECT_EQ(state, "Zz90");
  EXPECT_TRUE(storage.remove_oauth_state("client-s", "guid-s"));
  EXPECT_FALSE(storage.retrieve_oauth_state("client-s", "guid-s", &state));
  OAuthTokenPair pair;
  EXPECT_TRUE(storage.retrieve_token_pair("client-s", "guid-s", &pair));
  EXPECT_EQ(pair, OAuthTokenPair("a", "r"));
}

// Pins the exact layout of the database keys by reading the rows directly. If the hash input, the
// newline or a suffix changed, entries already stored would no longer be found.
TEST_F(TokenStorageTest, RawKeysAreTheBase64HashWithItsNewlineAndASuffix) {
  TokenStorage storage;
  ASSERT_TRUE(storage.store_token_pair("client-k", "guid-k", OAuthTokenPair("access-k", "refresh-k")));
  ASSERT_TRUE(storage.store_oauth_state("client-k", "guid-k", "st4t"));

  // The hash input includes a terminating zero byte: 8 + 6 characters plus 1 make 15 bytes.
  // SHA-256 gives 32 bytes, which Base64 turns into 44 characters, and the trailing newline makes
  // 45.
  const std::string hash =
      zubsdk_lib::Encoding::base64_encode(zubsdk_lib::Hash::sha256(std::string("client-kguid-k") + '\0', false));
  ASSERT_EQ(hash.size(), 45u);
  ASSERT_EQ(hash.back(), '\n');
  EXPECT_EQ(TokenStorage::create_client_hash("client-k", "guid-k"), hash);

  std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db("OAUTH_TOKEN_DB");
  ASSERT_NE(db, nullptr);
  // The database is asked for the whole key, so the suffixes have to match character by character,
  // "_OATH_STATE" included.
  const std::pair<std::string, std::string> rows[] = {
      {hash + "_ACCESS_TOKEN", "access-k"},
      {hash + "_REFRESH_TOKEN", "refresh-k"},
      {hash + "_OATH_STATE", "st4t"},
  };
  for (const auto& row : rows) {
    std::string value;
    EXPECT_EQ(db->get(row.first, value), zubsdk_lib::DB_RESULT_OK) << row.first;
    EXPECT_EQ(value, row.second);
  }
  // The first 44 characters are the hash without its newline. That key finds nothing, so the
  // newline really is part of the stored key.
  std::string value;
  EXPECT_EQ(db->get(hash.substr(0, 44) + "_ACCESS_TOKEN", value), zubsdk_lib::DB_RESULT_KEY_NOT_FOUND);
}

TEST_F(TokenStorageTest, DebugLinesNameTheClientButNeverAValue) {
  TokenStorage storage;
  // Has to exist before the first store, or the lines of that call would be missing from the
  // counts.
  LogCapture capture = network_log();
  ASSERT_TRUE(storage.store_token_pair("client-log", "guid-log", OAuthTokenPair("secret-access", "secret-refresh")));
  ASSERT_TRUE(storage.store_oauth_state("client-log", "guid-log", "stat"));
  OAuthTokenPair pair;
  ASSERT_TRUE(storage.retrieve_token_pair("client-log", "guid-log", &pair));
  EXPECT_EQ(capture.count_containing("TokenStorage::store_token_pair: For client client-log with account GUID "
                                     "guid-log, created hash: "),
            1u);
  // One hash line for each of the three calls above: storing the pair, storing the state and
  // retrieving the pair. 32 is the size of a SHA-256 digest in bytes.
  EXPECT_EQ(capture.count_containing("TokenStorage: Got hash of size 32"), 3u);
  EXPECT_EQ(capture.count_containing("secret-access"), 0u);
  EXPECT_EQ(capture.count_containing("secret-refresh"), 0u);
}

}  // namespace
