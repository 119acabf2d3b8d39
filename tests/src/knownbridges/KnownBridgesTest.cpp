// The known-bridges list and the per-bridge stores it reaches, on an
// in-memory storage location: recording connections, forgetting bridges,
// and the user-name store.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/knownbridges/KnownBridges.h"
#include "src/knownbridges/KnownBridgesPersistence.h"
#include "src/persistence/GenericDataPersistence.h"
#include "src/persistence/Persistence.h"
#include "support/persistence/DbProvider.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"

namespace {

using namespace zubsdk;
using zubsdk_lib::Date;
using zubsdk_lib::DbProvider;

// Drives KnownBridges against the stores themselves and reads the effect back, either through
// get_all or straight from the databases. Besides the list, forgetting a bridge reaches its user
// name in WHITELIST_DB and its model in BridgeStatePersistence::DB_NAME, so the fixture seeds and
// inspects those two as well. The storage location is shared by the whole suite, which is why
// SetUp removes entries by key before a test. The small helpers turn stored data into plain
// strings and numbers that can be compared.
constexpr const char* BRIDGE_A = "02005EFFFE0000A1";
constexpr const char* BRIDGE_B = "02005EFFFE0000B2";
// Must be the database that BridgeConnectionPersistence writes user names to, or stores_hold would
// overlook them.
constexpr const char* WHITELIST_DB = "whitelist_entries";
// Distinctive, so that a search of the captured log for it matches nothing but the user name
// itself.
constexpr const char* USER_NAME = "user-name-9f2c7d01";

// Holds its own copies of the strings, so an entry stays valid after the list it was read from is
// gone.
struct Entry {
  std::string id;
  std::string ip;
  std::string name;
  int64_t first_ms;
  int64_t last_ms;
};

std::vector<Entry> listed() {
  std::vector<Entry> entries;
  for (const KnownBridge& bridge : KnownBridges::get_all()) {
    entries.push_back(Entry{bridge.get_unique_id(), bridge.get_ip_address(), bridge.get_name(),
                            bridge.get_first_connected().get_time_ms(), bridge.get_last_connected().get_time_ms()});
  }
  return entries;
}

std::vector<std::string> listed_ids() {
  std::vector<std::string> ids;
  for (const Entry& entry : listed()) ids.push_back(entry.id);
  return ids;
}

// The dates must not be negative, since the casts would turn them into huge unsigned values. The
// defaults lie just after the epoch, far before any date the clock gives.
KnownBridge bridge(const char* id, int64_t first_ms = 1000, int64_t last_ms = 2000) {
  return KnownBridge(id, "192.0.2.10", "Hall", Date(static_cast<uint64_t>(first_ms)),
                     Date(static_cast<uint64_t>(last_ms)));
}

std::string entry_of(const char* db, const std::string& key) {
  // The result of get is not looked at: a missing key is expected to leave this marker in place,
  // which tells an absent entry from an empty one.
  std::string value = "(absent)";
  DbProvider::get_db(db)->get(key, value);
  return value;
}

class KnownBridgesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(0, Persistence::set_storage_location(":memory:", "device")); }

  // Every test starts with nothing stored in the three stores.
  void SetUp() override {
    auto list = DbProvider::get_db(KnownBridgesPersistence::DATABASE_NAME);
    list->remove("data");
    list->remove("size");
    // Only these two ids are ever seeded into the per-bridge stores, so a test that seeds another
    // must clear it here too.
    for (const char* id : {BRIDGE_A, BRIDGE_B}) {
      DbProvider::get_db(WHITELIST_DB)->remove(id);
      DbProvider::get_db(BridgeStatePersistence::DB_NAME)->remove(id);
    }
  }

  // Seeds the user name and a stored model under id, as the stores key them.
  static void seed_stores(const char* id) {
    // The user name goes through its own persistence, but the model is written under id exactly as
    // given, so id must be upper-case for forget_bridge to find it. A failed ASSERT leaves only
    // this helper, not the calling test.
    ASSERT_EQ(RETURN_CODE_SUCCESS, BridgeConnectionPersistence::persist_username_for_bridge_id(USER_NAME, id));
    ASSERT_EQ(zubsdk_lib::DB_RESULT_OK, DbProvider::get_db(BridgeStatePersistence::DB_NAME)->store(id, "{}"));
  }

  // False proves that both entries are gone; true says only that at least one is left.
  static bool stores_hold(const char* id) {
    return entry_of(WHITELIST_DB, id) != "(absent)" || entry_of(BridgeStatePersistence::DB_NAME, id) != "(absent)";
  }
};

TEST_F(KnownBridgesTest, NothingStoredGivesAnEmptyList) { EXPECT_TRUE(KnownBridges::get_all().empty()); }

