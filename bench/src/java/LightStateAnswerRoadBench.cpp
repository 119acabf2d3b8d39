// A light-state answer on the large bridge, end to end, as a C++ and as a
// Java application pay for it: one bridge (the session bridge of a Java
// BridgeImpl) connected to zubsdk-bridge-sim --model=large, a process of its
// own, so the process CPU clock counts only this process (the SDK, the VM
// and the benchmark thread). Its heartbeats are stopped once connected, so
// no poll runs between the changes.
//
// BM_LightStateAnswerRoad: light 41 gets new states from two applications,
// in blocks of 10 changes, each change sent once the one before was
// answered (condition variable, 10 s); every iteration runs one block of
// each, in alternating order:
//   cpp   the C++ application: IDevice::update_state of the light with a
//         C++ response callback (the baseline);
//   java  the Java application: LightPoint.updateState with a Java
//         BridgeResponseCallback, so the binding converts the light and the
//         state, keeps a callback session, and on the answer refreshes the
//         Java bridge (the mirror converts what the answer changed) and
//         calls Java.
// A block's cost is the process CPU from just before its first send to its
// last answer's callback (the Java one reports through a native the
// benchmark registers), divided by its changes: what an answer leaves to run
// after its callback (the binding's cleanup, the VM's collector and
// compiler, the state's snapshot writer) falls mostly into its own block.
// Counters, per answer: cpp_us / java_us (means over the blocks) with ratio,
// and the blocks' medians cpp_median_us / java_median_us with median_ratio;
// failures counts answers that were not a success.
#include <benchmark/benchmark.h>
#include <jni.h>
#include <signal.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "JavaBenchHost.h"
#include "simulator/core/LargeBridge.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "support/persistence/Persistence.h"
#include "test_support/simulator/SimTestSupport.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

const char kAnswerBenchClass[] = "com/tarnell/lighting/zub/sdk/wrapper/bench/LightStateAnswers";
const char kAnswerBenchBridgeClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl";
const char kAnswerBenchBridgeId[] = "00AA11FFFEBB22CC";  // the simulator's default
const int kAnswerBenchLight = 40;                         // light "41", not part of a luminaire

double answer_bench_process_cpu_us() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Hears both applications' answers: the C++ callback directly, the Java one
// through LightStateAnswers.answered.
class AnswerBenchProbe : public zubsdk::IBridgeResponseCallback {
 public:
  void operator()(zubsdk::IBridge* bridge, zubsdk::ReturnCode code,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override {
    note(bridge != nullptr && code == zubsdk::RETURN_CODE_SUCCESS && errors.empty());
  }
  void note(bool ok) {
    const double cpu = answer_bench_process_cpu_us();
    std::lock_guard<std::mutex> lock(_mutex);
    _tally.answers += 1;
    _tally.failed += ok ? 0 : 1;
    _tally.cpu_at = cpu;
    _changed.notify_all();
  }
  // The answers so far (first) and how many of them were not a success.
  std::pair<long, long> counts() {
    std::lock_guard<std::mutex> lock(_mutex);
    return {_tally.answers, _tally.failed};
  }
  // The process CPU when answer number count came; false after 10 s.
  bool wait_for(long count, double* cpu_at) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, std::chrono::seconds(10), [&] { return _tally.answers >= count; })) return false;
    *cpu_at = _tally.cpu_at;
    return true;
  }

 private:
  struct Tally {
    long answers = 0;
    long failed = 0;
    double cpu_at = 0;  // the process CPU clock at the last answer, µs
  };
  std::mutex _mutex;  // guards _tally
  std::condition_variable _changed;
  Tally _tally;
};

constexpr int kAnswerBenchBlock = 10;  // changes per block

AnswerBenchProbe g_answer_bench_probe;

void JNICALL answer_bench_java_answered(JNIEnv*, jclass, jboolean ok) { g_answer_bench_probe.note(ok == JNI_TRUE); }

// Waits for the first full configuration of the connect.
class AnswerBenchConnected : public zubsdk::IBridgeStateUpdatedCallback {
 public:
  void on_bridge_state_updated(zubsdk::IBridge*, zubsdk::BridgeStateUpdatedEvent event) override {
    if (event != zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _full = true;
    _changed.notify_all();
  }
  bool wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _full; });
  }

 private:
  std::mutex _mutex;  // guards _full
  std::condition_variable _changed;
  bool _full = false;
};

