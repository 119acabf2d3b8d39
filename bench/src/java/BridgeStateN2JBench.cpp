// The Java bridge state's refresh (BridgeState_N2J into an existing Java
// BridgeState, what every event and every operation callback runs) of three
// bridges: the simulator's small model, a bridge of 50 lights, 20 sensors and
// about 100 resources, and the simulator's large model. Baseline in the same
// run: the native copies the refresh starts from, the bridge-state getters
// alone (every device and resource list and the configuration).
//
// Rows per bridge:
//   ids_per_use  the binding as built: member IDs from its own cache
//                beside the class cache (MemberIds.h), which asks the VM
//                once per class and member.
//   ids_cached   the same refresh with GetMethodID / GetFieldID and their
//                static forms answered from a cache per (name, signature,
//                class), installed through JVMTI's JNI function table (it
//                now sees only the binding's cache misses).
//   lookups      counter: member-ID lookups one refresh asks of the VM.
// LightInfo rows: the catalogue conversion of every light's info, per light
// (as built) against once per model identifier (later lights of the model
// take a new reference to the first conversion); their share of the refresh
// is in the counters.
//
// Delivery rows on the large bridge, each with the whole refresh a delivery
// ran before (whole = 1) and the refresh that converts only what changed
// (whole = 0, BridgeStateMirror), against the same run's native work:
//   BM_LightStateAnswerDelivery  a light-state answer for one light: the
//                Java delivery (the refresh of the Java state, then the call
//                of a Java method) against the native model update of the
//                answer (what the C++ delivery does with it before its
//                callback). Goal: ratio <= 2.
//   BM_LightsAndGroupsEvent  a lights-and-groups poll in which one light's
//                brightness changed: the Java conversion after the event
//                against the native model update the event follows (the
//                poll's parsed objects merged into the state; the parse is
//                outside both clocks). Goal: ratio <= 1.5.
//
// Times are the benchmark thread's CPU time (the conversion and its JNI
// calls run on it; the VM's collector threads are not counted). Counters:
// baseline_us (getters), ratio (row / baseline), load (one-minute load
// average when the row ended).
#include <benchmark/benchmark.h>
#include <jni.h>
#include <jvmti.h>

#include <time.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "JavaBenchHost.h"
#include "simulator/core/BridgeModel.h"
#include "simulator/core/Json.h"
#include "simulator/core/LargeBridge.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"
#include "wrappers/java/jni/knowledgebase/KnowledgeBaseConverters.h"

