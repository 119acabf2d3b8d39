// HTTPS transfers through the curl transport against loopback servers whose
// certificates a test authority issued for 127.0.0.1.
#include "support/network/http/curl/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "support/network/NetworkConfiguration.h"
#include "tests/support/network/http/curl/CurlTransfer.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/Subprocess.h"
#include "test_support/TestCertificateAuthority.h"
#include "test_support/TestSupport.h"

namespace {

using zub_test::CurlOutcome;
using zub_test::LoopbackHttpServer;
using zub_test::make_params;
using zub_test::run_transfer;
using zub_test::TestCertificateAuthority;
using zubsdk_lib::CurlHttpClient;
using zubsdk_lib::HttpRequestError;
using zubsdk_lib::NetworkConfiguration;

// Runs real HTTPS transfers from a CurlHttpClient to a loopback httplib server and checks which
// certificates and cipher suites are accepted. The fixture keeps two certificate authorities for
// the whole suite and makes a new server and client for each test. Pins and the disabled-check
// switch are static NetworkConfiguration state shared by the process, so tests set them before a
// transfer and they must be undone afterwards. Changes to the server's TLS context or routes come
// before it starts, and get_config starts it if the test has not.
const char* const LOOPBACK_PATTERN = "127\\.0\\.0\\.1";

class CurlHttpClientTlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _authority = std::make_unique<TestCertificateAuthority>("Zub Test Root");
    // Signs no server certificate; it exists so that a test can pin a root that does not match.
    _other_authority = std::make_unique<TestCertificateAuthority>("Zub Other Root");
  }
  static void TearDownTestSuite() {
    _authority.reset();
    _other_authority.reset();
  }

  void SetUp() override {
    // Only constructed here, not started, so a test can still restrict the TLS context or replace
    // the server.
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
    // TearDown also runs after a failed expectation, so neither the switch nor the loopback pin
    // leaks into the next test. The unpin runs for tests that pinned nothing as well, so it must
    // tolerate a missing pattern.
    NetworkConfiguration::set_ssl_check_disabled(false);
    NetworkConfiguration::unpin_root_certificate(LOOPBACK_PATTERN);
  }

  CurlOutcome get_config() {
    // A negative port means the server is not running yet. A test that started it itself, or that
    // calls this twice, keeps the same server and port.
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
  // 60 is curl's code for a peer certificate that failed verification. The handshake ends before
  // any HTTP response, so the status stays 0.
  EXPECT_EQ(outcome.message, "request finished with curl code 60");
  EXPECT_EQ(outcome.status, 0u);
}

TEST_F(CurlHttpClientTlsTest, PinnedRootIsTrustedForItsHost) {
  // The pattern is a regular expression: its escaped dots match only literal dots.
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
  // SSL_CTX_set_cipher_list governs TLS 1.2 and below only. Without this cap the two sides could
  // agree on TLS 1.3, and the suite list below would have no effect.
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
  // With the right root pinned, an untrusted certificate cannot be the cause of the failure; only
  // the lack of a common suite remains.
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  CurlOutcome outcome = get_config();
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER) << outcome.message;
  // 35 is curl's code for a failed TLS handshake, which is reported as OTHER, unlike the
  // certificate failure with code 60.
  EXPECT_EQ(outcome.message, "request finished with curl code 35");
}

TEST_F(CurlHttpClientTlsTest, DisabledCheckDoesNotRestrictTheSuites) {
  SSL_CTX_set_max_proto_version(_server->get_ssl_context(), TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(_server->get_ssl_context(), "ECDHE-RSA-CHACHA20-POLY1305");
  start_server();
  // Same server set-up as the previous test, yet the transfer succeeds: switching the check off
  // also lifts the limit on suites.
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

// Every spelling by which the transport reaches a pinned host must find its
// pin: otherwise the transfer would trust the built-in roots instead, and here
// fail on the test authority's certificate.
TEST_F(CurlHttpClientTlsTest, EverySpellingOfAPinnedHostFindsItsPin) {
  // Replaces the server from SetUp because the certificate must cover localhost too; the route has
  // to be registered again on the new one.
  _server = std::make_unique<LoopbackHttpServer>(_authority->issue_server_certificate("127.0.0.1", {"localhost"}));
  _server->get_server().Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"name\":\"bridge\"}", "application/json");
  });
  start_server();
  const std::string port = std::to_string(_server->get_port());
  // Names the transport resolves without asking a name server; spellings
  // with a trailing dot are tried by the next test, in a namespace of its own.
  const std::string hosts[] = {
      "127.0.0.1", "127.1",     "2130706433",  "0x7f.0.0.1", "0177.0.0.1",
      "127%2e0.0.1", "localhost", "LocalHost", "local%68ost", "LOCAL%48OST",
  };
  NetworkConfiguration::pin_root_certificate(LOOPBACK_PATTERN, _authority->get_certificate_pem());
  NetworkConfiguration::pin_root_certificate("localhost", _authority->get_certificate_pem());
  for (const std::string& host : hosts) {
    const std::string url = "https://" + host + ":" + port + "/config";
    SCOPED_TRACE(url);
    // Checks the lookup apart from the transfer, so a missed pin can be told from a connection
    // failure.
    EXPECT_NE(NetworkConfiguration::get_pinned_certificate(url), nullptr);
    // A fresh client, so that no connection verified for another spelling is reused.
    _client = std::make_unique<CurlHttpClient>();
    CurlOutcome outcome = run_transfer(*_client, make_params(url));
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
    EXPECT_EQ(outcome.status, 200u);
  }
  // TearDown removes only the loopback pattern, so this pin must go here.
  NetworkConfiguration::unpin_root_certificate("localhost");
}