TEST_F(KnownBridgesTest, RecordingKeepsOneEntryPerBridgeAtTheEndWithItsFirstDate) {
  KnownBridges::update_bridge_connected(BRIDGE_A, "192.0.2.10", "Hall");
  std::vector<Entry> entries = listed();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ("192.0.2.10", entries[0].ip);
  EXPECT_EQ("Hall", entries[0].name);
  EXPECT_EQ(entries[0].first_ms, entries[0].last_ms);
  const int64_t recorded_ms = entries[0].last_ms;

  // An earlier first date, so that keeping it shows whatever the clock does.
  KnownBridges::store({bridge(BRIDGE_A, 1000, 2000)});
  // The list goes from [A] to [A, B] and then to [B, A], so the order checked below shows that A
  // moved to the end.
  KnownBridges::update_bridge_connected(BRIDGE_B, "192.0.2.20", "Attic");
  KnownBridges::update_bridge_connected(BRIDGE_A, "192.0.2.30", "Kitchen");

  entries = listed();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(BRIDGE_B, entries[0].id);
  EXPECT_EQ(BRIDGE_A, entries[1].id);
  EXPECT_EQ("192.0.2.30", entries[1].ip);
  EXPECT_EQ("Kitchen", entries[1].name);
  EXPECT_EQ(1000, entries[1].first_ms);
  // Equal is allowed, because both records can fall within the same millisecond.
  EXPECT_GE(entries[1].last_ms, recorded_ms);
}

TEST_F(KnownBridgesTest, AnEmptyIpAddressChangesNothing) {
  KnownBridges::store({bridge(BRIDGE_A)});
  // Comparing the raw text also catches a rewrite that changes nothing but a date.
  const std::string stored = entry_of(KnownBridgesPersistence::DATABASE_NAME, "data");
  // The cast gives both elements the same type, which the braced list needs. A is listed and B is
  // not, so both changing an entry and adding one are covered.
  for (const char* ip : {"", static_cast<const char*>(nullptr)}) {
    zub_test::LogCapture capture;
    KnownBridges::update_bridge_connected(BRIDGE_A, ip, "Other");
    KnownBridges::update_bridge_connected(BRIDGE_B, ip, "Other");
    EXPECT_EQ(2u, capture.count_containing(
                      "KnownBridges::update_bridge_connected: Cannot update with empty IP address."));
  }
  EXPECT_EQ(stored, entry_of(KnownBridgesPersistence::DATABASE_NAME, "data"));
}

TEST_F(KnownBridgesTest, ForgetBridgeAnswersTheFirstFailureAndRemovesWhatItCan) {
  struct Case {
    const char* label;
    const char* id;
    ReturnCode expected;
    std::vector<std::string> left;  // list after the call (list holds A and B before)
    bool stores_left;               // A's user name and model still stored
  };
  // The table keeps a pointer into this string, so it must outlive cases.
  const std::string lower_a = "02005efffe0000a1";
  const Case cases[] = {
      {"known, stores seeded", BRIDGE_A, RETURN_CODE_SUCCESS, {BRIDGE_B}, false},
      // The list matches exactly, the stores upper-case: the lower-case form
      // misses the entry but still clears the stores.
      {"case mismatch", lower_a.c_str(), RETURN_CODE_DOES_NOT_EXIST, {BRIDGE_A, BRIDGE_B}, false},
      {"unknown", "02005EFFFE0000FF", RETURN_CODE_DOES_NOT_EXIST, {BRIDGE_A, BRIDGE_B}, true},
      {"null", nullptr, RETURN_CODE_WRONG_PARAMETER, {BRIDGE_A, BRIDGE_B}, true},
      {"empty", "", RETURN_CODE_WRONG_PARAMETER, {BRIDGE_A, BRIDGE_B}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // gtest runs SetUp once for the whole test, so each case calls it again to drop what the one
    // before left, such as A's stores after the unknown id.
    SetUp();
    KnownBridges::store({bridge(BRIDGE_A), bridge(BRIDGE_B)});
    seed_stores(BRIDGE_A);
    EXPECT_EQ(c.expected, KnownBridges::forget_bridge(c.id));
    EXPECT_EQ(c.left, listed_ids());
    // Looks at A whichever id was passed, so the unknown id also shows that forgetting one bridge
    // leaves another's stores alone.
    EXPECT_EQ(c.stores_left, stores_hold(BRIDGE_A));
  }

  // A listed bridge whose model and user name were never stored.
  SetUp();
  KnownBridges::store({bridge(BRIDGE_B)});
  // Missing per-bridge entries do not count as a failure; only the missing list entry does, as the
  // second call shows.
  EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::forget_bridge(BRIDGE_B));
  EXPECT_TRUE(listed_ids().empty());
  // Nothing listed any more.
  EXPECT_EQ(RETURN_CODE_DOES_NOT_EXIST, KnownBridges::forget_bridge(BRIDGE_B));
}

