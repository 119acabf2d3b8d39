// What a Java application pays for the SDK's deliveries, in one run each
// against its baseline:
//
// BM_DeliveryAttachCall: 10,000 deliveries (a call of a trivial static Java
//   method) on a native thread the VM does not know, each one attaching the
//   thread, calling and detaching it again. Baseline: the same 10,000 calls
//   on a thread that stays attached. binding_us: the binding's own delivery
//   path (getJNIEnv in a ZubJNIEnv scope, the call inside a local frame) on
//   a thread the VM did not know: its first delivery attaches the thread,
//   which stays attached; binding_ratio is binding_us / baseline_us and
//   binding_overhead_us what the binding's path adds per delivery.
// BM_StateEventLatency: a lights-and-groups poll of a bridge of 50 lights,
//   20 sensors and about 100 resources on the simulator, from the start of
//   the poll to the listener seeing its event. Row cpp_only: a C++ listener
//   alone. Row java: the same poll with the Java bridge's listener set too
//   (the binding refreshes the Java bridge, then calls Java); the C++
//   listener of the same poll is the baseline.
// BM_HttpMonitorRate: 1,000 sequential GETs of the simulator's configuration
//   with no observer, with a C++ observer and with a Java observer registered
//   with the HTTP monitor; items_per_second is requests per second; the row
//   without observer is the baseline.
//
// Counters: baseline_us, ratio (row / baseline), load (one-minute load
// average while the row ran).
#include <benchmark/benchmark.h>
#include <jni.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "JavaBenchHost.h"
#include "simulator/core/BridgeModel.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/LargeBridge.h"
#include "src/connection/ConnectionTimings.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpMonitor.h"
#include "support/network/http/HttpMonitorObserver.h"
#include "support/network/http/HttpRequest.h"
#include "support/persistence/Persistence.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"

namespace {

int delivery_bench_count(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  const int parsed = text == nullptr ? 0 : std::atoi(text);
  return parsed > 0 ? parsed : fallback;
}

double delivery_bench_seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void delivery_bench_counters(benchmark::State& state, double row_us, double baseline_us) {
  state.counters["baseline_us"] = baseline_us;
  state.counters["ratio"] = baseline_us > 0 ? row_us / baseline_us : 0;
  state.counters["load"] = zub_bench::bench_load_average();
}

// ---- attach, call, detach

// How a delivery gets its environment: the rule's attach and detach around
// each call, a thread that stays attached, or the binding's own path
// (getJNIEnv and a ZubJNIEnv scope) on a thread the VM did not know.
enum DeliveryBenchWay { kDeliveryAttachEach, kDeliveryAttached, kDeliveryBinding };

bool delivery_bench_call(JNIEnv* env, const zub_bench::BenchJavaCall& target) {
  env->CallStaticVoidMethod(target.cls, target.method);
  return !zub_bench::bench_java_failed(env, "delivery");
}

// count deliveries on a new thread; answers the seconds they took.
double delivery_bench_thread(int count, DeliveryBenchWay way, int* failures) {
  double seconds = 0;
  std::thread runner([&] {
    JavaVM* vm = zub_bench::bench_jvm();
    JNIEnv* env = nullptr;
    if (way == kDeliveryAttached) vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
    const zub_bench::BenchJavaCall& target = zub_bench::bench_trivial_call();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      bool ok = false;
      if (way == kDeliveryAttachEach) {
        ok = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK &&
             delivery_bench_call(env, target);
        vm->DetachCurrentThread();
      } else if (way == kDeliveryAttached) {
        ok = delivery_bench_call(env, target);
      } else {
        zubsdk::jni::ZubJNIEnv scope;
        JNIEnv* binding_env = getJNIEnv(&scope.attached);
        zubsdk::jni::ZubJNILocalFrame frame(binding_env);
        ok = frame && delivery_bench_call(binding_env, target);
      }
      *failures += ok ? 0 : 1;
    }
    seconds = delivery_bench_seconds_since(start);
    if (way == kDeliveryAttached) vm->DetachCurrentThread();
  });
  runner.join();
  return seconds;
}

