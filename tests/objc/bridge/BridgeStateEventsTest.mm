// The bridge state's observer adapter under load, also under
// ThreadSanitizer: the core delivers events on its dispatcher thread while
// the main thread drains, adds and removes observers and releases bridge and
// state wrappers; and a state wrapper that was orphanized still unregisters
// its adapters before they are freed.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordingObservers.h"
#include "src/domain/object/device/bridge/IBridge.h"
#import "wrappers/objc/bridge/BridgeStateUpdatedCallbackObserver.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::HEARD_STATE;

class BridgeStateEventsTest : public zub_test::ObjcTest {};

// Renames a core bridge's configuration without pause on a thread of its
// own, each rename raising one bridge-configuration event, until destroyed.
class Renamer {
 public:
  explicit Renamer(zubsdk::IBridge* core) : _thread([this, core] { run(core); }) {}
  ~Renamer() {
    _stop.store(true);
    _thread.join();
  }
  Renamer(const Renamer&) = delete;
  Renamer& operator=(const Renamer&) = delete;

  long count() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _count;
  }
  // True once count renames are done (up to timeout).
  bool wait_for(long count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _renamed.wait_for(lock, timeout, [&] { return _count >= count; });
  }

 private:
  void run(zubsdk::IBridge* core) {
    for (long i = 0; !_stop.load(); ++i) {
      zub_test::rename_bridge_configuration(core, "name " + std::to_string(i));
      {
        std::lock_guard<std::mutex> lock(_mutex);
        _count = i + 1;
      }
      _renamed.notify_all();
    }
  }

  std::atomic<bool> _stop{false};
  mutable std::mutex _mutex;  // guards _count
  mutable std::condition_variable _renamed;
  long _count = 0;
  std::thread _thread;  // last: starts once the members above exist
};

// What one observer heard on the main queue from calls[from] on: the
// bridge-state events, and how many of them came with another bridge
// wrapper than bridge.
struct HeardSince {
  int events = 0;
  int from_other_bridges = 0;
};

HeardSince heard_since(const zub_test::HeardRecord& log, size_t from, const void* bridge) {
  HeardSince heard;
  for (size_t i = from; i < log.calls.size(); ++i) {
    if (log.calls[i].source == HEARD_STATE) {
      heard.events += 1;
      heard.from_other_bridges += log.calls[i].from == bridge ? 0 : 1;
    }
  }
  return heard;
}

// The adapters of bridge's state wrapper, and how many of them still observe
// observer.
std::string describe_adapters(YQDBridge* bridge, id observer) {
  const auto* adapters = [[bridge bridgeState] cppBridgeStateUpdatedCallbacks];
  if (adapters == nullptr) {
    return "no adapter list";
  }
  size_t observing = 0;
  for (zubsdk_ios::BridgeStateUpdatedCallbackObserver* adapter : *adapters) {
    observing += adapter->observes(observer) ? 1 : 0;
  }
  return std::to_string(adapters->size()) + " adapters, " + std::to_string(observing) + " observing";
}

