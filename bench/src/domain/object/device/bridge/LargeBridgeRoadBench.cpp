// The model road of a bridge against the simulator's large model, run as a
// process of its own (zubsdk-bridge-sim --model=large), so that the CPU time
// this process spends is the library's alone. Each row prints its same-run
// baseline and ratio:
//
// - BM_PairedStartToInitialized: a new Bridge with a paired local connection,
//   from connect to the INITIALIZED event (wall and process CPU), against a
//   plain client in the same iteration: one HTTP GET of the same full state
//   (libcurl, a new handle) and nlohmann::json::parse of its body. The
//   connection's heartbeat tick is 5 ms: the first poll starts on a tick, and
//   waiting for one is not work. cpu_to_stored_ratio also counts the
//   snapshot written for that first poll, up to its end.
// - BM_ResidentMemory: the resident set of a child process holding a bridge
//   with the large model (connected, first snapshot stored) against a child
//   that holds the parsed JSON document of the same full state (plain GET and
//   parse), both this executable, so both load the same libraries.
// - BM_LightBurstSnapshotShare: 200 light changes on the connected large
//   bridge (two brightness changes for each of its lights, each answered),
//   the process CPU the burst costs and the part of it spent writing
//   snapshots, with each write's CPU and the part of it making the document
//   (the rest stores it); longest_getter_wait_ms is the longest time a
//   reader of the model waited during the burst (a write under the model
//   lock shows in it).
// - BM_FirstSnapshotGetterWait: on the connected large bridge, the longest
//   time a reader of the model waits while a snapshot is made with nothing
//   written before (the whole model copied and written, as at the first
//   write), against the make's wall time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "support/persistence/Persistence.h"
#include "test_support/CpuClock.h"
#include "test_support/PeakMemory.h"

extern char** environ;

namespace {

using namespace zubsdk;
using zub_test::process_cpu_ms;
using zub_test::thread_cpu_ms;
using Clock = std::chrono::steady_clock;

constexpr char BRIDGE_ID[] = "00AA11FFFEBB22CC";  // the simulator's default
constexpr std::chrono::seconds WAIT(30);

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---- plain HTTP (libcurl), the baseline client

size_t append_body(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// The body of method on url (with body sent for POST), or "" on failure.
std::string http(const std::string& method, const std::string& url, const std::string& sent = "") {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return std::string();
  std::string body;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  if (method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sent.c_str());
  }
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return code == CURLE_OK ? body : std::string();
}

// ---- the simulator, a process of its own

class SimulatorProcess {
 public:
  SimulatorProcess() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = ZUB_SIMULATOR;
    std::string model = "--model=large";
    char* argv[] = {&program[0], &model[0], nullptr};
    const int started = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (started != 0) {
      _pid = -1;
      close(pipe_ends[0]);
      return;
    }
    // "zubsdk-bridge-sim listening on http://<address>:<port>" comes first.
    FILE* out = fdopen(pipe_ends[0], "r");
    char line[256] = {};
    if (out != nullptr && fgets(line, sizeof line, out) != nullptr) {
      const char* url = std::strstr(line, "http://");
      if (url != nullptr) {
        _host = std::string(url + 7);
        _host.erase(_host.find_last_not_of("\r\n") + 1);
      }
    }
    _out = out;
  }
  ~SimulatorProcess() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
    if (_out != nullptr) fclose(_out);
  }
  // "127.0.0.1:<port>", or "" when it did not start.
  const std::string& host() const { return _host; }

 private:
  pid_t _pid = -1;
  FILE* _out = nullptr;
  std::string _host;
};

constexpr char CHILD_VARIABLE[] = "ZUB_ROAD_BENCH_CHILD";
constexpr char HOST_VARIABLE[] = "ZUB_ROAD_BENCH_HOST";
constexpr char USER_VARIABLE[] = "ZUB_ROAD_BENCH_USER";

// The simulator with one paired user, made on first use: a process of its
// own, or, in a child, the parent's (named in the environment).
struct Road {
  std::unique_ptr<SimulatorProcess> simulator;
  std::string host;
  std::string user;
  std::string storage;

