// Robustness of the snapshot: mutated configurations and snapshot texts run
// through every parser and serializer (the shared harness), and mutated
// snapshot texts stored and read back through the store; a state that comes
// back must store again, come back again, and settle on one text. Nothing may crash, throw or
// hang. Its own executable: it sets the process-wide storage location.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/TestSupport.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// The texts around their first differing byte.
std::string around_difference(const std::string& first, const std::string& second) {
  std::size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) {
    ++at;
  }
  const std::size_t from = at > 80 ? at - 80 : 0;
  return "..." + first.substr(from, 160) + "... / ..." + second.substr(from, 160) + "...";
}

class BridgeStateSnapshotFuzzTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    use_temp_storage_location("snapshot-fuzz");
    zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
  }
  static void TearDownTestSuite() {
    zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_INFO, zubsdk_lib::log::LOG_COMPONENT_ALL);
  }
};

TEST_F(BridgeStateSnapshotFuzzTest, MutatedConfigurationsAndSnapshotsThroughEveryParser) {
  const std::vector<std::string> seeds = {
      read_fixture("clip/snapshot-golden.json"),
      R"({"name": "b", "mac": "12:34:56:0a:1b:2c", "swversion": "01008554", "UTC": "2026-03-01T10:00:00",
          "swupdate": {"updatestate": 2, "devicetypes": {"bridge": true, "lights": ["1"], "sensors": ["2"]}},
          "backup": {"status": "idle", "errorcode": 0}, "whitelist": {"u": {"name": "a#b"}}})",
      R"({"swupdate2": {"bridge": {"state": "noupdates"}, "autoinstall": {"on": true, "updatetime": "T03:00:00"}},
          "portalstate": {"signedon": true}, "internetservices": {"internet": "connected"}})",
      R"([{"success": {"/config/swupdate2/install": true}}, {"success": {"/config/backup/status": "idle"}},
          {"error": {"type": 7, "address": "/config/name", "description": "x"}}])",
  };
  FuzzCounts counts;
  ASSERT_NO_THROW(counts = fuzz_clip_texts(seeds, 40, 311));
  EXPECT_GT(counts.objects, 0u);
}

TEST_F(BridgeStateSnapshotFuzzTest, MutatedSnapshotsThroughTheStore) {
  const std::string golden = read_fixture("clip/snapshot-golden.json");
  const std::string id = "02AB34FFFE56CD78";
  const std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db(BridgeStatePersistence::DB_NAME);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(db->store(id + "_bridge_version", "1.40.0"), zubsdk_lib::DB_RESULT_OK);
  ASSERT_EQ(db->store(id + "_bridge_fw", "1940094000"), zubsdk_lib::DB_RESULT_OK);
  JsonMutator mutator(312);
  std::size_t restored_count = 0;
  for (int round = 0; round < 120; ++round) {
    const std::string text = round == 0 ? golden : mutator.mutate(golden);
    ASSERT_EQ(db->store(id, text), zubsdk_lib::DB_RESULT_OK);
    std::unique_ptr<BridgeState> restored;
    ASSERT_NO_THROW(restored = BridgeStatePersistence::retrieve(id.c_str()));
    if (restored == nullptr) {
      continue;
    }
    ++restored_count;
    // A mutation may change the bridge id; the state is stored under its own.
    const std::unique_ptr<BridgeConfiguration> configuration = restored->get_bridge_config();
    const clip::String* unique_id = configuration != nullptr ? configuration->get_unique_id() : nullptr;
    if (unique_id == nullptr || *unique_id == clip::None() || configuration->get_version() == nullptr) {
      continue;
    }
    // It stores again and comes back. A mutated text may need one round to
    // settle (a member the mutation broke comes back with the reader's
    // default); from then on the text is stable.
    const std::string own_id = unique_id->get();
    std::string previous;
    std::unique_ptr<BridgeState> current = std::move(restored);
    for (int generation = 0; generation < 3; ++generation) {
      db->remove(own_id);
      ASSERT_NO_THROW(BridgeStatePersistence::persist(current.get()));
      std::unique_ptr<BridgeState> again = BridgeStatePersistence::retrieve(own_id.c_str());
      ASSERT_NE(again, nullptr) << "round " << round;
      const std::string text = again->to_json_string().get();
      if (generation == 2) {
        EXPECT_EQ(text, previous) << "round " << round << ", first difference: " << around_difference(previous, text);
      }
      previous = text;
      current = std::move(again);
    }
  }
  EXPECT_GT(restored_count, 0u);
}

}  // namespace
}  // namespace zub_test
