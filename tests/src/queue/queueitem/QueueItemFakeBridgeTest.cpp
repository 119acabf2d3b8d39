// Queue items end to end: a smart queue sends light-state updates through a
// bridge connection and the real HTTP client to the fake bridge on
// loopback. A full bridge queue is retried 200 ms later with the same body;
// a queue destroyed while the bridge holds its answers cancels what is in
// flight, and every item reports once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/queue/IQueue.h"
#include "test_support/EventRecorder.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/queue/ClipRequestItem.h"

namespace {

using namespace zubsdk;
using zub_test::FakeBridge;
using zub_test::FakeBridgeRequest;
using zub_test::ResponseRecorder;

constexpr std::chrono::seconds FAKE_BRIDGE_WAIT{60};
constexpr char FAKE_BRIDGE_USER[] = "queue-user-5b7d";

class QueueItemFakeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.start();
    fake.add_user(FAKE_BRIDGE_USER);
    options = std::make_unique<LocalBridgeConnectionOptions>(fake.get_ip_address().c_str(), "app", "device");
    options->set_user_name(FAKE_BRIDGE_USER);
    options->set_all_timeouts(10, 10, 10);
    options->set_max_retry_count(0);
    connection = std::make_unique<zub_test::TestBridgeConnection>(options.get());
    connection->go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge = std::make_unique<zub_test::RecordingBridge>();
    bridge->set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, connection.get());
    bridge->use_model(QUEUE_TYPE_SMART);
  }
  void TearDown() override {
    bridge.reset();  // stops the queue before the connection goes
    connection.reset();
  }

  static std::string api(const std::string& path) { return std::string("/api/") + FAKE_BRIDGE_USER + path; }
  static std::string success_for(const std::string& path) {
    return R"([{"success":{")" + path + R"(/on":true}}])";
  }

  // The requests on this test's user. A connection from another process
  // that expected some other server on this port would add others.
  std::vector<FakeBridgeRequest> own_requests() const {
    std::vector<FakeBridgeRequest> own;
    for (FakeBridgeRequest& request : fake.get_requests()) {
      if (request.path.rfind(api("/"), 0) == 0) own.push_back(std::move(request));
    }
    return own;
  }
  // Every request the fake bridge got, one per line, for a failure's text.
  std::string all_requests() const {
    std::string listed;
    for (const FakeBridgeRequest& request : fake.get_requests()) {
      listed += "\n  " + request.method + " " + request.path + " " + request.body;
    }
    return listed;
  }

  FakeBridge fake;
  std::unique_ptr<LocalBridgeConnectionOptions> options;
  std::unique_ptr<zub_test::TestBridgeConnection> connection;
  std::unique_ptr<zub_test::RecordingBridge> bridge;
};

TEST_F(QueueItemFakeBridgeTest, AFullBridgeQueueIsRetriedTwoHundredMillisecondsLater) {
  const std::string path = "/lights/1/state";
  fake.set_canned_answer("PUT", path, success_for(path));
  fake.force_answer("PUT", api(path), 200,
                    R"([{"error":{"type":901,"address":"/lights/1/state","description":"queue full"}}])");
  ResponseRecorder responses;
  ASSERT_EQ(RETURN_CODE_SUCCESS, bridge->get_queue()->add(zub_test::make_light_state_request("1", &responses)));
  ASSERT_TRUE(responses.wait_for_count(1, FAKE_BRIDGE_WAIT));
  EXPECT_EQ(RETURN_CODE_SUCCESS, responses.events()[0].value.code);
  const std::vector<FakeBridgeRequest> sent = own_requests();
  ASSERT_EQ(2u, sent.size()) << all_requests();
  for (const FakeBridgeRequest& request : sent) {
    EXPECT_EQ("PUT", request.method);
    EXPECT_EQ(api(path), request.path);
    EXPECT_EQ(R"({"on":true})", request.body);
  }
  EXPECT_GE(sent[1].time - sent[0].time, std::chrono::milliseconds(200));
  bridge->destroy_model_queue();
  EXPECT_EQ(1u, responses.count());
}

TEST_F(QueueItemFakeBridgeTest, DestroyingTheQueueWithAnswersHeldReportsEachItemOnce) {
  fake.hold();
  std::vector<std::unique_ptr<ResponseRecorder>> responses;
  for (int i = 1; i <= 4; ++i) {
    const std::string path = "/lights/" + std::to_string(i) + "/state";
    fake.set_canned_answer("PUT", path, success_for(path));
    responses.push_back(std::make_unique<ResponseRecorder>());
    ASSERT_EQ(RETURN_CODE_SUCCESS, bridge->get_queue()->add(zub_test::make_light_state_request(
                                       std::to_string(i), responses.back().get())));
  }
  // LOCAL sends one at a time: the first waits at the bridge, three wait
  // in the queue.
  ASSERT_TRUE(fake.wait_for_requests(1));
  bridge->destroy_model_queue();
  for (const auto& recorder : responses) {
    ASSERT_EQ(1u, recorder->count());
    EXPECT_EQ(RETURN_CODE_CANCELED, recorder->events()[0].value.code);
  }
  fake.release();
  EXPECT_EQ(1u, own_requests().size()) << all_requests();
}

}  // namespace
