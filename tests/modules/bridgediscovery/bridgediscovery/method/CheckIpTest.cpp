// The address checks (check_ip and CheckIPTask) over real HTTP against
// bridge simulators on 127.0.0.2, 127.0.0.3 and 127.0.0.4, all on one port,
// with the check port set to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/CheckIPTask.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/DeviceDescription.h"
#include "src/Sdk.h"
#include "test_support/Gate.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/ProxyRecorder.h"

namespace {

using zubsdk::BridgeDiscoveryIpCheckResult;
using zubsdk::BridgeDiscoveryMethodUtil;

// Globals of one file are initialised in the order they are written, so the guard is in place
// before the tests below register themselves. The pointer only gives the call a place to run.
const auto* const CHECK_IP_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

constexpr const char* CONFIG_PATH = "/api/nouser/config";
constexpr const char* DESCRIPTION_PATH = "/description.xml";

// Each test gets a fresh fixture and so three new simulators with empty request lists. The tests
// use sims[0] for its default id, sims[1] for an id of its own and sims[2] as the one to stop.
class CheckIpTest : public ::testing::Test {
 protected:
  // Port 0 lets the system pick a free port for the first simulator. The other two must bind that
  // same number, because there is a single check port for all addresses. A failed start is fatal
  // here, and gtest then skips the test body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sims[0].start("127.0.0.2", 0, &error)) << error;
    port = sims[0].get_port();
    ASSERT_TRUE(sims[1].start("127.0.0.3", port, &error)) << error;
    ASSERT_TRUE(sims[2].start("127.0.0.4", port, &error)) << error;
    sims[1].set_bridge_id(std::string("02AB34FFFE0B1D2F"));
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ip_check_port, static_cast<unsigned>(port));
  }
  // gtest calls this even after a fatal failure in SetUp, so a changed check port does not reach
  // the next test.
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  // The paths are in the order the simulator lists its requests. Tests compare the whole list, so
  // an extra, missing or swapped request fails them.
  static std::vector<std::string> paths(const zubsim::BridgeSimulator& sim) {
    std::vector<std::string> list;
    for (const zubsim::SimRequest& request : sim.get_requests()) list.push_back(request.path);
    return list;
  }

  // Runs a CheckIPTask for ip to its end.
  static BridgeDiscoveryIpCheckResult run_task(const std::string& ip) {
    auto task = std::make_shared<zubsdk::CheckIPTask>(ip);
    // Shared: the executor's thread may still be inside open() when the wait ends.
    auto finished = std::make_shared<zub_test::Gate>();
    task->run([finished](zubsdk_lib::Task*) { finished->open(); });
    // EXPECT, since ASSERT works only in functions that return void. After a timeout the test is
    // marked failed and still goes on to read the result.
    EXPECT_TRUE(finished->wait(std::chrono::seconds(30)));
    return task->result();
  }

  zubsim::BridgeSimulator sims[3];
  int port = 0;
};

TEST_F(CheckIpTest, TheConfigurationGivesTheIdWithoutADescriptionRequest) {
  const auto result = BridgeDiscoveryMethodUtil::check_ip("127.0.0.2", nullptr);
  EXPECT_EQ(result.ip, "127.0.0.2");
  EXPECT_TRUE(result.reachable);
  EXPECT_TRUE(result.is_bridge);
  EXPECT_EQ(result.unique_id, "00AA11FFFEBB22CC");
  EXPECT_EQ(result.api_version, sims[0].get_config().api_version);
  EXPECT_EQ(paths(sims[0]), std::vector<std::string>{CONFIG_PATH});

  const auto task_result = run_task("127.0.0.2");
  EXPECT_TRUE(task_result.is_bridge);
  EXPECT_EQ(task_result.unique_id, "00AA11FFFEBB22CC");
  // The list was not cleared between the two runs, so it holds one configuration request from
  // check_ip and one from the task.
  EXPECT_EQ(paths(sims[0]), (std::vector<std::string>{CONFIG_PATH, CONFIG_PATH}));
}

TEST_F(CheckIpTest, AnswersWithoutAnIdGoOnToTheDescription) {
  const struct {
    const char* what;
    int status;
    const char* body;
    const char* content_type;
  } cases[] = {
      {"an empty object", 200, "{}", "application/json"},
      {"not JSON", 200, "<html>hello</html>", "text/html"},
      {"a 404 page", 404, "not found", "text/plain"},
  };
  // Three answers times two ways of checking make six runs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool as_task : {false, true}) {
      SCOPED_TRACE(as_task ? "CheckIPTask" : "check_ip");
      // Clearing first makes the expected pair of paths stand for this run alone.
      sims[1].clear_requests();
      sims[1].force_answer("GET", CONFIG_PATH, c.status, c.body, 1, c.content_type);
      const auto result = as_task ? run_task("127.0.0.3") : BridgeDiscoveryMethodUtil::check_ip("127.0.0.3", nullptr);
      EXPECT_TRUE(result.reachable);
      EXPECT_TRUE(result.is_bridge);
      EXPECT_EQ(result.unique_id, "02AB34FFFE0B1D2F");
      // The id came from the description, and no version comes with it.
      EXPECT_EQ(result.api_version, "");
      EXPECT_EQ(paths(sims[1]), (std::vector<std::string>{CONFIG_PATH, DESCRIPTION_PATH}));
    }
  }
}