TEST_F(KnownBridgesTest, ForgetAllBridgesGoesOnPastAFailureAndLogsIt) {
  // The duplicate is gone with the first forget of its id, so the second
  // answers -250.
  KnownBridges::store({bridge(BRIDGE_A), bridge(BRIDGE_B), bridge(BRIDGE_A)});
  seed_stores(BRIDGE_B);
  zub_test::LogCapture capture;
  // The caller gets the general error, while the failing bridge's own code appears only in the
  // log.
  EXPECT_EQ(RETURN_CODE_ERROR, KnownBridges::forget_all_bridges());
  const std::vector<std::string> failures = [&] {
    std::vector<std::string> found;
    for (const std::string& message : capture.messages()) {
      // Other messages may be captured too, so only this method's are kept; the exact comparison
      // then allows one failure and no more.
      if (message.find("forget_all_bridges") != std::string::npos) found.push_back(message);
    }
    return found;
  }();
  EXPECT_EQ(std::vector<std::string>{"KnownBridges::forget_all_bridges: could not delete bridge with id: "
                                     "02005EFFFE0000A1, error code: -250"},
            failures);
  EXPECT_TRUE(listed_ids().empty());
  EXPECT_FALSE(stores_hold(BRIDGE_B));

  // With nothing listed there is nothing to fail, so an empty list counts as success.
  EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::forget_all_bridges());
}

TEST_F(KnownBridgesTest, WhitelistEntryIsACopyOfTheUpperCasedIdsUserName) {
  EXPECT_EQ(nullptr, KnownBridges::retrieve_whitelist_entry(BRIDGE_A));
  EXPECT_EQ(nullptr, KnownBridges::retrieve_whitelist_entry(nullptr));

  // Starts before the user name is first stored, so the last check covers storing, reading and
  // removing it.
  zub_test::LogCapture capture;
  ASSERT_EQ(RETURN_CODE_SUCCESS, BridgeConnectionPersistence::persist_username_for_bridge_id(USER_NAME, BRIDGE_A));
  const std::unique_ptr<char[]> copy = KnownBridges::retrieve_whitelist_entry("02005efffe0000a1");
  ASSERT_NE(nullptr, copy);
  EXPECT_STREQ(USER_NAME, copy.get());

  EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::remove_whitelist_entry("02005efffe0000a1"));
  EXPECT_EQ(nullptr, KnownBridges::retrieve_whitelist_entry(BRIDGE_A));
  EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::remove_whitelist_entry(BRIDGE_A));  // none stored
  // Null has a different code here than in forget_bridge, which answers
  // RETURN_CODE_WRONG_PARAMETER.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, KnownBridges::remove_whitelist_entry(nullptr));
  EXPECT_EQ(0u, capture.count_containing(USER_NAME));
}

// Each record loads, changes and stores the whole list: without the
// known-bridges lock, records made at the same time would lose each other.
TEST_F(KnownBridgesTest, RecordsFromSeveralThreadsAreAllKept) {
  // Gives the forgetting thread an entry to remove. A record that loaded the list before the
  // removal and stored it afterwards would bring A back.
  KnownBridges::store({bridge(BRIDGE_A)});
  constexpr int THREADS = 4;
  constexpr int ROUNDS = 30;
  zub_test::Gate start;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    // t is captured by value because the loop goes on changing it; start can be a reference
    // because the threads are joined before it goes away.
    threads.emplace_back([&start, t] {
      start.wait();
      // One digit completes the 16-character id, as in 02005EFFFE000103 for t = 3, so THREADS must
      // stay at 10 or below.
      const std::string id = "02005EFFFE00010" + std::to_string(t);
      for (int round = 0; round < ROUNDS; ++round) {
        KnownBridges::update_bridge_connected(id.c_str(), "192.0.2.50", "Thread");
      }
    });
  }
  threads.emplace_back([&start] {
    start.wait();
    EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::forget_bridge(BRIDGE_A));
  });
  // The threads wait until all five exist, so that their changes overlap instead of running one
  // after another.
  start.open();
  for (std::thread& thread : threads) thread.join();

  const std::vector<std::string> ids = listed_ids();
  // The set below would hide duplicates, so the count is checked on the list itself: 30 rounds of
  // one id must leave one entry.
  EXPECT_EQ(static_cast<std::size_t>(THREADS), ids.size());
  EXPECT_EQ((std::set<std::string>{"02005EFFFE000100", "02005EFFFE000101", "02005EFFFE000102", "02005EFFFE000103"}),
            std::set<std::string>(ids.begin(), ids.end()));
}

}  // namespace
