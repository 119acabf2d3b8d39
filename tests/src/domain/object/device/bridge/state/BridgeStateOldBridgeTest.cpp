// A bridge first known by its address: when its full configuration names the
// bridge's unique id, the user name stored under the address is stored under
// the unique id too. Its own executable: it sets the process-wide storage
// location to a fresh temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zub_test {
namespace {

using namespace zubsdk;

constexpr const char* ADDRESS = "127.0.0.5";
constexpr const char* BRIDGE_ID = "02005EFFFE0000A1";
constexpr const char* USER_NAME = "old-bridge-user-7f3a";

class BridgeStateOldBridgeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { use_temp_storage_location("old-bridge"); }

  // The configuration a full-configuration poll brings: the bridge's unique
  // id and its address.
  static std::unique_ptr<BridgeConfiguration> full_configuration(const char* address) {
    const clip::String ip(address);
    BridgeNetworkConfiguration network;
    network.set_ip_address(&ip);
    auto configuration = std::make_unique<BridgeConfiguration>();
    configuration->set_network_configuration(&network);
    const clip::String unique_id(BRIDGE_ID);
    configuration->DeviceConfiguration::set_unique_id(&unique_id);
    return configuration;
  }

  // A state whose bridge is known by the address only.
  static void known_by_address(BridgeState& state) {
    const clip::String address(ADDRESS);
    state.get_bridge_config_internal()->DeviceConfiguration::set_unique_id(&address);
  }

  static BridgeState::Events merge(BridgeState& state, const BridgeConfiguration& configuration) {
    return state.update_domain_objects(&configuration, BRIDGE_STATE_UPDATE_TYPE_UPDATE, BRIDGE_STATE_CACHE_TYPE_NONE);
  }
};

TEST_F(BridgeStateOldBridgeTest, UserNameStoredUnderTheAddressIsStoredUnderTheBridgeIdToo) {
  ASSERT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id(USER_NAME, ADDRESS), RETURN_CODE_SUCCESS);
  LogCapture log;
  BridgeState state;
  known_by_address(state);
  EXPECT_EQ(merge(state, *full_configuration(ADDRESS)).size(), 1u);  // BRIDGE_CONFIG

  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID), USER_NAME);
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id(ADDRESS), USER_NAME);
  EXPECT_EQ(std::string(state.get_bridge_config_internal()->get_unique_id()->get()), BRIDGE_ID);
  // The index follows the configuration's new unique id as the scan does.
  for (const char* text : {BRIDGE_ID, ADDRESS}) {
    const clip::String identifier(text);
    for (DomainType kind : {DOMAIN_TYPE_BRIDGE_CONFIGURATION, DOMAIN_TYPE_DEVICE}) {
      EXPECT_EQ(state.find_domain_object_internal(kind, &identifier),
                BridgeStateUtil::get_domain_object(&identifier, kind, state.get_domain_objects_internal()));
    }
  }
  EXPECT_EQ(log.count_containing("BridgeState (BridgeStateBridgeConfigurationUpdater): "
                                 "check_and_persist_username_for_old_bridge: using a bridge which does not have a "
                                 "mac in the small config. Store the username also for the bridge id retrieved "
                                 "from the full config"),
            1u);
  EXPECT_EQ(log.count_containing(USER_NAME), 0u);
}

TEST_F(BridgeStateOldBridgeTest, NothingStoredForABridgeKnownByItsId) {
  ASSERT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id(USER_NAME, "127.0.0.6"), RETURN_CODE_SUCCESS);
  ASSERT_EQ(BridgeConnectionPersistence::delete_username_for_bridge_id(BRIDGE_ID), RETURN_CODE_SUCCESS);
  LogCapture log;
  BridgeState state;
  known_by_address(state);  // 127.0.0.5, but the bridge now reports 127.0.0.6
  merge(state, *full_configuration("127.0.0.6"));
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID), "");
  EXPECT_EQ(log.count_containing("check_and_persist_username_for_old_bridge"), 0u);
}

}  // namespace
}  // namespace zub_test
