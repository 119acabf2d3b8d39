// The Objective-C getters against the core getters they call, in one run:
// getDevices and getBridgeResources of the large bridge's state (100 lights,
// 50 groups, 300 scenes, 200 sensors, 100 rules, 100 schedules, links)
// through YQDBridgeState, where every list answers new wrappers around new
// core copies, against the core state's get_devices and get_resources
// (which copy too); and reading the 17 properties of a light state wrapper,
// each converted on its first read and kept by the wrapper (the goal: at
// most 3 times the core), against the 17 core getters. Each binding row
// reports the baseline's time per call (baseline_ns) and the ratio of its
// own to it.
//
// Then delivery: events handed from a core thread to the state observer's
// adapter, to the observer running on a main thread that drains the main
// queue in a loop, against bare closures posted to the same queue from the
// same thread (the hop alone). items_per_second counts delivered events.
#import <Foundation/Foundation.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ObjcBenchModel.h"
#import "wrappers/objc/bridge/BridgeStateUpdatedCallbackObserver.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

@interface ZubBenchCountingObserver : NSObject <YQDBridgeStateUpdateObserver> {
 @public
  long _heard;
}
@end

@implementation ZubBenchCountingObserver
- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)bridge;
  (void)event;
  _heard += 1;
}
@end

namespace {

// Nanoseconds per call of body, over a fixed number of calls (a same-run
// baseline).
template <typename Body>
double objc_bench_ns_per_call(int calls, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) body();
  const auto took = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(took).count() / calls;
}

YQDBridge* objc_bench_bridge() {
  static YQDBridge* bridge = [] {
    @autoreleasepool {
      return [[YQDBridge wrapBridge:zub_bench::objc_bench_large_bridge()] retain];
    }
  }();
  return bridge;
}

void objc_bench_report(benchmark::State& state, double own_ns, double baseline_ns) {
  state.counters["baseline_ns"] = baseline_ns;
  state.counters["ratio"] = baseline_ns > 0 ? own_ns / baseline_ns : 0;
}

template <typename Own, typename Core>
void objc_bench_against(benchmark::State& state, int baseline_calls, Own own, Core core) {
  own();  // warm: the first call fills the caches both rows use
  const double baseline_ns = objc_bench_ns_per_call(baseline_calls, core);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) own();
  const double own_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
  objc_bench_report(state, own_ns, baseline_ns);
}

// Row 0: getDevices against get_devices; row 1: getBridgeResources against
// get_resources.
void BM_ObjcStateList(benchmark::State& state) {
  const bool resources = state.range(0) != 0;
  YQDBridge* bridge = objc_bench_bridge();
  YQDBridgeState* bridge_state = nil;
  @autoreleasepool {
    bridge_state = [[bridge bridgeState] retain];
  }
  zubsdk::IBridge* core = [bridge cppBridge].get();
  std::size_t count = 0;
  objc_bench_against(
      state, 100,
      [&] {
        @autoreleasepool {
          count = resources ? [[bridge_state getBridgeResources] count] : [[bridge_state getDevices] count];
        }
        benchmark::DoNotOptimize(count);
      },
      [&] {
        benchmark::DoNotOptimize(resources ? zub_bench::objc_bench_core_resources(core)
                                           : zub_bench::objc_bench_core_devices(core));
      });
  state.counters["objects"] = static_cast<double>(count);
  [bridge_state release];
}
BENCHMARK(BM_ObjcStateList)->ArgName("resources")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_ObjcLightStateSeventeenProperties(benchmark::State& state) {
  @autoreleasepool {
  zubsdk::LightState* core = zub_bench::objc_bench_full_light_state();
  YQDLightState* wrapper = [[YQDLightState wrapLightState:core withParent:nil disposable:YES] retain];
  long sum = 0;
  objc_bench_against(
      state, 1000000,
      [&] {
        @autoreleasepool {
          sum += [[wrapper on] boolValue] ? 1 : 0;
          sum += [[wrapper brightness] longValue];
          sum += [[wrapper brightnessIncrement] longValue];
          sum += [[wrapper hue] longValue];
          sum += [[wrapper hueIncrement] longValue];
          sum += [[wrapper saturation] longValue];
          sum += [[wrapper saturationIncrement] longValue];
          sum += [[wrapper ct] longValue];
          sum += [[wrapper ctIncrement] longValue];
          sum += [wrapper xyColor] != nil ? 1 : 0;
          sum += [wrapper xyColorIncrement] != nil ? 1 : 0;
          sum += [[wrapper transitionTime] longValue];
          sum += [[wrapper reachable] boolValue] ? 1 : 0;
          sum += [wrapper alert];
          sum += [wrapper effect];
          sum += [wrapper colorMode];
          sum += [wrapper lightMode];
        }
        benchmark::DoNotOptimize(sum);
      },
      [&] {
        const zubsdk::LightState* read = [wrapper cppLightState].get();
        benchmark::DoNotOptimize(zub_bench::objc_bench_core_light_state_reads(read));
      });
  [wrapper release];
  }
}
BENCHMARK(BM_ObjcLightStateSeventeenProperties)->Unit(benchmark::kNanosecond);

constexpr long kObjcBenchEvents = 20000;

// A core thread hands kObjcBenchEvents events over; the calling thread, the
// main thread, drains until all arrived. Answers the seconds taken.
template <typename Hand, typename Arrived>
double objc_bench_delivery(Hand hand, Arrived arrived) {
  const auto start = std::chrono::steady_clock::now();
  std::thread core([&] {
    for (long i = 0; i < kObjcBenchEvents; ++i) hand();
  });
  zubsdk_ios::drain_main_until([&] { return arrived() >= kObjcBenchEvents; }, std::chrono::seconds(60));
  core.join();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ObjcDeliveryToMainQueue(benchmark::State& state) {
  YQDBridge* bridge = objc_bench_bridge();
  ZubBenchCountingObserver* observer = [[ZubBenchCountingObserver alloc] init];
  zubsdk_ios::BridgeStateUpdatedCallbackObserver adapter(observer, bridge);
  zubsdk::IBridge* core_bridge = [bridge cppBridge].get();
  double own = 0;
  double baseline = 0;
  for (auto _ : state) {
    long bare = 0;
    baseline += objc_bench_delivery([&] { zubsdk_ios::post_to_main([&bare] { bare += 1; }); }, [&] { return bare; });
    observer->_heard = 0;
    const double took = objc_bench_delivery(
        [&] {
          @autoreleasepool {
            adapter.on_bridge_state_updated(core_bridge, zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
          }
        },
        [&] { return observer->_heard; });
    own += took;
    state.SetIterationTime(took);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kObjcBenchEvents);
  objc_bench_report(state, 1e9 * own / (static_cast<double>(state.iterations()) * kObjcBenchEvents),
                    1e9 * baseline / (static_cast<double>(state.iterations()) * kObjcBenchEvents));
  adapter.set_observer(nil);
  zubsdk_ios::drain_main();
  [observer release];
}
BENCHMARK(BM_ObjcDeliveryToMainQueue)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
