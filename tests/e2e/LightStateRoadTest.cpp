// The road of a light-state update, end to end: LightPoint::update_state
// through the bridge's queue and the real HTTP client to the simulator on
// loopback, and the answer back to the application and into the model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "src/domain/object/device/light/LightPoint.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

using zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL;

class LightStateRoadTest : public ConnectedBridge {
 public:
  std::string light_state_path(const char* id) const {
    return std::string("/api/") + USER + "/lights/" + id + "/state";
  }
  static std::unique_ptr<zubsdk::LightState> brightness(int32_t value) {
    auto wish = std::make_unique<zubsdk::LightState>();
    const zubsdk::clip::Integer bri(value);
    wish->set_brightness(&bri);
    return wish;
  }
};

TEST_F(LightStateRoadTest, AChangeIsSentAsItsDeltaAnsweredOnTheCallbackThreadAndKeptInTheModel) {
  connect();
  // Light 1 is on at 200 in the small model: only the brightness differs.
  const auto light = this->light("1");
  ASSERT_NE(nullptr, light);
  zubsdk::LightState wish;
  const zubsdk::clip::Boolean on(true);
  const zubsdk::clip::Integer bri(42);
  wish.set_on(&on)->set_brightness(&bri);
  ResponseRecorder answer;
  light->update_state(&wish, BRIDGE_CONNECTION_TYPE_LOCAL, &answer, true);
  ASSERT_TRUE(answer.wait_for_count(1, WAIT));

  const auto answered = answer.events();
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, answered[0].value.code);
  EXPECT_NE(std::this_thread::get_id(), answered[0].thread);
  const auto sent = requests("PUT", light_state_path("1"));
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(R"({"bri":42})", sent[0].body);
  const auto held = light_state("1");
  ASSERT_NE(nullptr, held);
  ASSERT_NE(nullptr, held->get_brightness());
  EXPECT_EQ(42, held->get_brightness()->get());
  EXPECT_EQ(1u, answer.count()) << "answered exactly once";
}

TEST_F(LightStateRoadTest, QuickBrightnessUpdatesOfOneLightSendOnlyTheLastAndCancelTheOthers) {
  connect();
  // A held answer keeps the executor busy while the three are queued.
  const auto busy = light("2");
  const auto first = light("1");
  ASSERT_NE(nullptr, busy);
  ASSERT_NE(nullptr, first);
  ResponseRecorder busy_answer;
  ResponseRecorder answers;
  simulator.hold();
  busy->update_state(brightness(10).get(), BRIDGE_CONNECTION_TYPE_LOCAL, &busy_answer, false);
  ASSERT_TRUE(simulator.wait_for(1, [&](const zubsim::SimRequest& r) { return r.path == light_state_path("2"); },
                                 WAIT));
  for (const int32_t value : {11, 12, 13}) {
    first->update_state(brightness(value).get(), BRIDGE_CONNECTION_TYPE_LOCAL, &answers, false);
  }
  simulator.release();
  ASSERT_TRUE(answers.wait_for_count(3, WAIT));
  ASSERT_TRUE(busy_answer.wait_for_count(1, WAIT));

  int canceled = 0;
  int succeeded = 0;
  for (const auto& answer : answers.events()) {
    canceled += answer.value.code == zubsdk::RETURN_CODE_CANCELED;
    succeeded += answer.value.code == zubsdk::RETURN_CODE_SUCCESS;
  }
  EXPECT_EQ(2, canceled);
  EXPECT_EQ(1, succeeded);
  const auto sent = requests("PUT", light_state_path("1"));
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(R"({"bri":13})", sent[0].body);
}

TEST_F(LightStateRoadTest, ABusyBridgeIsAskedAgainAndTheApplicationHearsOnce) {
  connect();
  const auto light = this->light("3");
  ASSERT_NE(nullptr, light);
  simulator.inject_fault(zubsim::Fault::QUEUE_FULL, 1);
  ResponseRecorder answer;
  light->update_state(brightness(99).get(), BRIDGE_CONNECTION_TYPE_LOCAL, &answer, false);
  ASSERT_TRUE(answer.wait_for_count(1, WAIT));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, answer.events()[0].value.code);
  EXPECT_EQ(2u, requests("PUT", light_state_path("3")).size()) << "the 901 and the retry";
  // No second answer follows: wait for a later request round trip first.
  ResponseRecorder later;
  light->update_state(brightness(98).get(), BRIDGE_CONNECTION_TYPE_LOCAL, &later, false);
  ASSERT_TRUE(later.wait_for_count(1, WAIT));
  EXPECT_EQ(1u, answer.count());
}

}  // namespace
}  // namespace zub_test
