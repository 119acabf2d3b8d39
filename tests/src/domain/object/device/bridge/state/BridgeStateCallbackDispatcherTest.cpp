#include "src/domain/object/device/bridge/state/BridgeStateCallbackDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "test_support/Gate.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StateEventRecorder.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using Events = std::vector<BridgeStateUpdatedEvent>;

constexpr auto E1 = BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG;
constexpr auto E2 = BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG;
constexpr auto E3 = BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS;
constexpr auto E4 = BRIDGE_STATE_UPDATED_EVENT_SCENES;

// A dispatcher with two recording callbacks; a's first delivery can be held
// open (entered, then waits for release).
struct Fixture {
  Fixture() {
    a.set_hook([this](BridgeStateUpdatedEvent) {
      if (hold_first_of_a && !held_once.exchange(true)) {
        entered.open();
        release.wait();
        held_delivery_returned.store(true);
      }
    });
  }

  void dispatch(BridgeStateUpdatedEvent event, IBridgeStateUpdatedCallback* callback) {
    dispatcher->dispatch_callback(BridgeStateCallbackInfo{event, callback});
  }

  std::unique_ptr<BridgeStateCallbackDispatcher> dispatcher = std::make_unique<BridgeStateCallbackDispatcher>();
  StateEventRecorder a;
  StateEventRecorder b;
  bool hold_first_of_a = false;
  std::atomic<bool> held_once{false};
  std::atomic<bool> held_delivery_returned{false};
  Gate entered;
  Gate release;
  RecordingBridge bridge;
};

