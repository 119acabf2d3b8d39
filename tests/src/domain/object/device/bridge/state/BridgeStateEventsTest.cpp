/*
 * Checks how a BridgeState tells registered callbacks about its updates. The test thread changes
 * the state, while events reach the recorders on a separate dispatcher thread, so the tests wait
 * for a number of deliveries before comparing. Recorders are registered by plain pointer and have
 * to be removed before they are destroyed. The cases cover order and repeats within one update,
 * the single INITIALIZED event, and removal while deliveries are running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StateEventRecorder.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using StateEventsEvents = std::vector<BridgeStateUpdatedEvent>;
using ObjectList = zubsdk_lib::Vector<IDomainObject*>;

constexpr auto FULL_CONFIG = BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG;
constexpr auto INITIALIZED = BRIDGE_STATE_UPDATED_EVENT_INITIALIZED;
constexpr auto STATE_EVENTS_LIGHTS = BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS;
constexpr auto BRIDGE_CONFIG = BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG;
constexpr auto SCENES = BRIDGE_STATE_UPDATED_EVENT_SCENES;

// A full poll's answer: one light.
void full_poll(BridgeState& state, int variant = 1) {
  const auto light = ModelSamples::light_point(variant);
  ObjectList objects;
  // The list holds a plain pointer to a light that is freed on return, so the state must have
  // taken its copy by the time update() ends.
  objects.push_back(light.get());
  state.update(objects, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
}

// One update raising BRIDGE_CONFIG: a new whitelist entry.
void add_entry(BridgeState& state, int variant) {
  // The variant should not be stored yet, because adding an identical object again changes nothing
  // and raises no event.
  const auto entry = ModelSamples::whitelist_entry(variant);
  state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
}

TEST(BridgeStateEventsTest, EachCallbackGetsAllEventsOfAnUpdateInOrderOnTheDispatcherThread) {
  RecordingBridge bridge;
  BridgeState state;
  state.set_parent(&bridge);
  StateEventRecorder a;
  StateEventRecorder b;
  state.add_updated_callback(&a);
  state.add_updated_callback(&b);
  state.add_updated_callback(&a);  // registered once

  // Deliveries of a and b interleave on one thread: record them together.
  std::vector<std::pair<const void*, BridgeStateUpdatedEvent>> order;
  std::mutex order_mutex;
  for (StateEventRecorder* recorder : {&a, &b}) {
    // The recorder is captured by value, as the loop variable is gone when the hook runs. The list
    // and its mutex are captured by reference and are destroyed before a and b, so no hook may run
    // after the callbacks are removed below.
    recorder->set_hook([&, recorder](BridgeStateUpdatedEvent event) {
      std::lock_guard<std::mutex> lock(order_mutex);
      order.emplace_back(recorder, event);
    });
  }
  const auto light = ModelSamples::light_point(1);
  const auto scene = ModelSamples::scene(2);
  // The three records touch lights, scenes and lights again, yet each callback gets two events: a
  // repeated event is delivered once, at the place of its first occurrence.
  state.update(zubsdk_lib::Vector<BridgeStateUpdate>{
      BridgeStateUpdate{DOMAIN_TYPE_LIGHT, light->get_identifier(), light.get(), BRIDGE_STATE_UPDATE_TYPE_ADD},
      BridgeStateUpdate{DOMAIN_TYPE_SCENE, scene->get_identifier(), scene.get(), BRIDGE_STATE_UPDATE_TYPE_ADD},
      BridgeStateUpdate{DOMAIN_TYPE_LIGHT, light->get_identifier(), light.get(), BRIDGE_STATE_UPDATE_TYPE_REMOVE}});
  ASSERT_TRUE(a.deliveries.wait_for_count(2));
  ASSERT_TRUE(b.deliveries.wait_for_count(2));
  state.remove_updated_callback(&a);
  state.remove_updated_callback(&b);
  {
    std::lock_guard<std::mutex> lock(order_mutex);
    // Callback a gets both of its events before b gets its first, which follows the order of
    // registration.
    EXPECT_EQ(order, (std::vector<std::pair<const void*, BridgeStateUpdatedEvent>>{
                         {&a, STATE_EVENTS_LIGHTS}, {&a, SCENES}, {&b, STATE_EVENTS_LIGHTS}, {&b, SCENES}}));
  }
  const std::thread::id dispatcher = a.deliveries.events()[0].thread;
  EXPECT_NE(dispatcher, std::this_thread::get_id());
  for (const StateEventRecorder* recorder : {&a, &b}) {
    EXPECT_EQ(recorder->deliveries.count(), 2u);
    for (const auto& delivery : recorder->deliveries.events()) {
      EXPECT_EQ(delivery.thread, dispatcher);
      EXPECT_EQ(delivery.value.bridge, &bridge);
    }
  }
}

TEST(BridgeStateEventsTest, TheFirstFullConfigurationAlsoRaisesInitializedOnce) {
  BridgeState state;
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);
  full_poll(state);
  ASSERT_TRUE(recorder.deliveries.wait_for_count(2));
  EXPECT_TRUE(state.is_initialized());
  full_poll(state, 2);
  ASSERT_TRUE(recorder.deliveries.wait_for_count(3));
  add_entry(state, 3);  // a last, different event closes the record
  ASSERT_TRUE(recorder.deliveries.wait_for_count(4));
  state.remove_updated_callback(&recorder);
  // The first poll gives two events, the second one and the entry one, four in all. A second
  // INITIALIZED would have come before BRIDGE_CONFIG and shown up here.
  EXPECT_EQ(recorder.events(), (StateEventsEvents{FULL_CONFIG, INITIALIZED, FULL_CONFIG, BRIDGE_CONFIG}));
}

TEST(BridgeStateEventsTest, InitializationHappensAlsoWithoutCallbacks) {
  BridgeState state;
  // Nobody is registered yet, so the INITIALIZED event of this poll reaches no one and is not kept
  // for a later callback.
  full_poll(state);
  EXPECT_TRUE(state.is_initialized());
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);
  full_poll(state, 2);
  add_entry(state, 3);
  ASSERT_TRUE(recorder.deliveries.wait_for_count(2));
  state.remove_updated_callback(&recorder);
  EXPECT_EQ(recorder.events(), (StateEventsEvents{FULL_CONFIG, BRIDGE_CONFIG}));
}

// Kept as it behaves: a stored object whose change raises FULL_CONFIG (a
// compound sensor, 256/257, or a light-level sensor, 239) initializes the
// state while it is being built, so a restored state delivers no INITIALIZED.
TEST(BridgeStateEventsTest, AStateRestoredWithACompoundSensorIsInitializedByItsConstruction) {
  const auto sensor = ModelSamples::compound_sensor(1);
  ObjectList stored;
  stored.push_back(sensor.get());
  BridgeState state(stored, false);
  EXPECT_TRUE(state.is_initialized());
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);
  full_poll(state);
  add_entry(state, 3);
  ASSERT_TRUE(recorder.deliveries.wait_for_count(2));
  state.remove_updated_callback(&recorder);
  EXPECT_EQ(recorder.events(), (StateEventsEvents{FULL_CONFIG, BRIDGE_CONFIG}));
}

TEST(BridgeStateEventsTest, ARemovedCallbackMayBeFreedAtOnceWhileEventsFlow) {
  BridgeState state;
  std::atomic<bool> stop{false};
  std::thread updater([&] {
    for (int variant = 0; !stop.load(); ++variant) {
      // Each entry is removed again before its number comes round, so every add raises an event:
      // variant 53 adds entry 3, which was taken out at variant 3.
      add_entry(state, variant % 50);
      const auto entry = ModelSamples::whitelist_entry(variant % 50);
      state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_REMOVE);
    }
  });
  for (int round = 0; round < 40; ++round) {
    auto recorder = std::make_unique<StateEventRecorder>();
    // The callback reads the state while an update may hold the model lock.
    recorder->set_hook([&state](BridgeStateUpdatedEvent) { (void)state.get_domain_objects(DOMAIN_TYPE_RESOURCE); });
    state.add_updated_callback(recorder.get());
    ASSERT_TRUE(recorder->deliveries.wait_for_count(1));
    // Must come before the recorder is freed, and may only return once a delivery already running
    // on the dispatcher thread has ended.
    state.remove_updated_callback(recorder.get());
    recorder.reset();  // a delivery after removal would now touch freed memory
  }
  // The thread uses the state and the flag by reference, so it has to be joined before they go out
  // of scope.
  stop.store(true);
  updater.join();
}

TEST(BridgeStateEventsTest, ACallbackMayRemoveItselfFromItsOwnDelivery) {
  BridgeState state;
  StateEventRecorder leaving;
  // Here the removal runs on the dispatcher thread, inside the delivery itself. Waiting for the
  // running delivery to end, as a removal from another thread must, would never finish.
  leaving.set_hook([&](BridgeStateUpdatedEvent) { state.remove_updated_callback(&leaving); });
  state.add_updated_callback(&leaving);
  add_entry(state, 1);
  ASSERT_TRUE(leaving.deliveries.wait_for_count(1));
  // Deliveries run in order on one thread: once the later callback got the
  // next event, any delivery to the leaving one would have come first.
  StateEventRecorder staying;
  state.add_updated_callback(&staying);
  add_entry(state, 2);
  ASSERT_TRUE(staying.deliveries.wait_for_count(1));
  state.remove_updated_callback(&staying);
  EXPECT_EQ(leaving.deliveries.count(), 1u);
}

}  // namespace
}  // namespace zub_test
