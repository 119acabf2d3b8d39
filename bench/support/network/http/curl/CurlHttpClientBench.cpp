// Loopback GETs through the curl transport against the same GETs through
// plain libcurl: sequential against one plain easy handle, and 8 in flight
// against one plain multi handle on one thread (the fair comparison for a
// client with one worker) as well as against 8 easy handles on 8 threads.
// With 8 in flight the client is measured with two callers: one that starts
// the next transfer from the completion callback, as the multi-handle loop
// re-adds a transfer where it handles the completion, and one whose own
// thread waits for completions and starts the next transfers itself.
// Each benchmark iteration is 1000 requests; items_per_second is requests per
// second. The run ends with the ratios of the client to plain curl.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/curl/CurlHttpClient.h"

namespace {

constexpr int REQUESTS = 1000;
constexpr int IN_FLIGHT = 8;

// One plain HTTP server on 127.0.0.1 for the whole run.
class BenchServer {
 public:
  BenchServer() {
    // Answers go out in several writes; without this each would wait for the
    // client's delayed acknowledgement.
    _server.set_tcp_nodelay(true);
    // Connections stay open for every request of the run: the library's
    // default closes one after 5 requests.
    _server.set_keep_alive_max_count(1000000);
    // A kept-alive connection holds a server thread: room for the ones of
    // one benchmark and those of the previous one still being closed.
    _server.new_task_queue = [] { return new httplib::ThreadPool(4 * IN_FLIGHT); };
    int listen_descriptor = -1;
    _server.set_socket_options([&listen_descriptor](socket_t descriptor) {
      httplib::default_socket_options(descriptor);
      listen_descriptor = descriptor;
    });
    _server.Get("/api/config", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{\"name\":\"bridge\",\"swversion\":\"1.0\"}", "application/json");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    // The library listens with a backlog of 5, which 8 clients connecting at
    // once overflow: some would wait a second for their retry. Listening
    // again sets a larger one.
    if (listen_descriptor < 0 || ::listen(listen_descriptor, SOMAXCONN) != 0) {
      std::fprintf(stderr, "BenchServer: could not enlarge the listen backlog\n");
    }
    _server.set_socket_options(httplib::default_socket_options);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _url = "http://127.0.0.1:" + std::to_string(_port) + "/api/config";
  }
  ~BenchServer() {
    _server.stop();
    _thread.join();
  }
  const std::string& get_url() const { return _url; }

 private:
  httplib::Server _server;
  int _port = -1;
  std::string _url;
  std::thread _thread;
};

const std::string& server_url() {
  static BenchServer server;
  return server.get_url();
}

zubsdk_lib::HttpRequestParams make_params() {
  zubsdk_lib::HttpRequestParams params;
  params.url = server_url();
  params.connect_timeout = 5;
  params.receive_timeout = 5;
  params.request_timeout = 10;
  params.method = "GET";
  params.header_fields["Content-Type"] = "application/json";
  return params;
}

// The handles of the transfers that have completed and not yet been given
// back by the runner. A completion can come before start_request has handed
// its handle to the thread that started it, so a transfer is ready to be
// given back once both have been recorded.
class Completions {
 public:
  using Handle = zubsdk_lib::IHttpClient::Handle;

  explicit Completions(int count) : _handles(count, nullptr), _done(count, false) {}

  void started(int index, Handle handle) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handles[index] = handle;
    make_ready_if_both(index);
  }
  void completed(int index) {
    std::lock_guard<std::mutex> lock(_mutex);
    _done[index] = true;
    make_ready_if_both(index);
  }
  // Waits until at least one transfer is ready, then moves the handles of
  // every ready one into taken (emptied first).
  void take(std::vector<Handle>& taken) {
    taken.clear();
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return !_ready.empty(); });
    taken.swap(_ready);
  }

 private:
  void make_ready_if_both(int index) {
    if (_done[index] && _handles[index] != nullptr) {
      _ready.push_back(_handles[index]);
      _changed.notify_one();
    }
  }

  std::mutex _mutex;  // guards every member below
  std::condition_variable _changed;
  std::vector<Handle> _handles;
  std::vector<bool> _done;
  std::vector<Handle> _ready;
};

