// User names never reach the log or an HTTP monitor: a connection's traffic
// with a bridge whose answers carry every paired user name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "test_support/LogCapture.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/connection/RequestCallbackRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"

namespace zub_test {
namespace {

// Three distinct names that reach the answers by different routes: USER is the connection's own,
// OTHER_USER owns a scene, and THIRD_USER owns a rule and appears in its action address.
constexpr char USER[] = "Us3rMain9f2c";
constexpr char OTHER_USER[] = "Us3rOther71ab";
constexpr char THIRD_USER[] = "Us3rThird03de";

TEST(BridgeConnectionSecretsTest, LogAndMonitorHoldNoUserName) {
  FakeBridge bridge;
  bridge.start();
  for (const char* user : {USER, OTHER_USER, THIRD_USER}) bridge.add_user(user);
  bridge.set_link_button(true);
  bridge.set_canned_answer("GET", "/scenes",
                           std::string(R"({"ab12":{"name":"Evening","owner":")") + OTHER_USER +
                               R"(","lights":["1","2"],"recycle":false}})");
  // THIRD_USER stands here both as a JSON value and as a segment of a resource path, so masking
  // the owner field alone would not be enough.
  bridge.set_canned_answer("GET", "/rules",
                           std::string(R"({"1":{"name":"Switch","owner":")") + THIRD_USER +
                               R"(","actions":[{"address":"/api/)" + THIRD_USER +
                               R"(/groups/0/action","method":"PUT","body":{"on":true}}]}})");

  zubsdk::LocalBridgeConnectionOptions options(bridge.get_ip_address().c_str(), "app", "device");
  options.set_user_name(USER);

  // Log and monitor are set up before the first connection, so the pairing traffic is covered too,
  // and at debug level for all components.
  LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  RecordingMonitorObserver monitor;
  RequestCallbackRecorder answers;
  {
    TestBridgeConnection pairing(&options);
    // Pairing posts to "/api" itself.
    pairing.get_connection_options()->disable_username();
    // The returned request is kept in a variable until its answer has arrived.
    auto pair = pairing.do_post("", R"({"devicetype":"app#device"})", &answers);
    ASSERT_TRUE(answers.wait_for_count(1));
  }
  {
    TestBridgeConnection connection(&options);
    std::vector<std::unique_ptr<zubsdk_lib::HttpRequest>> requests;
    for (const char* path : {"", "/config", "/scenes", "/rules", "/lights/1"}) {
      requests.push_back(connection.do_get(path, &answers));
    }
    // The recorder is shared by both blocks and its count runs on: 1 pairing answer plus 5 GETs
    // makes 6.
    ASSERT_TRUE(answers.wait_for_count(6));
  }
  ASSERT_TRUE(monitor.wait_for_responses(6));

  // The answers themselves carry the names: the masking is what hides them.
  std::vector<std::string> secrets = {USER, OTHER_USER, THIRD_USER};
  const std::vector<std::string> users = bridge.get_users();
  // Three names added at the start plus the one from pairing. Taking back() as the new one relies
  // on get_users listing it last.
  ASSERT_EQ(users.size(), 4u);
  secrets.push_back(users.back());  // the user name the pairing created
  std::string delivered;
  for (const auto& answer : answers.events()) delivered += answer.value.body;
  // If the bridge had sent no names, the searches below would find nothing and pass without
  // proving anything.
  for (const std::string& secret : secrets) EXPECT_NE(delivered.find(secret), std::string::npos) << secret;

  const std::string monitored = monitor.all_text();
  std::string logged;
  for (const std::string& message : log.messages()) logged += message + "\n";
  for (const std::string& secret : secrets) {
    EXPECT_EQ(monitored.find(secret), std::string::npos) << secret;
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
  }
  // Empty captures would also pass the loop above, so these look for the mask itself: in place of
  // a key under "whitelist", and as the value of "owner" and "username".
  EXPECT_NE(monitored.find(R"("whitelist":{"***")"), std::string::npos);
  EXPECT_NE(logged.find(R"("owner":"***")"), std::string::npos);
  EXPECT_NE(logged.find(R"("username":"***")"), std::string::npos);
}

}  // namespace
}  // namespace zub_test