  Road() {
    if (std::getenv(CHILD_VARIABLE) != nullptr) {
      const char* parent_host = std::getenv(HOST_VARIABLE);
      const char* parent_user = std::getenv(USER_VARIABLE);
      host = parent_host != nullptr ? parent_host : "";
      user = parent_user != nullptr ? parent_user : "";
    } else {
      simulator = std::make_unique<SimulatorProcess>();
      host = simulator->host();
      if (host.empty()) return;
      const std::string base = "http://" + host;
      http("POST", base + "/sim/linkbutton", "{}");
      const nlohmann::json answer =
          nlohmann::json::parse(http("POST", base + "/api", R"({"devicetype":"roadbench#host"})"), nullptr, false);
      if (answer.is_array() && !answer.empty() && answer[0].contains("success")) {
        user = answer[0]["success"]["username"].get<std::string>();
      }
      http("DELETE", base + "/sim/linkbutton");
    }
    char folder[] = "/tmp/zub-road-bench-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
      storage = folder;
      zubsdk_lib::Persistence::set_storage_location(storage.c_str());
    }
  }
  bool ready() const { return !host.empty() && !user.empty() && !storage.empty(); }
  // Removes the storage folder, so a run leaves no folder behind.
  void remove_storage() {
    if (storage.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
  }
  std::string full_state_url() const { return "http://" + host + "/api/" + user; }
};

// Kept for the process: what the benchmarks made on it is not torn down at
// exit. Its simulator and storage folder are, so a run leaves no simulator
// process or folder behind.
Road& road() {
  static Road* const made = [] {
    Road* const made_now = new Road();
    std::atexit([] {
      road().simulator.reset();
      road().remove_storage();
    });
    return made_now;
  }();
  return *made;
}

// ---- a bridge on the road

class StateEvents : public IBridgeStateUpdatedCallback {
 public:
  void on_bridge_state_updated(IBridge*, BridgeStateUpdatedEvent event) override {
    std::lock_guard<std::mutex> lock(_mutex);
    if (event == BRIDGE_STATE_UPDATED_EVENT_INITIALIZED) {
      _initialized = true;
      _cpu_at_initialized = process_cpu_ms();
      _at_initialized = Clock::now();
    }
    _changed.notify_all();
  }
  // The process CPU and the time when INITIALIZED arrived; false after WAIT.
  bool wait_initialized(double* cpu, Clock::time_point* at) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, WAIT, [&] { return _initialized; })) return false;
    *cpu = _cpu_at_initialized;
    *at = _at_initialized;
    return true;
  }

 private:
  std::mutex _mutex;  // guards the three below
  std::condition_variable _changed;
  bool _initialized = false;
  double _cpu_at_initialized = 0;
  Clock::time_point _at_initialized;
};

// Counts the snapshot writes of a bridge state and the thread CPU they take.
class SnapshotProbe {
 public:
  // Wraps state's snapshot writer.
  void install(BridgeState* state) {
    state->set_snapshot_writer([this](const BridgeState& written) {
      // What BridgeStatePersistence::persist does, with the making of the
      // document timed on its own.
      const double start = thread_cpu_ms();
      BridgeStateSnapshot::Document snapshot = written.make_snapshot();
      const double made = thread_cpu_ms();
      BridgeStatePersistence::store_snapshot(snapshot);
      written.recycle_snapshot_text(std::move(snapshot.text));
      const double spent = thread_cpu_ms() - start;
      std::lock_guard<std::mutex> lock(_mutex);
      ++_writes;
      _cpu_ms += spent;
      _make_cpu_ms += made - start;
    });
  }
  long writes() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writes;
  }
  double cpu_ms() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _cpu_ms;
  }
  // The part of cpu_ms spent making the documents.
  double make_cpu_ms() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _make_cpu_ms;
  }

 private:
  std::mutex _mutex;  // guards the three below
  long _writes = 0;
  double _cpu_ms = 0;
  double _make_cpu_ms = 0;
};

// A bridge and its paired local connection, not yet connected. Its stored
// model is removed first, so the connect starts from an empty model.
struct RoadBridge {
  std::unique_ptr<LocalBridgeConnectionOptions> options;
  std::unique_ptr<Bridge> bridge;
  LocalBridgeConnection* connection = nullptr;  // the bridge's
  StateEvents events;
  SnapshotProbe snapshots;

