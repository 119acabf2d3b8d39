// The bridge-state snapshot store: the four entries a persist writes, what
// retrieve and remove answer for missing, broken and oversized entries, a
// failed store of the JSON text reported as a failure, no user name or
// snapshot text in any line, the last snapshot of a destroyed state, and a
// store that survives its writer killed while writing. Its own executable:
// it sets the process-wide storage location to a fresh temporary folder
// (a re-run of itself shares its parent's).
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/zubparser/bridge/BridgeConfigurationParser.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/ClipJson.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/LogCapture.h"
#include "test_support/ManualClock.h"
#include "test_support/Subprocess.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// The medium fixture's bridge id and one of its whitelisted user names.
constexpr const char* STATE_PERSISTENCE_BRIDGE_ID = "02AB34FFFE56CD78";
constexpr const char* STATE_PERSISTENCE_USER_NAME = "Ab3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5bC7d";

// The version of the bridges these documents come from (the medium
// fixture's): scenes in their newer form.
const BridgeVersion* bridge_version() {
  static const clip::String clip_version("1.40.0");
  static const clip::String firmware("1940094000");
  static const BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  return &version;
}

// Set in a re-run of this executable: the folder its parent stores in.
constexpr const char* STATE_PERSISTENCE_FOLDER_VARIABLE = "ZUB_STATE_PERSISTENCE_FOLDER";
constexpr const char* STATE_PERSISTENCE_WRITER_VARIABLE = "ZUB_STATE_PERSISTENCE_KILLED_WRITER";

class BridgeStatePersistenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* parent_folder = std::getenv(STATE_PERSISTENCE_FOLDER_VARIABLE);
    folder() = parent_folder != nullptr ? std::string(parent_folder) : make_temp_dir("bridge-states");
    zubsdk_lib::Persistence::set_storage_location(folder());
  }

  static std::string& folder() {
    static std::string path;
    return path;
  }

  // The large bridge, initialized, snapshots enabled and written on every
  // update (clock: each update advances it past the throttle).
  static std::unique_ptr<BridgeState> large_writing_state(const std::shared_ptr<ManualClock>& clock) {
    auto state = std::make_unique<BridgeState>();
    state->set_clock(clock);
    full_load_into(state.get(), LargeBridgeText::full_configuration(LargeBridgeSize::scaled(1)));
    state->set_persistence_enabled(true);
    return state;
  }

  // A brightness of light of the large bridge, as the queue records it.
  static void set_brightness(BridgeState* state, int light, int brightness) {
    const std::string id = LargeBridgeText::light_id(light);
    const clip::String light_id(id.c_str());
    LightState wish;
    const clip::Integer bri(brightness);
    wish.set_brightness(&bri);
    state->update(BridgeStateUpdate{DOMAIN_TYPE_LIGHT, &light_id, &wish, BRIDGE_STATE_UPDATE_TYPE_UPDATE});
  }

  void SetUp() override {
    db = zubsdk_lib::DbProvider::get_db(BridgeStatePersistence::DB_NAME);
    ASSERT_NE(db, nullptr);
  }

  // A state read from a document, persistence off.
  static std::unique_ptr<BridgeState> state_of(const std::string& text) {
    FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
    ParseResult result = parser.parse(json(text));
    BridgeState::ObjectList objects;
    for (IDomainObject* object : result.get_domain_objects()) {
      objects.push_back(object);
    }
    return std::make_unique<BridgeState>(objects, false);
  }

  static std::unique_ptr<BridgeState> medium_state() {
    return state_of(read_fixture("clip/full-config-medium.json"));
  }

  // The stored value of key, or "(missing)".
  std::string stored(const std::string& key) {
    std::string value;
    return db->get(key, value) == zubsdk_lib::DB_RESULT_OK ? value : "(missing)";
  }

  void forget(const std::string& id) {
    for (const char* suffix : {"", "_bridge_version", "_bridge_datastore_version", "_bridge_fw"}) {
      db->remove(id + suffix);
    }
  }

  std::shared_ptr<zubsdk_lib::Db> db;
};