namespace {

// ---- the bridges

enum StateBenchModel { kStateBenchSmall = 0, kStateBenchMedium = 1, kStateBenchLarge = 2 };
const char* const kStateBenchModelNames[] = {"small", "50l_20s_100r", "large"};

std::string state_bench_document(int model) {
  if (model == kStateBenchSmall) {
    return zubsim::BridgeModel::small().full_state("127.0.0.1:80").dump();
  }
  zubsim::LargeBridgeSize size;
  if (model == kStateBenchMedium) {
    size.lights = 50;
    size.sensors = 20;
    // 15 + 40 + 12 + 15 + 8 + 8, with time zones and capabilities: 100.
    size.groups = 15;
    size.scenes = 40;
    size.schedules = 12;
    size.rules = 15;
    size.resource_links = 8;
    size.whitelist = 8;
  }
  return zubsim::LargeBridge::full_configuration(size);
}

// The document read as a bridge of CLIP version 1.40.0 answers it.
zubsdk::ParseResult state_bench_parse(const std::string& document) {
  static const zubsdk::clip::String clip_version("1.40.0");
  static const zubsdk::clip::String firmware("1940094000");
  static const zubsdk::BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  std::unique_ptr<zubsdk_lib::JSONNode> tree = zubsdk_lib::JSONWorker::parse(document);
  if (tree == nullptr) {
    return zubsdk::ParseResult();
  }
  zubsdk::FullConfigurationParser parser(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &version);
  return parser.parse(*tree);
}

// The objects of cache_type among a parse (borrowed from it).
zubsdk::BridgeState::ObjectList state_bench_objects(const zubsdk::ParseResult& result,
                                                   zubsdk::BridgeStateCacheType cache_type) {
  zubsdk::BridgeState::ObjectList objects;
  for (zubsdk::IDomainObject* object : result.get_domain_objects()) {
    objects.push_back(object);
  }
  return zubsdk::BridgeStateUtil::get_domain_objects(cache_type, objects);
}

// The bridge's first full poll, merged as one full-configuration replace.
std::unique_ptr<zubsdk::BridgeState> state_bench_load(const std::string& document) {
  auto state = std::make_unique<zubsdk::BridgeState>();
  const zubsdk::ParseResult result = state_bench_parse(document);
  state->update(state_bench_objects(result, zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG),
                zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  return state;
}

zubsdk::BridgeState& state_bench_bridge(int model) {
  static std::map<int, std::unique_ptr<zubsdk::BridgeState>> states;
  auto& slot = states[model];
  if (slot == nullptr) slot = state_bench_load(state_bench_document(model));
  return *slot;
}

const zubsdk::DomainType kStateBenchResourceKinds[] = {
    zubsdk::DOMAIN_TYPE_SCENE,    zubsdk::DOMAIN_TYPE_GROUP,         zubsdk::DOMAIN_TYPE_SCHEDULE,
    zubsdk::DOMAIN_TYPE_TIMER,    zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY, zubsdk::DOMAIN_TYPE_RULE,
    zubsdk::DOMAIN_TYPE_RESOURCE_LINK, zubsdk::DOMAIN_TYPE_TIMEZONES,  zubsdk::DOMAIN_TYPE_CAPABILITIES};

// What the refresh copies before it converts; answers the objects copied.
size_t state_bench_native_copies(const zubsdk::IBridgeState& state) {
  size_t copied = state.get_devices(zubsdk::DOMAIN_TYPE_LIGHT).size();
  copied += state.get_devices(zubsdk::DOMAIN_TYPE_SENSOR).size();
  for (zubsdk::DomainType kind : kStateBenchResourceKinds) {
    copied += state.get_resources(kind).size();
  }
  std::unique_ptr<zubsdk::BridgeConfiguration> configuration = state.get_bridge_config();
  return copied + (configuration != nullptr ? 1 : 0);
}

// The calling thread's CPU time: every row runs on this thread (the JNI calls
// included), and on a loaded machine wall time mostly measures waiting for
// a core.
double state_bench_thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// ---- member IDs through a JNI function table of our own

struct StateBenchMemberKey {
  const char* name;
  const char* sig;
  bool operator==(const StateBenchMemberKey& other) const { return name == other.name && sig == other.sig; }
};
struct StateBenchMemberKeyHash {
  size_t operator()(const StateBenchMemberKey& key) const {
    return std::hash<const void*>()(key.name) * 31 + std::hash<const void*>()(key.sig);
  }
};
struct StateBenchCachedMember {
  std::string name;  // the texts, checked on a hit: a caller may reuse a buffer
  std::string sig;
  jclass cls;  // global
  void* id;
};

enum StateBenchTableMode { kStateBenchCount, kStateBenchCache };
// Written by the benchmark thread only, while the table is installed.
const JNINativeInterface_* g_state_bench_original = nullptr;
StateBenchTableMode g_state_bench_mode = kStateBenchCount;
long g_state_bench_lookups = 0;
std::unordered_map<StateBenchMemberKey, std::vector<StateBenchCachedMember>, StateBenchMemberKeyHash>
    g_state_bench_members;

template <typename Lookup>
void* state_bench_member(JNIEnv* env, jclass cls, const char* name, const char* sig, Lookup lookup) {
  ++g_state_bench_lookups;
  if (g_state_bench_mode == kStateBenchCount) {
    return lookup();
  }
  std::vector<StateBenchCachedMember>& members = g_state_bench_members[StateBenchMemberKey{name, sig}];
  for (const StateBenchCachedMember& member : members) {
    if (g_state_bench_original->IsSameObject(env, cls, member.cls) && member.name == name && member.sig == sig) {
      return member.id;
    }
  }
  void* id = lookup();
  if (id != nullptr) {
    members.push_back({name, sig, static_cast<jclass>(g_state_bench_original->NewGlobalRef(env, cls)), id});
  }
  return id;
}

jmethodID JNICALL state_bench_method_id(JNIEnv* env, jclass cls, const char* name, const char* sig) {
  return static_cast<jmethodID>(state_bench_member(
      env, cls, name, sig, [&] { return static_cast<void*>(g_state_bench_original->GetMethodID(env, cls, name, sig)); }));
}
jfieldID JNICALL state_bench_field_id(JNIEnv* env, jclass cls, const char* name, const char* sig) {
  return static_cast<jfieldID>(state_bench_member(
      env, cls, name, sig, [&] { return static_cast<void*>(g_state_bench_original->GetFieldID(env, cls, name, sig)); }));
}
jmethodID JNICALL state_bench_static_method_id(JNIEnv* env, jclass cls, const char* name, const char* sig) {
  return static_cast<jmethodID>(state_bench_member(env, cls, name, sig, [&] {
    return static_cast<void*>(g_state_bench_original->GetStaticMethodID(env, cls, name, sig));
  }));
}
jfieldID JNICALL state_bench_static_field_id(JNIEnv* env, jclass cls, const char* name, const char* sig) {
  return static_cast<jfieldID>(state_bench_member(env, cls, name, sig, [&] {
    return static_cast<void*>(g_state_bench_original->GetStaticFieldID(env, cls, name, sig));
  }));
}

// Installs the counting or caching table for its scope (every thread of the
// VM sees it; the benchmark runs nothing else meanwhile).
class StateBenchMemberTable {
 public:
  explicit StateBenchMemberTable(StateBenchTableMode mode) {
    JavaVM* vm = zub_bench::bench_jvm();
    if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&_jvmti), JVMTI_VERSION_1_2) != JNI_OK) {
      _jvmti = nullptr;
      return;
    }
    jniNativeInterface* original = nullptr;
    if (_jvmti->GetJNIFunctionTable(&original) != JVMTI_ERROR_NONE) {
      _jvmti = nullptr;
      return;
    }
    _original = original;
    _table = *original;
    _table.GetMethodID = state_bench_method_id;
    _table.GetFieldID = state_bench_field_id;
    _table.GetStaticMethodID = state_bench_static_method_id;
    _table.GetStaticFieldID = state_bench_static_field_id;
    g_state_bench_original = _original;
    g_state_bench_mode = mode;
    g_state_bench_lookups = 0;
    _installed = _jvmti->SetJNIFunctionTable(&_table) == JVMTI_ERROR_NONE;
  }
  ~StateBenchMemberTable() {
    if (_installed) {
      _jvmti->SetJNIFunctionTable(_original);
    }
    if (_original != nullptr) {
      _jvmti->Deallocate(reinterpret_cast<unsigned char*>(_original));
    }
  }
  bool installed() const { return _installed; }

 private:
  jvmtiEnv* _jvmti = nullptr;
  jniNativeInterface* _original = nullptr;
  jniNativeInterface _table{};
  bool _installed = false;
};

