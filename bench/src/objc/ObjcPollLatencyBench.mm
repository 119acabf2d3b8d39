// Event-to-observer latency of a lights-and-groups poll of a bridge with 50
// lights (the simulator on loopback), against a C++ listener on the same
// core bridge in the same poll: light 1 is changed behind the SDK's back,
// then a refresh is asked from the main thread, which drains the main queue
// until the Objective-C state observer has run. Reported per poll: the
// observer's latency from the refresh call (the row's time), the C++
// listener's (baseline_ms), their ratio, and the binding's own share, from
// the listener's call to the observer's (hop_us).
#import <Foundation/Foundation.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "ObjcBenchModel.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

@interface ZubBenchStampingObserver : NSObject <YQDBridgeStateUpdateObserver> {
 @public
  long long _stamp;
}
@end

@implementation ZubBenchStampingObserver
- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)bridge;
  if (event == 3) _stamp = zub_bench::objc_bench_now_ns();  // lights and groups
}
@end

namespace {

constexpr YQDBridgeConnectionType kObjcPollLocal = YQDBridgeConnectionTypeLocal;
constexpr YQDBridgeStateCacheType kObjcPollLightsAndGroups = YQDBridgeStateCacheTypeLightsAndGroups;  // its event is 3

void BM_ObjcPollEventToObserver(benchmark::State& state) {
  @autoreleasepool {
  zub_bench::ObjcBenchPollSimulator simulator;
  if (simulator.host().empty()) {
    state.SkipWithError("the simulator did not start");
    return;
  }
  NSString* host = [NSString stringWithUTF8String:simulator.host().c_str()];
  YQDBridge* bridge = nil;
  @autoreleasepool {
    bridge = [[YQDBridge bridgeWithBlock:^(YQDBridgeBuilder* builder) {
      [builder setIpAddress:host];
      [builder setBridgeID:@"00AA11FFFEBB22CC"];
      [builder setConnectionTypes:kObjcPollLocal];
    }
                                  withAppName:@"bench"
                               withDeviceName:@"bench-device"] retain];
  }
  YQDBridgeConnection* connection = [bridge getBridgeConnection:kObjcPollLocal];
  [[connection bridgeConnectionOptions] setUserName:[NSString stringWithUTF8String:zub_bench::ObjcBenchPollSimulator::USER]];
  ZubBenchStampingObserver* observer = [[ZubBenchStampingObserver alloc] init];
  [bridge addStateUpdateObserver:observer];
  double baseline_total = 0;
  double own_total = 0;
  double hop_total = 0;
  {
    zub_bench::ObjcBenchCoreListener listener([bridge cppBridge].get());
    [bridge connect];
    if (!zubsdk_ios::drain_main_until([&] { return [connection isAuthenticated]; }, std::chrono::seconds(30))) {
      state.SkipWithError("no connection to the simulator");
    }
    // The first full configuration lands before the polls are timed.
    zubsdk_ios::drain_main_until([] { return false; }, std::chrono::milliseconds(1000));
    int brightness = 1;
    for (auto _ : state) {
      if (state.error_occurred()) break;
      brightness = brightness % 250 + 1;
      simulator.set_light_one_brightness(brightness);
      observer->_stamp = 0;
      const long long before_listener = listener.last_stamp();
      const long long start = zub_bench::objc_bench_now_ns();
      const int asked = [[bridge bridgeState] refresh:kObjcPollLightsAndGroups withConnectionType:kObjcPollLocal];
      if (!zubsdk_ios::drain_main_until(
              [&] { return observer->_stamp != 0 && listener.last_stamp() != before_listener; },
              std::chrono::seconds(10))) {
        std::fprintf(stderr, "refresh answered %d; observer %s, listener %s\n", asked,
                     observer->_stamp != 0 ? "heard" : "silent",
                     listener.last_stamp() != before_listener ? "heard" : "silent");
        state.SkipWithError("a poll's event did not arrive");
        break;
      }
      const double own = static_cast<double>(observer->_stamp - start) * 1e-9;
      const double baseline = static_cast<double>(listener.last_stamp() - start) * 1e-9;
      own_total += own;
      baseline_total += baseline;
      hop_total += own - baseline;
      state.SetIterationTime(own);
    }
    [bridge disconnect];
    zubsdk_ios::drain_main_until([&] { return ![connection isConnected]; }, std::chrono::seconds(10));
  }
  const double polls = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
  state.counters["baseline_ms"] = 1e3 * baseline_total / polls;
  state.counters["ratio"] = baseline_total > 0 ? own_total / baseline_total : 0;
  state.counters["hop_us"] = 1e6 * hop_total / polls;
  [bridge release];
  zubsdk_ios::drain_main();
  [observer release];
  }
}
BENCHMARK(BM_ObjcPollEventToObserver)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
