// The snapshot under threads: persist, retrieve and remove of several bridges
// from several threads at once, and to_json_string while another thread
// changes lights; every text read back must be a whole document. Its own
// executable: it sets the process-wide storage location.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "support/persistence/Persistence.h"
#include "test_support/ClipJson.h"
#include "test_support/TestSupport.h"

namespace zub_test {
namespace {

using namespace zubsdk;

constexpr int BRIDGES = 3;
constexpr int THREADS = 4;
constexpr int ROUNDS = 30;

// Parses a whole configuration text into a new state. The parse result goes out of scope on return
// while the state lives on, so the state must not depend on the parsed pointers it is given here;
// it stores copies.
std::unique_ptr<BridgeState> state_of(const std::string& text) {
  FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ParseResult result = parser.parse(json(text));
  BridgeState::ObjectList objects;
  for (IDomainObject* object : result.get_domain_objects()) {
    objects.push_back(object);
  }
  return std::make_unique<BridgeState>(objects, false);
}

// Adds two digits to a fixed prefix, so bridge 0 is 02AB34FFFE000010 and bridge 2 is
// 02AB34FFFE000012. The result keeps its 16 characters only while 10 + bridge has two digits.
std::string bridge_id(int bridge) { return "02AB34FFFE0000" + std::to_string(10 + bridge); }

// Brightness, bridge id and whitelist user all depend on the number: bridge 2 has bri 3, an id
// ending in 12 and user-2. No two snapshots share a text, so one read back under another bridge's
// id would fail the comparison.
std::unique_ptr<BridgeState> bridge_state(int bridge) {
  return state_of(R"({"lights": {"1": {"type": "Dimmable light", "name": "L", "state": {"on": true, "bri": )" +
                  std::to_string(bridge + 1) + R"(}, "uniqueid": "02:00:00:00:00:00:00:01-0b"}},
      "config": {"bridgeid": ")" + bridge_id(bridge) + R"(", "swversion": "1940094000", "apiversion": "1.40.0",
                 "whitelist": {"user-)" + std::to_string(bridge) + R"(": {"name": "app#device"}}}})");
}

class BridgeStateSnapshotThreadsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { use_temp_storage_location("snapshot-threads"); }
};

TEST_F(BridgeStateSnapshotThreadsTest, PersistRetrieveAndRemoveOfSeveralBridges) {
  std::vector<std::unique_ptr<BridgeState>> states;
  std::vector<std::string> texts;
  for (int bridge = 0; bridge < BRIDGES; ++bridge) {
    states.push_back(bridge_state(bridge));
    // The reference texts are taken before a thread starts, and each is copied into a std::string
    // before the returned buffer is freed at the end of the statement.
    texts.emplace_back(states.back()->to_json_string().get());
  }
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < ROUNDS; ++round) {
        const int bridge = (t + round) % BRIDGES;
        switch ((t + round) % 3) {
          case 0:
            BridgeStatePersistence::persist(states[bridge].get());
            break;
          case 1: {
            // Either nothing (removed) or exactly what was stored.
            const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(bridge_id(bridge).c_str());
            if (restored != nullptr && std::string(restored->to_json_string().get()) != texts[bridge]) {
              ++wrong;
            }
            break;
          }
          default:
            // Removing the same bridge again in a later round must also report success, so an
            // absent snapshot is no error.
            if (BridgeStatePersistence::remove(bridge_id(bridge).c_str()) != RETURN_CODE_SUCCESS) {
              ++wrong;
            }
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong.load(), 0);
  for (int bridge = 0; bridge < BRIDGES; ++bridge) {
    BridgeStatePersistence::persist(states[bridge].get());
    const std::unique_ptr<BridgeState> restored = BridgeStatePersistence::retrieve(bridge_id(bridge).c_str());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(std::string(restored->to_json_string().get()), texts[bridge]);
  }
}

TEST_F(BridgeStateSnapshotThreadsTest, ToJsonStringWhileLightsChange) {
  const std::unique_ptr<BridgeState> state = bridge_state(0);
  const clip::String light_id("1");
  // A copy of the light, which only the updater thread changes once it runs; the state is where
  // the two threads meet.
  std::unique_ptr<IDomainObject> stored = state->get_domain_object(DOMAIN_TYPE_LIGHT, &light_id);
  auto* light = dynamic_cast<LightPoint*>(stored.get());
  ASSERT_NE(light, nullptr);

  std::atomic<bool> done{false};
  std::thread updater([&] {
    LightState light_state;
    // Steps through 1 to 254 and back to 1 (254 % 254 + 1 = 1), so each update carries another
    // brightness than the one before.
    for (int bri = 1; !done.load(); bri = bri % 254 + 1) {
      const clip::Integer brightness(bri);
      light_state.set_brightness(&brightness);
      light->set_state(&light_state);
      state->update(light, BRIDGE_STATE_UPDATE_TYPE_UPDATE);
    }
  });
  int unreadable = 0;
  for (int round = 0; round < 200; ++round) {
    const std::unique_ptr<char[]> text = state->to_json_string();
    const std::unique_ptr<zubsdk_lib::JSONNode> node =
        text != nullptr ? zubsdk_lib::JSONWorker::parse(text.get()) : nullptr;
    // Failures are counted instead of asserted: an early return here would destroy a thread that
    // is still joinable, which ends the process.
    if (node == nullptr || node->find("lights") == nullptr || node->find("config") == nullptr) {
      ++unreadable;
    }
  }
  done.store(true);
  updater.join();
  EXPECT_EQ(unreadable, 0);
}

}  // namespace
}  // namespace zub_test