TEST_F(CheckIpTest, AStoppedSimulatorIsUnreachable) {
  sims[2].stop();
  const auto result = BridgeDiscoveryMethodUtil::check_ip("127.0.0.4", nullptr);
  // The two ways differ for an unreachable address: check_ip gives back an empty ip, while the
  // task's result keeps the address it was made with.
  EXPECT_EQ(result.ip, "");
  EXPECT_FALSE(result.reachable);
  EXPECT_FALSE(result.is_bridge);

  const auto task_result = run_task("127.0.0.4");
  EXPECT_EQ(task_result.ip, "127.0.0.4");
  EXPECT_FALSE(task_result.reachable);
  EXPECT_FALSE(task_result.is_bridge);
}

TEST_F(CheckIpTest, AnAnswerOverOneMebibyteFailsTheCheck) {
  const std::string head = R"({"bridgeid":"0a0b0cfffe0d0e0f","pad":")";
  const std::string tail = R"("})";
  const size_t limit = zubsdk::BridgeDiscoveryTuning::MAX_BODY_SIZE;
  // The padding fills the body up to exactly the limit. The head has 38 characters and the tail 2,
  // so a limit of 1,048,576 takes 1,048,536 times 'x'.
  const std::string fits = head + std::string(limit - head.size() - tail.size(), 'x') + tail;
  // Still well-formed JSON with the same id and just one byte longer, so only the size can make
  // the check fail.
  const std::string too_long = head + std::string(limit + 1 - head.size() - tail.size(), 'x') + tail;
  ASSERT_EQ(fits.size(), limit);

  for (const bool as_task : {false, true}) {
    SCOPED_TRACE(as_task ? "CheckIPTask" : "check_ip");
    sims[0].clear_requests();
    sims[0].force_answer("GET", CONFIG_PATH, 200, fits);
    auto result = as_task ? run_task("127.0.0.2") : BridgeDiscoveryMethodUtil::check_ip("127.0.0.2", nullptr);
    EXPECT_TRUE(result.is_bridge);
    // The body spells the id in lower case; the result has it in upper case.
    EXPECT_EQ(result.unique_id, "0A0B0CFFFE0D0E0F");

    sims[0].force_answer("GET", CONFIG_PATH, 200, too_long);
    result = as_task ? run_task("127.0.0.2") : BridgeDiscoveryMethodUtil::check_ip("127.0.0.2", nullptr);
    EXPECT_FALSE(result.reachable);
    EXPECT_FALSE(result.is_bridge);
    EXPECT_EQ(result.unique_id, "");
    // A failed configuration request is not followed by the description.
    EXPECT_EQ(paths(sims[0]), (std::vector<std::string>{CONFIG_PATH, CONFIG_PATH}));
  }
}

TEST_F(CheckIpTest, WithTheSdkProxyBothRequestsGoToTheProxyInAbsoluteForm) {
  zub_test::ProxyRecorder proxy;
  ASSERT_EQ(zubsdk::Sdk::set_proxy("127.0.0.1", static_cast<unsigned>(proxy.get_port())), zubsdk::RETURN_CODE_SUCCESS);
  const auto result = BridgeDiscoveryMethodUtil::check_ip("127.0.0.3", nullptr);
  const auto task_result = run_task("127.0.0.3");
  // Cleared before the expectations, as the proxy is an SDK-wide setting that later tests must not
  // meet.
  zubsdk::Sdk::clear_proxy_settings();

  // The proxy's 404 page holds no id, so the description was asked too.
  const std::string base = "http://127.0.0.3:" + std::to_string(port);
  const std::vector<std::string> once = {"GET " + base + CONFIG_PATH + " HTTP/1.1",
                                         "GET " + base + DESCRIPTION_PATH + " HTTP/1.1"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  // check_ip ended before the task began, so the proxy saw the pair of requests twice, one after
  // the other.
  EXPECT_EQ(proxy.request_lines(), twice);
  EXPECT_TRUE(sims[1].get_requests().empty());
  // An answer from the proxy is enough to count as reachable, even though the simulator itself was
  // never asked.
  EXPECT_TRUE(result.reachable);
  EXPECT_FALSE(result.is_bridge);
  EXPECT_FALSE(task_result.is_bridge);
}

}  // namespace
