// The road of a bridge search, end to end in the network-namespace lab: a
// LAN of hosts, each a network namespace of its own, with
//   .2    a simulator that answers SSDP searches (its SSDP answer names API
//         version 1.50.0, its configuration 1.40.0, so the winner shows);
//   .3    a simulator that does not answer SSDP but is on the cloud list;
//   .4    a simulator that neither answers SSDP nor is listed;
//   .5    a simulator without a bridge id whose public configuration tells
//         nothing of it (found by its description);
//   .200  a web server that is no bridge (404 everywhere);
// and the cloud list (FakeDiscoveryList on 127.0.0.1 in the test's own
// namespace) naming .3, .200 and the silent .9. Skipped, with its reason,
// where namespaces cannot be made.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/ServingThread.h"
#include "simulator/core/SsdpResponder.h"
#include "src/Sdk.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/knownbridges/KnownBridges.h"
#include "support/persistence/Persistence.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/TestSupport.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryList.h"
#include "test_support/e2e/ConnectedBridge.h"
#include "test_support/netlab/NetLab.h"
#include "test_support/connection/OrderedDispatch.h"

namespace {

using zub_test::DiscoveryCall;
using zub_test::DiscoveryCallbackRecorder;
using zub_test::NetLab;

static const auto* const DISCOVERY_ROAD_GUARD = zub_test::DiscoveryTestGuard::install(NetLab::inside());

ZUB_NETLAB_RUNNER("DiscoveryRoadLabTest.*")

// Everything the road's hosts run, made once per lab run.
struct DiscoveryRoadLan {
  std::unique_ptr<zubsim::BridgeSimulator> answering;  // .2
  std::unique_ptr<zubsim::SsdpResponder> ssdp;         // .2
  std::unique_ptr<zubsim::BridgeSimulator> listed;     // .3
  std::unique_ptr<zubsim::BridgeSimulator> scanned;    // .4
  std::unique_ptr<zubsim::BridgeSimulator> unnamed;    // .5
  httplib::Server web_server;                          // .200
  zubsim::ServingThread web;
  std::unique_ptr<zub_test::FakeDiscoveryList> list;
  bool ready = false;

  ~DiscoveryRoadLan() { web.stop(); }
};

std::unique_ptr<zubsim::BridgeSimulator> start_road_simulator(
    NetLab::Host* host, std::optional<std::string> id, zubsim::BridgeModel model = zubsim::BridgeModel::empty()) {
  if (host == nullptr) return nullptr;
  auto sim = std::make_unique<zubsim::BridgeSimulator>(std::move(model));
  sim->set_bridge_id(std::move(id));
  bool started = false;
  host->run_inside([&] { started = sim->start(host->address(), 80); });
  return started ? std::move(sim) : nullptr;
}

DiscoveryRoadLan& road_lan() {
  static DiscoveryRoadLan lan;
  static bool built = false;
  if (built) return lan;
  built = true;
  NetLab* lab = NetLab::get();
  if (lab == nullptr) return lan;
  NetLab::Host* two = lab->add_host(2);
  lan.answering = start_road_simulator(two, std::string("0077AAFFFE000002"));
  if (!lan.answering) return lan;
  zubsim::SsdpResponder::Bridge bridge;
  bridge.address = two->address();
  bridge.api_version = "1.50.0";
  bridge.bridge_id = "0077AAFFFE000002";
  lan.ssdp = std::make_unique<zubsim::SsdpResponder>(bridge);
  bool answering = false;
  two->run_inside([&] { answering = lan.ssdp->start(zubsim::SsdpResponder::SSDP_PORT, true); });
  lan.listed = start_road_simulator(lab->add_host(3), std::string("0077AAFFFE000003"));
  // Lights to change once it is found and paired with; its configuration
  // names its own address as a bridge on port 80 does (the simulator's
  // default adds the port it listens on).
  zubsim::BridgeModel scanned_model = zubsim::BridgeModel::small();
  scanned_model.config.ip_address = "10.77.0.4";
  lan.scanned = start_road_simulator(lab->add_host(4), std::string("0077AAFFFE000004"), std::move(scanned_model));
  lan.unnamed = start_road_simulator(lab->add_host(5), std::nullopt);
  if (lan.unnamed) {
    lan.unnamed->update_model([](zubsim::BridgeModel& model) { model.config.mac = "00:77:aa:00:00:05"; });
    // Its public configuration tells no id at all (nor a MAC address): only
    // the description's serial number names it.
    lan.unnamed->force_answer("GET", "/api/nouser/config", 200, R"({"name":"Unnamed bridge"})",
                              zubsim::BridgeSimulator::ALWAYS);
  }
  NetLab::Host* web = lab->add_host(200);
  int web_port = -1;
  lan.web_server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not found", "text/plain");
  });
  if (web != nullptr) web->run_inside([&] { web_port = lan.web.start(lan.web_server, web->address(), 80, nullptr); });
  lan.list = std::make_unique<zub_test::FakeDiscoveryList>();
  lan.list->set_answer(R"([{"id":"a","internalipaddress":"10.77.0.3"},{"id":"b","internalipaddress":"10.77.0.200"},)"
                       R"({"id":"c","internalipaddress":"10.77.0.9"}])");
  lan.ready = answering && lan.listed && lan.scanned && lan.unnamed && web_port == 80;
  return lan;
}

class DiscoveryRoadLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUB_REQUIRE_NETLAB();
    ASSERT_TRUE(road_lan().ready) << "the lab's hosts did not start";
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, zubsdk::Sdk::set_bridge_discovery_url(road_lan().list->base_url().c_str()));
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(1000));
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ipscan_probe_timeout,
                                       std::chrono::milliseconds(500));
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  static DiscoveryCall search(int options) {
    zubsdk::BridgeDiscovery discovery;
    DiscoveryCallbackRecorder recorder(&discovery);
    if (options == 0) {
      discovery.search(&recorder);
    } else {
      discovery.search(options, &recorder);
    }
    EXPECT_TRUE(recorder.wait_for_calls(1, std::chrono::seconds(90)));
    return recorder.calls().empty() ? DiscoveryCall{} : recorder.calls()[0];
  }

  static std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
  }
};

TEST_F(DiscoveryRoadLabTest, EveryMethodTogetherFindsEachBridgeOnceTheEarliestMethodWinning) {
  const DiscoveryCall call = search(7);
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, call.code);
  // .2 by its SSDP answer (1.50.0, not its configuration's 1.40.0), .3 from
  // the list with its configuration's version, .4 and .5 from the scan (.5
  // by its description: no version); .200 and .9 are no bridges.
  EXPECT_EQ(sorted({"0077AAFFFE000002@10.77.0.2#1.50.0", "0077AAFFFE000003@10.77.0.3#1.40.0",
                    "0077AAFFFE000004@10.77.0.4#1.40.0", "0077AAFFFE000005@10.77.0.5#"}),
            sorted(call.results));
  EXPECT_FALSE(road_lan().list->requests().empty());
}

TEST_F(DiscoveryRoadLabTest, TheDefaultSearchIsUpnpAndTheCloudList) {
  const DiscoveryCall call = search(0);
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, call.code);
  EXPECT_EQ(sorted({"0077AAFFFE000002@10.77.0.2#1.50.0", "0077AAFFFE000003@10.77.0.3#1.40.0"}), sorted(call.results));
}

// A bridge that tells no id in its public configuration is found by the
// scan through its description; the id made from the serial number is the
// one its MAC address (in its full configuration) gives.
TEST_F(DiscoveryRoadLabTest, TheScanFindsABridgeWithoutAnIdByItsDescription) {
  const DiscoveryCall call = search(zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN);
  EXPECT_NE(call.results.end(), std::find(call.results.begin(), call.results.end(), "0077AAFFFE000005@10.77.0.5#"));
  const zubsim::BridgeConfig config = road_lan().unnamed->get_config();
  EXPECT_FALSE(config.bridge_id.has_value());
  EXPECT_EQ("00:77:aa:00:00:05", config.mac);
}