struct AnswerBenchRoad {
  std::unique_ptr<zubsim_test::SimProgram> simulator =
      std::make_unique<zubsim_test::SimProgram>(std::vector<std::string>{ZUB_SIMULATOR, "--model=large"});
  std::string host;  // "127.0.0.1:<port>" once it listens
  std::string storage;
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> options;
  zubsdk::LocalBridgeConnection* connection = nullptr;  // the bridge's
  zubsdk::IBridge* native = nullptr;                   // the session's
  std::unique_ptr<zubsdk::IDevice> cpp_light;          // the C++ application's copy of the light
  AnswerBenchConnected connected;
  jobject java_bridge = nullptr;   // global
  jobject java_light = nullptr;    // global: the Java application's LightPoint
  jobject java_answers = nullptr;  // global: its LightStateAnswers
  jmethodID send = nullptr;
  bool ready = false;
};

// The Java application's side: its bridge's state synced, its light and its
// callback; false (the reason on stderr) when one is missing.
bool answer_bench_java_side(JNIEnv* env, AnswerBenchRoad& road) {
  jclass answers = env->FindClass(kAnswerBenchClass);
  if (answers == nullptr || zub_bench::bench_java_failed(env, "LightStateAnswers")) return false;
  const JNINativeMethod answered{const_cast<char*>("answered"), const_cast<char*>("(Z)V"),
                                 reinterpret_cast<void*>(&answer_bench_java_answered)};
  env->RegisterNatives(answers, &answered, 1);
  jclass bridge_class = env->GetObjectClass(road.java_bridge);
  env->CallVoidMethod(road.java_bridge, env->GetMethodID(bridge_class, "sync", "()V"));
  jstring light_id = env->NewStringUTF(zubsim::LargeBridge::light_id(kAnswerBenchLight).c_str());
  jobject light = env->CallStaticObjectMethod(
      answers,
      env->GetStaticMethodID(answers, "light",
                             "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl;Ljava/lang/String;)"
                             "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;"),
      road.java_bridge, light_id);
  jobject callback = env->NewObject(answers, env->GetMethodID(answers, "<init>", "()V"));
  road.send = env->GetMethodID(answers, "send", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;I)V");
  if (zub_bench::bench_java_failed(env, "the Java light") || light == nullptr || callback == nullptr) return false;
  road.java_light = env->NewGlobalRef(light);
  road.java_answers = env->NewGlobalRef(callback);
  env->DeleteLocalRef(callback);
  env->DeleteLocalRef(light);
  env->DeleteLocalRef(light_id);
  env->DeleteLocalRef(bridge_class);
  env->DeleteLocalRef(answers);
  return true;
}

// Connects the session bridge of a new Java BridgeImpl to the simulator as
// one of the large model's whitelisted users.
void answer_bench_connect(JNIEnv* env, AnswerBenchRoad& road) {
  const int port = road.simulator->read_port();
  if (port <= 0) return;
  road.host = "127.0.0.1:" + std::to_string(port);
  char folder[] = "/tmp/zub-answer-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return;
  road.storage = folder;
  zubsdk_lib::Persistence::set_storage_location(road.storage);
  jclass bridge_class = env->FindClass(kAnswerBenchBridgeClass);
  jstring id = env->NewStringUTF(kAnswerBenchBridgeId);
  jobject bridge = env->NewObject(bridge_class, env->GetMethodID(bridge_class, "<init>", "(Ljava/lang/String;)V"), id);
  if (zub_bench::bench_java_failed(env, "BridgeImpl") || bridge == nullptr) return;
  road.java_bridge = env->NewGlobalRef(bridge);
  const jlong key = env->GetLongField(bridge, env->GetFieldID(bridge_class, "sessionKey", "J"));
  env->DeleteLocalRef(bridge);
  env->DeleteLocalRef(id);
  env->DeleteLocalRef(bridge_class);
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  road.native = session ? session->getBridge() : nullptr;
  if (road.native == nullptr) return;
  road.options = std::make_unique<zubsdk::LocalBridgeConnectionOptions>(road.host.c_str(), "bench",
                                                                        "device");
  road.options->set_user_name(zubsim::LargeBridge::whitelist_user(0).c_str());
  auto connection = std::make_unique<zubsdk::LocalBridgeConnection>(road.options.get());
  if (connection->set_bridge(road.native) != zubsdk::RETURN_CODE_SUCCESS) return;
  road.connection = connection.release();
  road.native->add_bridge_state_updated_callback(&road.connected);
  if (road.native->connect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL) != zubsdk::RETURN_CODE_SUCCESS ||
      !road.connected.wait()) {
    return;
  }
  road.connection->get_heartbeat_manager()->stop_all_heartbeats();
  const zubsdk::clip::String light_id(zubsim::LargeBridge::light_id(kAnswerBenchLight).c_str());
  road.cpp_light = road.native->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &light_id);
  road.ready = road.cpp_light != nullptr && answer_bench_java_side(env, road);
}

