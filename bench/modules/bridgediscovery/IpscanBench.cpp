// A /24 IP scan through BridgeDiscovery::search(IPSCAN) in the namespace
// lab, with 1 and with 3 simulated bridges (hosts .2 to .4, port 80; every
// other address silent), against a same-run baseline written here: a bare
// poll probe of the same /24 (non-blocking connects to port 80, 2 s each)
// plus one GET of the configuration per reachable address. Both are bounded
// by the probe deadline, so the ratio should be about 1.0. Reported per
// iteration: scan and baseline seconds, their ratio, the most threads the
// process had during the scan, and how many of them the scan added (the
// in-process simulators have threads of their own).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackLambda.h"
#include "simulator/core/BridgeSimulator.h"
#include "test_support/Subprocess.h"
#include "test_support/netlab/NetLab.h"

namespace {

using zub_test::NetLab;

// Outside a lab, the process replaces itself by its own run inside one.
[[maybe_unused]] const bool IPSCAN_BENCH_ENTERED_LAB = [] {
  if (NetLab::inside() || !NetLab::available()) return false;
  std::vector<std::string> arguments = {"unshare", "-rn", "env", std::string(NetLab::INSIDE_MARKER) + "=1"};
  std::ifstream command_line("/proc/self/cmdline");
  std::string argument;
  while (std::getline(command_line, argument, '\0')) arguments.push_back(argument);
  arguments[4] = zub_test::own_executable();
  std::vector<char*> argv;
  for (std::string& text : arguments) argv.push_back(&text[0]);
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  return false;  // exec failed: run outside, where the benchmarks skip
}();

int ipscan_bench_threads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  }
  return 0;
}

// The lab's simulators, made once: hosts .2, .3 and .4 on port 80.
std::vector<std::unique_ptr<zubsim::BridgeSimulator>>& ipscan_bench_bridges() {
  static std::vector<std::unique_ptr<zubsim::BridgeSimulator>> bridges;
  return bridges;
}

bool ipscan_bench_lab_ready(int bridges) {
  NetLab* lab = NetLab::get();
  if (lab == nullptr) return false;
  auto& sims = ipscan_bench_bridges();
  while (static_cast<int>(sims.size()) < 3) {
    const int n = static_cast<int>(sims.size()) + 2;
    NetLab::Host* host = lab->add_host(n);
    if (host == nullptr) return false;
    auto sim = std::make_unique<zubsim::BridgeSimulator>();
    sim->set_bridge_id(std::string("0077AAFFFE00000") + std::to_string(n));
    bool started = false;
    host->run_inside([&] { started = sim->start(host->address(), 80); });
    if (!started) return false;
    sims.push_back(std::move(sim));
  }
  // Bridges past the wanted count stop listening: their hosts refuse at
  // once, which both sides decide in their first pass.
  static std::vector<bool> listening(3, true);
  for (int i = 0; i < 3; ++i) {
    const bool wanted = i < bridges;
    if (wanted == listening[i]) continue;
    if (wanted) {
      NetLab::Host* host = lab->add_host(i + 2);
      host->run_inside([&] { sims[i]->start(host->address(), 80); });
    } else {
      sims[i]->stop();
    }
    listening[i] = wanted;
  }
  return true;
}

// The baseline: every address probed at once, watched with poll for up to
// 2 s, then one GET of the configuration per address that connected.
int ipscan_bench_baseline() {
  struct Probe {
    int descriptor;
    std::string address;
    bool decided;
  };
  std::vector<Probe> probes;
  for (int n = 254; n >= 1; --n) {
    const std::string address = "10.77.0." + std::to_string(n);
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(80);
    inet_pton(AF_INET, address.c_str(), &target.sin_addr);
    const int connected = ::connect(descriptor, reinterpret_cast<sockaddr*>(&target), sizeof(target));
    probes.push_back({descriptor, address, connected != 0 && errno != EINPROGRESS});
  }
  std::vector<std::string> reachable;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline) {
    std::vector<pollfd> watched;
    std::vector<Probe*> open;
    for (Probe& probe : probes) {
      if (probe.decided) continue;
      watched.push_back({probe.descriptor, POLLOUT, 0});
      open.push_back(&probe);
    }
    if (watched.empty()) break;
    ::poll(watched.data(), watched.size(), 100);
    for (size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      open[i]->decided = true;
      if ((watched[i].revents & (POLLERR | POLLHUP)) == 0) reachable.push_back(open[i]->address);
    }
  }
  for (Probe& probe : probes) ::close(probe.descriptor);
  int answered = 0;
  for (const std::string& address : reachable) {
    httplib::Client client(address, 80);
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    if (client.Get("/api/nouser/config")) ++answered;
  }
  return answered;
}

void BM_IpscanAgainstBareProbe(benchmark::State& state) {
  if (!NetLab::inside()) {
    state.SkipWithError("needs user and network namespaces (\"unshare -rn\"); not measured outside the lab");
    return;
  }
  const int bridges = static_cast<int>(state.range(0));
  if (!ipscan_bench_lab_ready(bridges)) {
    state.SkipWithError("the lab could not be built");
    return;
  }
  double scan_total = 0;
  double baseline_total = 0;
  int peak_threads = 0;
  int threads_before = 0;  // the simulators' and the benchmark's own
  for (auto _ : state) {
    const auto baseline_start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ipscan_bench_baseline());
    const double baseline =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - baseline_start).count();

    std::mutex mutex;
    std::condition_variable reported;
    bool done = false;
    size_t found = 0;
    zubsdk::BridgeDiscoveryCallbackLambda callback(
        [&](zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results, zubsdk::BridgeDiscoveryReturnCode) {
          std::lock_guard<std::mutex> lock(mutex);
          found = results.size();
          done = true;
          reported.notify_all();
        });
    threads_before = ipscan_bench_threads();
    std::atomic<bool> sampling{true};
    std::atomic<int> peak{0};
    std::thread sampler([&] {
      while (sampling.load()) {
        peak = std::max(peak.load(), ipscan_bench_threads());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    const auto scan_start = std::chrono::steady_clock::now();
    zubsdk::BridgeDiscovery discovery;
    discovery.search(zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN, &callback);
    {
      std::unique_lock<std::mutex> lock(mutex);
      reported.wait_for(lock, std::chrono::seconds(60), [&] { return done; });
    }
    const double scan = std::chrono::duration<double>(std::chrono::steady_clock::now() - scan_start).count();
    sampling = false;
    sampler.join();
    if (found != static_cast<size_t>(bridges)) state.SkipWithError("the scan did not find every bridge");
    state.SetIterationTime(scan);
    scan_total += scan;
    baseline_total += baseline;
    peak_threads = std::max(peak_threads, peak.load());
  }
  state.counters["scan_s"] = scan_total / static_cast<double>(state.iterations());
  state.counters["baseline_s"] = baseline_total / static_cast<double>(state.iterations());
  state.counters["ratio"] = baseline_total > 0 ? scan_total / baseline_total : 0;
  state.counters["peak_threads"] = peak_threads;
  state.counters["scan_threads"] = peak_threads - threads_before;
}

BENCHMARK(BM_IpscanAgainstBareProbe)->Arg(1)->Arg(3)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
