// The road of a light-state update over a remote connection: the bridge's
// queue sends the change through FakePortal, which checks the bearer and
// forwards it to the simulator on loopback; the answer comes back to the
// application and into the model. Halfway the portal lets the access token
// expire, so one change has to wait for a token refresh. Own executable: the
// remote API URL and the token calls' time-outs are process-wide.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "src/domain/object/device/light/LightPoint.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/e2e/RemoteConnectedBridge.h"

namespace zub_test {
namespace {

using zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE;

class RemoteLightStateRoadTest : public RemoteConnectedBridge {
 public:
  // Sends a brightness change of light 1 over the remote connection and
  // waits for its one answer.
  void change_brightness(int32_t value, ResponseRecorder* answer) {
    const auto light = this->light("1");
    ASSERT_NE(nullptr, light);
    zubsdk::LightState wish;
    const zubsdk::clip::Integer bri(value);
    wish.set_brightness(&bri);
    light->update_state(&wish, BRIDGE_CONNECTION_TYPE_REMOTE, answer, false);
    ASSERT_TRUE(answer->wait_for_count(1, WAIT));
  }
  int32_t held_brightness() const {
    const auto held = light_state("1");
    return held != nullptr && held->get_brightness() != nullptr ? held->get_brightness()->get() : -1;
  }
  static const std::string& bridge_path() {
    static const std::string PATH = std::string("/api/") + USER + "/lights/1/state";
    return PATH;
  }
  static const std::string& portal_path() {
    static const std::string PATH = std::string("/v2/bridges/") + BRIDGE_ID + "/" + USER + "/lights/1/state";
    return PATH;
  }
};

TEST_F(RemoteLightStateRoadTest, AChangeGoesThroughThePortalAndSurvivesOneTokenRefresh) {
  LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  RecordingMonitorObserver monitor;
  connect();
  ASSERT_EQ(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE, connection->get_connection_type());
  const std::string first_access = portal.get_access_token();
  const std::string first_refresh = portal.get_refresh_token();
  const int pairs_before = portal.get_issued_pair_count();

  // The delta goes through the portal with the bearer, reaches the bridge
  // as its own CLIP path, and its success lands in the model.
  ResponseRecorder first;
  ASSERT_NO_FATAL_FAILURE(change_brightness(42, &first));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, first.events()[0].value.code);
  EXPECT_NE(std::this_thread::get_id(), first.events()[0].thread);
  auto through_portal = portal_requests("PUT", portal_path());
  ASSERT_EQ(1u, through_portal.size());
  EXPECT_EQ(portal_path(), through_portal[0].path);
  EXPECT_EQ(R"({"bri":42})", through_portal[0].body);
  EXPECT_EQ("Bearer " + first_access, through_portal[0].header("Authorization"));
  auto at_bridge = requests("PUT", bridge_path());
  ASSERT_EQ(1u, at_bridge.size());
  EXPECT_EQ(R"({"bri":42})", at_bridge[0].body);
  EXPECT_EQ(42, held_brightness());

  // The token expires: the next change is refused once by the portal, the
  // connection refreshes the pair exactly once and sends the change again
  // with the new bearer; the application hears one success.
  portal.expire_access_token();
  portal.clear_requests();
  ResponseRecorder second;
  ASSERT_NO_FATAL_FAILURE(change_brightness(43, &second));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, second.events()[0].value.code);
  EXPECT_EQ(pairs_before + 1, portal.get_issued_pair_count()) << "exactly one refresh";
  const std::string new_access = portal.get_access_token();
  ASSERT_NE(first_access, new_access);
  through_portal = portal_requests("PUT", portal_path());
  ASSERT_EQ(2u, through_portal.size()) << "the refused change and the one sent again";
  EXPECT_EQ("Bearer " + first_access, through_portal[0].header("Authorization"));
  EXPECT_EQ("Bearer " + new_access, through_portal[1].header("Authorization"));
  EXPECT_EQ(R"({"bri":43})", through_portal[1].body);
  at_bridge = requests("PUT", bridge_path());
  ASSERT_EQ(2u, at_bridge.size()) << "the refused change never reached the bridge";
  EXPECT_EQ(R"({"bri":43})", at_bridge[1].body);
  EXPECT_EQ(43, held_brightness());

  // Later changes carry the new bearer from the start.
  portal.clear_requests();
  ResponseRecorder third;
  ASSERT_NO_FATAL_FAILURE(change_brightness(44, &third));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, third.events()[0].value.code);
  through_portal = portal_requests("PUT", portal_path());
  ASSERT_EQ(1u, through_portal.size());
  EXPECT_EQ("Bearer " + new_access, through_portal[0].header("Authorization"));
  EXPECT_EQ(pairs_before + 1, portal.get_issued_pair_count());
  for (const ResponseRecorder* answer : {&first, &second, &third}) EXPECT_EQ(1u, answer->count()) << "answered once";

  // Every thread that could still write is gone once the bridge is.
  bridge->disconnect(BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_EQ(zubsdk::RETURN_CODE_SUCCESS, connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, 10000));
  bridge.reset();
  std::string text;
  for (const std::string& message : log.messages()) text += message + "\n";
  text += monitor.all_text();
  // The capture saw the refresh itself.
  EXPECT_EQ(1u, log.count_containing("RemoteBridgeConnection::handle_errors: trying to refresh"));
  const std::string secrets[] = {first_access, first_refresh, new_access, portal.get_refresh_token(), CLIENT_SECRET,
                                 USER};
  for (const std::string& secret : secrets) {
    // Token texts are short ("A1"): look for them as whole words.
    EXPECT_FALSE(std::regex_search(text, std::regex("(^|[^A-Za-z0-9])" + secret + "($|[^A-Za-z0-9])"))) << secret;
  }
}

}  // namespace
}  // namespace zub_test