// What a registered observer is promised: every event the core raises after
// addStateUpdateObserver: has returned reaches it on the main queue, with
// its bridge wrapper; no time is promised. A core listener registered after
// the adapters (the witness) gets each event after them, so once it has n
// events, each adapter has posted those n to the main queue, and draining
// the queue must show them. A round fails on a lost event (too few heard
// after the drain) or when the core delivers nothing for 20 s while the
// events go on (a stalled delivery); never on how late an event came.
TEST_F(BridgeStateEventsTest, EventsFlowWhileTheMainThreadAddsRemovesAndReleasesWrappers) {
  zub_test::HeardRecord log;
  zub_test::HeardRecord witness_log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  ZubRecordingObserver* witness = [[ZubRecordingObserver alloc] initWithRecord:&witness_log];
  YQDBridgeState* kept = nil;
  zubsdk::IBridge* core = nullptr;
  @autoreleasepool {
    YQDBridge* first = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB22EE")];
    core = [first cppBridge].get();
    // Holds the core bridge while bridge wrappers come and go.
    kept = [[first bridgeState] retain];
  }
  {
    Renamer renamer(core);
    bool every_round_heard = true;
    for (int round = 0; round < 300 && every_round_heard; ++round) {
      @autoreleasepool {
        // A new bridge wrapper (and state wrapper) each round, released at
        // the pool's end while events are delivered to its adapters.
        YQDBridge* bridge = [YQDBridge wrapBridge:core];
        [bridge addStateUpdateObserver:observer];
        [bridge addStateUpdateObserver:observer];
        const size_t from = log.calls.size();
        const long renames_at_add = renamer.count();
        {
          zub_test::StateWitness core_witness(core);
          const bool delivered = core_witness.wait_for(1, std::chrono::seconds(20));
          const size_t sent = core_witness.count();
          zubsdk_ios::drain_main();
          const HeardSince heard = heard_since(log, from, bridge);
          every_round_heard = delivered && heard.events >= 2 * static_cast<int>(sent);
          EXPECT_TRUE(every_round_heard)
              << "round " << round << ": " << renamer.count() - renames_at_add
              << " renames since the observer was added; the core delivered " << sent
              << " events to a listener registered after its two adapters"
              << (delivered ? "" : " (none within 20 s)") << "; the main queue brought the observer "
              << heard.events << " (at least " << 2 * sent << " expected); " << describe_adapters(bridge, observer);
          EXPECT_EQ(heard.from_other_bridges, 0) << "round " << round;
        }
        [bridge removeStateUpdateObserver:observer];
        if (round % 3 == 0) {
          [bridge addStateUpdateObserver:observer];  // left to the wrapper's end
        }
      }
      zubsdk_ios::drain_main();
    }
  }
  zubsdk_ios::drain_main();
  EXPECT_FALSE(log.off_main);

  // Nothing registered for the observer any more: a later event reaches
  // only the witness.
  const int heard = log.count(HEARD_STATE);
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:core];
    [bridge addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration(core, "last");
    EXPECT_TRUE(
        zubsdk_ios::drain_main_until([&] { return witness_log.count(HEARD_STATE) > 0; }, std::chrono::seconds(20)));
  }
  zubsdk_ios::drain_main();
  EXPECT_EQ(log.count(HEARD_STATE), heard);
  [kept release];
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
  [witness detach];
  [witness release];
}

// A delivery that stalls (a listener slow to return, a starved thread) while
// events keep coming leaves a backlog in front of every listener added later.
// It must drain while the events go on, so that an observer added behind it
// hears them: delivery that slowed down as its backlog grew kept such a
// backlog for as long as the events came.
TEST_F(BridgeStateEventsTest, AnObserverAddedBehindTheBacklogOfAStallHearsWhileEventsKeepComing) {
  zub_test::HeardRecord early_log;
  zub_test::HeardRecord late_log;
  ZubRecordingObserver* early = [[ZubRecordingObserver alloc] initWithRecord:&early_log];
  ZubRecordingObserver* late = [[ZubRecordingObserver alloc] initWithRecord:&late_log];
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB2303")];
    zubsdk::IBridge* core = [bridge cppBridge].get();
    [bridge addStateUpdateObserver:early];
    [bridge addStateUpdateObserver:early];
    {
      Renamer renamer(core);
      {
        zub_test::StateWitness stall(core, true);
        const bool held = stall.wait_until_held();
        EXPECT_TRUE(held);
        // Every rename queues an event for each of the four listeners (the
        // bridge's own, the two adapters, the stalled one).
        EXPECT_TRUE(held && renamer.wait_for(renamer.count() + 3000, std::chrono::seconds(60)));
      }
      [bridge addStateUpdateObserver:late];
      zub_test::StateWitness core_witness(core);
      const bool delivered = core_witness.wait_for(1, std::chrono::seconds(20));
      const size_t sent = core_witness.count();
      zubsdk_ios::drain_main();
      EXPECT_TRUE(delivered) << "the core delivered nothing within 20 s to a listener registered after the backlog";
      EXPECT_GE(late_log.count(HEARD_STATE), static_cast<int>(sent));
    }
    [bridge removeStateUpdateObserver:early];
    [bridge removeStateUpdateObserver:late];
  }
  zubsdk_ios::drain_main();
  EXPECT_GT(early_log.count(HEARD_STATE), 0);
  EXPECT_FALSE(early_log.off_main || late_log.off_main);
  [early detach];
  [early release];
  [late detach];
  [late release];
}