// Who starts the transfer that replaces a completed one.
enum class Restart {
  FROM_CALLBACK,  // the completion callback, at once
  BY_RUNNER,      // the runner's thread, woken by the completion
};

// Runs REQUESTS GETs through client with in_flight running at once: as the
// multi-handle baseline re-adds whichever transfer finished, each completion
// starts a new transfer (from its callback, or through the runner). The
// runner gives back every completed handle, as a caller must, outside the
// callback.
void run_client(zubsdk_lib::CurlHttpClient& client, int in_flight, Restart restart, benchmark::State& state) {
  const zubsdk_lib::HttpRequestParams params = make_params();
  Completions completions(REQUESTS);
  std::atomic<bool> failed{false};
  std::atomic<int> started{0};
  std::function<void()> start = [&] {
    const int i = started.fetch_add(1);
    if (i >= REQUESTS) {
      return;
    }
    const auto handle = client.start_request(params, [&, i](const zubsdk_lib::HttpRequestError& error,
                                                            const zubsdk_lib::IHttpResponse& response) {
      if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE ||
          response.get_status_code() != 200) {
        failed = true;
      }
      if (restart == Restart::FROM_CALLBACK) {
        start();
      }
      completions.completed(i);
    });
    completions.started(i, handle);
  };
  for (int i = 0; i < in_flight && i < REQUESTS; ++i) {
    start();
  }
  std::vector<Completions::Handle> taken;
  for (int finished = 0; finished < REQUESTS;) {
    completions.take(taken);
    for (Completions::Handle handle : taken) {
      client.stop_request(handle);
      ++finished;
      if (restart == Restart::BY_RUNNER) {
        start();
      }
    }
  }
  if (failed) {
    state.SkipWithError("a transfer failed");
  }
}

// Arguments: transfers in flight; 1 when the callback starts the next
// transfer, 0 when the runner does.
void BM_CurlHttpClient(benchmark::State& state) {
  zubsdk_lib::CurlHttpClient client;
  const Restart restart = state.range(1) != 0 ? Restart::FROM_CALLBACK : Restart::BY_RUNNER;
  for (auto _ : state) {
    run_client(client, static_cast<int>(state.range(0)), restart, state);
  }
  state.SetItemsProcessed(state.iterations() * REQUESTS);
}
BENCHMARK(BM_CurlHttpClient)
    ->Args({1, 0})
    ->Args({IN_FLIGHT, 1})
    ->Args({IN_FLIGHT, 0})
    ->ArgNames({"in_flight", "from_callback"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// An easy handle set up for the GET, kept for the whole run of a benchmark.
CURL* make_easy(curl_slist* headers) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, server_url().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &discard);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  return easy;
}