  explicit RoadBridge(const Road& on) {
    BridgeStatePersistence::remove(BRIDGE_ID);
    options = std::make_unique<LocalBridgeConnectionOptions>(on.host.c_str(), "bench", "device");
    options->set_user_name(on.user.c_str());
    ConnectionTimings timings;
    timings.heartbeat_tick = std::chrono::milliseconds(5);
    options->set_timings(timings);
    bridge = std::make_unique<Bridge>(BRIDGE_ID);
    snapshots.install(dynamic_cast<BridgeState*>(bridge->get_state()));
    auto made = std::make_unique<LocalBridgeConnection>(options.get());
    if (made->set_bridge(bridge.get()) == RETURN_CODE_SUCCESS) connection = made.release();
    bridge->add_bridge_state_updated_callback(&events);
  }
  ~RoadBridge() {
    if (connection != nullptr) {
      bridge->disconnect(BRIDGE_CONNECTION_TYPE_LOCAL);
      connection->wait_for_state(IBridgeConnection::DISCONNECTED, 10000);
    }
    bridge.reset();
  }
  bool connect() { return connection != nullptr && bridge->connect(BRIDGE_CONNECTION_TYPE_LOCAL) == RETURN_CODE_SUCCESS; }
  // True once every snapshot write asked for so far has ended; call it after
  // INITIALIZED to wait for the first poll's snapshot. Counting writes is not
  // enough: a write asked for during the connect (the configuration alone)
  // may end before the first poll's starts.
  bool wait_stored() {
    return dynamic_cast<BridgeState*>(bridge->get_state())->wait_until_snapshot_written(WAIT);
  }
};

// A bridge connected to the simulator with its first poll's snapshot stored,
// or null when there is none (the row is then skipped, saying why).
std::unique_ptr<RoadBridge> connected_road_bridge(benchmark::State& state) {
  Road& on = road();
  if (!on.ready()) {
    state.SkipWithError("the simulator did not start or pair");
    return nullptr;
  }
  auto bridge = std::make_unique<RoadBridge>(on);
  double cpu = 0;
  Clock::time_point at;
  if (!bridge->connect() || !bridge->events.wait_initialized(&cpu, &at) || !bridge->wait_stored()) {
    state.SkipWithError("no bridge connected to the simulator");
    return nullptr;
  }
  return bridge;
}

// ---- paired start to INITIALIZED

