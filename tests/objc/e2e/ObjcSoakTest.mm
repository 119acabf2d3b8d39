// A soak of the Objective-C binding against the simulator's core on
// loopback, run long enough (ZUB_SOAK_SECONDS, 10 s unless set) for the
// sanitizers to see many interleavings of the main thread with the core's
// threads. Each round builds a bridge object, connects and pairs it with the
// link button, polls lights and groups every 250 ms, and from the main thread
// changes lights, a group and a scene while the core delivers; state,
// connection and monitor observers are added and removed meanwhile. Rounds
// end in turn by an orderly disconnect, by a disconnect with the bridge
// object released while changes are in flight, by removing the connection
// first, or by releasing the bridge object at once after a raw request was
// cancelled mid-flight.
//
// Asserts: every completion block runs exactly once, on the main thread; a
// monitor observer is never called once its removal returned; a state or
// connection observer hears nothing once its removal returned and the main
// queue was drained (an event already posted is still delivered once); every
// observer call messages the bridge object it carries, so a call with a
// released one is a sanitizer report; the live wrapper and adapter counters
// are back at their start after the last round and a final drain; resident
// memory grows by less than SOAK_RSS_BOUND_MIB between the end of round 10
// and the end (under a sanitizer, whose quarantine keeps freed memory
// resident, the heap in use is measured instead).
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>
#include <unistd.h>

// Under a sanitizer, freed memory waits in its quarantine and still counts
// as resident: the growth is measured on the heap in use instead.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZUB_OBJC_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZUB_OBJC_SOAK_SANITIZED 1
#endif
#ifdef ZUB_OBJC_SOAK_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/ConnectionEvent.h"
#include "src/domain/types/DomainType.h"
#include "test_support/PeakMemory.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zub_test {

// What one observer heard. The state and connection observers are called on
// the main queue, the monitor observer on the HTTP threads: all counters are
// atomic.
struct SoakObserverLog {
  std::atomic<int> calls{0};
  std::atomic<bool> removed{false};  // set once its removal returned (and, for main-queue observers, a drain)
  std::atomic<int> calls_after_removal{0};
  std::atomic<int> off_main{0};
  std::atomic<int> authenticated{0};   // connection observers: AUTHENTICATED heard
  std::atomic<int> disconnected{0};    // connection observers: DISCONNECTED heard
  const char* kind = "";               // which observer, for the failure message
  std::thread::id main_thread = std::this_thread::get_id();

  void heard(bool on_main_queue) {
    calls.fetch_add(1);
    if (removed.load()) calls_after_removal.fetch_add(1);
    if (on_main_queue && std::this_thread::get_id() != main_thread) off_main.fetch_add(1);
  }
};

}  // namespace zub_test

@interface ZubSoakStateObserver : NSObject <YQDBridgeStateUpdateObserver> {
  zub_test::SoakObserverLog* _soakLog;
}
- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log;
@end

@implementation ZubSoakStateObserver

- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log {
  self = [super init];
  if (self != nil) _soakLog = log;
  return self;
}

- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)event;
  // A message to the bridge object: one that has ended is a sanitizer report.
  (void)[bridge bridgeConnections];
  _soakLog->heard(true);
}

@end

@interface ZubSoakConnectionObserver : NSObject <YQDBridgeConnectionObserver> {
  zub_test::SoakObserverLog* _soakLog;
}
- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log;
@end

@implementation ZubSoakConnectionObserver

- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log {
  self = [super init];
  if (self != nil) _soakLog = log;
  return self;
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent {
  (void)[bridgeConnection getState];
  if (connectionEvent == YQDConnectionEventAuthenticated) _soakLog->authenticated.fetch_add(1);
  if (connectionEvent == YQDConnectionEventDisconnected) _soakLog->disconnected.fetch_add(1);
  _soakLog->heard(true);
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors {
  (void)[bridgeConnection getState];
  (void)[connectionErrors count];
  _soakLog->heard(true);
}

@end

@interface ZubSoakMonitorObserver : NSObject <YQDHttpMonitorObserver> {
  zub_test::SoakObserverLog* _soakLog;
}
- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log;
@end

@implementation ZubSoakMonitorObserver

- (id)initWithSoakLog:(zub_test::SoakObserverLog*)log {
  self = [super init];
  if (self != nil) _soakLog = log;
  return self;
}

- (void)onRequestPerformed:(YQDHttpRequest*)request status:(int)status {
  (void)status;
  @autoreleasepool {
    (void)[request url];
  }
  _soakLog->heard(false);
}

- (void)onResponseReceived:(YQDHttpResponse*)response error:(YQDHttpRequestError*)error {
  (void)error;
  @autoreleasepool {
    (void)[response body];
  }
  _soakLog->heard(false);
}

@end

namespace {

using zub_test::ObjcBridgeSimulator;
using zub_test::RecordedCompletion;
using zub_test::SoakObserverLog;

constexpr YQDBridgeConnectionType SOAK_LOCAL = YQDBridgeConnectionTypeLocal;
constexpr int SOAK_CHANGES_PER_ROUND = 12;
constexpr int SOAK_RSS_ROUND = 10;
// Allocator caches, the sanitizers' quarantine and the core's pools settle
// well before round 10; a per-round leak of wrappers, adapters or blocks
// passes this within a few hundred rounds.
constexpr int64_t SOAK_RSS_BOUND_MIB = 64;
constexpr std::chrono::milliseconds SOAK_WAIT{20000};
constexpr const char* SOAK_SCENE = "sim0000000scene1";  // the small model's, in group 1

std::chrono::seconds objc_soak_length() {
  const char* value = std::getenv("ZUB_SOAK_SECONDS");
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  return std::chrono::seconds(seconds > 0 ? seconds : 10);
}

int64_t objc_soak_resident_bytes() {
  const int64_t kib = zub_test::read_memory_status_kib("VmRSS");
  return kib > 0 ? kib * 1024 : 0;
}

// What the growth bound is checked on: the resident size, or under a
// sanitizer the heap in use.
int64_t objc_soak_memory_bytes() {
#ifdef ZUB_OBJC_SOAK_SANITIZED
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return objc_soak_resident_bytes();
#endif
}

bool objc_soak_drain_until(const std::function<bool()>& done) { return zubsdk_ios::drain_main_until(done, SOAK_WAIT); }

bool objc_soak_all_called(const std::vector<std::unique_ptr<RecordedCompletion>>& answers) {
  return std::all_of(answers.begin(), answers.end(), [](const std::unique_ptr<RecordedCompletion>& answer) {
    return !answer->calls().empty();
  });
}

// How a round ends.
enum class SoakEnd { ORDERLY, RELEASED_IN_FLIGHT, CONNECTION_REMOVED, RAW_CANCELLED_AND_RELEASED };

const char* objc_soak_end_name(SoakEnd end) {
  switch (end) {
    case SoakEnd::ORDERLY:
      return "orderly";
    case SoakEnd::RELEASED_IN_FLIGHT:
      return "disconnect, released in flight";
    case SoakEnd::CONNECTION_REMOVED:
      return "connection removed";
    case SoakEnd::RAW_CANCELLED_AND_RELEASED:
      return "raw request cancelled, released in flight";
  }
  return "?";
}

class ObjcSoakTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
    // Every round pairs anew: the link button stays pressed.
    simulator.set_link_button(true);
  }

  // Everything an observer or a block may still touch lives to the end of
  // the test.
  SoakObserverLog* new_log(const char* kind) {
    logs.push_back(std::make_unique<SoakObserverLog>());
    logs.back()->kind = kind;
    return logs.back().get();
  }
  RecordedCompletion* new_answer(std::vector<std::unique_ptr<RecordedCompletion>>* round_answers) {
    round_answers->push_back(std::make_unique<RecordedCompletion>());
    return round_answers->back().get();
  }

  // A main-queue observer counts as removed once its removal returned and
  // what was posted before it has run.
  static void mark_removed_after_drain(SoakObserverLog* log) {
    zubsdk_ios::drain_main();
    log->removed.store(true);
  }

  void run_round(int round);

  ObjcBridgeSimulator simulator;
  std::vector<std::unique_ptr<SoakObserverLog>> logs;
  std::vector<std::unique_ptr<zub_test::FullConfigWatch>> watches;
  std::vector<std::unique_ptr<RecordedCompletion>> all_answers;
  // Observers whose removal was done, released after the last drain.
  std::vector<id> observers;
};

void ObjcSoakTest::run_round(int round) {
  const SoakEnd end = static_cast<SoakEnd>(round % 4);
  SCOPED_TRACE(std::string("round ") + std::to_string(round) + " (" + objc_soak_end_name(end) + ")");
  std::vector<std::unique_ptr<RecordedCompletion>> answers;

  SoakObserverLog* connection_log = new_log("connection observer");
  SoakObserverLog* state_log = new_log("state observer");
  SoakObserverLog* monitor_log = new_log("monitor observer");
  ZubSoakConnectionObserver* connection_observer =
      [[ZubSoakConnectionObserver alloc] initWithSoakLog:connection_log];
  ZubSoakStateObserver* state_observer = [[ZubSoakStateObserver alloc] initWithSoakLog:state_log];
  ZubSoakMonitorObserver* monitor_observer = [[ZubSoakMonitorObserver alloc] initWithSoakLog:monitor_log];
  observers.push_back(connection_observer);
  observers.push_back(state_observer);
  observers.push_back(monitor_observer);
  [YQDHttpMonitor addObserver:monitor_observer];

  NSString* host = [NSString stringWithUTF8String:simulator.host().c_str()];
  YQDBridge* bridge = nil;
  @autoreleasepool {
    bridge = [[YQDBridge bridgeWithBlock:^(YQDBridgeBuilder* builder) {
      [builder setIpAddress:host];
      [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
      [builder setConnectionTypes:SOAK_LOCAL];
      [builder setBridgeConnectionObserver:connection_observer];
      [builder addStateUpdateObserver:state_observer];
    }
                                  withAppName:@"soak"
                               withDeviceName:@"soak-device"] retain];
  }
  ASSERT_NE(bridge, nil);
  YQDBridgeConnection* connection = [[bridge getBridgeConnection:SOAK_LOCAL] retain];
  ASSERT_NE(connection, nil);
  zub_test::shorten_connection_timings([[connection bridgeConnectionOptions] cppBridgeConnectionOptions].get());
  watches.push_back(std::make_unique<zub_test::FullConfigWatch>());
  watches.back()->watch([bridge cppBridge].get());

  // Connect and pair (no user name: the link button answers).
  ASSERT_EQ([bridge connect], 0);
  ASSERT_TRUE(objc_soak_drain_until([&] { return connection_log->authenticated.load() > 0; }));
  ASSERT_TRUE(watches.back()->wait());
  ASSERT_EQ([[connection heartbeatManager] startHeartbeatWithType:YQDBridgeStateCacheTypeLightsAndGroups
                                                           interval:0.25],
            0);

  // A second state observer joins while the polls deliver and leaves again.
  SoakObserverLog* passing_log = new_log("state observer removed mid-round");
  ZubSoakStateObserver* passing = [[ZubSoakStateObserver alloc] initWithSoakLog:passing_log];
  observers.push_back(passing);
  [bridge addStateUpdateObserver:passing];

  // Changes from the main thread while the core's threads deliver.
  for (int i = 0; i < SOAK_CHANGES_PER_ROUND; ++i) {
    @autoreleasepool {
      YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
      [wish setOn:[NSNumber numberWithBool:YES]];
      [wish setBrightness:@(10 + (round * 7 + i * 13) % 240)];
      switch (i % 4) {
        case 0:
        case 1: {
          const std::string light_id = std::to_string(1 + (round + i) % 3);
          YQDDevice* device = [[bridge bridgeState] getDeviceOfType:YQDDomainTypeLight
                                                     withIdentifier:[NSString stringWithUTF8String:light_id.c_str()]];
          YQDLightPoint* light = [device isKindOfClass:[YQDLightPoint class]] ? (YQDLightPoint*)device : nil;
          ASSERT_NE(light, nil);
          [light updateState:wish allowedConnectionTypes:SOAK_LOCAL completionHandler:new_answer(&answers)->block()];
          break;
        }
        case 2: {
          YQDGroup* group = (YQDGroup*)[[bridge bridgeState] getBridgeResourceOfType:YQDDomainTypeGroup
                                                                      withIdentifier:@"1"];
          ASSERT_NE(group, nil);
          [group apply:wish allowedConnectionTypes:SOAK_LOCAL completionHandler:new_answer(&answers)->block()];
          break;
        }
        default: {
          YQDScene* scene = (YQDScene*)[[bridge bridgeState]
              getBridgeResourceOfType:YQDDomainTypeScene
                       withIdentifier:[NSString stringWithUTF8String:SOAK_SCENE]];
          ASSERT_NE(scene, nil);
          [scene recallSceneWithAllowedConnections:SOAK_LOCAL completionHandler:new_answer(&answers)->block()];
          break;
        }
      }
    }
    if (i == SOAK_CHANGES_PER_ROUND / 2) {
      [bridge removeStateUpdateObserver:passing];
      mark_removed_after_drain(passing_log);
    } else {
      zubsdk_ios::drain_main();
    }
  }
  // Observers leave while the answers and polls come in.
  if (round % 2 == 1) {
    [YQDHttpMonitor removeObserver:monitor_observer];
    monitor_log->removed.store(true);
  }
  if (round % 3 == 1) {
    [connection setBridgeConnectionObserver:nil];
    mark_removed_after_drain(connection_log);
  }

  switch (end) {
    case SoakEnd::ORDERLY: {
      EXPECT_TRUE(objc_soak_drain_until([&] { return objc_soak_all_called(answers); }));
      const int disconnected = connection_log->disconnected.load();
      [bridge disconnect];
      EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
      if (!connection_log->removed.load()) {
        EXPECT_TRUE(objc_soak_drain_until([&] { return connection_log->disconnected.load() > disconnected; }));
      }
      [connection release];
      [bridge release];
      break;
    }
    case SoakEnd::RELEASED_IN_FLIGHT:
      [bridge disconnect];
      [connection release];
      [bridge release];
      break;
    case SoakEnd::CONNECTION_REMOVED: {
      YQDBridgeConnection* removing = connection;
      [bridge removeBridgeConnection:&removing];
      EXPECT_EQ(removing, nil);
      EXPECT_EQ([[bridge bridgeConnections] count], 0u);
      [connection release];
      [bridge release];
      break;
    }
    case SoakEnd::RAW_CANCELLED_AND_RELEASED: {
      // Answers wait: the GET is under way when it is cancelled.
      simulator.clear_requests();
      simulator.hold();
      RecordedCompletion* raw_counted = new_answer(&answers);
      YQDCompletionHandler raw_done = raw_counted->block();
      YQDHttpRequest* raw = [connection doGet:@"/lights"
                            completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
                              (void)response;
                              raw_done(@[], errors, 0);
                            }];
      EXPECT_TRUE(simulator.wait_for_prefix("/api/"));
      [raw cancel];
      simulator.release();
      [connection release];
      [bridge release];
      break;
    }
  }
  // Each block of the round runs once, whatever became of its bridge object.
  EXPECT_TRUE(objc_soak_drain_until([&] { return objc_soak_all_called(answers); }));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::vector<zub_test::CompletionCall> calls = answers[i]->calls();
    EXPECT_EQ(calls.size(), 1u) << "block " << i;
    if (!calls.empty()) {
      EXPECT_EQ(calls[0].thread, connection_log->main_thread) << "block " << i;
    }
  }
  if (!monitor_log->removed.load()) {
    [YQDHttpMonitor removeObserver:monitor_observer];
    monitor_log->removed.store(true);
  }
  // The round's connection and state observers that were not removed may
  // still hear the last events of a connection ending after the bridge
  // object was released (their block holds what it delivers to): only a
  // removal silences an observer.
  for (auto& answer : answers) all_answers.push_back(std::move(answer));
}