TEST_F(BridgeStatePersistenceTest, PersistWritesTheSnapshotAndTheVersionEntries) {
  forget(STATE_PERSISTENCE_BRIDGE_ID);
  const auto state = medium_state();
  LogCapture log;
  BridgeStatePersistence::persist(state.get());
  EXPECT_EQ(log.count_containing("BridgeStatePersistence: bridge state persisted in db"), 1u);
  EXPECT_EQ(stored(STATE_PERSISTENCE_BRIDGE_ID), std::string(state->to_json_string().get()));
  EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_version"), "1.40.0");
  EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_datastore_version"), "75");
  EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_fw"), "1940094000");

  // Restored: the same snapshot, and the version it was stored with.
  const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(STATE_PERSISTENCE_BRIDGE_ID);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(std::string(restored->to_json_string().get()), stored(STATE_PERSISTENCE_BRIDGE_ID));
}

TEST_F(BridgeStatePersistenceTest, VersionEntriesWithoutDatastoreOrFirmware) {
  const char* id = "02AB34FFFE000001";
  forget(id);
  const auto state = state_of(R"({"config": {"bridgeid": "02ab34fffe000001", "apiversion": "1.16.0"}})");
  BridgeStatePersistence::persist(state.get());
  EXPECT_NE(stored(id), "(missing)");
  EXPECT_EQ(stored(std::string(id) + "_bridge_version"), "1.16.0");
  EXPECT_EQ(stored(std::string(id) + "_bridge_datastore_version"), "(missing)");
  EXPECT_EQ(stored(std::string(id) + "_bridge_fw"), "");  // absent: stored as ""
  const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(id);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(std::string(restored->get_bridge_config()->get_unique_id()->get()), id);
}