AnswerBenchRoad& answer_bench_road() {
  // Kept for the process (its bridge is the Java bridge's); the simulator
  // ends and the storage folder goes at exit, so a run leaves neither.
  static AnswerBenchRoad* const road = [] {
    auto* made = new AnswerBenchRoad();
    JNIEnv* env = zub_bench::bench_env();
    if (env != nullptr) answer_bench_connect(env, *made);
    std::atexit([] {
      AnswerBenchRoad& ending = answer_bench_road();
      ending.simulator->signal(SIGTERM);
      ending.simulator->wait_for_end(std::chrono::seconds(5));
      ending.simulator.reset();
      std::error_code ignored;
      if (!ending.storage.empty()) std::filesystem::remove_all(ending.storage, ignored);
    });
    return made;
  }();
  return *road;
}

// Sends one change for the C++ (java false) or the Java application and
// waits for its answer; false when no answer came. *answered_at: the process
// CPU clock at the answer's callback.
bool answer_bench_one(JNIEnv* env, AnswerBenchRoad& road, bool java, int brightness, double* answered_at) {
  const long count = g_answer_bench_probe.counts().first + 1;
  if (java) {
    env->CallVoidMethod(road.java_answers, road.send, road.java_light, static_cast<jint>(brightness));
    if (zub_bench::bench_java_failed(env, "send")) return false;
  } else {
    const zubsdk::clip::Boolean on(true);
    const zubsdk::clip::Integer level(brightness);
    zubsdk::LightState wish;
    wish.set_on(&on)->set_brightness(&level);
    road.cpp_light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &g_answer_bench_probe, false);
  }
  return g_answer_bench_probe.wait_for(count, answered_at);
}

// A block of changes of one application, one after the other; the process
// CPU per answer from the first send to the last answer's callback, or a
// negative number when one was not answered. What an answer leaves to run
// after its callback (the binding's cleanup, the VM's collector and
// compiler) is counted in its own block, except for the block's last one.
double answer_bench_block(JNIEnv* env, AnswerBenchRoad& road, bool java, int changes, int* brightness) {
  const double start = answer_bench_process_cpu_us();
  double answered_at = start;
  for (int i = 0; i < changes; ++i) {
    *brightness = *brightness % 250 + 1;
    if (!answer_bench_one(env, road, java, *brightness, &answered_at)) return -1;
  }
  return (answered_at - start) / changes;
}

double answer_bench_median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void BM_LightStateAnswerRoad(benchmark::State& state) {
  JNIEnv* env = zub_bench::bench_env();
  AnswerBenchRoad& road = answer_bench_road();
  if (env == nullptr || !road.ready) {
    state.SkipWithError("no bridge connected to the simulator");
    return;
  }
  int brightness = 1;
  // Off the clock: the Java bridge's first refresh is whole, and the VM
  // compiles the paths the answers take.
  for (bool java : {false, true, false, true}) {
    if (answer_bench_block(env, road, java, 150, &brightness) < 0) {
      state.SkipWithError("a warm-up change was not answered");
      return;
    }
  }
  const long failed_before = g_answer_bench_probe.counts().second;
  std::vector<double> cpp;  // per answer, one value per block
  std::vector<double> java;
  bool java_first = false;
  for (auto _ : state) {
    for (bool java_now : {java_first, !java_first}) {
      const double cpu_us = answer_bench_block(env, road, java_now, kAnswerBenchBlock, &brightness);
      if (cpu_us < 0) {
        state.SkipWithError("a change was not answered");
        return;
      }
      (java_now ? java : cpp).push_back(cpu_us);
    }
    state.SetIterationTime(java.back() * 1e-6);
    java_first = !java_first;
  }
  double cpp_sum = 0;
  double java_sum = 0;
  for (double value : cpp) cpp_sum += value;
  for (double value : java) java_sum += value;
  const double answers = static_cast<double>(cpp.size());
  const double cpp_median = answer_bench_median(cpp);
  const double java_median = answer_bench_median(java);
  state.counters["cpp_us"] = cpp_sum / answers;
  state.counters["java_us"] = java_sum / answers;
  state.counters["ratio"] = cpp_sum > 0 ? java_sum / cpp_sum : 0;
  state.counters["cpp_median_us"] = cpp_median;
  state.counters["java_median_us"] = java_median;
  state.counters["median_ratio"] = cpp_median > 0 ? java_median / cpp_median : 0;
  state.counters["failures"] = static_cast<double>(g_answer_bench_probe.counts().second - failed_before);
  state.counters["load"] = zub_bench::bench_load_average();
  state.SetLabel("large, process CPU per answer (baseline: the C++ application's answer)");
}

BENCHMARK(BM_LightStateAnswerRoad)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
