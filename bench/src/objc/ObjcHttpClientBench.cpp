// Loopback GETs through the watch build's HTTP client (ObjcHttpClient on the
// Linux URL transport) against the same GETs through the curl client, over
// HTTP and over HTTPS with the server's certificate pinned: 1000 sequential
// requests, and 1000 with 8 in flight (8 callers, each running its share one
// request after another). items_per_second is requests per second.
//
// The watch client runs each request on a thread of its own with a transport
// handle of its own, so every request pays a thread start and a connection
// (and over HTTPS a handshake); the curl client keeps its connections. The
// request queue sends at most 25 requests a second, which is what the rates
// are to be read against.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/network/NetworkConfiguration.h"
#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/curl/CurlHttpClient.h"
#include "wrappers/objc/http/ObjcHttpClient.h"

namespace {

// OBJC_BENCH_REQUESTS in the environment overrides the count (a short run
// for a look at one exchange).
int objc_bench_requests() {
  static const int count = [] {
    const char* text = std::getenv("OBJC_BENCH_REQUESTS");
    const int parsed = text == nullptr ? 0 : std::atoi(text);
    return parsed > 0 ? parsed : 1000;
  }();
  return count;
}
constexpr int kObjcBenchInFlight = 8;
constexpr const char* kObjcBenchBody = "{\"name\":\"bridge\",\"swversion\":\"1.0\"}";

// A self-signed certificate for 127.0.0.1 with its key, made once per run.
struct ObjcBenchIdentity {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  std::string pem;
};

const ObjcBenchIdentity& objc_bench_identity() {
  static const ObjcBenchIdentity identity = [] {
    ObjcBenchIdentity made;
    made.key = EVP_EC_gen("P-256");
    made.certificate = X509_new();
    X509_set_version(made.certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made.certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(made.certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made.certificate), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(made.certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Bench Loopback"), -1,
                               -1, 0);
    X509_set_issuer_name(made.certificate, name);
    X509_set_pubkey(made.certificate, made.key);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, made.certificate, made.certificate, nullptr, nullptr, 0);
    for (const auto& extension : {std::pair<int, const char*>{NID_basic_constraints, "critical,CA:TRUE"},
                                  std::pair<int, const char*>{NID_subject_alt_name, "IP:127.0.0.1"}}) {
      X509_EXTENSION* made_extension = X509V3_EXT_conf_nid(nullptr, &context, extension.first, extension.second);
      X509_add_ext(made.certificate, made_extension, -1);
      X509_EXTENSION_free(made_extension);
    }
    X509_sign(made.certificate, made.key, EVP_sha256());
    BIO* text = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(text, made.certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(text, &data);
    made.pem.assign(data, static_cast<size_t>(length));
    BIO_free(text);
    return made;
  }();
  return identity;
}

// One server on 127.0.0.1 for the whole run, plain or TLS.
class ObjcBenchServer {
 public:
  explicit ObjcBenchServer(bool tls)
      : _server(tls ? static_cast<httplib::Server*>(
                          new httplib::SSLServer(objc_bench_identity().certificate, objc_bench_identity().key))
                    : new httplib::Server()) {
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(1000000);
    _server->new_task_queue = [] { return new httplib::ThreadPool(4 * kObjcBenchInFlight); };
    int listen_descriptor = -1;
    _server->set_socket_options([&listen_descriptor](socket_t descriptor) {
      httplib::default_socket_options(descriptor);
      listen_descriptor = descriptor;
    });
    _server->Get("/api/config", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(kObjcBenchBody, "application/json");
    });
    const int port = _server->bind_to_any_port("127.0.0.1");
    // The library's backlog of 5 is too small for 8 callers connecting at once.
    if (listen_descriptor < 0 || ::listen(listen_descriptor, SOMAXCONN) != 0) {
      std::fprintf(stderr, "ObjcBenchServer: could not enlarge the listen backlog\n");
    }
    _server->set_socket_options(httplib::default_socket_options);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _url = std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + "/api/config";
  }
  ~ObjcBenchServer() {
    _server->stop();
    _thread.join();
  }
  const std::string& get_url() const { return _url; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  std::thread _thread;
};

const std::string& objc_bench_url(bool tls) {
  static ObjcBenchServer plain(false);
  static ObjcBenchServer secure = [] {
    zubsdk_lib::NetworkConfiguration::pin_root_certificate("127\\.0\\.0\\.1", objc_bench_identity().pem);
    return ObjcBenchServer(true);
  }();
  return tls ? secure.get_url() : plain.get_url();
}

// One request at a time on the calling thread; false when it failed.
bool objc_bench_get(zubsdk_lib::IHttpClient& client, const zubsdk_lib::HttpRequestParams& params) {
  std::mutex mutex;  // guards done and ok
  std::condition_variable finished;
  bool done = false;
  bool ok = false;
  zubsdk_lib::IHttpClient::Handle handle = client.start_request(params, [&](const zubsdk_lib::HttpRequestError& error,
                                                                            const zubsdk_lib::IHttpResponse& response) {
    std::lock_guard<std::mutex> lock(mutex);
    ok = error.get_code() == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE && response.get_status_code() == 200;
    done = true;
    finished.notify_one();
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait_for(lock, std::chrono::seconds(30), [&] { return done; });
  }
  client.stop_request(handle);
  return ok;
}

template <typename Client>
void BM_ObjcBenchGets(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  const int in_flight = static_cast<int>(state.range(1));
  zubsdk_lib::HttpRequestParams params;
  params.url = objc_bench_url(tls);
  params.connect_timeout = 5;
  params.receive_timeout = 5;
  params.request_timeout = 10;
  params.method = "GET";
  Client client;
  int failures = 0;
  for (auto _ : state) {
    std::mutex mutex;  // guards failures
    std::vector<std::thread> callers;
    for (int caller = 0; caller < in_flight; ++caller) {
      callers.emplace_back([&, caller] {
        int failed = 0;
        for (int i = caller; i < objc_bench_requests(); i += in_flight) {
          failed += objc_bench_get(client, params) ? 0 : 1;
        }
        std::lock_guard<std::mutex> lock(mutex);
        failures += failed;
      });
    }
    for (std::thread& caller : callers) {
      caller.join();
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * objc_bench_requests());
  state.counters["failures"] = failures;
}

void objc_bench_arguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"tls", "in_flight"});
  for (int tls : {0, 1}) {
    for (int in_flight : {1, kObjcBenchInFlight}) {
      benchmark->Args({tls, in_flight});
    }
  }
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

BENCHMARK_TEMPLATE(BM_ObjcBenchGets, zubsdk_lib::CurlHttpClient)->Apply(objc_bench_arguments);
BENCHMARK_TEMPLATE(BM_ObjcBenchGets, zubsdk_lib::ObjcHttpClient)->Apply(objc_bench_arguments);

}  // namespace
