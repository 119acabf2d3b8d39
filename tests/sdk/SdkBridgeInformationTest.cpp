// Sdk::get_bridge_information against loopback peers: the fake bridge
// answers with its configuration, a closed port with nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/Sdk.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/bridge/FakeBridge.h"

namespace {

using zubsdk::BridgeConfiguration;
using zubsdk::Sdk;

std::string text_of(const zubsdk::clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

TEST(SdkBridgeInformationTest, GivesTheConfigurationOfTheBridgeAtTheAddress) {
  zub_test::FakeBridge bridge;
  bridge.start();
  const std::unique_ptr<BridgeConfiguration> configuration = Sdk::get_bridge_information(bridge.get_ip_address().c_str());
  ASSERT_NE(nullptr, configuration);
  EXPECT_EQ(bridge.get_model().bridge_id.value_or("<none>"), text_of(configuration->get_unique_id()));
  EXPECT_EQ(bridge.get_model().name, text_of(configuration->get_name()));
}

TEST(SdkBridgeInformationTest, NoBridgeGivesNull) {
  const std::string closed = "127.0.0.1:" + std::to_string(zub_test::LoopbackTcpListener::closed_port());
  EXPECT_EQ(nullptr, Sdk::get_bridge_information(closed.c_str()));
  EXPECT_EQ(nullptr, Sdk::get_bridge_information(nullptr));
}

}  // namespace
