// The steady poll of a large bridge, end to end: the text of its full
// configuration turned into a JSON tree (JSONWorker::parse), read by the
// full-configuration reader, and merged into a bridge state that already
// holds those objects. Baseline in the same run: JSONWorker::parse alone of
// the same text (BM_PollJsonTree). Sizes 1x, 2x and 4x of the large bridge
// (100 lights, 50 groups, 300 scenes, 200 sensors, 100 rules, 100 schedules,
// links, whitelist); the time should grow linearly. Also: the reader alone
// (where the poll's time goes), the first fill of an empty state, and the
// snapshot: to_json_string and persist (encrypted store) against Db::store
// of the same text, and one write after a burst of light changes
// (BM_SnapshotMakeAfterLightChanges, with a baseline of its own).
//
// BM_TextToModelRatio: the whole road from text to model, each iteration
// interleaved with a plain nlohmann::json::parse of the same text (the
// baseline), at the large bridge (1, 378 kB) and five times it (5, 1.9 MB):
// the text through JSONWorker::parse and the full-configuration reader into
// a new bridge state, as a bridge's first full poll fills its model. The
// ratio is the road's time over the plain parse's; the state and the
// document are destroyed outside the timings. The road's three steps are
// also shown over the plain parse: tree_ratio (JSONWorker::parse),
// reader_ratio (the full-configuration reader, the tree's destruction
// included) and update_ratio (the objects handed to the state).
// lexer_ratio is the floor under all of them: the dependency's own check of
// the text (nlohmann::json::accept: its lexer and grammar, building nothing)
// over the plain parse, timed in the same iterations. Any tree or model
// built on that lexer costs it plus what it builds.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Integer.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/CpuClock.h"
#include "test_support/domain/LargeBridgeText.h"