void BM_PairedStartToInitialized(benchmark::State& state) {
  Road& on = road();
  if (!on.ready()) {
    state.SkipWithError("the simulator did not start or pair");
    return;
  }
  double sdk_wall = 0, sdk_cpu = 0, sdk_cpu_stored = 0, plain_wall = 0, plain_cpu = 0;
  bool failed = false;
  for (auto _ : state) {
    {
      // The plain client: GET the full state and parse it.
      const Clock::time_point start = Clock::now();
      const double cpu = process_cpu_ms();
      const std::string body = http("GET", on.full_state_url());
      nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
      plain_cpu += process_cpu_ms() - cpu;
      plain_wall += ms_since(start);
      failed = failed || !document.is_object();
      benchmark::DoNotOptimize(document);
    }
    {
      RoadBridge bridge(on);
      const Clock::time_point start = Clock::now();
      const double cpu = process_cpu_ms();
      failed = failed || !bridge.connect();
      double cpu_at = 0;
      Clock::time_point at;
      if (!bridge.events.wait_initialized(&cpu_at, &at)) {
        failed = true;
        break;
      }
      sdk_cpu += cpu_at - cpu;
      sdk_wall += std::chrono::duration<double, std::milli>(at - start).count();
      // The first poll's snapshot: written at once, as every update's until
      // the state is initialized.
      failed = failed || !bridge.wait_stored();
      sdk_cpu_stored += process_cpu_ms() - cpu;
    }
  }
  if (failed) {
    state.SkipWithError("a road did not reach INITIALIZED");
    return;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sdk_wall_ms"] = sdk_wall / n;
  state.counters["sdk_cpu_ms"] = sdk_cpu / n;
  state.counters["plain_wall_ms"] = plain_wall / n;
  state.counters["plain_cpu_ms"] = plain_cpu / n;
  state.counters["wall_ratio"] = sdk_wall / plain_wall;
  state.counters["cpu_ratio"] = sdk_cpu / plain_cpu;
  state.counters["cpu_to_stored_ratio"] = sdk_cpu_stored / plain_cpu;
}
BENCHMARK(BM_PairedStartToInitialized)->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- a reader while the whole model's snapshot is made

void BM_FirstSnapshotGetterWait(benchmark::State& state) {
  const std::unique_ptr<RoadBridge> connected = connected_road_bridge(state);
  if (connected == nullptr) return;
  RoadBridge& bridge = *connected;
  const BridgeState& model = *dynamic_cast<BridgeState*>(bridge.bridge->get_state());
  double longest_wait = 0, sum_wait = 0, make_wall = 0;
  for (auto _ : state) {
    std::atomic<bool> probing{true};
    std::atomic<long> reads{0};
    std::vector<std::pair<Clock::time_point, Clock::time_point>> calls;  // each read's start and end
    std::thread reader([&] {
      const clip::String id("1");
      while (probing.load()) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(model.has_resource(DOMAIN_TYPE_LIGHT, &id));
        calls.emplace_back(start, Clock::now());
        reads.fetch_add(1);
        std::this_thread::yield();
      }
    });
    while (reads.load() == 0) std::this_thread::yield();
    const Clock::time_point began = Clock::now();
    {
      BridgeStateSnapshot fresh;  // has written nothing: copies and writes every entry
      benchmark::DoNotOptimize(fresh.make(model).text.size());
    }
    const Clock::time_point ended = Clock::now();
    probing.store(false);
    reader.join();
    double longest = 0;
    for (const auto& [start, end] : calls) {
      if (start < ended && end > began) {
        longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
      }
    }
    longest_wait = std::max(longest_wait, longest);
    sum_wait += longest;
    make_wall += std::chrono::duration<double, std::milli>(ended - began).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_make_longest_getter_wait_ms"] = longest_wait;
  state.counters["first_make_mean_longest_getter_wait_ms"] = sum_wait / n;
  state.counters["first_make_wall_ms"] = make_wall / n;
}
BENCHMARK(BM_FirstSnapshotGetterWait)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- resident memory, in child processes

// The child's part: hold what its role asks for and print "rss <KiB> base
// <KiB>", the resident set then and before it began.
// What the allocator has handed out and not had back, in all arenas, KiB:
// the memory the program holds, without the code pages, the thread stacks
// and the allocator's spare room that the resident set also counts.
long heap_in_use_kib() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

int run_child(const std::string& role) {
  const long base = zub_test::read_memory_status_kib("VmRSS");
  const long heap_base = heap_in_use_kib();
  Road& on = road();
  if (!on.ready()) return 2;
  long rss = -1;
  long heap = -1;
  if (role == "plain") {
    const nlohmann::json document = nlohmann::json::parse(http("GET", on.full_state_url()), nullptr, false);
    if (!document.is_object()) return 3;
    rss = zub_test::read_memory_status_kib("VmRSS");
    heap = heap_in_use_kib();
  } else {
    RoadBridge bridge(on);
    double cpu = 0;
    Clock::time_point at;
    if (!bridge.connect() || !bridge.events.wait_initialized(&cpu, &at) || !bridge.wait_stored()) {
      return 4;
    }
    rss = zub_test::read_memory_status_kib("VmRSS");
    heap = heap_in_use_kib();
  }
  std::printf("rss %ld base %ld heap %ld heap_base %ld\n", rss, base, heap, heap_base);
  std::fflush(stdout);
  return 0;
}

// A child role runs before the benchmarks, and ends the process.
[[maybe_unused]] const bool CHILD_RAN = [] {
  const char* role = std::getenv(CHILD_VARIABLE);
  if (role == nullptr) return false;
  const int code = run_child(role);
  road().remove_storage();
  _exit(code);
}();

struct Resident {
  long rss = -1;   // KiB
  long base = -1;  // KiB, before the child began its work
  long heap = -1;       // KiB in use on the heap at the end
  long heap_base = -1;  // KiB in use on the heap before the child began its work
};

// What the child of role reported; -1s when it did not.
Resident child_rss(const char* role, const Road& on) {
  Resident resident;
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", &self[0], self.size() - 1);
  if (length <= 0) return resident;
  self.resize(static_cast<size_t>(length));
  const std::string command = std::string(CHILD_VARIABLE) + "=" + role + " " + HOST_VARIABLE + "=" + on.host + " " +
                              USER_VARIABLE + "=" + on.user + " " + self;
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return resident;
  char line[256];
  while (fgets(line, sizeof line, child) != nullptr) {
    std::sscanf(line, "rss %ld base %ld heap %ld heap_base %ld", &resident.rss, &resident.base, &resident.heap,
                &resident.heap_base);
  }
  pclose(child);
  return resident;
}

void BM_ResidentMemory(benchmark::State& state) {
  Road& on = road();
  if (!on.ready()) {
    state.SkipWithError("the simulator did not start or pair");
    return;
  }
  Resident sdk, plain;
  for (auto _ : state) {
    sdk = child_rss("sdk", on);
    plain = child_rss("plain", on);
  }
  if (sdk.rss <= 0 || plain.rss <= 0 || sdk.base <= 0 || plain.base <= 0) {
    state.SkipWithError("a child did not report");
    return;
  }
  state.counters["sdk_rss_MiB"] = sdk.rss / 1024.0;
  state.counters["plain_rss_MiB"] = plain.rss / 1024.0;
  state.counters["rss_ratio"] = static_cast<double>(sdk.rss) / plain.rss;
  // Above what each child held before its work: the model against the
  // parsed document.
  state.counters["sdk_growth_MiB"] = (sdk.rss - sdk.base) / 1024.0;
  state.counters["plain_growth_MiB"] = (plain.rss - plain.base) / 1024.0;
  state.counters["growth_ratio"] = static_cast<double>(sdk.rss - sdk.base) / (plain.rss - plain.base);
  // The heap the work took: the model (and the connection that keeps it)
  // against the parsed document, without code pages and allocator slack.
  if (sdk.heap > sdk.heap_base && plain.heap > plain.heap_base) {
    state.counters["sdk_heap_MiB"] = (sdk.heap - sdk.heap_base) / 1024.0;
    state.counters["plain_heap_MiB"] = (plain.heap - plain.heap_base) / 1024.0;
    state.counters["heap_ratio"] = static_cast<double>(sdk.heap - sdk.heap_base) / (plain.heap - plain.heap_base);
  }
}
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- a burst of light changes

class Answers : public IBridgeResponseCallback {
 public:
  void operator()(IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const Error>) override {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_count;
    _changed.notify_all();
  }
  bool wait_for(long count) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(60), [&] { return _count >= count; });
  }

 private:
  std::mutex _mutex;  // guards _count
  std::condition_variable _changed;
  long _count = 0;
};

