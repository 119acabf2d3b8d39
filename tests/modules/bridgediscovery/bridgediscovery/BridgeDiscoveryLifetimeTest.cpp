// Many rounds of search, stop and destruction against fake methods that
// deliver from threads of their own, some destroying the BridgeDiscovery
// inside the application's callback. Every accepted search is answered
// exactly once, and (under the sanitizers) nothing touches an object that
// is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryMethod.h"

namespace {

using zub_test::DiscoveryCallbackRecorder;
using zub_test::FakeDiscoveryMethods;
using Delivery = zub_test::FakeDiscoveryMethods::Delivery;
using zubsdk::BridgeDiscovery;

const auto* const LIFETIME_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

constexpr int LIFETIME_ROUNDS = 500;

enum class Ending { WAIT_FOR_CALLBACK, STOP_AT_ONCE, DESTROY_AT_ONCE, DESTROY_IN_CALLBACK, STOP_IN_CALLBACK };

TEST(BridgeDiscoveryLifetimeTest, SearchStopAndDestroyFromEveryThreadAnswerEachSearchOnce) {
  FakeDiscoveryMethods fakes;
  const Ending endings[] = {Ending::WAIT_FOR_CALLBACK, Ending::STOP_AT_ONCE, Ending::DESTROY_AT_ONCE,
                            Ending::DESTROY_IN_CALLBACK, Ending::STOP_IN_CALLBACK};
  // Kept to the end: a delivery thread may still be returning from a
  // recorder when its round is over.
  std::vector<std::unique_ptr<DiscoveryCallbackRecorder>> recorders;

  for (int round = 0; round < LIFETIME_ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    FakeDiscoveryMethods::Script own_thread;
    own_thread.results = {{"AAAAAAFFFE000001", "127.0.0.2", ""}};
    own_thread.own_thread = true;
    FakeDiscoveryMethods::Script delayed;
    delayed.results = {{"AAAAAAFFFE000002", "127.0.0.3", "1.40.0"}};
    delayed.delivery = Delivery::AFTER_DELAY;
    delayed.delay = std::chrono::milliseconds(round % 3);
    FakeDiscoveryMethods::Script dispatched;
    dispatched.results = {{"AAAAAAFFFE000001", "127.0.0.4", ""}, {"AAAAAAFFFE000003", "127.0.0.4", ""}};
    fakes.script(zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP, round % 2 == 0 ? own_thread : dispatched);
    fakes.script(zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP, delayed);
    fakes.script(zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN, round % 2 == 0 ? dispatched : own_thread);

    auto discovery = std::make_unique<BridgeDiscovery>();
    recorders.push_back(std::make_unique<DiscoveryCallbackRecorder>());
    DiscoveryCallbackRecorder& recorder = *recorders.back();
    const Ending ending = endings[round % 5];
    BridgeDiscovery* raw = discovery.get();
    if (ending == Ending::DESTROY_IN_CALLBACK) {
      recorder.set_hook([&discovery] { discovery.reset(); });
    } else if (ending == Ending::STOP_IN_CALLBACK) {
      recorder.set_hook([raw] { raw->stop(); });
    }
    discovery->search(7, &recorder);
    switch (ending) {
      case Ending::STOP_AT_ONCE:
        discovery->stop();
        break;
      case Ending::DESTROY_AT_ONCE:
        discovery.reset();
        break;
      default:
        break;
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    discovery.reset();  // joins the search thread where it is still there
    const auto calls = recorder.calls();
    ASSERT_EQ(calls.size(), 1u);
    const bool stopped_early = ending == Ending::STOP_AT_ONCE || ending == Ending::DESTROY_AT_ONCE;
    if (!stopped_early) {
      EXPECT_EQ(calls[0].code, zubsdk::RETURN_CODE_SUCCESS);
      EXPECT_EQ(calls[0].results.size(), 3u);
    } else {
      EXPECT_TRUE(calls[0].code == zubsdk::RETURN_CODE_STOPPED || calls[0].code == zubsdk::RETURN_CODE_SUCCESS);
    }
  }
  EXPECT_EQ(FakeDiscoveryMethods::live_instances(), 0);
  for (const auto& recorder : recorders) EXPECT_EQ(recorder->calls().size(), 1u);
}

}  // namespace