constexpr char INSIDE_NAMESPACE_VARIABLE[] = "ZUB_TLS_TEST_IN_NAMESPACE";
constexpr char PINNED_NAME[] = "pinned.example.com";

// A host name with a trailing root dot is resolved through the hosts file,
// so this test re-runs itself in a user, network and mount namespace of its
// own: a private hosts file names the loopback server, and with only a
// loopback interface no name query can leave the machine. Skipped where such
// namespaces cannot be made.
TEST_F(CurlHttpClientTlsTest, SpellingsWithATrailingDotFindThePinToo) {
  // The outer run lacks the variable and only prepares and launches the inner one; the inner run
  // finds it set and goes on to the transfers. Without this mark each run would launch another.
  if (std::getenv(INSIDE_NAMESPACE_VARIABLE) == nullptr) {
    const std::string hosts_file = zub_test::make_temp_dir("zub-tls-hosts") + "/hosts";
    {
      // The enclosing block closes the stream, so the file is completely written before it is
      // mounted.
      std::ofstream hosts(hosts_file);
      hosts << "127.0.0.1 " << PINNED_NAME << " " << PINNED_NAME << ".\n";
    }
    // A new network namespace starts with its loopback interface down. The bind mount hides
    // /etc/hosts only inside the private mount namespace.
    const std::string prepare = "ip link set lo up && mount --bind '" + hosts_file + "' /etc/hosts";
    // A trial of the preparation alone: failure here means a skip, whereas failure of the real run
    // below fails the test.
    if (zub_test::run_program({"unshare", "-rnm", "sh", "-c", prepare}, true) != 0) {
      GTEST_SKIP() << "cannot create private user, network and mount namespaces here (\"unshare -rnm\"); "
                      "names with a trailing dot are only looked up, not connected to";
    }
    // The namespaces of the trial are gone, so the preparation is repeated. The filter must follow
    // any renaming of this test: one that matches nothing runs no tests and by default still exits
    // with 0.
    const std::string run_inside = prepare + " && exec env " + INSIDE_NAMESPACE_VARIABLE + "=1 '" +
                                   zub_test::own_executable() +
                                   "' --gtest_filter=CurlHttpClientTlsTest.SpellingsWithATrailingDotFindThePinToo";
    EXPECT_EQ(0, zub_test::run_program({"unshare", "-rnm", "sh", "-c", run_inside}))
        << "the run inside the namespaces failed; its output is above";
    return;
  }
  _server = std::make_unique<LoopbackHttpServer>(_authority->issue_server_certificate("127.0.0.1", {PINNED_NAME}));
  _server->get_server().Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"name\":\"bridge\"}", "application/json");
  });
  start_server();
  const std::string port = std::to_string(_server->get_port());
  // Decoded, %2e and %2E are dots and %69 is i, so "p%69nned.example.com." becomes
  // "pinned.example.com.".
  const std::string hosts[] = {
      "pinned.example.com",   "pinned.example.com.",   "PINNED.Example.COM.",
      "pinned.example.com%2e", "pinned%2Eexample%2ecom.", "p%69nned.example.com.",
  };
  // Pinned in lower case without the final dot, so every spelling above has to be matched to this
  // one form.
  NetworkConfiguration::pin_root_certificate("pinned\\.example\\.com", _authority->get_certificate_pem());
  for (const std::string& host : hosts) {
    const std::string url = "https://" + host + ":" + port + "/config";
    SCOPED_TRACE(url);
    EXPECT_NE(NetworkConfiguration::get_pinned_certificate(url), nullptr);
    _client = std::make_unique<CurlHttpClient>();
    CurlOutcome outcome = run_transfer(*_client, make_params(url));
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
    EXPECT_EQ(outcome.status, 200u);
  }
  NetworkConfiguration::unpin_root_certificate("pinned\\.example\\.com");
}

}  // namespace