TEST_F(ObjcSoakTest, RoundsOfPairPollChangeObserveAndRelease) {
  const int64_t wrappers_at_start = zubsdk_ios::live_wrappers();
  const int64_t adapters_at_start = zubsdk_ios::live_adapters();
  const auto end = std::chrono::steady_clock::now() + objc_soak_length();
  int round = 0;
  int64_t resident_at_round = 0;
  int64_t memory_at_round = 0;
  while (std::chrono::steady_clock::now() < end || round < 4) {
    @autoreleasepool {
      run_round(round);
    }
    if (HasFatalFailure()) break;
    ++round;
    if (round == SOAK_RSS_ROUND) {
      resident_at_round = objc_soak_resident_bytes();
      memory_at_round = objc_soak_memory_bytes();
    }
  }
  int calls_after_removal = 0;
  int off_main = 0;
  for (const auto& log : logs) {
    calls_after_removal += log->calls_after_removal.load();
    off_main += log->off_main.load();
    if (log->calls_after_removal.load() > 0) {
      std::printf("%s of round %zu: %d calls after its removal\n", log->kind,
                  static_cast<std::size_t>(&log - &logs.front()) / 4, log->calls_after_removal.load());
    }
  }
  EXPECT_EQ(calls_after_removal, 0);
  EXPECT_EQ(off_main, 0);
  // No block ran a second time after its round.
  zubsdk_ios::drain_main();
  const std::size_t blocks = all_answers.size();
  for (std::size_t i = 0; i < blocks; ++i) {
    EXPECT_EQ(all_answers[i]->calls().size(), 1u) << "block " << i;
  }
  // The recorders hold the answers' response wrappers.
  all_answers.clear();
  zubsdk_ios::drain_main();
  // Some released bridge objects end on the main queue once their last
  // posted block let go of them.
  EXPECT_TRUE(objc_soak_drain_until([&] {
    return zubsdk_ios::live_wrappers() == wrappers_at_start && zubsdk_ios::live_adapters() == adapters_at_start;
  })) << "wrappers " << zubsdk_ios::live_wrappers() - wrappers_at_start << ", adapters "
      << zubsdk_ios::live_adapters() - adapters_at_start;
  const int64_t resident_at_end = objc_soak_resident_bytes();
  const int64_t memory_at_end = objc_soak_memory_bytes();

  std::printf("objc soak: %d rounds, %zu blocks; after round %d / at the end: resident %lld / %lld MiB, "
              "measured %lld / %lld KiB\n",
              round, blocks, SOAK_RSS_ROUND, static_cast<long long>(resident_at_round >> 20),
              static_cast<long long>(resident_at_end >> 20), static_cast<long long>(memory_at_round >> 10),
              static_cast<long long>(memory_at_end >> 10));
  if (round > SOAK_RSS_ROUND) {
    EXPECT_LT(memory_at_end - memory_at_round, SOAK_RSS_BOUND_MIB << 20);
  }
  for (id observer : observers) [observer release];
  observers.clear();
}

}  // namespace
