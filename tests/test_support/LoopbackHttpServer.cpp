#include "test_support/LoopbackHttpServer.h"

#include <openssl/pem.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zub_test {

namespace {

constexpr size_t SERVER_THREADS = 32;
constexpr size_t KEEP_ALIVE_MAX_COUNT = 1000000;
// How long start() waits for the server to serve before giving up.
constexpr std::chrono::seconds START_TIMEOUT(120);

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "LoopbackHttpServer: %s failed\n", what);
    std::abort();
  }
}

std::unique_ptr<httplib::Server> make_tls_server(const TestServerCertificate& certificate) {
  BIO* certificate_bio = BIO_new_mem_buf(certificate.certificate_pem.data(), -1);
  X509* x509 = PEM_read_bio_X509(certificate_bio, nullptr, nullptr, nullptr);
  BIO_free(certificate_bio);
  BIO* key_bio = BIO_new_mem_buf(certificate.private_key_pem.data(), -1);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(key_bio, nullptr, nullptr, nullptr);
  BIO_free(key_bio);
  require(x509 != nullptr && key != nullptr, "reading the server certificate");
  // The server takes references of its own.
  auto server = std::make_unique<httplib::SSLServer>(x509, key);
  X509_free(x509);
  EVP_PKEY_free(key);
  require(server->is_valid(), "setting up TLS");
  return server;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : _server(std::make_unique<httplib::Server>()) {}

LoopbackHttpServer::LoopbackHttpServer(const TestServerCertificate& certificate)
    : _server(make_tls_server(certificate)), _tls(true) {}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::start(int port) {
  // A connection left open by a client holds a server thread this long at
  // most, which bounds how long stop() can take.
  _server->set_keep_alive_timeout(1);
  // A client keeps its connection for as many requests as it likes; the
  // library's default closes it after 5, which a client reusing connections
  // would meet as a closed connection now and then.
  _server->set_keep_alive_max_count(KEEP_ALIVE_MAX_COUNT);
  // An answer goes out in more than one write; with Nagle's algorithm the
  // later writes wait for the client's delayed acknowledgement (about
  // 40 ms on loopback), which every request would pay.
  _server->set_tcp_nodelay(true);
  // Each open connection holds a server thread while it is kept alive, so
  // parallel clients need about as many threads as they hold connections.
  // The server makes its threads before it accepts the first connection,
  // which in a sanitized build on a busy machine takes seconds: start()
  // waits for them, so that a test's first request does not spend its own
  // time-outs on them.
  {
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = false;
  }
  _server->new_task_queue = [this] {
    auto* pool = new httplib::ThreadPool(SERVER_THREADS);
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = true;
    _ready.notify_all();
    return pool;
  };
  int listen_descriptor = -1;
  _server->set_socket_options([&listen_descriptor](socket_t descriptor) {
    httplib::default_socket_options(descriptor);
    listen_descriptor = descriptor;
  });
  if (port > 0) {
    _port = _server->bind_to_port("127.0.0.1", port) ? port : -1;
  } else {
    _port = _server->bind_to_any_port("127.0.0.1");
  }
  require(_port > 0, "binding 127.0.0.1");
  // The library listens with a backlog of 5: parallel clients connecting at
  // once would overflow it and wait a second for their retry. Listening again
  // sets a larger one.
  require(listen_descriptor >= 0 && ::listen(listen_descriptor, SOMAXCONN) == 0, "enlarging the listen backlog");
  _server->set_socket_options(httplib::default_socket_options);
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // stop() before the accept loop runs would be lost; connections made
  // meanwhile already wait in the listen backlog. The accept loop follows
  // right after the threads are made.
  std::unique_lock<std::mutex> lock(_ready_mutex);
  require(_ready.wait_for(lock, START_TIMEOUT, [this] { return _threads_ready; }), "starting the server");
}

void LoopbackHttpServer::stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
}

SSL_CTX* LoopbackHttpServer::get_ssl_context() {
  return _tls ? static_cast<httplib::SSLServer&>(*_server).ssl_context() : nullptr;
}

std::string LoopbackHttpServer::get_url(const std::string& path) const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace zub_test
