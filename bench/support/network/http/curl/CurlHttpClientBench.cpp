// Loopback GETs through the curl transport against the same GETs through
// plain libcurl easy handles, sequential and with 8 in flight. Each benchmark
// iteration is 1000 requests; items_per_second is requests per second.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    _server.new_task_queue = [] { return new httplib::ThreadPool(2 * IN_FLIGHT); };
    _server.Get("/api/config", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{\"name\":\"bridge\",\"swversion\":\"1.0\"}", "application/json");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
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

// Which transfers have completed; the runner waits for a given one.
class Completions {
 public:
  explicit Completions(int count) : _done(count, false) {}
  void set(int index) {
    std::lock_guard<std::mutex> lock(_mutex);
    _done[index] = true;
    _changed.notify_all();
  }
  void wait(int index) {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return _done[index]; });
  }

 private:
  std::mutex _mutex;  // guards _done
  std::condition_variable _changed;
  std::vector<bool> _done;
};

// Runs REQUESTS GETs through client with at most in_flight running at once;
// each handle is given back once its transfer has completed.
void run_client(zubsdk_lib::CurlHttpClient& client, int in_flight, benchmark::State& state) {
  const zubsdk_lib::HttpRequestParams params = make_params();
  Completions completions(REQUESTS);
  std::vector<zubsdk_lib::IHttpClient::Handle> handles(REQUESTS);
  std::atomic<bool> failed{false};
  for (int i = 0; i < REQUESTS + in_flight; ++i) {
    if (i >= in_flight) {
      completions.wait(i - in_flight);
      client.stop_request(handles[i - in_flight]);
    }
    if (i >= REQUESTS) {
      continue;
    }
    handles[i] = client.start_request(params, [&, i](const zubsdk_lib::HttpRequestError& error,
                                                     const zubsdk_lib::IHttpResponse& response) {
      if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE ||
          response.get_status_code() != 200) {
        failed = true;
      }
      completions.set(i);
    });
  }
  if (failed) {
    state.SkipWithError("a transfer failed");
  }
}

void BM_CurlHttpClient(benchmark::State& state) {
  zubsdk_lib::CurlHttpClient client;
  for (auto _ : state) {
    run_client(client, static_cast<int>(state.range(0)), state);
  }
  state.SetItemsProcessed(state.iterations() * REQUESTS);
}
BENCHMARK(BM_CurlHttpClient)->Arg(1)->Arg(IN_FLIGHT)->ArgName("in_flight")->Unit(benchmark::kMillisecond)->UseRealTime();

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// count GETs on one easy handle, which keeps its connection between them.
bool run_easy(int count) {
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(easy, CURLOPT_URL, server_url().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &discard);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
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

}  // namespace
