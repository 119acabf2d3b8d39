// The stored form of the known-bridges list, through the store on an
// in-memory storage location: the exact text written, round trips, and how
// damaged or hostile texts read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/knownbridges/KnownBridges.h"
#include "src/knownbridges/KnownBridgesPersistence.h"
#include "src/persistence/GenericDataPersistence.h"
#include "src/persistence/Persistence.h"
#include "support/json/JSONValidator.h"

namespace {

using namespace zubsdk;
using zubsdk_lib::Date;

// Checks the known-bridges text from both sides: lists go in through KnownBridges::store and come
// out as raw text, or raw text goes in through store_text and comes out as a list. The storage
// location is set once for the whole suite and nothing clears it between tests, so a test that
// reads the store writes its own content first. ids_of reduces a list to its ids in order, so that
// one comparison shows count, order and skipped entries.
std::vector<std::string> ids_of(const zubsdk_lib::Vector<KnownBridge>& bridges) {
  std::vector<std::string> ids;
  for (const KnownBridge& bridge : bridges) ids.push_back(bridge.get_unique_id());
  return ids;
}

// One stored object with all five keys.
std::string object_text(const std::string& id) {
  // The id is pasted in without escaping, so it must hold no quote or backslash.
  return "{\"unique id\":\"" + id +
         "\",\"ip address\":\"192.0.2.1\",\"name\":\"n\",\"first connected\":1,\"last connected\":2}";
}

class KnownBridgesPersistenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(0, Persistence::set_storage_location(":memory:", "device")); }

  static void store_text(const std::string& text) {
    // Goes past the serializer, so that texts it would not write can reach the reader.
    GenericDataPersistence::persist(KnownBridgesPersistence::DATABASE_NAME, text);
  }
};

TEST_F(KnownBridgesPersistenceTest, ListIsStoredAsCompactJsonAndReadBack) {
  // Microseconds below the millisecond are not kept.
  const Date first(Date::time_point(std::chrono::microseconds(1700000000123456)));
  // This constructor counts milliseconds, so the date survives the round trip whole and is
  // compared as a Date below, while first comes back as 1700000000123 ms without its last 456
  // microseconds.
  const Date last(uint64_t{1700000999000});
  zubsdk_lib::Vector<KnownBridge> bridges;
  bridges.push_back(KnownBridge("02005EFFFE0000A1", "192.0.2.10", "Hall \"north\"", first, last));
  bridges.push_back(KnownBridge("02005efffe0000b2", "", "", Date(uint64_t{0}), Date(uint64_t{5})));
  // Null strings are stored as empty ones, and the entry with the empty id is kept on reading too.
  bridges.push_back(KnownBridge(nullptr, nullptr, nullptr, last, last));
  KnownBridges::store(bridges);

  EXPECT_EQ(
      "[{\"unique id\":\"02005EFFFE0000A1\",\"ip address\":\"192.0.2.10\",\"name\":\"Hall \\\"north\\\"\","
      "\"first connected\":1700000000123,\"last connected\":1700000999000},"
      "{\"unique id\":\"02005efffe0000b2\",\"ip address\":\"\",\"name\":\"\",\"first connected\":0,"
      "\"last connected\":5},"
      "{\"unique id\":\"\",\"ip address\":\"\",\"name\":\"\",\"first connected\":1700000999000,"
      "\"last connected\":1700000999000}]",
      GenericDataPersistence::retrieve(KnownBridgesPersistence::DATABASE_NAME));

  const zubsdk_lib::Vector<KnownBridge> read = KnownBridges::get_all();
  ASSERT_EQ(3u, read.size());
  EXPECT_EQ((std::vector<std::string>{"02005EFFFE0000A1", "02005efffe0000b2", ""}), ids_of(read));
  EXPECT_STREQ("192.0.2.10", read[0].get_ip_address());
  EXPECT_STREQ("Hall \"north\"", read[0].get_name());
  EXPECT_EQ(1700000000123, read[0].get_first_connected().get_time_ms());
  EXPECT_EQ(last, read[0].get_last_connected());
  EXPECT_EQ(Date(uint64_t{0}), read[1].get_first_connected());

  // What was read stores as the same text.
  const std::string text = KnownBridgesPersistence::serialize_known_bridges(bridges);
  // bridges still holds the microseconds that read has lost, and both must give the same text.
  EXPECT_EQ(text, KnownBridgesPersistence::serialize_known_bridges(read));

  // An empty list is written as an empty array, which replaces the three entries above.
  KnownBridges::store(zubsdk_lib::Vector<KnownBridge>());
  EXPECT_EQ("[]", GenericDataPersistence::retrieve(KnownBridgesPersistence::DATABASE_NAME));
  EXPECT_TRUE(KnownBridges::get_all().empty());
}

TEST_F(KnownBridgesPersistenceTest, StoredTextsReadAsTheBridgesTheyFullyDescribe) {
  // The brackets take 2 bytes and the object its own size, so this many spaces bring the whole
  // text to MAX_TEXT_LENGTH + 1.
  const std::string padding(zubsdk_lib::JSONValidator::MAX_TEXT_LENGTH + 1 - 2 - object_text("A").size(), ' ');
  struct Case {
    const char* label;
    std::string text;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {"entry without name skipped",
       "[" + object_text("A") +
           ",{\"unique id\":\"B\",\"ip address\":\"192.0.2.2\",\"first connected\":1,\"last connected\":2}," +
           object_text("C") + "]",
       {"A", "C"}},
      {"non-objects skipped, extra keys ignored",
       "[1,\"x\",null,[],{\"extra\":true," + object_text("A").substr(1) + "]",
       {"A"}},
      {"object root read member by member",
       "{\"first\":" + object_text("A") + ",\"second\":" + object_text("B") + "}",
       {"A", "B"}},
      {"white space and comments allowed", " /* list */ [\n" + object_text("A") + "\n] // end", {"A"}},
      {"not JSON", "known bridges", {}},
      {"truncated", "[" + object_text("A"), {}},
      {"scalar root", "\"A\"", {}},
      {"empty", "", {}},
      // Valid JSON, one byte longer than the reader accepts.
      {"over the size limit", "[" + object_text("A") + padding + "]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each text replaces the one before, so a case that expects no ids also shows that nothing of
    // an earlier list is left.
    store_text(c.text);
    EXPECT_EQ(c.ids, ids_of(KnownBridges::get_all()));
  }
}

TEST_F(KnownBridgesPersistenceTest, DatesAreReadAsIntegerMilliseconds) {
  const std::string text =
      "[{\"unique id\":\"A\",\"ip address\":\"192.0.2.1\",\"name\":\"n\","
      "\"first connected\":1700000000123,\"last connected\":-5}]";
  // Parses directly, without the store. The first date needs more than 32 bits, so a narrower read
  // would change it.
  const zubsdk_lib::Vector<KnownBridge> read = KnownBridgesPersistence::parse_known_bridges(text);
  ASSERT_EQ(1u, read.size());
  EXPECT_EQ(1700000000123, read[0].get_first_connected().get_time_ms());
  // A negative count (a damaged text) reads as the epoch, not the far future.
  EXPECT_EQ(0, read[0].get_last_connected().get_time_ms());
}

}  // namespace