namespace {

using namespace zubsdk;
using zub_test::thread_cpu_ms;

const BridgeVersion* bridge_version() {
  static const clip::String clip_version("1.40.0");
  static const clip::String firmware("1940094000");
  static const BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  return &version;
}

std::string text_of(int scale) {
  return zub_test::LargeBridgeText::full_configuration(zub_test::LargeBridgeSize::scaled(scale));
}

std::string text_of(const benchmark::State& state) { return text_of(static_cast<int>(state.range(0))); }

// What one poll reads: the tree of text through the full-configuration reader.
ParseResult read_poll(const std::string& text) {
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
  return parser.parse(*node);
}

BridgeState::ObjectList borrowed(const ParseResult& result) {
  BridgeState::ObjectList list;
  list.reserve(result.get_domain_object_count());
  for (IDomainObject* object : result.get_domain_objects()) {
    list.push_back(object);
  }
  return list;
}

void BM_PollJsonTree(benchmark::State& state) {
  const std::string text = text_of(state);
  for (auto _ : state) {
    std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    benchmark::DoNotOptimize(node);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_PollReadOnly(benchmark::State& state) {
  const std::string text = text_of(state);
  for (auto _ : state) {
    ParseResult result = read_poll(text);
    benchmark::DoNotOptimize(result);
  }
}

void BM_PollSteady(benchmark::State& state) {
  const std::string text = text_of(state);
  BridgeState bridge_state;
  {
    const ParseResult first = read_poll(text);
    bridge_state.update(borrowed(first), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  std::size_t objects = 0;
  for (auto _ : state) {
    const ParseResult result = read_poll(text);
    objects = result.get_domain_object_count();
    bridge_state.update(borrowed(result), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  state.counters["objects"] = static_cast<double>(objects);
}

void BM_PollFirstFill(benchmark::State& state) {
  const std::string text = text_of(state);
  for (auto _ : state) {
    state.PauseTiming();  // making and destroying the state are not the fill
    auto bridge_state = std::make_unique<BridgeState>();
    state.ResumeTiming();
    const ParseResult result = read_poll(text);
    bridge_state->update(borrowed(result), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    state.PauseTiming();
    bridge_state.reset();
    state.ResumeTiming();
  }
}

// A filled state of the large bridge scaled by scale.
std::unique_ptr<BridgeState> filled_state(int scale) {
  const ParseResult result = read_poll(text_of(scale));
  return std::make_unique<BridgeState>(borrowed(result), false);
}

// A filled state of the size of state.range(0).
std::unique_ptr<BridgeState> filled_state(const benchmark::State& state) {
  return filled_state(static_cast<int>(state.range(0)));
}

void BM_SnapshotToJsonString(benchmark::State& state) {
  const std::unique_ptr<BridgeState> bridge_state = filled_state(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::unique_ptr<char[]> text = bridge_state->to_json_string();
    bytes = std::char_traits<char>::length(text.get());
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The store in a temporary folder, encrypted as an application would run it.
// The folder is removed at exit, so a run leaves none behind.
void prepare_store() {
  static const bool prepared = [] {
    static char folder[] = "/tmp/zub-snapshot-bench-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
      zubsdk_lib::Persistence::set_storage_location(folder);
      std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
      });
    }
    zubsdk_lib::Persistence::enable_encryption("snapshot-bench-key-material-0123456789");
    return true;
  }();
  (void)prepared;
}

void BM_SnapshotPersist(benchmark::State& state) {
  prepare_store();
  const std::unique_ptr<BridgeState> bridge_state = filled_state(state);
  for (auto _ : state) {
    BridgeStatePersistence::persist(bridge_state.get());
  }
}

void BM_SnapshotDbStore(benchmark::State& state) {
  prepare_store();
  const std::unique_ptr<BridgeState> bridge_state = filled_state(state);
  const std::string text = bridge_state->to_json_string().get();
  const std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db(BridgeStatePersistence::DB_NAME);
  for (auto _ : state) {
    benchmark::DoNotOptimize(db->store("02AB34FFFE0B1D2F-baseline", text));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// BM_SnapshotMakeAfterLightChanges: one snapshot write as a burst of light
// changes makes it, on the large bridge: state.range(0) lights get a new
// brightness through the state's update, then the document is made (only
// the changed entries are written anew). Baseline in the same run: the store
// of the document it makes (BridgeStatePersistence::store_snapshot,
// unencrypted, as the burst's bridge stores; the row turns encryption off,
// and it runs last), the other half of a write. Both in the thread's CPU
// time, as the burst counts a write; make_ratio is make over store.
void BM_SnapshotMakeAfterLightChanges(benchmark::State& state) {
  prepare_store();
  zubsdk_lib::Persistence::disable_encryption();
  const std::unique_ptr<BridgeState> bridge_state = filled_state(1);
  std::vector<std::unique_ptr<LightPoint>> lights;  // copies of the state's lights
  for (const IDomainObject* object : bridge_state->get_domain_objects_internal()) {
    if (const auto* light = dynamic_cast<const LightPoint*>(object)) lights.emplace_back(light->clone());
  }
  bridge_state->recycle_snapshot_text(bridge_state->make_snapshot().text);  // the first, whole make
  const std::size_t changes = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), lights.size());
  double make_ms = 0;
  double store_ms = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < changes; ++i) {
      LightPoint* light = lights[i].get();
      LightState wish;
      const clip::Integer brightness(1 + (round * 37 + static_cast<int>(i)) % 254);
      wish.set_brightness(&brightness);
      light->set_state(&wish);
      bridge_state->update(light, BRIDGE_STATE_UPDATE_TYPE_UPDATE);
    }
    ++round;
    state.ResumeTiming();
    double start = thread_cpu_ms();
    BridgeStateSnapshot::Document document = bridge_state->make_snapshot();
    make_ms += thread_cpu_ms() - start;
    start = thread_cpu_ms();
    BridgeStatePersistence::store_snapshot(document);
    store_ms += thread_cpu_ms() - start;
    bridge_state->recycle_snapshot_text(std::move(document.text));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["make_cpu_ms"] = make_ms / n;
  state.counters["store_cpu_ms"] = store_ms / n;
  state.counters["make_ratio"] = make_ms / store_ms;
}

// The road's steps, timed one by one.
struct RoadTimes {
  std::chrono::steady_clock::duration tree{};
  std::chrono::steady_clock::duration reader{};
  std::chrono::steady_clock::duration update{};
};

// The text into the model of a new state, as a first full poll does: the
// parsed objects are handed over.
void text_into_model(const std::string& text, BridgeState* bridge_state, RoadTimes* times) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now();
  std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  Clock::time_point done = Clock::now();
  times->tree += done - start;
  start = done;
  FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
  ParseResult result = parser.parse(*node);
  node.reset();
  done = Clock::now();
  times->reader += done - start;
  start = done;
  bridge_state->update(result.take<IDomainObject>(), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG,
                       BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  times->update += Clock::now() - start;
}

void BM_TextToModelRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string text = text_of(state);
  Clock::duration road{};
  Clock::duration plain{};
  Clock::duration lexer{};
  RoadTimes steps;
  std::size_t objects = 0;
  for (auto _ : state) {
    auto bridge_state = std::make_unique<BridgeState>();
    Clock::time_point start = Clock::now();
    text_into_model(text, bridge_state.get(), &steps);
    road += Clock::now() - start;
    start = Clock::now();
    nlohmann::json document = nlohmann::json::parse(text);
    plain += Clock::now() - start;
    benchmark::DoNotOptimize(document);
    start = Clock::now();
    const bool accepted = nlohmann::json::accept(text);
    lexer += Clock::now() - start;
    benchmark::DoNotOptimize(accepted);
    objects = bridge_state->get_domain_objects_internal().size();
  }
  const double n = static_cast<double>(state.iterations());
  const double plain_s = std::chrono::duration<double>(plain).count();
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["road_ms"] = std::chrono::duration<double, std::milli>(road).count() / n;
  state.counters["plain_parse_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(road).count() / plain_s;
  state.counters["tree_ratio"] = std::chrono::duration<double>(steps.tree).count() / plain_s;
  state.counters["reader_ratio"] = std::chrono::duration<double>(steps.reader).count() / plain_s;
  state.counters["update_ratio"] = std::chrono::duration<double>(steps.update).count() / plain_s;
  state.counters["lexer_ratio"] = std::chrono::duration<double>(lexer).count() / plain_s;
}

BENCHMARK(BM_TextToModelRatio)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollJsonTree)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollReadOnly)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollSteady)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollFirstFill)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotToJsonString)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotPersist)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotDbStore)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotMakeAfterLightChanges)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
