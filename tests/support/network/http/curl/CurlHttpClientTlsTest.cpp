// HTTPS transfers through the curl transport against loopback servers whose
// certificates a test authority issued for 127.0.0.1.
#include "support/network/http/curl/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/network/NetworkConfiguration.h"
#include "tests/support/network/http/curl/CurlTransfer.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/TestCertificateAuthority.h"

namespace {

using zub_test::CurlOutcome;
using zub_test::LoopbackHttpServer;
using zub_test::make_params;
using zub_test::run_transfer;
using zub_test::TestCertificateAuthority;
using zubsdk_lib::CurlHttpClient;
using zubsdk_lib::HttpRequestError;
using zubsdk_lib::NetworkConfiguration;

const char* const LOOPBACK_PATTERN = "127\\.0\\.0\\.1";

class CurlHttpClientTlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _authority = std::make_unique<TestCertificateAuthority>("Zub Test Root");
    _other_authority = std::make_unique<TestCertificateAuthority>("Zub Other Root");
  }
  static void TearDownTestSuite() {
    _authority.reset();
    _other_authority.reset();
  }

  void SetUp() override {
    _server = std::make_unique<LoopbackHttpServer>(_authority->issue_server_certificate());
    _server->get_server().Get("/config", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{\"name\":\"bridge\"}", "application/json");
    });
    _client = std::make_unique<CurlHttpClient>();
  }

  // Most tests serve with the server's default TLS set-up; others restrict it first.
  void start_server() { _server->start(); }

  void TearDown() override {
    _client.reset();  // before the server, so no kept-alive connection delays its stop
    _server.reset();
    NetworkConfiguration::set_ssl_check_disabled(false);
    NetworkConfiguration::unpin_root_certificate(LOOPBACK_PATTERN);
  }

  CurlOutcome get_config() {
    if (_server->get_port() < 0) {
      start_server();
    }
    return run_transfer(*_client, make_params(_server->get_url("/config"))); }

  static std::unique_ptr<TestCertificateAuthority> _authority;
  static std::unique_ptr<TestCertificateAuthority> _other_authority;
  std::unique_ptr<LoopbackHttpServer> _server;
  std::unique_ptr<CurlHttpClient> _client;
};

std::unique_ptr<TestCertificateAuthority> CurlHttpClientTlsTest::_authority;
std::unique_ptr<TestCertificateAuthority> CurlHttpClientTlsTest::_other_authority;

TEST_F(CurlHttpClientTlsTest, CertificateOutsideTheBuiltInRootsIsRefused) {
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE) << outcome.message;
  EXPECT_EQ(outcome.message, "request finished with curl code 60");
  EXPECT_EQ(outcome.status, 0u);
}

TEST_F(CurlHttpClientTlsTest, PinnedRootIsTrustedForItsHost) {
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
  EXPECT_EQ(outcome.status, 200u);
  EXPECT_EQ(outcome.body, "{\"name\":\"bridge\"}");
}

TEST_F(CurlHttpClientTlsTest, PinnedRootOfAnotherAuthorityIsRefused) {
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _other_authority->get_certificate_pem());
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE) << outcome.message;
}

TEST_F(CurlHttpClientTlsTest, DisabledCheckAcceptsAnUntrustedCertificate) {
  NetworkConfiguration::set_ssl_check_disabled(true);
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
  EXPECT_EQ(outcome.body, "{\"name\":\"bridge\"}");
}

TEST_F(CurlHttpClientTlsTest, Tls12ServerIsReachedWithTheOfferedSuites) {
  SSL_CTX_set_max_proto_version(_server->get_ssl_context(), TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(_server->get_ssl_context(), "ECDHE-RSA-AES128-GCM-SHA256");
  start_server();
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
  EXPECT_EQ(outcome.status, 200u);
}

TEST_F(CurlHttpClientTlsTest, Tls12ServerWithOnlyOtherSuitesIsRefused) {
  SSL_CTX_set_max_proto_version(_server->get_ssl_context(), TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(_server->get_ssl_context(), "ECDHE-RSA-CHACHA20-POLY1305");
  start_server();
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER) << outcome.message;
  EXPECT_EQ(outcome.message, "request finished with curl code 35");
}

TEST_F(CurlHttpClientTlsTest, DisabledCheckDoesNotRestrictTheSuites) {
  SSL_CTX_set_max_proto_version(_server->get_ssl_context(), TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(_server->get_ssl_context(), "ECDHE-RSA-CHACHA20-POLY1305");
  start_server();
  NetworkConfiguration::set_ssl_check_disabled(true);
  EXPECT_EQ(get_config().code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
}

TEST_F(CurlHttpClientTlsTest, UnpinningAffectsOnlyLaterTransfers) {
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  EXPECT_EQ(get_config().code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  NetworkConfiguration::unpin_root_certificate(LOOPBACK_PATTERN);
  // A fresh client, so that no connection verified under the pin is reused.
  _client = std::make_unique<CurlHttpClient>();
  EXPECT_EQ(get_config().code, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE);
}

}  // namespace
