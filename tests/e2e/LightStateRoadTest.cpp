// The road of a light-state update, end to end: LightPoint::update_state
// through the bridge's queue and the real HTTP client to the simulator on
// loopback, and the answer back to the application and into the model.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "simulator/core/LargeBridge.h"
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

// Many lights each asked once: nothing merges or cancels, so the queue has to
// pace 200 single-message changes itself. The simulator's rate guard records
// every window above what a bridge takes; none may show. How close the pacing
// comes to the limit is a rate, measured by queue_rate_model_items_bench and
// queue_rate_fake_bridge_bench, not here: a loaded machine slows the client
// below any fixed rate.
TEST_F(LightStateRoadTest, TwoHundredSingleAttributeUpdatesToDifferentLightsKeepTheRateLimit) {
  constexpr int LIGHTS = 200;
  simulator.update_model([](zubsim::BridgeModel& model) {
    model.resources["lights"] = zubsim::LargeBridge::lights(zubsim::LargeBridgeSize::scaled(2));
  });
  connect();
  std::vector<std::unique_ptr<zubsdk::IDevice>> lights;
  std::vector<std::unique_ptr<zubsdk::LightState>> wishes;
  for (int i = 1; i <= LIGHTS; ++i) {
    const std::string id = std::to_string(i);
    lights.push_back(light(id.c_str()));
    ASSERT_NE(nullptr, lights.back()) << "light " << id;
    // Every light switches, so every change is sent; "on" is the one
    // attribute all light types take.
    const auto held = light_state(id.c_str());
    const bool is_on = held != nullptr && held->is_on() != nullptr && held->is_on()->get();
    auto wish = std::make_unique<zubsdk::LightState>();
    const zubsdk::clip::Boolean on(!is_on);
    wish->set_on(&on);
    wishes.push_back(std::move(wish));
  }
  // The guard sees a request when the simulator's thread handles it, and the
  // client's limiter counts it when its executor hands it to a worker, which
  // sends it. Under the sanitizers, with other tests running beside this one,
  // either side can lag by more than 100 ms (a run of the 200 changes then
  // takes 13 s instead of 8), and a first burst handled that late makes the
  // next window look one message too full. The client's pacing is what is
  // judged here, so the windows allow 300 ms of such delay: a client that
  // does not pace sends the 200 changes within a second or two and still
  // overfills a 700 ms window many times over. The limiter's exact windows
  // are checked against a manual clock in its own tests.
  simulator.set_rate_tolerance(std::chrono::milliseconds(300));
  const size_t before = simulator.get_stats().violations.size();

  ResponseRecorder answers;
  for (int i = 0; i < LIGHTS; ++i) {
    lights[static_cast<size_t>(i)]->update_state(wishes[static_cast<size_t>(i)].get(), BRIDGE_CONNECTION_TYPE_LOCAL,
                                                 &answers, false);
  }
  ASSERT_TRUE(answers.wait_for_count(LIGHTS, std::chrono::seconds(120)));

  int succeeded = 0;
  std::string others;
  for (const auto& answer : answers.events()) {
    succeeded += answer.value.code == zubsdk::RETURN_CODE_SUCCESS;
    if (answer.value.code != zubsdk::RETURN_CODE_SUCCESS) others += " " + std::to_string(answer.value.code);
  }
  EXPECT_EQ(LIGHTS, succeeded) << "other answers:" << others;
  int sent = 0;
  for (const auto& request : simulator.get_requests()) {
    sent += request.method == "PUT" && request.path.find("/lights/") != std::string::npos;
  }
  EXPECT_EQ(LIGHTS, sent) << "one request per light";
  const auto stats = simulator.get_stats();
  EXPECT_EQ(before, stats.violations.size()) << "peak " << stats.unicast_peak << " unicast messages in one window";
  EXPECT_LE(stats.unicast_peak, zubsim::RateGuard::UNICAST_LIMIT);
}

}  // namespace
}  // namespace zub_test
