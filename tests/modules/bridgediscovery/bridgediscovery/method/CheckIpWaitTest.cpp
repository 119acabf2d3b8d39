// check_ip's waiting and the settings its requests reach the transport
// with, through the test HTTP client (own executable: the client is set
// once per process).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/CheckIPTask.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/http/TestHttpClient.h"

namespace {

using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;
using zubsdk::BridgeDiscoveryMethodUtil;

const auto* const CHECK_IP_WAIT_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

// The URLs have no port because these tests leave the check port untouched. Answers and request
// counts are looked up by the full URL, so it must match what the check asks for.
const std::string CONFIG_URL = "http://127.0.0.2/api/nouser/config";
const std::string DESCRIPTION_URL = "http://127.0.0.2/description.xml";

TEST(CheckIpWaitTest, AStopDuringAHeldConfigurationRequestEndsTheCheckWithoutTheDescription) {
  TestHttpClient& client = TestHttpClient::install();
  client.reset();
  // An empty object holds no id and would normally lead on to the description, so the zero
  // description requests counted below come from the stop. The answer is never released.
  client.set_answer(CONFIG_URL, TestHttpAnswer::ok(200, "{}").hold());
  std::atomic<bool> stop{false};
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_CORE);
  zub_test::Gate returned;
  zubsdk::BridgeDiscoveryIpCheckResult result;
  // check_ip blocks its caller, so it runs on a thread of its own. The result is written there
  // without a lock and is read only after join().
  std::thread checker([&] {
    result = BridgeDiscoveryMethodUtil::check_ip("127.0.0.2", &stop);
    returned.open();
  });
  // The stop must wait until the request is held. Set earlier, it could end the check before any
  // request went out, and the count of one configuration request would fail.
  ASSERT_TRUE(client.wait_for_held(1));
  EXPECT_FALSE(returned.is_open());
  stop = true;
  ASSERT_TRUE(returned.wait(std::chrono::seconds(20)));
  checker.join();

  EXPECT_EQ(client.count_requests(CONFIG_URL), 1u);
  EXPECT_EQ(client.count_requests(DESCRIPTION_URL), 0u);
  // The held transfer was ended along with the check, not left open in the client.
  EXPECT_EQ(client.get_open_transfers(), 0u);
  EXPECT_FALSE(result.reachable);
  EXPECT_FALSE(result.is_bridge);
  const auto lines = capture.lines();
  // Stays false if the line is missing, and becomes true only if it was logged at level INFO.
  bool stop_line = false;
  for (const auto& line : lines) {
    if (line.message == "BridgeDiscoveryMethodUtil: check_ip: STOP.") stop_line = line.level == "INFO";
  }
  EXPECT_TRUE(stop_line);
}

TEST(CheckIpWaitTest, TheTimeoutsAndBodyLimitReachTheTransport) {
  TestHttpClient& client = TestHttpClient::install();
  client.reset();
  // Neither answer holds an id, so each way of checking sends both requests.
  client.set_answer(CONFIG_URL, TestHttpAnswer::ok(200, "{}"));
  client.set_answer(DESCRIPTION_URL, TestHttpAnswer::ok(200, "<root/>"));
  BridgeDiscoveryMethodUtil::check_ip("127.0.0.2", nullptr);

  auto task = std::make_shared<zubsdk::CheckIPTask>("127.0.0.2");
  // Shared: the executor's thread may still be inside open() when the wait ends.
  auto finished = std::make_shared<zub_test::Gate>();
  task->run([finished](zubsdk_lib::Task*) { finished->open(); });
  ASSERT_TRUE(finished->wait(std::chrono::seconds(20)));

  const auto requests = client.get_requests();
  // Fatal, because the loop below uses the request index to read the four rows of the table.
  ASSERT_EQ(requests.size(), 4u);
  // The first two rows are check_ip's, which had returned before the task started, and the last
  // two are the task's. Both ways share the total of 15 but differ in the rest: check_ip connects
  // and receives with 2 and 2, the task with 15 and 8.
  const struct {
    const std::string& url;
    int32_t connect;
    int32_t receive;
    int32_t total;
  } expected[] = {{CONFIG_URL, 2, 2, 15}, {DESCRIPTION_URL, 2, 2, 15}, {CONFIG_URL, 15, 8, 15},
                  {DESCRIPTION_URL, 15, 8, 15}};
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(requests[i].url, expected[i].url);
    EXPECT_EQ(requests[i].method, "GET");
    EXPECT_EQ(requests[i].connect_timeout, expected[i].connect);
    EXPECT_EQ(requests[i].receive_timeout, expected[i].receive);
    EXPECT_EQ(requests[i].request_timeout, expected[i].total);
    EXPECT_EQ(requests[i].max_body_size, zubsdk::BridgeDiscoveryTuning::MAX_BODY_SIZE);
    EXPECT_EQ(requests[i].proxy_address, "");
  }
}

}  // namespace
