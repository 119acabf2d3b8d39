// The configuration probe against loopback peers: the fake bridge, a silent
// listener and a forwarding proxy. Own executable: it sets the SDK proxy.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "src/domain/object/device/bridge/BridgeUtil.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/FakeBridge.h"

namespace {

using zubsdk::BridgeConfiguration;
using zubsdk::BridgeUtil;

std::string text_of(const zubsdk::clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

TEST(BridgeUtilTest, ReadsThePublicConfigurationWithoutUserName) {
  zub_test::FakeBridge bridge;
  bridge.start();
  const std::unique_ptr<BridgeConfiguration> config = BridgeUtil::get_bridge_config(bridge.get_ip_address());
  ASSERT_NE(nullptr, config);
  EXPECT_EQ("Test bridge", text_of(config->get_name()));
  EXPECT_EQ("00AA11FFFEBB22CC", text_of(config->get_unique_id()));
  const auto requests = bridge.get_requests();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ("GET", requests[0].method);
  EXPECT_EQ("/api/nouser/config", requests[0].path);
}

// A full answer parses into whitelist entries first and the configuration
// last: the probe hands out the configuration, not the first object.
TEST(BridgeUtilTest, AnswerWithSeveralObjectsGivesTheConfiguration) {
  zub_test::FakeBridge bridge;
  bridge.start();
  bridge.add_user("probe-user-1");
  bridge.add_user("probe-user-2");
  bridge.force_answer("GET", "/api/nouser/config", 200, bridge.full_config_json("probe-user-1"));
  const std::unique_ptr<BridgeConfiguration> config = BridgeUtil::get_bridge_config(bridge.get_ip_address());
  ASSERT_NE(nullptr, config);
  EXPECT_EQ("00AA11FFFEBB22CC", text_of(config->get_unique_id()));
}

TEST(BridgeUtilTest, AnswersWithoutConfigurationGiveNull) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  const std::vector<Case> cases = {
      {"not JSON", 200, "<html>bridge</html>"},
      {"empty body", 200, ""},
      {"truncated object", 200, R"({"name":"Test bridge")"},
      {"bare string", 200, R"("config")"},
      {"CLIP error", 200, R"([{"error":{"type":1,"address":"/config","description":"unauthorized user"}}])"},
  };
  zub_test::FakeBridge bridge;
  bridge.start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.force_answer("GET", "/api/nouser/config", c.status, c.body, 1, "text/plain");
    EXPECT_EQ(nullptr, BridgeUtil::get_bridge_config(bridge.get_ip_address()));
  }
}

TEST(BridgeUtilTest, RefusedConnectionGivesNull) {
  const int port = zub_test::LoopbackTcpListener::closed_port();
  EXPECT_EQ(nullptr, BridgeUtil::get_bridge_config("127.0.0.1:" + std::to_string(port)));
}

// A peer that accepts and never answers is given up at the request's own
// time-outs (15 seconds at most); the caller is not held forever. The peer
// stays silent for the life of the test, so only a time-out can end the
// call, and a call without one fails at the watchdog.
TEST(BridgeUtilTest, SilentPeerGivesNullWithinTheRequestTimeout) {
  zub_test::LoopbackTcpListener silent(zub_test::LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  zub_test::Watchdog watchdog("configuration from a silent peer", std::chrono::seconds(120));
  EXPECT_EQ(nullptr, BridgeUtil::get_bridge_config("127.0.0.1:" + std::to_string(silent.get_port())));
}

// With an SDK proxy the request goes to the proxy, naming the bridge's
// address in its target; the bridge's host name is never resolved here.
TEST(BridgeUtilTest, UsesTheSdkProxy) {
  zub_test::FakeBridge model;  // only for its configuration text
  zub_test::LoopbackHttpServer proxy;
  std::mutex mutex;
  std::vector<std::string> targets;
  const std::string body = model.small_config_json();
  proxy.get_server().Get(R"(.*)", [&](const httplib::Request& request, httplib::Response& response) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      targets.push_back(request.target);
    }
    response.set_content(body, "application/json");
  });
  proxy.start();
  ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS,
            zubsdk::Sdk::set_proxy("127.0.0.1", static_cast<unsigned int>(proxy.get_port())));
  const std::unique_ptr<BridgeConfiguration> config = BridgeUtil::get_bridge_config("bridge.example.com");
  zubsdk::Sdk::clear_proxy_settings();
  ASSERT_NE(nullptr, config);
  EXPECT_EQ("00AA11FFFEBB22CC", text_of(config->get_unique_id()));
  const std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(1u, targets.size());
  EXPECT_EQ("http://bridge.example.com/api/nouser/config", targets[0]);
}

}  // namespace