// A bridge answering null or "none" for "apiversion" and "swversion" gives a
// version whose texts are present but unset. A state holding one, from a
// full state or from a configuration poll, is written with those texts as
// absent: the update returns normally, destroying the state (which writes it
// once more) ends well, and the snapshot reads back.
TEST_F(BridgeStatePersistenceTest, UnsetVersionTextsAreStoredAsAbsent) {
  const std::string medium = read_fixture("clip/full-config-medium.json");
  const std::string api_text = "\"apiversion\": \"1.40.0\"";
  const std::string sw_text = "\"swversion\": \"1940094000\"";
  ASSERT_NE(medium.find(api_text), std::string::npos);
  ASSERT_NE(medium.find(sw_text), std::string::npos);
  const auto with_versions = [&](const std::string& value) {
    std::string text = medium;
    text.replace(text.find(api_text), api_text.size(), "\"apiversion\": " + value);
    text.replace(text.find(sw_text), sw_text.size(), "\"swversion\": " + value);
    return text;
  };
  const struct {
    const char* name;
    const char* value;    // both texts, as JSON
    bool through_poll;    // false: in the full state; true: in a later configuration poll
  } rows[] = {
      {"full state, null", "null", false},
      {"full state, none", "\"none\"", false},
      {"configuration poll, null", "null", true},
      {"configuration poll, none", "\"none\"", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    forget(STATE_PERSISTENCE_BRIDGE_ID);
    {
      std::unique_ptr<BridgeState> state;
      // Persistence on: made, updated and destroyed, the state writes itself.
      FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
      ParseResult full = parser.parse(json(row.through_poll ? medium : with_versions(row.value)));
      ASSERT_TRUE(full.success);
      BridgeState::ObjectList objects;
      for (IDomainObject* object : full.get_domain_objects()) {
        objects.push_back(object);
      }
      ASSERT_NO_THROW(state = std::make_unique<BridgeState>(objects, true));
      if (row.through_poll) {
        BridgeConfigurationParser poll_parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
        const std::string poll = R"({"name": "polled", "bridgeid": ")" + std::string(STATE_PERSISTENCE_BRIDGE_ID) +
                                 R"(", "apiversion": )" + row.value + R"(, "swversion": )" + row.value + "}";
        ParseResult polled = poll_parser.parse(json(poll));
        ASSERT_TRUE(polled.success);
        ASSERT_EQ(polled.get_domain_object_count(), 1u);
        BridgeState::ObjectList poll_objects;
        for (IDomainObject* object : polled.get_domain_objects()) {
          poll_objects.push_back(object);
        }
        LogCapture log;
        ASSERT_NO_THROW(
            state->update(poll_objects, BRIDGE_STATE_CACHE_TYPE_BRIDGE_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE));
        EXPECT_EQ(log.count_containing("work ended by an exception"), 0u);
      }
      const std::unique_ptr<BridgeConfiguration> held = state->get_bridge_config();
      ASSERT_NE(held, nullptr);
      ASSERT_NE(held->get_version(), nullptr);
      ASSERT_NE(held->get_version()->get_clip_version(), nullptr);
      EXPECT_TRUE(*held->get_version()->get_clip_version() == clip::None());
      ASSERT_NE(held->get_version()->get_firmware_version(), nullptr);
      EXPECT_TRUE(*held->get_version()->get_firmware_version() == clip::None());
      LogCapture log;
      state.reset();
      EXPECT_EQ(log.count_containing("work ended by an exception"), 0u);
    }
    EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_version"), "");
    EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_fw"), "");
    const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(STATE_PERSISTENCE_BRIDGE_ID);
    ASSERT_NE(restored, nullptr);
    const std::unique_ptr<BridgeConfiguration> configuration = restored->get_bridge_config();
    ASSERT_NE(configuration->get_unique_id(), nullptr);
    EXPECT_STREQ(configuration->get_unique_id()->get(), STATE_PERSISTENCE_BRIDGE_ID);
    EXPECT_NE(restored->get_devices().size(), 0u) << "the lights came back with the snapshot";
  }
}

TEST_F(BridgeStatePersistenceTest, StateWithoutBridgeIdIsNeverStored) {
  const auto state = state_of(R"({"config": {"name": "no id", "swversion": "1940094000"}})");
  LogCapture log;
  BridgeStatePersistence::persist(state.get());
  BridgeStatePersistence::persist(state.get());
  EXPECT_EQ(log.count_containing("BridgeStatePersistence: could not persist bridge state, no mac address and/or "
                                 "version available/"),
            2u);
  EXPECT_EQ(log.count_containing("database initialized"), 0u);
}