void BM_DeliveryAttachCall(benchmark::State& state) {
  if (zub_bench::bench_env() == nullptr || zub_bench::bench_trivial_call().method == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  const int count = delivery_bench_count("JAVA_BENCH_DELIVERIES", 10000);
  int failures = 0;
  double row = 0;
  double baseline = 0;
  double binding = 0;
  for (auto _ : state) {
    baseline += delivery_bench_thread(count, kDeliveryAttached, &failures);
    binding += delivery_bench_thread(count, kDeliveryBinding, &failures);
    const double seconds = delivery_bench_thread(count, kDeliveryAttachEach, &failures);
    row += seconds;
    state.SetIterationTime(seconds);
  }
  const double deliveries = static_cast<double>(state.iterations()) * count;
  state.counters["attach_call_detach_us"] = row / deliveries * 1e6;
  state.counters["binding_us"] = binding / deliveries * 1e6;
  state.counters["binding_ratio"] = baseline > 0 ? binding / baseline : 0;
  state.counters["binding_overhead_us"] = (binding - baseline) / deliveries * 1e6;
  delivery_bench_counters(state, row / deliveries * 1e6, baseline / deliveries * 1e6);
  state.counters["failures"] = failures;
  state.SetItemsProcessed(static_cast<int64_t>(deliveries));
}

// ---- the simulator and a Java bridge connected to it

const char kDeliveryBenchUser[] = "bench-delivery-user-5c2a";

zubsim::BridgeModel delivery_bench_model() {
  zubsim::LargeBridgeSize size;
  size.lights = 50;
  size.sensors = 20;
  size.groups = 15;
  size.scenes = 40;
  size.schedules = 12;
  size.rules = 15;
  size.resource_links = 8;
  size.whitelist = 8;
  zubsim::BridgeModel model = zubsim::BridgeModel::empty();
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(size);
  for (const std::string& name : zubsim::BridgeModel::collections()) model.resources[name] = document[name];
  for (int i = 0; i < size.whitelist; ++i) model.config.users.push_back(zubsim::LargeBridge::whitelist_user(i));
  return model;
}

// Counts the lights-and-groups events and notes when the last one came.
class DeliveryBenchStateListener : public zubsdk::IBridgeStateUpdatedCallback {
 public:
  void on_bridge_state_updated(zubsdk::IBridge*, zubsdk::BridgeStateUpdatedEvent event) override {
    std::lock_guard<std::mutex> lock(_mutex);
    if (event == zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) _full = true;
    if (event != zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS) return;
    ++_seen;
    _at = std::chrono::steady_clock::now();
    _changed.notify_all();
  }
  long seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
  }
  bool wait_full() {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _full; });
  }
  // The time of event number count, or nullopt after 10 s.
  bool wait_for(long count, std::chrono::steady_clock::time_point* at) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, std::chrono::seconds(10), [&] { return _seen >= count; })) return false;
    *at = _at;
    return true;
  }

 private:
  std::mutex _mutex;  // guards the three below
  std::condition_variable _changed;
  bool _full = false;
  long _seen = 0;
  std::chrono::steady_clock::time_point _at;
};

struct DeliveryBenchBridge {
  zubsim::BridgeSimulator simulator{delivery_bench_model()};
  jobject java = nullptr;  // global: the Java BridgeImpl
  jobject listener = nullptr;  // global: the Java TimedStateListener, once set
  zubsdk::IBridge* native = nullptr;  // the session's
  zubsdk::LocalBridgeConnection* connection = nullptr;  // the bridge's
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  DeliveryBenchStateListener states;
  bool ready = false;
  int bri = 1;
};

DeliveryBenchBridge* make_delivery_bench_bridge() {
  auto* made = new DeliveryBenchBridge();
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr || !made->simulator.start()) return made;
  made->simulator.add_user(kDeliveryBenchUser);
  char folder[] = "/tmp/zub-java-bench-XXXXXX";
  if (mkdtemp(folder) != nullptr) zubsdk_lib::Persistence::set_storage_location(folder);
  jclass cls = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl");
  jstring id = env->NewStringUTF("00AA11FFFEBB22CC");
  jobject bridge = env->NewObject(cls, env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V"), id);
  if (zub_bench::bench_java_failed(env, "BridgeImpl")) return made;
  made->java = env->NewGlobalRef(bridge);
  const jlong key = env->GetLongField(bridge, env->GetFieldID(cls, "sessionKey", "J"));
  env->DeleteLocalRef(bridge);
  env->DeleteLocalRef(id);
  env->DeleteLocalRef(cls);
  auto session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  made->native = session ? session->getBridge() : nullptr;
  if (made->native == nullptr) return made;
  made->options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(made->simulator.get_host().c_str(), "bench",
                                                                          "device");
  made->options->set_user_name(kDeliveryBenchUser);
  // A one-off poll starts at the heartbeat timers' next tick: a short tick
  // keeps that wait out of the latency.
  zubsdk::ConnectionTimings timings;
  timings.heartbeat_tick = std::chrono::milliseconds(5);
  made->options->set_timings(timings);
  auto connection = std::make_unique<zubsdk::LocalBridgeConnection>(made->options.get());
  if (connection->set_bridge(made->native) != zubsdk::RETURN_CODE_SUCCESS) return made;
  made->connection = connection.release();
  made->native->add_bridge_state_updated_callback(&made->states);
  if (made->native->connect(made->connection->get_connection_type()) != zubsdk::RETURN_CODE_SUCCESS) return made;
  made->ready = made->states.wait_full();
  return made;
}