TEST_F(BridgeStateEventsTest, AnOrphanizedStateStillUnregistersItsAdapters) {
  zub_test::HeardRecord log;
  zub_test::HeardRecord witness_log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  ZubRecordingObserver* witness = [[ZubRecordingObserver alloc] initWithRecord:&witness_log];
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB22FF")];
    zubsdk::IBridge* core = [bridge cppBridge].get();
    const int64_t adapters = zubsdk_ios::live_adapters();
    @autoreleasepool {
      YQDBridgeState* view = [YQDBridgeState wrapBridgeState:core->get_state() withParent:bridge disposable:NO];
      [view addStateUpdateObserver:observer];
      // The state has no copy: the orphan holds no core object.
      [view orphanize];
      EXPECT_EQ([view cppBridgeState], nullptr);
      EXPECT_EQ([view cppBridgeStateUpdatedCallbacks]->size(), 1u);
    }
    EXPECT_EQ(zubsdk_ios::live_adapters(), adapters);
    // A freed adapter still registered would be called here (ASan, TSan).
    [bridge addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration(core, "after the orphan");
    EXPECT_TRUE(
        zubsdk_ios::drain_main_until([&] { return witness_log.count(HEARD_STATE) > 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(log.count(HEARD_STATE), 0);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
  [witness detach];
  [witness release];
}

TEST_F(BridgeStateEventsTest, APostedEventIsDeliveredOnceAfterRemovalAndNothingLater) {
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB2301")];
  auto* adapter = new zubsdk_ios::BridgeStateUpdatedCallbackObserver(observer, bridge);
  std::thread dispatcher([adapter] { adapter->on_bridge_state_updated(nullptr, zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES); });
  dispatcher.join();
  EXPECT_EQ(log.count(HEARD_STATE), 0) << "never on the reporting thread";
  adapter->set_observer(nil);
  adapter->on_bridge_state_updated(nullptr, zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES);
  zubsdk_ios::drain_main();
  EXPECT_EQ(log.count(HEARD_STATE), 1);
  EXPECT_FALSE(log.off_main);

  // An observer is held weakly: released, it ends at once and hears nothing.
  adapter->set_observer(observer);
  [observer release];
  EXPECT_TRUE(log.deallocated);
  adapter->on_bridge_state_updated(nullptr, zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES);
  zubsdk_ios::drain_main();
  EXPECT_EQ(log.count(HEARD_STATE), 1);
  delete adapter;
}

TEST_F(BridgeStateEventsTest, AnObserverThatDoesNotAnswerTheMessageIsSkipped) {
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB2302")];
    // The builder takes any object; the adapter must not raise on the main
    // queue for one that is no observer.
    NSString* not_an_observer = [NSString stringWithFormat:@"%d", 7];
    [bridge addStateUpdateObserver:static_cast<id>(not_an_observer)];
    zub_test::HeardRecord witness_log;
    ZubRecordingObserver* witness = [[[ZubRecordingObserver alloc] initWithRecord:&witness_log] autorelease];
    [bridge addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration([bridge cppBridge].get(), "renamed");
    EXPECT_TRUE(
        zubsdk_ios::drain_main_until([&] { return witness_log.count(HEARD_STATE) > 0; }, std::chrono::seconds(20)));
    [witness detach];
  }
  zubsdk_ios::drain_main();
}

}  // namespace
