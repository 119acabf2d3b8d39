// The C++ side of the Objective-C benchmarks: a core bridge holding the large
// model, and the core getters the binding's getters call, as baselines. The
// core headers behind them do not compile in Objective-C++, so the
// benchmarks reach them through these plain declarations.
#pragma once

#include <cstddef>
#include <string>

namespace zubsdk {
class IBridge;
class LightState;
}  // namespace zubsdk

namespace zub_bench {

// A new core bridge whose state holds the large bridge's full configuration
// (its snapshots off); the caller owns it (wrapBridge: takes it over).
zubsdk::IBridge* objc_bench_large_bridge();
// The core getters: the state's devices, or resources, as new copies that
// are dropped again; answers how many there were.
std::size_t objc_bench_core_devices(zubsdk::IBridge* bridge);
std::size_t objc_bench_core_resources(zubsdk::IBridge* bridge);
// A new light state with every value set; the caller owns it.
zubsdk::LightState* objc_bench_full_light_state();
// Reads the 17 values the wrapper's properties answer through the core
// getters; answers a sum so nothing is optimised away.
long objc_bench_core_light_state_reads(const zubsdk::LightState* state);

}  // namespace zub_bench

namespace zub_bench {

// The simulator's small model grown to 50 lights on 127.0.0.1, with one user.
class ObjcBenchPollSimulator {
 public:
  static constexpr const char* USER = "objcBenchUser4b2d";
  static constexpr int LIGHTS = 50;
  ObjcBenchPollSimulator();
  ~ObjcBenchPollSimulator();
  ObjcBenchPollSimulator(const ObjcBenchPollSimulator&) = delete;
  ObjcBenchPollSimulator& operator=(const ObjcBenchPollSimulator&) = delete;
  // "127.0.0.1:<port>"; empty when it could not start.
  std::string host() const;
  // Behind the SDK's back: light 1's brightness becomes brightness, so the
  // next poll changes the model.
  void set_light_one_brightness(int brightness);

 private:
  struct Impl;
  Impl* _impl;
};

// A C++ listener on a core bridge's state: stamps the steady clock (ns) of
// each lights-and-groups event. Registered by the constructor, unregistered
// by the destructor.
class ObjcBenchCoreListener {
 public:
  explicit ObjcBenchCoreListener(zubsdk::IBridge* bridge);
  ~ObjcBenchCoreListener();
  ObjcBenchCoreListener(const ObjcBenchCoreListener&) = delete;
  ObjcBenchCoreListener& operator=(const ObjcBenchCoreListener&) = delete;
  // The stamp of the last lights-and-groups event; 0 before the first.
  long long last_stamp() const;

 private:
  struct Impl;
  Impl* _impl;
};

long long objc_bench_now_ns();

}  // namespace zub_bench
