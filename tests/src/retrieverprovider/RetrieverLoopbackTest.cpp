// Retrievers end to end: a real request queue and bridge connection talking
// HTTP to the fake bridge on loopback. A heartbeat of the configuration as a
// known and as an unknown user, a resource list, and an answer held past the
// wait limit.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/error/ClipError.h"
#include "src/queue/SmartQueue.h"
#include "src/retrieverprovider/RetrieverProvider.h"
#include "test_support/LogCapture.h"
#include "test_support/Watchdog.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::Watchdog;

const std::string USER = "loopbackRetrieverUser7";

class RetrieverLoopbackTest : public ::testing::Test {
 protected:
  RetrieverLoopbackTest() {
    fake.start();
    fake.add_user(USER);
  }
  ~RetrieverLoopbackTest() override {
    if (queue) queue->stop();
    bridge.set_queue(nullptr);
    bridge.set_bridge_state(nullptr);
    connection.reset();
  }

  // A connection as user (known to the fake bridge or not), answers waited
  // for at most wait_limit.
  void connect_as(const std::string& user, std::chrono::milliseconds wait_limit = std::chrono::seconds(30)) {
    LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "app", "device");
    options.set_user_name(user.c_str());
    ConnectionTimings timings;
    timings.answer_wait_limit = wait_limit;
    options.set_timings(timings);
    connection = std::make_unique<zub_test::TestBridgeConnection>(&options);
    connection->go_to_state(IBridgeConnection::AUTHENTICATED);
    connection->link_bridge(&bridge);
    bridge.set_best_bridge_connection(connection.get());
    bridge.set_bridge_state(&state);
    bridge.set_queue(queue.get());
  }

  RetrieveResult retrieve(RetrieverType type) {
    return RetrieverProvider::get_retriever(type, connection.get())->retrieve();
  }

  zub_test::FakeBridge fake;  // destroyed after the connection
  zub_test::RecordingBridge bridge;
  BridgeState state;
  std::unique_ptr<Queue> queue = std::make_unique<SmartQueue>(&bridge);
  std::unique_ptr<zub_test::TestBridgeConnection> connection;
};

TEST_F(RetrieverLoopbackTest, HeartbeatConfigurationOfAKnownUser) {
  Watchdog watchdog("known user");
  connect_as(USER);
  zub_test::LogCapture capture;
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION);
  EXPECT_EQ(RETURN_CODE_SUCCESS, result.code);
  EXPECT_LT(1u, result.objects.size());  // the configuration and the whitelist entries
  EXPECT_EQ(0u, result.errors.size());
  EXPECT_TRUE(fake.wait_for(1, [](const zub_test::FakeBridgeRequest& request) {
    return request.method == "GET" && request.path == "/api/" + USER + "/config";
  }));
  queue->stop();
  EXPECT_EQ(0u, capture.count_containing(USER));
}

TEST_F(RetrieverLoopbackTest, HeartbeatConfigurationOfAnUnknownUserIsUnauthorised) {
  Watchdog watchdog("unknown user");
  connect_as("unknownLoopbackUser9");
  const RetrieveResult result = retrieve(RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION);
  EXPECT_EQ(RETURN_CODE_ERROR, result.code);
  EXPECT_EQ(0u, result.objects.size());
  ASSERT_EQ(1u, result.errors.size());
  const auto* error = dynamic_cast<const ClipError*>(result.errors[0]);
  ASSERT_NE(nullptr, error);
  ASSERT_NE(nullptr, error->get_error_type());
  EXPECT_EQ(1, static_cast<int>(error->get_error_type()->get()));
}

TEST_F(RetrieverLoopbackTest, AResourceListAndAHeldAnswer) {
  Watchdog watchdog("list and held answer");
  connect_as(USER, std::chrono::milliseconds(300));
  fake.set_canned_answer("GET", "/schedules", "{}");
  const RetrieveResult list = retrieve(RETRIEVER_TYPE_SCHEDULES);
  EXPECT_EQ(RETURN_CODE_SUCCESS, list.code);
  EXPECT_EQ(0u, list.objects.size());

  fake.hold();
  EXPECT_EQ(RETURN_CODE_REQUEST_TIMED_OUT, retrieve(RETRIEVER_TYPE_SCHEDULES).code);
  fake.release();
  queue->stop();  // the cancelled request's late report has run
}

}  // namespace
