// The discovery configuration: defaults, the SDK's discovery URL reaching
// it, and refused nulls.
#include <gtest/gtest.h>

#include <string>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "src/Sdk.h"
#include "test_support/discovery/DiscoveryTestGuard.h"

namespace {

using zubsdk::BridgeDiscoveryConfiguration;

// Checks the fixed values of the discovery configuration and the way a discovery URL set on the
// SDK arrives there. Both tests use static state shared by the whole process, so the guard is
// installed during static initialisation, before a test body runs, and a test that changes the URL
// has to put it back.
const auto* const CONFIGURATION_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

TEST(BridgeDiscoveryConfigurationTest, FixedValuesAndDefaults) {
  EXPECT_STREQ(BridgeDiscoveryConfiguration::get_version(), "undefined");
  EXPECT_STREQ(BridgeDiscoveryConfiguration::get_remote_path_bridges(), "/v2/bridges");
  EXPECT_STREQ(BridgeDiscoveryConfiguration::get_remote_api_url(), zubsdk::Sdk::get_remote_api_url());
  EXPECT_EQ(BridgeDiscoveryConfiguration::get_thread_pool_size(), 10u);
  // The guard moved the discovery URL to loopback.
  EXPECT_EQ(BridgeDiscoveryConfiguration::copy_bridge_discovery_url(),
            zub_test::DiscoveryTestGuard::closed_discovery_url());
}

TEST(BridgeDiscoveryConfigurationTest, TheSdkDiscoveryUrlReachesDiscovery) {
  // Kept as a string of its own, so that it outlives the change below and can be restored at the
  // end.
  const std::string before = BridgeDiscoveryConfiguration::copy_bridge_discovery_url();
  ASSERT_EQ(zubsdk::Sdk::set_bridge_discovery_url("http://127.0.0.1:1/list"), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_STREQ(BridgeDiscoveryConfiguration::get_bridge_discovery_url(), "http://127.0.0.1:1/list");
  EXPECT_EQ(zubsdk::Sdk::set_bridge_discovery_url(nullptr), zubsdk::RETURN_CODE_NULL_PARAMETER);
  // The refused null left the URL set before it in place.
  EXPECT_STREQ(BridgeDiscoveryConfiguration::get_bridge_discovery_url(), "http://127.0.0.1:1/list");
  EXPECT_EQ(BridgeDiscoveryConfiguration::set_bridge_discovery_url(before.c_str()), zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(BridgeDiscoveryConfiguration::set_remote_api_url(nullptr), zubsdk::RETURN_CODE_NULL_PARAMETER);
}

}  // namespace
