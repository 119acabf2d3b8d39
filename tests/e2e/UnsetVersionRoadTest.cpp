// The road of a bridge that answers null or "none" for its "apiversion" and
// "swversion": from its first full configuration, or from a later
// configuration poll, the model holds the texts as unset, its snapshot is
// written, the bridge is destroyed, the process lives on and the snapshot
// reads back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

struct UnsetVersionRoad {
  const char* name;
  std::optional<std::string> text;  // both version texts; nullopt: null
  bool through_poll;                // false: from the first full configuration
};

class UnsetVersionRoadTest : public ConnectedBridge, public ::testing::WithParamInterface<UnsetVersionRoad> {
 public:
  void answer_versions(const std::optional<std::string>& text) {
    simulator.update_model([&](zubsim::BridgeModel& model) {
      model.config.api_version = text;
      model.config.sw_version = text;
    });
  }

  // Whether the model's configuration holds both version texts unset.
  bool holds_unset_versions() const {
    const std::unique_ptr<zubsdk::BridgeConfiguration> configuration = bridge->get_state()->get_bridge_config();
    const zubsdk::BridgeVersion* version = configuration != nullptr ? configuration->get_version() : nullptr;
    return version != nullptr && version->get_clip_version() != nullptr &&
           *version->get_clip_version() == zubsdk::clip::None() && version->get_firmware_version() != nullptr &&
           *version->get_firmware_version() == zubsdk::clip::None();
  }
};

TEST_P(UnsetVersionRoadTest, TheModelIsStoredTheBridgeDestroyedAndTheSnapshotReadBack) {
  const UnsetVersionRoad& road = GetParam();
  if (!road.through_poll) answer_versions(road.text);
  connect();
  if (road.through_poll) {
    const size_t from = states.deliveries.count();
    answer_versions(road.text);
    const std::shared_ptr<zubsdk::IHeartbeatManager> manager = connection->get_heartbeat_manager();
    ASSERT_NE(nullptr, manager);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, manager->start_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_BRIDGE_CONFIG, 50));
    ASSERT_TRUE(state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG, from))
        << "the polled configuration reached the model and its listeners";
  }
  EXPECT_TRUE(until(states.deliveries, [&] { return holds_unset_versions(); }));

  bridge->disconnect(connection->get_connection_type());
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, 10000));
  bridge.reset();  // the state writes its last snapshot
  connection = nullptr;

  const std::unique_ptr<zubsdk::BridgeState> restored = zubsdk::BridgeStatePersistence::retrieve(BRIDGE_ID);
  ASSERT_NE(nullptr, restored);
  const std::unique_ptr<zubsdk::BridgeConfiguration> configuration = restored->get_bridge_config();
  ASSERT_NE(nullptr, configuration->get_unique_id());
  EXPECT_STREQ(BRIDGE_ID, configuration->get_unique_id()->get());
  EXPECT_FALSE(restored->get_devices().empty()) << "the lights came back with the snapshot";
}

INSTANTIATE_TEST_SUITE_P(NullAndNone, UnsetVersionRoadTest,
                         ::testing::Values(UnsetVersionRoad{"FullStateNull", std::nullopt, false},
                                           UnsetVersionRoad{"FullStateNone", std::string("none"), false},
                                           UnsetVersionRoad{"ConfigurationPollNull", std::nullopt, true},
                                           UnsetVersionRoad{"ConfigurationPollNone", std::string("none"), true}),
                         [](const ::testing::TestParamInfo<UnsetVersionRoad>& info) { return info.param.name; });

}  // namespace
}  // namespace zub_test
