#include "test_support/LoopbackHttpServer.h"

#include <openssl/pem.h>

#include <cstdio>
#include <cstdlib>

namespace zub_test {

namespace {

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

// The read time-out covers the TLS handshake too, where the server waits
// while the client checks the certificate: with a sanitized client on a
// loaded machine that takes seconds, more than a plain connection may idle.
constexpr time_t TLS_HANDSHAKE_READ_TIMEOUT_SECONDS = 30;

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : _server(std::make_unique<httplib::Server>()) {}

LoopbackHttpServer::LoopbackHttpServer(const TestServerCertificate& certificate)
    : _server(make_tls_server(certificate)), _tls(true) {}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::start(int port) {
  std::string error;
  _port = _serving.start(*_server, "127.0.0.1", port, &error,
                         _tls ? TLS_HANDSHAKE_READ_TIMEOUT_SECONDS : zubsim::ServingThread::READ_TIMEOUT_SECONDS);
  if (_port <= 0) {
    std::fprintf(stderr, "LoopbackHttpServer: %s\n", error.c_str());
    std::abort();
  }
}

void LoopbackHttpServer::stop() { _serving.stop(); }

SSL_CTX* LoopbackHttpServer::get_ssl_context() {
  return _tls ? static_cast<httplib::SSLServer&>(*_server).ssl_context() : nullptr;
}

std::string LoopbackHttpServer::get_url(const std::string& path) const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace zub_test
