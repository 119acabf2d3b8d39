// One full-configuration heartbeat poll of the large bridge from the fake
// bridge on loopback (retriever, queue, HTTP, parse, merge into a filled
// bridge state) against the raw GET of the same body plus its JSON parse,
// in the same run, at the large size and at four times it: both should grow
// about linearly, and the poll's cost over the raw read is the library's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "src/connection/IRequestCallback.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/heartbeatmanager/HeartbeatManager.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/network/http/HttpRequest.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/LargeBridgeText.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;

constexpr char USER[] = "bench-heartbeat-user-7d1e";

// A paired connection to a fake bridge serving the large bridge at factor.
struct Setup {
  explicit Setup(int factor) {
    fake.start();
    fake.add_user(USER);
    body = zub_test::LargeBridgeText::full_configuration(zub_test::LargeBridgeSize::scaled(factor));
    fake.force_answer("GET", std::string("/api/") + USER, 200, body, zub_test::FakeBridge::ALWAYS);
    bridge.use_model();
    LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "bench", "device");
    options.set_user_name(USER);
    connection = std::make_unique<zub_test::TestBridgeConnection>(&options);
    connection->go_to_state(IBridgeConnection::AUTHENTICATED);
    connection->link_bridge(&bridge);
    bridge.set_best_bridge_connection(connection.get());
    manager = std::make_unique<HeartbeatManager>(connection.get(), nullptr);
  }

  zub_test::FakeBridge fake;
  zub_test::RecordingBridge bridge;
  std::unique_ptr<zub_test::TestBridgeConnection> connection;
  std::unique_ptr<HeartbeatManager> manager;
  std::string body;
};

Setup& setup(int factor) {
  // Kept for the process: the fake bridge's server outlives every row.
  static std::map<int, Setup*> setups;
  auto& slot = setups[factor];
  if (slot == nullptr) slot = new Setup(factor);
  return *slot;
}

class ParsingCallback : public IRequestCallback {
 public:
  void operator()(zubsdk_lib::UniqueVectorPtr<const Error> errors, const zubsdk_lib::IHttpResponse& response) override {
    std::unique_ptr<zubsdk_lib::JSONNode> node;
    if (errors.size() == 0 && response.get_body() != nullptr) {
      node = zubsdk_lib::JSONWorker::parse(std::string_view(response.get_body(), response.get_body_size()));
    }
    std::lock_guard<std::mutex> lock(mutex);
    parsed = node != nullptr;
    done = true;
    answered.notify_all();
  }
  std::mutex mutex;
  std::condition_variable answered;
  bool done = false;
  bool parsed = false;
};

void BM_HeartbeatFullConfigPoll(benchmark::State& state) {
  Setup& s = setup(static_cast<int>(state.range(0)));
  s.manager->perform_heartbeat(HEARTBEAT_TYPE_CUSTOM_FULL_CONFIG, 0);  // the first fill is not measured
  for (auto _ : state) {
    s.manager->perform_heartbeat(HEARTBEAT_TYPE_CUSTOM_FULL_CONFIG, 0);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.body.size()));
}

void BM_RawGetAndParse(benchmark::State& state) {
  Setup& s = setup(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ParsingCallback callback;
    std::unique_ptr<zubsdk_lib::HttpRequest> request = s.connection->do_get("", &callback);
    std::unique_lock<std::mutex> lock(callback.mutex);
    if (!callback.answered.wait_for(lock, std::chrono::seconds(60), [&] { return callback.done; }) ||
        !callback.parsed) {
      state.SkipWithError("no parsed answer");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.body.size()));
}

BENCHMARK(BM_RawGetAndParse)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeartbeatFullConfigPoll)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
