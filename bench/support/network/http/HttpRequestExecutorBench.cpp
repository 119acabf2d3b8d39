// Requests per second through one HttpRequestExecutor against an in-process
// client that answers at once on a thread per transfer, as the real transport
// delivers: the cost of the registry, the worker hand-off, request start-up
// and completion delivery, without any network. (The benchmarks build
// without the tests, so the client is defined here.)
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpRequestExecutor.h"
#include "support/network/http/HttpResponse.h"

namespace {

using zubsdk_lib::HttpRequest;
using zubsdk_lib::HttpRequestError;
using zubsdk_lib::HttpRequestExecutor;
using zubsdk_lib::IHttpResponse;
using zubsdk_lib::IRequestInfo;

class InstantClient : public zubsdk_lib::IHttpClient {
 public:
  Handle start_request(const zubsdk_lib::HttpRequestParams&, Callback callback) override {
    return new std::thread([callback = std::move(callback)] {
      callback(HttpRequestError("done", HttpRequestError::HTTP_REQUEST_ERROR_NONE),
               zubsdk_lib::HttpResponse(200, "[{\"success\":{}}]"));
    });
  }
  void stop_request(Handle handle) override {
    std::unique_ptr<std::thread> delivery(static_cast<std::thread*>(handle));
    delivery->join();
  }
};

void install_client() {
  static InstantClient* client = [] {
    auto* created = new InstantClient();
    HttpRequest::set_http_client(created);
    return created;
  }();
  (void)client;
}

void BM_ExecutorThroughput(benchmark::State& state) {
  install_client();
  const auto batch = static_cast<size_t>(state.range(0));
  std::vector<std::unique_ptr<HttpRequest>> requests;
  for (size_t i = 0; i < batch; ++i) {
    requests.push_back(std::make_unique<HttpRequest>("http://192.0.2.40/api/user/lights", 1, 1, 1, false));
  }
  HttpRequestExecutor executor(0);
  std::mutex mutex;  // guards completed
  std::condition_variable all_done;
  size_t completed = 0;
  auto callback = [&](const HttpRequestError&, const IHttpResponse&, std::shared_ptr<IRequestInfo>) {
    std::lock_guard<std::mutex> lock(mutex);
    if (++completed == batch) all_done.notify_one();
  };

  for (auto _ : state) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      completed = 0;
    }
    for (auto& request : requests) {
      executor.add(request.get(), HttpRequestExecutor::REQUEST_TYPE_PUT, callback, "/lights", "{\"on\":true}",
                   nullptr);
    }
    std::unique_lock<std::mutex> lock(mutex);
    all_done.wait(lock, [&] { return completed == batch; });
  }
  executor.stop();
  requests.clear();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * batch));
}
BENCHMARK(BM_ExecutorThroughput)->Arg(1)->Arg(64)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