// Find, pair and use: the bridge only the scan finds is connected at the
// address the search gave (the local connection's default port), pairs with
// its link button pressed, and takes a light change; the known bridges then
// record it at that address.
TEST_F(DiscoveryRoadLabTest, TheBridgeOnlyTheScanFindsIsPairedWithAndUsedAtItsDiscoveredAddress) {
  static const std::string SCANNED_ID = "0077AAFFFE000004";
  const DiscoveryCall call = search(zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN);
  std::string address;
  for (const std::string& result : call.results) {
    if (result.compare(0, SCANNED_ID.size() + 1, SCANNED_ID + "@") != 0) continue;
    address = result.substr(SCANNED_ID.size() + 1, result.find('#') - SCANNED_ID.size() - 1);
  }
  ASSERT_EQ("10.77.0.4", address) << "the scan's results: " << ::testing::PrintToString(call.results);

  zubsim::BridgeSimulator& scanned = *road_lan().scanned;
  scanned.clear_requests();
  scanned.press_link_button();
  zub_test::use_temp_storage_location("discovery-road");
  zubsdk::LocalBridgeConnectionOptions options(address.c_str(), "app", "device");
  options.set_all_timeouts(2, 2, 2);
  zubsdk::ConnectionTimings timings;
  timings.pairing_retry = std::chrono::milliseconds(50);
  timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
  options.set_timings(timings);
  zub_test::ConnectionEventRecorder listener;  // outlive the bridge
  zub_test::StateEventRecorder states;
  {
    zubsdk::Bridge bridge(SCANNED_ID.c_str());
    auto owned = std::make_unique<zubsdk::LocalBridgeConnection>(&options);
    owned->add_bridge_connection_listener(&listener);
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, owned->set_bridge(&bridge));
    zubsdk::BridgeConnection* connection = owned.release();  // the bridge's from here on
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge.add_bridge_state_updated_callback(&states));
    ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, bridge.connect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL));
    const int wait_ms = static_cast<int>(zub_test::ConnectedBridge::WAIT.count());
    EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->wait_for_state(zubsdk::IBridgeConnection::AUTHENTICATED, wait_ms));
    const bool initialized = zub_test::ConnectedBridge::until(states.deliveries, [&] {
      const auto all = states.events();
      return std::find(all.begin(), all.end(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_INITIALIZED) != all.end();
    });
    EXPECT_TRUE(initialized);

    if (initialized) {
      const zubsdk::clip::String identifier("1");
      const std::unique_ptr<zubsdk::IDevice> light =
          bridge.get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &identifier);
      ASSERT_NE(nullptr, light);
      zubsdk::LightState wish;
      const zubsdk::clip::Integer brightness(42);
      wish.set_brightness(&brightness);
      zub_test::ResponseRecorder answer;
      light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &answer, true);
      ASSERT_TRUE(answer.wait_for_count(1, zub_test::ConnectedBridge::WAIT));
      EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, answer.events()[0].value.code);
      // The change reached .4 itself, from the test's own address.
      std::vector<zubsim::SimRequest> changes;
      for (const zubsim::SimRequest& request : scanned.get_requests()) {
        static const std::string SUFFIX = "/lights/1/state";
        if (request.method == "PUT" && request.path.size() > SUFFIX.size() &&
            request.path.compare(request.path.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0) {
          changes.push_back(request);
        }
      }
      ASSERT_EQ(1u, changes.size());
      EXPECT_EQ(R"({"bri":42})", changes[0].body);
      EXPECT_EQ(NetLab::OWN_ADDRESS, changes[0].remote_address);
    }

    const zubsdk_lib::Vector<zubsdk::KnownBridge> known = zubsdk::KnownBridges::get_all();
    const auto recorded = std::find_if(known.begin(), known.end(), [](const zubsdk::KnownBridge& bridge) {
      return SCANNED_ID == bridge.get_unique_id();
    });
    ASSERT_NE(known.end(), recorded);
    EXPECT_EQ(address, recorded->get_ip_address());

    bridge.disconnect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
    EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, wait_ms));
  }
  scanned.set_link_button(false);
}

}  // namespace