// count GETs on one easy handle, which keeps its connection between them.
bool run_easy(int count) {
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  CURL* easy = make_easy(headers);
  bool ok = true;
  for (int i = 0; i < count; ++i) {
    long status = 0;
    ok = curl_easy_perform(easy) == CURLE_OK && curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
         status == 200 && ok;
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return ok;
}

// The same GETs through plain easy handles: one handle and thread per
// request in flight, each doing its share one after another.
void BM_PlainCurlEasy(benchmark::State& state) {
  curl_global_init(CURL_GLOBAL_ALL);
  const int in_flight = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::thread> threads;
    std::vector<char> ok(in_flight, 1);
    for (int t = 0; t < in_flight; ++t) {
      threads.emplace_back([&, t] { ok[t] = run_easy(REQUESTS / in_flight) ? 1 : 0; });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    for (char each : ok) {
      if (!each) {
        state.SkipWithError("a transfer failed");
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * REQUESTS);
  curl_global_cleanup();
}
BENCHMARK(BM_PlainCurlEasy)->Arg(1)->Arg(IN_FLIGHT)->ArgName("in_flight")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same GETs through one plain multi handle driven by one thread, as the
// client's worker drives its own: in_flight easy handles, each re-added as
// soon as its transfer is done, until all requests are made.
void BM_PlainCurlMulti(benchmark::State& state) {
  curl_global_init(CURL_GLOBAL_ALL);
  const int in_flight = static_cast<int>(state.range(0));
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> handles;
  for (int i = 0; i < in_flight; ++i) {
    handles.push_back(make_easy(headers));
  }
  for (auto _ : state) {
    int started = 0;
    int finished = 0;
    bool ok = true;
    for (CURL* easy : handles) {
      curl_multi_add_handle(multi, easy);
      ++started;
    }
    while (finished < REQUESTS) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int remaining = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) {
          continue;
        }
        CURL* easy = message->easy_handle;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        ok = ok && message->data.result == CURLE_OK && status == 200;
        ++finished;
        curl_multi_remove_handle(multi, easy);
        if (started < REQUESTS) {
          curl_multi_add_handle(multi, easy);
          ++started;
        }
      }
      if (finished < REQUESTS) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
      }
    }
    if (!ok) {
      state.SkipWithError("a transfer failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * REQUESTS);
  for (CURL* easy : handles) {
    curl_easy_cleanup(easy);
  }
  curl_multi_cleanup(multi);
  curl_slist_free_all(headers);
  curl_global_cleanup();
}
BENCHMARK(BM_PlainCurlMulti)->Arg(1)->Arg(IN_FLIGHT)->ArgName("in_flight")->Unit(benchmark::kMillisecond)->UseRealTime();

// The console table, followed by the client's throughput as a share of
// plain curl's, for the two comparisons that matter.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = run.counters.find("items_per_second");
      if (run.error_occurred || rate == run.counters.end()) {
        continue;
      }
      // With repetitions the ratios compare medians, which noise from other
      // work on the machine moves least.
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") {
          _medians[run.run_name.str()] = rate->second.value;
        }
      } else {
        _rates[run.run_name.str()] = rate->second.value;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string in_flight = "in_flight:" + std::to_string(IN_FLIGHT);
    const std::string from_callback = "BM_CurlHttpClient/" + in_flight + "/from_callback:1/real_time";
    const std::string by_runner = "BM_CurlHttpClient/" + in_flight + "/from_callback:0/real_time";
    const std::string label = std::to_string(IN_FLIGHT) + " in flight, client";
    print_ratio("sequential, client / plain easy handle", "BM_CurlHttpClient/in_flight:1/from_callback:0/real_time",
                "BM_PlainCurlEasy/in_flight:1/real_time");
    print_ratio(label + " (next started from the callback) / plain multi handle", from_callback,
                "BM_PlainCurlMulti/" + in_flight + "/real_time");
    print_ratio(label + " (next started by a waiting thread) / plain multi handle", by_runner,
                "BM_PlainCurlMulti/" + in_flight + "/real_time");
    print_ratio(label + " (next started from the callback) / plain easy handles on 8 threads", from_callback,
                "BM_PlainCurlEasy/" + in_flight + "/real_time");
  }

 private:
  void print_ratio(const std::string& label, const std::string& client, const std::string& baseline) {
    const bool medians = _medians.count(client) != 0 && _medians.count(baseline) != 0;
    const std::map<std::string, double>& rates = medians ? _medians : _rates;
    const auto measured = rates.find(client);
    const auto reference = rates.find(baseline);
    if (measured == rates.end() || reference == rates.end() || reference->second <= 0) {
      return;
    }
    std::printf("ratio %s%s: %.2f\n", label.c_str(), medians ? " (medians)" : "", measured->second / reference->second);
  }

  // Requests per second by benchmark name: of the last run, and the median
  // over repetitions.
  std::map<std::string, double> _rates;
  std::map<std::string, double> _medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
