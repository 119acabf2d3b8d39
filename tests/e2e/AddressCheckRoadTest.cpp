// The address check a bridge search relies on, end to end: the SDK's
// configuration probe (its real HTTP client) against the simulator's core on
// loopback, with the simulator's faults in the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "simulator/core/BridgeSimulator.h"
#include "src/Sdk.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"

namespace {

using zubsdk::BridgeConfiguration;
using zubsdk::Sdk;
using zubsim::BridgeModel;
using zubsim::BridgeSimulator;
using zubsim::Fault;

std::string text_of(const zubsdk::clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

TEST(AddressCheckRoadTest, TheProbeReadsThePublicConfigurationWithoutAUser) {
  BridgeSimulator simulator(BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  simulator.add_user("e2e-user-5c1d");
  const std::unique_ptr<BridgeConfiguration> configuration = Sdk::get_bridge_information(simulator.get_host().c_str());
  ASSERT_NE(nullptr, configuration);
  EXPECT_EQ("Simulated bridge", text_of(configuration->get_name()));
  EXPECT_EQ("00AA11FFFEBB22CC", text_of(configuration->get_unique_id()));
  // One GET of the configuration, no user name in it, and so no whitelist
  // in the answer it read.
  const std::vector<zubsim::SimRequest> requests = simulator.get_requests();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ("GET", requests[0].method);
  EXPECT_EQ(std::string::npos, requests[0].path.find("e2e-user-5c1d"));
  EXPECT_NE(std::string::npos, requests[0].path.find("/config"));
}

TEST(AddressCheckRoadTest, ABridgeThatAnswersBadlyIsNoBridge) {
  struct Case {
    const char* what;
    Fault fault;
    int status;
  };
  const Case cases[] = {
      {"a body that is not JSON", Fault::NOT_JSON, 200},
      {"a server error", Fault::HTTP_STATUS, 500},
      {"CLIP error 901", Fault::QUEUE_FULL, 200},
  };
  BridgeSimulator simulator(BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  for (const Case& c : cases) {
    simulator.inject_fault(c.fault, 1, c.status);
    EXPECT_EQ(nullptr, Sdk::get_bridge_information(simulator.get_host().c_str())) << c.what;
    // The next probe finds the bridge again.
    EXPECT_NE(nullptr, Sdk::get_bridge_information(simulator.get_host().c_str())) << c.what;
  }
}

TEST(AddressCheckRoadTest, AStoppedBridgeIsNoBridgeUntilItListensAgain) {
  BridgeSimulator simulator(BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  const std::string host = simulator.get_host();
  simulator.stop();
  EXPECT_EQ(nullptr, Sdk::get_bridge_information(host.c_str()));
  ASSERT_TRUE(simulator.start());
  EXPECT_EQ(host, simulator.get_host());
  EXPECT_NE(nullptr, Sdk::get_bridge_information(host.c_str()));
}

}  // namespace