// ---- rows

void state_bench_counters(benchmark::State& state, double row_seconds, double baseline_seconds, int model) {
  const double iterations = static_cast<double>(state.iterations());
  const double load = zub_bench::bench_load_average();
  state.counters["baseline_us"] = baseline_seconds / iterations * 1e6;
  state.counters["ratio"] = baseline_seconds > 0 ? row_seconds / baseline_seconds : 0;
  state.counters["load"] = load;
  state.SetLabel(kStateBenchModelNames[model]);
}

void BM_BridgeStateRefresh(benchmark::State& state) {
  const int model = static_cast<int>(state.range(0));
  const bool cached = state.range(1) != 0;
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  zubsdk::BridgeState& native = state_bench_bridge(model);
  env->PushLocalFrame(64);
  jobject java_state = zubsdk::jni::BridgeState_N2J(env, &native, nullptr, 0);
  if (java_state == nullptr) {
    env->PopLocalFrame(nullptr);
    state.SkipWithError("no Java bridge state");
    return;
  }
  StateBenchMemberTable table(cached ? kStateBenchCache : kStateBenchCount);
  if (!table.installed()) {
    env->PopLocalFrame(nullptr);
    state.SkipWithError("the JNI function table could not be replaced");
    return;
  }
  // One refresh outside the clock: fills the cache and counts the lookups.
  env->DeleteLocalRef(zubsdk::jni::BridgeState_N2J(env, &native, java_state, 0));
  const long lookups = g_state_bench_lookups;
  double row = 0;
  double baseline = 0;
  size_t copied = 0;
  for (auto _ : state) {
    double start = state_bench_thread_seconds();
    copied = state_bench_native_copies(native);
    baseline += (state_bench_thread_seconds() - start);
    start = state_bench_thread_seconds();
    env->DeleteLocalRef(zubsdk::jni::BridgeState_N2J(env, &native, java_state, 0));
    const double seconds = (state_bench_thread_seconds() - start);
    row += seconds;
    state.SetIterationTime(seconds);
  }
  state_bench_counters(state, row, baseline, model);
  state.counters["lookups"] = static_cast<double>(lookups);
  state.counters["objects"] = static_cast<double>(copied);
  env->PopLocalFrame(nullptr);
}