void BM_LightBurstSnapshotShare(benchmark::State& state) {
  const std::unique_ptr<RoadBridge> connected = connected_road_bridge(state);
  if (connected == nullptr) return;
  RoadBridge& bridge = *connected;
  const zubsdk_lib::UniqueVectorPtr<IDevice> lights = bridge.bridge->get_state()->get_devices(DOMAIN_TYPE_LIGHT);
  std::vector<LightPoint*> points;
  for (IDevice* light : lights) {
    if (auto* point = dynamic_cast<LightPoint*>(light)) points.push_back(point);
  }
  if (points.empty()) {
    state.SkipWithError("no lights");
    return;
  }
  constexpr int CHANGES = 200;
  double burst_cpu = 0, write_cpu = 0, make_cpu = 0, burst_wall = 0, longest_wait = 0;
  long writes = 0;
  int round = 0;
  for (auto _ : state) {
    Answers answers;
    std::atomic<bool> probing{true};
    double longest = 0;
    double reader_cpu = 0;
    // A reader of the model: how long does one getter wait? Its own CPU is
    // not the library's.
    std::thread reader([&] {
      const double reader_start = thread_cpu_ms();
      const clip::String id("1");
      while (probing.load()) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(bridge.bridge->get_state()->has_resource(DOMAIN_TYPE_LIGHT, &id));
        longest = std::max(longest, ms_since(start));
        std::this_thread::yield();
      }
      reader_cpu = thread_cpu_ms() - reader_start;
    });
    const long writes_before = bridge.snapshots.writes();
    const double write_cpu_before = bridge.snapshots.cpu_ms();
    const double make_cpu_before = bridge.snapshots.make_cpu_ms();
    const Clock::time_point start = Clock::now();
    const double cpu_before = process_cpu_ms();
    for (int i = 0; i < CHANGES; ++i) {
      LightPoint* light = points[static_cast<size_t>(i) % points.size()];
      LightState wish;
      const clip::Integer bri(1 + (round * 37 + i) % 254);
      wish.set_brightness(&bri);
      light->update_state(&wish, BRIDGE_CONNECTION_TYPE_LOCAL, &answers, false);
    }
    const bool answered = answers.wait_for(CHANGES);
    burst_wall += ms_since(start);
    probing.store(false);
    reader.join();
    burst_cpu += process_cpu_ms() - cpu_before - reader_cpu;
    write_cpu += bridge.snapshots.cpu_ms() - write_cpu_before;
    make_cpu += bridge.snapshots.make_cpu_ms() - make_cpu_before;
    writes += bridge.snapshots.writes() - writes_before;
    longest_wait = std::max(longest_wait, longest);
    ++round;
    if (!answered) {
      state.SkipWithError("not every change was answered");
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["burst_wall_ms"] = burst_wall / n;
  state.counters["burst_cpu_ms"] = burst_cpu / n;
  state.counters["snapshot_cpu_ms"] = write_cpu / n;
  state.counters["snapshot_writes"] = static_cast<double>(writes) / n;
  state.counters["snapshot_make_ms_per_write"] = writes > 0 ? make_cpu / static_cast<double>(writes) : 0;
  state.counters["snapshot_ms_per_write"] = writes > 0 ? write_cpu / static_cast<double>(writes) : 0;
  state.counters["snapshot_share"] = write_cpu / burst_cpu;
  state.counters["longest_getter_wait_ms"] = longest_wait;
}
BENCHMARK(BM_LightBurstSnapshotShare)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
