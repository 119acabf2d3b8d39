// The bridge state's observer adapter under load, also under
// ThreadSanitizer: the core delivers events on its dispatcher thread while
// the main thread drains, adds and removes observers and releases bridge and
// state wrappers; and a state wrapper that was orphanized still unregisters
// its adapters before they are freed.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
  std::atomic<bool> stop{false};
  // Events until the rounds are over: a fixed number of them could run out
  // first on a loaded machine, and the next round would wait for nothing.
  std::thread events([core, &stop] {
    for (int i = 0; !stop.load(); ++i) {
      zub_test::rename_bridge_configuration(core, "name " + std::to_string(i));
    }
  });
  bool heard_each_round = true;
  for (int round = 0; round < 300 && heard_each_round; ++round) {
    @autoreleasepool {
      // A new bridge wrapper (and state wrapper) each round, released at the
      // pool's end while events are delivered to its adapters.
      YQDBridge* bridge = [YQDBridge wrapBridge:core];
      [bridge addStateUpdateObserver:observer];
      [bridge addStateUpdateObserver:observer];
      const int before = log.count(HEARD_STATE);
      heard_each_round =
          zubsdk_ios::drain_main_until([&] { return log.count(HEARD_STATE) > before; }, std::chrono::seconds(20));
      [bridge removeStateUpdateObserver:observer];
      if (round % 3 == 0) {
        [bridge addStateUpdateObserver:observer];  // left to the wrapper's end
      }
    }
    zubsdk_ios::drain_main();
  }
  stop.store(true);
  events.join();
  EXPECT_TRUE(heard_each_round);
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