DeliveryBenchBridge& delivery_bench_bridge() {
  // Kept for the process: the simulator serves every row.
  static DeliveryBenchBridge* const bridge = make_delivery_bench_bridge();
  return *bridge;
}

// Sets the Java bridge state's listener (once).
bool delivery_bench_java_listener(JNIEnv* env, DeliveryBenchBridge& bridge) {
  if (bridge.listener != nullptr) return true;
  jclass cls = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/bench/TimedStateListener");
  if (cls == nullptr || zub_bench::bench_java_failed(env, "TimedStateListener")) return false;
  jobject listener = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
  jclass bridge_cls = env->GetObjectClass(bridge.java);
  // The Java bridge has its state once it has been synced from the native one.
  env->CallVoidMethod(bridge.java, env->GetMethodID(bridge_cls, "sync", "()V"));
  jobject java_state = env->CallObjectMethod(
      bridge.java, env->GetMethodID(bridge_cls, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;"));
  if (zub_bench::bench_java_failed(env, "getState") || java_state == nullptr) return false;
  jclass state_cls = env->GetObjectClass(java_state);
  env->CallVoidMethod(java_state,
                      env->GetMethodID(state_cls, "setUpdatedCallback",
                                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedCallback;)V"),
                      listener);
  if (zub_bench::bench_java_failed(env, "setUpdatedCallback")) return false;
  bridge.listener = env->NewGlobalRef(listener);
  env->DeleteLocalRef(listener);
  env->DeleteLocalRef(java_state);
  env->DeleteLocalRef(state_cls);
  env->DeleteLocalRef(bridge_cls);
  env->DeleteLocalRef(cls);
  return true;
}

jlong delivery_bench_java_event(JNIEnv* env, jobject listener, jlong count) {
  jclass cls = env->GetObjectClass(listener);
  const jlong at = env->CallLongMethod(listener, env->GetMethodID(cls, "awaitEvent", "(JJ)J"), count, jlong{10000});
  env->DeleteLocalRef(cls);
  return zub_bench::bench_java_failed(env, "awaitEvent") ? -1 : at;
}

jlong delivery_bench_java_seen(JNIEnv* env, jobject listener) {
  jclass cls = env->GetObjectClass(listener);
  const jlong seen = env->CallLongMethod(listener, env->GetMethodID(cls, "getSeen", "()J"));
  env->DeleteLocalRef(cls);
  return seen;
}

void BM_StateEventLatency(benchmark::State& state) {
  const bool java = state.range(0) != 0;
  JNIEnv* env = zub_bench::bench_env();
  DeliveryBenchBridge& bridge = delivery_bench_bridge();
  if (env == nullptr || !bridge.ready) {
    state.SkipWithError("no bridge connected to the simulator");
    return;
  }
  if (java && !delivery_bench_java_listener(env, bridge)) {
    state.SkipWithError("the Java listener could not be set");
    return;
  }
  double cpp_total = 0;
  double java_total = 0;
  for (auto _ : state) {
    // A change each poll, so each poll has an event to deliver.
    const int bri = bridge.bri = bridge.bri % 250 + 1;
    bridge.simulator.update_model(
        [bri](zubsim::BridgeModel& model) { model.resources["lights"]["1"]["state"]["bri"] = bri; });
    const long cpp_count = bridge.states.seen() + 1;
    const jlong java_count = java ? delivery_bench_java_seen(env, bridge.listener) + 1 : 0;
    const auto start = std::chrono::steady_clock::now();
    bridge.connection->get_heartbeat_manager()->perform_one_heartbeat(
        zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS);
    std::chrono::steady_clock::time_point cpp_at;
    if (!bridge.states.wait_for(cpp_count, &cpp_at)) {
      state.SkipWithError("no lights-and-groups event");
      return;
    }
    const double cpp_seconds = std::chrono::duration<double>(cpp_at - start).count();
    cpp_total += cpp_seconds;
    double seconds = cpp_seconds;
    if (java) {
      const jlong java_at = delivery_bench_java_event(env, bridge.listener, java_count);
      if (java_at < 0) {
        state.SkipWithError("no Java lights-and-groups event");
        return;
      }
      // System.nanoTime and steady_clock both read CLOCK_MONOTONIC here.
      seconds = static_cast<double>(java_at - start.time_since_epoch().count()) * 1e-9;
      java_total += seconds;
    }
    state.SetIterationTime(seconds);
  }
  const double iterations = static_cast<double>(state.iterations());
  const double row_us = (java ? java_total : cpp_total) / iterations * 1e6;
  state.counters["cpp_listener_us"] = cpp_total / iterations * 1e6;
  delivery_bench_counters(state, row_us, cpp_total / iterations * 1e6);
  state.SetLabel(java ? "java listener (baseline: C++ listener, same polls)" : "C++ listener only");
}

// ---- the HTTP monitor

class DeliveryBenchCountingObserver final : public zubsdk_lib::HttpMonitorObserver {
 public:
  void on_request_performed(const zubsdk_lib::IHttpRequest&, int32_t) override { ++calls; }
  void on_response_received(const zubsdk_lib::IHttpResponse&, const zubsdk_lib::HttpRequestError&) override { ++calls; }
  std::atomic<long> calls{0};
};

// count GETs one after another; answers the failed ones.
int delivery_bench_gets(const std::string& url, int count) {
  zubsdk_lib::HttpRequest request(url, 5, 5, 10);
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    std::mutex mutex;  // guards done and ok
    std::condition_variable answered;
    bool done = false;
    bool ok = false;
    request.do_get([&](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      std::lock_guard<std::mutex> lock(mutex);
      ok = error.get_code() == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE &&
           response.get_status_code() == 200;
      done = true;
      answered.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    answered.wait_for(lock, std::chrono::seconds(30), [&] { return done; });
    failures += ok ? 0 : 1;
  }
  return failures;
}

double g_delivery_bench_plain_us = 0;  // the row without observer, per request

void BM_HttpMonitorRate(benchmark::State& state) {
  const int observer = static_cast<int>(state.range(0));
  JNIEnv* env = zub_bench::bench_env();
  DeliveryBenchBridge& bridge = delivery_bench_bridge();
  if (env == nullptr || !bridge.ready) {
    state.SkipWithError("no simulator");
    return;
  }
  const int count = delivery_bench_count("JAVA_BENCH_REQUESTS", 1000);
  const std::string url = "http://" + bridge.simulator.get_host() + "/api/config";
  DeliveryBenchCountingObserver native_observer;
  jlong handle = 0;
  jclass monitor = nullptr;
  if (observer == 1) {
    zubsdk_lib::HttpMonitor::add_observer(&native_observer);
  } else if (observer == 2) {
    jclass cls = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/bench/CountingMonitor");
    jobject java_observer = cls != nullptr ? env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V")) : nullptr;
    monitor = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/connection/HttpMonitor");
    if (java_observer == nullptr || monitor == nullptr || zub_bench::bench_java_failed(env, "CountingMonitor")) {
      state.SkipWithError("no Java observer");
      return;
    }
    handle = env->CallStaticLongMethod(
        monitor,
        env->GetStaticMethodID(monitor, "registerCallback",
                               "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HttpMonitorCallback;)J"),
        java_observer);
    env->DeleteLocalRef(java_observer);
    env->DeleteLocalRef(cls);
  }
  delivery_bench_gets(url, 20);  // connections and classes warm, off the clock
  int failures = 0;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    failures += delivery_bench_gets(url, count);
    const double seconds = delivery_bench_seconds_since(start);
    total += seconds;
    state.SetIterationTime(seconds);
  }
  if (observer == 1) {
    zubsdk_lib::HttpMonitor::remove_observer(&native_observer);
  } else if (observer == 2) {
    env->CallStaticVoidMethod(monitor, env->GetStaticMethodID(monitor, "unregisterCallback", "(J)V"), handle);
    env->DeleteLocalRef(monitor);
  }
  const double requests = static_cast<double>(state.iterations()) * count;
  const double per_request_us = total / requests * 1e6;
  if (observer == 0) g_delivery_bench_plain_us = per_request_us;
  state.SetItemsProcessed(static_cast<int64_t>(requests));
  delivery_bench_counters(state, per_request_us, g_delivery_bench_plain_us);
  state.counters["failures"] = failures;
  static const char* const kLabels[] = {"no observer", "C++ observer", "Java observer"};
  state.SetLabel(kLabels[observer]);
}

void delivery_bench_quiet() {
  zubsdk_lib::log::log.set_console_log(zubsdk_lib::log::LOG_LEVEL_WARNING, zubsdk_lib::log::LOG_COMPONENT_ALL);
}
const bool g_delivery_bench_quiet = (delivery_bench_quiet(), true);

BENCHMARK(BM_DeliveryAttachCall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StateEventLatency)->ArgName("java")->Arg(0)->Arg(1)->Iterations(50)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_HttpMonitorRate)->ArgName("observer")->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