TEST(BridgeStateCallbackDispatcherTest, EdgeCases) {
  struct Case {
    const char* name;
    bool hold_first_of_a;
    // Runs on the test thread; when holding, a's first delivery is running.
    std::function<void(Fixture&)> act;
    Events expected_a;
    Events expected_b;
  };
  const Case cases[] = {
      {"pairs of one callback arrive in queue order", false,
       [](Fixture& f) {
         f.dispatch(E1, &f.a);
         f.dispatch(E2, &f.a);
         f.dispatch(E3, &f.a);
       },
       {E1, E2, E3}, {}},
      {"a removed callback's pending pairs are dropped, the others keep their order", true,
       [](Fixture& f) {
         f.dispatch(E2, &f.b);
         f.dispatch(E3, &f.a);
         f.dispatch(E4, &f.b);
         f.dispatcher->remove_pending_callbacks(&f.a);
       },
       {E1}, {E2, E4}},
      {"a delivery running while its callback's pairs are removed completes", true,
       [](Fixture& f) { f.dispatcher->remove_pending_callbacks(&f.a); }, {E1}, {}},
      {"a null callback is skipped", false,
       [](Fixture& f) {
         f.dispatch(E2, nullptr);
         f.dispatch(E3, &f.b);
       },
       {}, {E3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.hold_first_of_a = c.hold_first_of_a;
    if (c.hold_first_of_a) {
      f.dispatch(E1, &f.a);
      ASSERT_TRUE(f.entered.wait());
    }
    c.act(f);
    f.release.open();
    ASSERT_TRUE(f.a.deliveries.wait_for_count(c.expected_a.size()));
    ASSERT_TRUE(f.b.deliveries.wait_for_count(c.expected_b.size()));
    f.dispatcher.reset();  // joins the worker: nothing arrives later
    EXPECT_EQ(f.a.events(), c.expected_a);
    EXPECT_EQ(f.b.events(), c.expected_b);
    for (const auto& delivery : f.a.deliveries.events()) {
      EXPECT_NE(delivery.thread, std::this_thread::get_id());
    }
  }
}

// Whether the pending pairs are dropped depends on the destructor taking the
// pending lock before the held delivery ends, which the test cannot order
// without a sleep; what must always hold: destruction returns only after the
// running delivery returned, and at most the queued pairs arrive, in order.
TEST(BridgeStateCallbackDispatcherTest, DestructionWaitsForTheRunningDelivery) {
  Fixture f;
  f.hold_first_of_a = true;
  f.dispatch(E1, &f.a);
  ASSERT_TRUE(f.entered.wait());
  f.dispatch(E2, &f.a);
  f.dispatch(E3, &f.b);
  std::thread destroyer([&f] {
    f.dispatcher.reset();
    EXPECT_TRUE(f.held_delivery_returned.load());
  });
  f.release.open();
  destroyer.join();
  const Events a = f.a.events();
  const Events b = f.b.events();
  EXPECT_TRUE(a == (Events{E1}) || a == (Events{E1, E2}));
  EXPECT_TRUE(b.empty() || b == Events{E3});
}

// A stall (here a held delivery) under a steady flow of events leaves a
// backlog. Taking a pair off it must cost the same however long it is: were
// the cost to grow with the backlog, the backlog would slow its own delivery,
// a steady flow would keep it from ever draining, and a listener registered
// behind it would wait without end. At a constant cost per pair this backlog
// is delivered in a few seconds even under ThreadSanitizer on a loaded
// machine; at a cost that grows with its length it takes minutes.
TEST(BridgeStateCallbackDispatcherTest, ALongBacklogIsDeliveredInOrderAtTheCostOfAShortOne) {
  constexpr std::size_t BACKLOG = 100000;
  const BridgeStateUpdatedEvent cycle[] = {E2, E3, E4};
  Fixture f;
  f.hold_first_of_a = true;
  f.dispatch(E1, &f.a);
  ASSERT_TRUE(f.entered.wait());
  for (std::size_t i = 0; i < BACKLOG; ++i) {
    f.dispatch(cycle[i % 3], &f.b);
  }
  // A removal scans the whole backlog once, keeping the order of the rest.
  f.dispatch(E1, &f.a);
  f.dispatcher->remove_pending_callbacks(&f.a);
  const auto released = std::chrono::steady_clock::now();
  f.release.open();
  const bool drained = f.b.deliveries.wait_for_count(BACKLOG, std::chrono::seconds(30));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count();
  f.dispatcher.reset();  // drops what is left and joins the worker before the recorders go
  ASSERT_TRUE(drained) << f.b.deliveries.count() << " of " << BACKLOG << " pairs delivered in " << seconds << " s";
  const Events b = f.b.events();
  std::size_t out_of_order = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    out_of_order += b[i] == cycle[i % 3] ? 0 : 1;
  }
  EXPECT_EQ(out_of_order, 0u);
  EXPECT_EQ(f.a.events(), Events{E1});
}

TEST(BridgeStateCallbackDispatcherTest, EveryDeliveryRunsOnTheOneDispatcherThread) {
  Fixture f;
  f.dispatch(E1, &f.a);
  f.dispatch(E2, &f.b);
  f.dispatch(E3, &f.a);
  ASSERT_TRUE(f.a.deliveries.wait_for_count(2));
  ASSERT_TRUE(f.b.deliveries.wait_for_count(1));
  const std::thread::id worker = f.a.deliveries.events()[0].thread;
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(f.a.deliveries.events()[1].thread, worker);
  EXPECT_EQ(f.b.deliveries.events()[0].thread, worker);
}

TEST(BridgeStateCallbackDispatcherTest, TheBridgeIsNullUntilSet) {
  Fixture f;
  f.dispatch(E1, &f.a);
  ASSERT_TRUE(f.a.deliveries.wait_for_count(1));
  f.dispatcher->set_bridge(&f.bridge);
  f.dispatch(E2, &f.a);
  ASSERT_TRUE(f.a.deliveries.wait_for_count(2));
  EXPECT_EQ(f.a.deliveries.events()[0].value.bridge, nullptr);
  EXPECT_EQ(f.a.deliveries.events()[1].value.bridge, &f.bridge);
}

TEST(BridgeStateCallbackDispatcherTest, WaitingForADeliveryReturnsOnceItEnded) {
  Fixture f;
  f.hold_first_of_a = true;
  f.dispatch(E1, &f.a);
  ASSERT_TRUE(f.entered.wait());
  f.dispatcher->wait_until_not_delivering(&f.b);  // not b's delivery: at once
  std::thread waiter([&f] {
    f.dispatcher->wait_until_not_delivering(&f.a);
    EXPECT_TRUE(f.held_delivery_returned.load());
  });
  f.release.open();
  waiter.join();
}

}  // namespace
}  // namespace zub_test