// The infos the refresh converts: one per light point among the lights.
std::vector<const zubsdk::LightInfo*> state_bench_light_infos(const zubsdk::IBridgeState& native,
                                                              zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>& lights) {
  lights = native.get_devices(zubsdk::DOMAIN_TYPE_LIGHT);
  std::vector<const zubsdk::LightInfo*> infos;
  for (const zubsdk::IDevice* device : lights) {
    const auto* light = dynamic_cast<const zubsdk::LightPoint*>(device);
    if (light != nullptr && light->get_info() != nullptr) {
      infos.push_back(light->get_info());
    }
  }
  return infos;
}

void BM_LightInfoConversion(benchmark::State& state) {
  const int model = static_cast<int>(state.range(0));
  const bool per_model = state.range(1) != 0;
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  zubsdk::BridgeState& native = state_bench_bridge(model);
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> lights;
  const std::vector<const zubsdk::LightInfo*> infos = state_bench_light_infos(native, lights);
  env->PushLocalFrame(64);
  jobject java_state = zubsdk::jni::BridgeState_N2J(env, &native, nullptr, 0);
  std::map<std::string, int> model_ids;
  for (const zubsdk::LightInfo* info : infos) ++model_ids[info->get_model_id()];
  double row = 0;
  double refresh = 0;
  for (auto _ : state) {
    double start = state_bench_thread_seconds();
    env->DeleteLocalRef(zubsdk::jni::BridgeState_N2J(env, &native, java_state, 0));
    refresh += (state_bench_thread_seconds() - start);
    start = state_bench_thread_seconds();
    env->PushLocalFrame(static_cast<jint>(2 * infos.size() + 16));
    std::map<std::string, jobject> converted;
    for (const zubsdk::LightInfo* info : infos) {
      if (!per_model) {
        env->DeleteLocalRef(zubsdk::jni::LightInfo_N2J(env, info));
        continue;
      }
      jobject& slot = converted[info->get_model_id()];
      if (slot == nullptr) {
        slot = zubsdk::jni::LightInfo_N2J(env, info);
      } else {
        env->DeleteLocalRef(env->NewLocalRef(slot));
      }
    }
    env->PopLocalFrame(nullptr);
    const double seconds = (state_bench_thread_seconds() - start);
    row += seconds;
    state.SetIterationTime(seconds);
  }
  state_bench_counters(state, row, refresh, model);
  // Here the baseline is the whole refresh, so ratio is the row's share of it.
  state.counters["infos"] = static_cast<double>(infos.size());
  state.counters["models"] = static_cast<double>(model_ids.size());
  env->PopLocalFrame(nullptr);
}