TEST_F(BridgeStatePersistenceTest, RetrieveAndRemoveOfMissingBrokenAndOversizedEntries) {
  const std::string id = "02AB34FFFE000002";
  forget(id);
  {
    LogCapture log;
    EXPECT_EQ(BridgeStatePersistence::retrieve(id.c_str()), nullptr);
    EXPECT_EQ(log.count_containing("bridge state could not be loaded, because it doesn't exist in persistence"), 1u);
    for (const LogCapture::Line& line : log.lines()) {
      EXPECT_NE(line.level, "ERROR") << line.message;
    }
  }
  ASSERT_EQ(db->store(id + "_bridge_version", "1.40.0"), zubsdk_lib::DB_RESULT_OK);
  ASSERT_EQ(db->store(id + "_bridge_fw", "1940094000"), zubsdk_lib::DB_RESULT_OK);
  const struct {
    const char* name;
    std::string text;
    const char* line;
  } rows[] = {
      {"not json", "{\"config\": ", "BridgeStatePersistence: invalid json"},
      {"over 32 MiB", "{\"config\":{}}" + std::string(BridgeStatePersistence::MAX_SNAPSHOT_LENGTH, ' '),
       "BridgeStatePersistence: invalid json"},
      {"nothing read", "[]", "BridgeStatePersistence: bridge state could not be parsed"},
  };
  for (const auto& row : rows) {
    ASSERT_EQ(db->store(id, row.text), zubsdk_lib::DB_RESULT_OK) << row.name;
    LogCapture log;
    EXPECT_EQ(BridgeStatePersistence::retrieve(id.c_str()), nullptr) << row.name;
    EXPECT_EQ(log.count_containing(row.line), 1u) << row.name;
  }
  // Without version entries the snapshot is still read (no version).
  ASSERT_EQ(db->store(id, R"({"config": {"bridgeid": "02AB34FFFE000002"}})"), zubsdk_lib::DB_RESULT_OK);
  db->remove(id + "_bridge_fw");
  {
    LogCapture log;
    EXPECT_NE(BridgeStatePersistence::retrieve(id.c_str()), nullptr);
    EXPECT_EQ(log.count_containing("bridge fw version data could not be loaded, code: 1"), 1u);
  }

  // remove: 0 for a missing entry too; only the JSON entry goes.
  EXPECT_EQ(BridgeStatePersistence::remove("02AB34FFFE0000FF"), RETURN_CODE_SUCCESS);
  EXPECT_EQ(BridgeStatePersistence::remove(id.c_str()), RETURN_CODE_SUCCESS);
  EXPECT_EQ(BridgeStatePersistence::retrieve(id.c_str()), nullptr);
  EXPECT_EQ(stored(id + "_bridge_version"), "1.40.0");
}

TEST_F(BridgeStatePersistenceTest, RetrievedStateDoesNotWriteItself) {
  const std::string id = "02AB34FFFE000003";
  forget(id);
  // A valid snapshot in another layout than the writer's: a state that wrote
  // itself on construction would replace it with its compact form.
  const std::string laid_out = "{ \"config\" : { \"bridgeid\" : \"" + id + "\", \"swversion\" : \"1940094000\" } }";
  ASSERT_EQ(db->store(id, laid_out), zubsdk_lib::DB_RESULT_OK);
  ASSERT_EQ(db->store(id + "_bridge_version", "1.40.0"), zubsdk_lib::DB_RESULT_OK);
  ASSERT_EQ(db->store(id + "_bridge_fw", "1940094000"), zubsdk_lib::DB_RESULT_OK);
  std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(id.c_str());
  ASSERT_NE(restored, nullptr);
  restored.reset();  // nor on destruction
  EXPECT_EQ(stored(id), laid_out);
}

TEST_F(BridgeStatePersistenceTest, FailedJsonStoreIsReportedAndWritesNoVersions) {
  forget(STATE_PERSISTENCE_BRIDGE_ID);
  const auto state = medium_state();
  db->close();  // every store now fails (closed)
  {
    LogCapture log;
    BridgeStatePersistence::persist(state.get());
    EXPECT_EQ(log.count_containing("BridgeStatePersistence: database could not be persisted, code: 4"), 1u);
    EXPECT_EQ(log.count_containing("bridge state persisted in db"), 0u);
  }
  ASSERT_EQ(db->init(), zubsdk_lib::DB_RESULT_OK);
  EXPECT_EQ(stored(STATE_PERSISTENCE_BRIDGE_ID), "(missing)");
  EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_version"), "(missing)");
  EXPECT_EQ(stored(std::string(STATE_PERSISTENCE_BRIDGE_ID) + "_bridge_fw"), "(missing)");
}

