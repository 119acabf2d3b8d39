// The local connection's own behaviour: requests follow the bridge to a new
// address, and only failed answers are sent again; destroy ends the state
// machine. Two fake bridges on loopback stand for the old and new address.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/RequestCallbackRecorder.h"

namespace zub_test {
namespace {

using zubsdk::IBridgeConnection;

constexpr char LOCAL_BRIDGE_CONNECTION_USER[] = "moveUser8d21";

// Both fakes know the same user, so a request carrying that user name is acceptable at either
// address and only the address decides which fake sees it.
class LocalBridgeConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (FakeBridge* fake : {&old_address, &new_address}) {
      fake->start();
      fake->add_user(LOCAL_BRIDGE_CONNECTION_USER);
    }
    // These options end with SetUp, so later changes go through the connection's
    // get_connection_options().
    zubsdk::LocalBridgeConnectionOptions options(old_address.get_ip_address().c_str(), "app", "device");
    options.set_user_name(LOCAL_BRIDGE_CONNECTION_USER);
    options.set_all_timeouts(5, 5, 5);
    options.set_max_retry_count(2);
    connection = std::make_unique<zubsdk::LocalBridgeConnection>(&options);
  }

  // The application found the bridge again at the new address.
  void move() {
    // Changes the address in the options the running connection uses. The cast holds because SetUp
    // builds the connection from local options.
    static_cast<zubsdk::LocalBridgeConnectionOptions*>(connection->get_connection_options())
        ->set_ip_address(new_address.get_ip_address().c_str());
  }

  FakeBridge old_address;
  FakeBridge new_address;
  // Declared last, so it is destroyed first, while both fakes still exist.
  std::unique_ptr<zubsdk::LocalBridgeConnection> connection;
};

TEST_F(LocalBridgeConnectionTest, FailedAnswerFromTheOldAddressIsResentToTheNewOne) {
  // Here /api/moveUser8d21/lights/1/state. The query is left out because answers are forced by
  // path; the check of the target below adds it again.
  const std::string path = std::string("/api/") + LOCAL_BRIDGE_CONNECTION_USER + "/lights/1/state";
  // With ALWAYS the 503 is not used up by one request, so a 200 can only have come from the new
  // address.
  old_address.force_answer("PUT", path, 503, "gone", FakeBridge::ALWAYS);
  // Held before the request is sent; otherwise the 503 could arrive before the move and be judged
  // as a failure at the current address.
  old_address.hold();
  RequestCallbackRecorder recorder;
  auto request = connection->do_put("/lights/1/state?transition=4", R"({"on":true})", &recorder);
  ASSERT_NE(request, nullptr);
  // The request has to be at the old address before the move, or it could go straight to the new
  // one and prove nothing.
  ASSERT_TRUE(old_address.wait_for_requests(1));
  move();
  old_address.release();

  ASSERT_TRUE(recorder.wait_for_count(1));
  const RecordedAnswer answer = recorder.events()[0].value;
  EXPECT_TRUE(answer.errors.empty());
  EXPECT_EQ(answer.status, 200u);
  ASSERT_EQ(new_address.get_requests().size(), 1u);
  const FakeBridgeRequest resent = new_address.get_requests()[0];
  EXPECT_EQ(resent.method, "PUT");
  EXPECT_EQ(resent.target, path + "?transition=4");
  EXPECT_EQ(resent.body, R"({"on":true})");
  // The retry count of 2 set in SetUp has not led to a second try at the old address.
  EXPECT_EQ(old_address.get_requests().size(), 1u);
}

TEST_F(LocalBridgeConnectionTest, SuccessFromTheOldAddressIsFinal) {
  // No answer is forced here: the old address accepts the request, though its answer comes after
  // the move.
  old_address.hold();
  RequestCallbackRecorder recorder;
  auto request = connection->do_post("/groups", R"({"name":"Hall"})", &recorder);
  ASSERT_TRUE(old_address.wait_for_requests(1));
  move();
  old_address.release();
  ASSERT_TRUE(recorder.wait_for_count(1));
  EXPECT_TRUE(recorder.events()[0].value.errors.empty());
  // A resend would ask for a second group named Hall.
  EXPECT_TRUE(new_address.get_requests().empty());

  // A failure at the current address is the state's to judge, not resent.
  const std::string path = std::string("/api/") + LOCAL_BRIDGE_CONNECTION_USER + "/groups";
  // Forced for one request only: a resend would show as a second request here. The count below
  // starts from zero, since the first POST never came to this address.
  new_address.force_answer("POST", path, 500, "busy", 1);
  RequestCallbackRecorder second;
  auto again = connection->do_post("/groups", R"({"name":"Hall"})", &second);
  ASSERT_TRUE(second.wait_for_count(1));
  EXPECT_EQ(second.events()[0].value.errors.size(), 1u);
  EXPECT_EQ(new_address.get_requests().size(), 1u);
}

TEST_F(LocalBridgeConnectionTest, DestroyEndsTheStateMachine) {
  EXPECT_EQ(connection->get_state(), IBridgeConnection::DISCONNECTED);
  connection->destroy();
  EXPECT_FALSE(connection->get_is_connected());
  // Even the connection's own options are refused once it is destroyed.
  EXPECT_EQ(connection->set_connection_options(connection->get_connection_options()),
            zubsdk::RETURN_CODE_NOT_ALLOWED);
  connection->destroy();  // a second destroy does nothing
}

}  // namespace
}  // namespace zub_test