void state_bench_rows(benchmark::internal::Benchmark* benchmark) {
  for (int model : {kStateBenchSmall, kStateBenchMedium, kStateBenchLarge}) {
    for (int variant : {0, 1}) {
      benchmark->Args({model, variant});
    }
  }
  benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// ---- deliveries on the large bridge

// Writes the Java state after a delivery: whole (as every delivery did
// before) or through the mirror.
void state_bench_refresh(JNIEnv* env, zubsdk::jni::BridgeStateMirror& mirror, const zubsdk::BridgeState& native,
                         jobject java_state, bool whole) {
  env->DeleteLocalRef(whole ? zubsdk::jni::BridgeState_N2J(env, &native, java_state, 0)
                            : mirror.write(env, &native, java_state, 0));
}

void state_bench_delivery_counters(benchmark::State& state, double row, double baseline, std::size_t converted) {
  state_bench_counters(state, row, baseline, kStateBenchLarge);
  state.counters["converted"] = static_cast<double>(converted);
}

void BM_LightStateAnswerDelivery(benchmark::State& state) {
  const bool whole = state.range(0) != 0;
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  // A state of its own: the answers change it.
  auto native = state_bench_load(state_bench_document(kStateBenchLarge));
  const zub_bench::BenchJavaCall& call = zub_bench::bench_trivial_call();
  zubsdk::jni::BridgeStateMirror mirror;
  env->PushLocalFrame(64);
  jobject java_state = zubsdk::jni::BridgeState_N2J(env, native.get(), nullptr, 0);
  state_bench_refresh(env, mirror, *native, java_state, whole);
  const zubsdk::clip::String light(zubsim::LargeBridge::light_id(40).c_str());
  double row = 0;
  double baseline = 0;
  int bri = 1;
  for (auto _ : state) {
    bri = bri % 250 + 1;
    const zubsdk::clip::Integer brightness(bri);
    const zubsdk::clip::Boolean on(true);
    zubsdk::LightState answer;
    answer.set_on(&on)->set_brightness(&brightness);
    double start = state_bench_thread_seconds();
    native->update(zubsdk::BridgeStateUpdate{zubsdk::DOMAIN_TYPE_LIGHT, &light, &answer,
                                             zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE});
    baseline += state_bench_thread_seconds() - start;
    start = state_bench_thread_seconds();
    state_bench_refresh(env, mirror, *native, java_state, whole);
    env->CallStaticVoidMethod(call.cls, call.method);
    const double seconds = state_bench_thread_seconds() - start;
    row += seconds;
    state.SetIterationTime(seconds);
  }
  state_bench_delivery_counters(state, row, baseline, whole ? 0 : mirror.lastConverted());
  env->PopLocalFrame(nullptr);
}

void BM_LightsAndGroupsEvent(benchmark::State& state) {
  const bool whole = state.range(0) != 0;
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(zubsim::LargeBridgeSize{});
  auto native = state_bench_load(document.dump());
  zubsdk::jni::BridgeStateMirror mirror;
  env->PushLocalFrame(64);
  jobject java_state = zubsdk::jni::BridgeState_N2J(env, native.get(), nullptr, 0);
  state_bench_refresh(env, mirror, *native, java_state, whole);
  const std::string light = zubsim::LargeBridge::light_id(40);
  double row = 0;
  double baseline = 0;
  int bri = 1;
  for (auto _ : state) {
    bri = bri % 250 + 1;
    document["lights"][light]["state"]["bri"] = bri;
    const zubsdk::ParseResult parsed = state_bench_parse(document.dump());
    const zubsdk::BridgeState::ObjectList objects =
        state_bench_objects(parsed, zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS);
    double start = state_bench_thread_seconds();
    native->update(objects, zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    baseline += state_bench_thread_seconds() - start;
    start = state_bench_thread_seconds();
    state_bench_refresh(env, mirror, *native, java_state, whole);
    const double seconds = state_bench_thread_seconds() - start;
    row += seconds;
    state.SetIterationTime(seconds);
  }
  state_bench_delivery_counters(state, row, baseline, whole ? 0 : mirror.lastConverted());
  env->PopLocalFrame(nullptr);
}

// Edits the application made to the Java state's objects, on the large
// bridge, through the mirror:
//   edited = 0: the edit check every write starts with (the Java state's
//     editedPlaces, nothing edited; timed over 100 calls, as the thread's
//     CPU clock is coarse next to one) against the write with no news that
//     runs it (check included): ratio is the check's share of that write.
//   edited = 1: a write after the application set the brightness of one
//     light's state in place against a write after a light-state answer for
//     the same light: both convert that one light again.
void BM_MirrorEdits(benchmark::State& state) {
  const bool edited = state.range(0) != 0;
  JNIEnv* env = zub_bench::bench_env();
  if (env == nullptr) {
    state.SkipWithError("no Java VM");
    return;
  }
  auto native = state_bench_load(state_bench_document(kStateBenchLarge));
  zubsdk::jni::BridgeStateMirror mirror;
  env->PushLocalFrame(64);
  jobject java_state = zubsdk::jni::BridgeState_N2J(env, native.get(), nullptr, 0);
  state_bench_refresh(env, mirror, *native, java_state, false);
  jclass state_class = env->GetObjectClass(java_state);
  jmethodID edited_places = env->GetMethodID(state_class, "editedPlaces", "()[I");
  jmethodID get_device = env->GetMethodID(state_class, "getDevice",
                                          "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;");
  jclass light_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint");
  jmethodID get_light_state = env->GetMethodID(light_class, "getLightState",
                                               "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;");
  jclass light_state_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState");
  jmethodID set_brightness = env->GetMethodID(light_state_class, "setBrightness", "(Ljava/lang/Integer;)V");
  jclass integer_class = env->FindClass("java/lang/Integer");
  jmethodID integer_of = env->GetStaticMethodID(integer_class, "valueOf", "(I)Ljava/lang/Integer;");
  if (zub_bench::bench_java_failed(env, "the members the row calls")) {
    state.SkipWithError("a member the row calls is missing");
    env->PopLocalFrame(nullptr);
    return;
  }
  const zubsdk::clip::String light(zubsim::LargeBridge::light_id(40).c_str());
  jstring light_id = env->NewStringUTF(zubsim::LargeBridge::light_id(40).c_str());
  double row = 0;
  double baseline = 0;
  int bri = 1;
  for (auto _ : state) {
    bri = bri % 250 + 1;
    double start = state_bench_thread_seconds();
    if (!edited) {
      constexpr int kChecks = 100;
      for (int i = 0; i < kChecks; ++i) {
        jobject places = env->CallObjectMethod(java_state, edited_places);
        if (places != nullptr) env->DeleteLocalRef(places);
      }
      const double check = (state_bench_thread_seconds() - start) / kChecks;
      row += check;
      state.SetIterationTime(check);

      start = state_bench_thread_seconds();
      state_bench_refresh(env, mirror, *native, java_state, false);
      baseline += state_bench_thread_seconds() - start;
      continue;
    }

    // The application's edit, outside the clocks.
    jobject device = env->CallObjectMethod(java_state, get_device, jint{202}, light_id);
    jobject light_state = device != nullptr ? env->CallObjectMethod(device, get_light_state) : nullptr;
    jobject value = env->CallStaticObjectMethod(integer_class, integer_of, jint{bri});
    if (light_state != nullptr) env->CallVoidMethod(light_state, set_brightness, value);
    for (jobject local : {device, light_state, value}) {
      if (local != nullptr) env->DeleteLocalRef(local);
    }
    start = state_bench_thread_seconds();
    state_bench_refresh(env, mirror, *native, java_state, false);
    const double seconds = state_bench_thread_seconds() - start;
    row += seconds;
    state.SetIterationTime(seconds);
    // The same light changed by an answer.
    const zubsdk::clip::Integer brightness(bri);
    zubsdk::LightState answer;
    answer.set_brightness(&brightness);
    native->update(zubsdk::BridgeStateUpdate{zubsdk::DOMAIN_TYPE_LIGHT, &light, &answer,
                                             zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE});
    start = state_bench_thread_seconds();
    state_bench_refresh(env, mirror, *native, java_state, false);
    baseline += state_bench_thread_seconds() - start;
  }
  state_bench_delivery_counters(state, row, baseline, mirror.lastConverted());
  env->PopLocalFrame(nullptr);
}

BENCHMARK(BM_LightStateAnswerDelivery)->ArgName("whole")->Arg(1)->Arg(0)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_LightsAndGroupsEvent)->ArgName("whole")->Arg(1)->Arg(0)->Iterations(40)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
// A fixed count: the manual time of the check row is too short for the
// benchmark's own choice, which would run it for minutes.
BENCHMARK(BM_MirrorEdits)->ArgName("edited")->Arg(0)->Arg(1)->Iterations(2000)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

BENCHMARK(BM_BridgeStateRefresh)->ArgNames({"model", "ids_cached"})->Apply(state_bench_rows);
BENCHMARK(BM_LightInfoConversion)->ArgNames({"model", "per_model"})->Apply(state_bench_rows);

}  // namespace