TEST_F(BridgeStatePersistenceTest, NoLineCarriesAUserNameOrTheSnapshot) {
  const auto state = medium_state();
  const std::string snapshot = state->to_json_string().get();
  ASSERT_NE(snapshot.find(STATE_PERSISTENCE_USER_NAME), std::string::npos);
  LogCapture log;
  BridgeStatePersistence::persist(state.get());
  EXPECT_NE(BridgeStatePersistence::retrieve(STATE_PERSISTENCE_BRIDGE_ID), nullptr);
  db->close();
  BridgeStatePersistence::persist(state.get());
  EXPECT_EQ(BridgeStatePersistence::retrieve(STATE_PERSISTENCE_BRIDGE_ID), nullptr);
  ASSERT_EQ(db->init(), zubsdk_lib::DB_RESULT_OK);
  EXPECT_EQ(BridgeStatePersistence::remove(STATE_PERSISTENCE_BRIDGE_ID), RETURN_CODE_SUCCESS);
  ASSERT_FALSE(log.lines().empty());
  for (const LogCapture::Line& line : log.lines()) {
    EXPECT_EQ(line.message.find(STATE_PERSISTENCE_USER_NAME), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("whitelist"), std::string::npos) << line.message;
  }
}

// The last snapshot, written as the state is destroyed, is the whole state
// after its last update, also when throttled writes were asked for just
// before (they are left to it, not cut short).
TEST_F(BridgeStatePersistenceTest, ADestroyedStatesLastSnapshotIsItsWholeLastState) {
  const auto clock = ManualClock::make();
  std::unique_ptr<BridgeState> state = large_writing_state(clock);
  const std::string key = state->get_bridge_config()->get_unique_id()->get();
  for (int i = 0; i < 40; ++i) {
    clock->advance(std::chrono::milliseconds(300));
    set_brightness(state.get(), i % 20, 1 + i);
  }
  const std::string last = state->to_json_string().get();
  state.reset();
  EXPECT_EQ(stored(key), last);
}

// kill -9 while the writer thread stores snapshots over and over leaves a
// store that opens and reads back a whole snapshot, five times running.
TEST_F(BridgeStatePersistenceTest, AWriterKilledWhileWritingLeavesTheStoreWhole) {
  if (is_rerun(STATE_PERSISTENCE_WRITER_VARIABLE)) {
    // The killed writer: changes lights without end, each change asking for
    // a write; says so once the first write is stored; ends by itself after
    // a minute should nobody kill it.
    const auto clock = ManualClock::make();
    std::unique_ptr<BridgeState> state = large_writing_state(clock);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
      clock->advance(std::chrono::milliseconds(1001));
      set_brightness(state.get(), i % 50, 1 + i % 250);
      if (i == 0) {
        ASSERT_TRUE(state->wait_until_snapshot_written(std::chrono::seconds(30)));
        std::printf("writing\n");
        std::fflush(stdout);
      }
    }
    return;
  }
  const auto written = large_writing_state(ManualClock::make());
  const std::string key = written->get_bridge_config()->get_unique_id()->get();
  const std::size_t lights = written->get_devices(DOMAIN_TYPE_LIGHT).size();
  written->set_persistence_enabled(false);
  setenv(STATE_PERSISTENCE_FOLDER_VARIABLE, folder().c_str(), 1);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const std::unique_ptr<RunningProgram> writer = start_self(current_test_filter(), STATE_PERSISTENCE_WRITER_VARIABLE);
    ASSERT_TRUE(writer->started());
    // gtest's own lines come first.
    std::string line;
    while (line != "writing") {
      ASSERT_TRUE(writer->read_line(&line, std::chrono::seconds(60))) << "the writer never said it writes";
    }
    EXPECT_EQ(writer->kill_now().signal, SIGKILL);

    const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(key.c_str());
    ASSERT_NE(restored, nullptr) << "a whole snapshot reads back";
    EXPECT_EQ(restored->get_devices(DOMAIN_TYPE_LIGHT).size(), lights);
    EXPECT_EQ(db->store("after-kill", "still writable"), zubsdk_lib::DB_RESULT_OK);
  }
  unsetenv(STATE_PERSISTENCE_FOLDER_VARIABLE);
}

}  // namespace
}  // namespace zub_test
