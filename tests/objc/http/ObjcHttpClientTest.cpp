// ObjcHttpClient: its helpers, the outcome of a request through the scripted
// URL transport, and requests over the Linux transport against loopback
// servers (HTTP and HTTPS with pins).
#include "wrappers/objc/http/ObjcHttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include "objc/support/FakeUrlTask.h"
#include "objc/support/ObjcTest.h"
#include "support/network/NetworkConfiguration.h"
#include "support/network/http/File.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/TestCertificateAuthority.h"
#include "tests/support/network/http/curl/CurlTransfer.h"

namespace {

using zub_test::CurlCompletion;
using zub_test::CurlOutcome;
using zub_test::FakeUrlTransport;
using zub_test::Gate;
using zub_test::LoopbackHttpServer;
using zub_test::make_params;
using zub_test::TestCertificateAuthority;
using zubsdk_lib::HttpRequestError;
using zubsdk_lib::HttpRequestParams;
using zubsdk_lib::IHttpClient;
using zubsdk_lib::NetworkConfiguration;
using zubsdk_lib::ObjcHttpClient;

// The pattern is a regular expression, so the dots are escaped to match just dots. Pinning and
// unpinning must use this same text, or a pin would stay behind after its test.
const char* const OBJC_HTTP_LOOPBACK_PATTERN = "127\\.0\\.0\\.1";

// Runs one request to its end and gives the handle back; the outcomes it got.
std::vector<CurlOutcome> objc_http_run(ObjcHttpClient& client, const HttpRequestParams& params,
                                       std::vector<std::string> header_names = {}) {
  CurlCompletion completion;
  IHttpClient::Handle handle = client.start_request(params, completion.callback(header_names));
  // Waits before stopping: a stop while the request still runs would turn its outcome into a
  // cancelled one. After the wait, stop_request has nothing left to cancel.
  EXPECT_TRUE(completion.wait());
  client.stop_request(handle);
  return completion.get_outcomes();
}

// Leaves error_code at its default, which the tests rely on as success; a test that wants a
// transport error sets the code afterwards.
zubsdk_ios::UrlTaskResult objc_http_answer(int status, const std::string& body) {
  zubsdk_ios::UrlTaskResult result;
  result.status = status;
  result.body.assign(body.begin(), body.end());
  // The name is in mixed case here while the test asks for "x-answer", so the lookup of answer
  // headers has to ignore case.
  result.header_fields = {{"X-Answer", "yes"}};
  return result;
}

TEST(ObjcHttpClientHelpersTest, SchemeIsPutInFrontOnlyWhenNoneAppears) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      {"192.168.1.2/api/config", "http://192.168.1.2/api/config"},
      {"http://h/x", "http://h/x"},
      {"https://h/x", "https://h/x"},
      {"HTTP://h/x", "http://HTTP://h/x"},  // the check is case-sensitive, as the watch build's
      {"h/redirect?to=https://other", "h/redirect?to=https://other"},
      {"", "http://"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zubsdk_lib::objc_http_url_with_scheme(c.url), c.expected) << c.url;
  }
}

// In these rows pin_failed changes the result just for the cancelled code, because refusing a
// server's certificate ends the task as a cancel. Together they give CERTIFICATE, and a cancel
// without the flag stays CANCELED. A time-out keeps its own meaning even with the flag set, and a
// code without a mapping, such as -1200, becomes OTHER.
TEST(ObjcHttpClientHelpersTest, PlatformErrorsMapToOutcomeCodes) {
  struct Case {
    int platform_code;
    bool pin_failed;
    HttpRequestError::ErrorCode expected;
  };
  const Case cases[] = {
      {zubsdk_ios::URL_TASK_CANNOT_CONNECT, false, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED},
      {zubsdk_ios::URL_TASK_CANNOT_FIND_HOST, false, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED},
      {zubsdk_ios::URL_TASK_TIMED_OUT, false, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT},
      {zubsdk_ios::URL_TASK_CANCELLED, true, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},
      {zubsdk_ios::URL_TASK_CANCELLED, false, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED},
      {zubsdk_ios::URL_TASK_TIMED_OUT, true, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT},
      {zubsdk_ios::URL_TASK_UNKNOWN_ERROR, false, HttpRequestError::HTTP_REQUEST_ERROR_OTHER},
      {-1200, true, HttpRequestError::HTTP_REQUEST_ERROR_OTHER},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zubsdk_lib::objc_http_error_code(c.platform_code, c.pin_failed), c.expected) << c.platform_code;
  }
}

// Newlines are removed and the text between header and footer is kept. With two certificates the
// last one wins, so "QUJD" is dropped and "REVG" stays. When a marker is absent, or the footer
// stands before the header, the markers stay in the text. Carriage returns stay too: CRLF lines
// give "\rQUJD\r", which the Base64 decoder tested below does not accept.
TEST(ObjcHttpClientHelpersTest, ArmourIsStrippedToTheBareBody) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"-----BEGIN CERTIFICATE-----\nQUJD\nREVG\n-----END CERTIFICATE-----\n", "QUJDREVG"},
      {"comment\n-----BEGIN CERTIFICATE-----\nQUJD\n-----END CERTIFICATE-----\ntrailer", "QUJD"},
      {"QUJD\nREVG\n", "QUJDREVG"},
      {"QUJDREVG", "QUJDREVG"},
      {"", ""},
      {"-----BEGIN CERTIFICATE-----\nQUJD\n", "-----BEGIN CERTIFICATE-----QUJD"},
      {"-----END CERTIFICATE-----QUJD-----BEGIN CERTIFICATE-----", "-----END CERTIFICATE-----QUJD-----BEGIN CERTIFICATE-----"},
      {"-----BEGIN CERTIFICATE-----\nQUJD\n-----END CERTIFICATE-----\n-----BEGIN CERTIFICATE-----\nREVG\n-----END "
       "CERTIFICATE-----\n",
       "REVG"},
      {"-----BEGIN CERTIFICATE-----\r\nQUJD\r\n-----END CERTIFICATE-----\r\n", "\rQUJD\r"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zubsdk_lib::objc_http_strip_certificate_armour(c.text), c.expected) << c.text;
  }
}

// Four characters carry 24 bits, so "QUJD" gives the three bytes "ABC". Padding may be left out
// altogether ("QUI" gives "AB"), but half of it is refused ("QQ="). A lone character carries 6
// bits, too few for one byte. An empty text, a carriage return and a sign outside the alphabet are
// refused as well.
TEST(ObjcHttpClientHelpersTest, Base64DecodesOrRefuses) {
  struct Case {
    const char* text;
    bool ok;
    const char* expected;
  };
  const Case cases[] = {
      {"QUJD", true, "ABC"}, {"QUI=", true, "AB"}, {"QQ==", true, "A"}, {"QUI", true, "AB"},
      {"", false, ""},       {"QUJD\r", false, ""}, {"QU*D", false, ""}, {"Q", false, ""},
      {"QQ=", false, ""},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(zubsdk_lib::objc_http_decode_base64(c.text, &bytes), c.ok) << c.text;
    // The bytes are compared just after a success; what a refused text leaves in the vector is not
    // laid down here.
    if (c.ok) {
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected) << c.text;
    }
  }
}

// The number behind the dashes is the value cut to 32 bits, in decimal: 0x1234567890 loses its
// leading 0x12, and 0x34567890 is written as 878082192. The second value, 0xffffffff, is the
// largest that passes uncut.
TEST(ObjcHttpClientHelpersTest, BoundaryTakesTheLowThirtyTwoBits) {
  EXPECT_EQ(zubsdk_lib::objc_http_multipart_boundary(0x1234567890ULL),
            "---------------------------" + std::to_string(0x34567890u));
  EXPECT_EQ(zubsdk_lib::objc_http_multipart_boundary(0xffffffffULL), "---------------------------4294967295");
}

class ObjcHttpClientTest : public zub_test::ObjcTest {
 protected:
  // A fixture is built anew for each test, so no client is carried over from one test to the next.
  ObjcHttpClient client;
};

TEST_F(ObjcHttpClientTest, HeadersThenMethodAndTheTimeOutsReachTheTask) {
  // Must exist before the request starts, as nothing hands it to the client: it takes the place of
  // the URL transport, answers with the scripted result and records each request it was given.
  FakeUrlTransport transport(objc_http_answer(200, "{}"));
  HttpRequestParams params = make_params("127.0.0.1/api/user/lights", "PUT", "{\"on\":true}");
  params.header_fields = {{"Content-Type", "application/json"}};
  // Three different values, so two time-outs swapped on their way to the task would be noticed.
  params.connect_timeout = 3;
  params.receive_timeout = 4;
  params.request_timeout = 9;
  params.proxy_address = "127.0.0.1";
  params.proxy_port = 3128;
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, params, {"x-answer"});
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcomes[0].status, 200u);
  EXPECT_EQ(outcomes[0].body, "{}");
  EXPECT_EQ(outcomes[0].headers.at("x-answer"), "yes");

  const std::vector<zubsdk_ios::UrlTaskRequest> requests = transport.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, "http://127.0.0.1/api/user/lights");
  EXPECT_EQ(requests[0].method, "PUT");
  // Exactly one header: for a plain body the client passes on the given field and adds none of its
  // own.
  ASSERT_EQ(requests[0].headers.size(), 1u);
  EXPECT_EQ(requests[0].headers[0].second, "application/json");
  EXPECT_EQ(std::string(requests[0].body.begin(), requests[0].body.end()), "{\"on\":true}");
  EXPECT_EQ(requests[0].connect_timeout_seconds, 3);
  EXPECT_EQ(requests[0].receive_timeout_seconds, 4);
  EXPECT_EQ(requests[0].request_timeout_seconds, 9);
  EXPECT_EQ(requests[0].proxy_address, "127.0.0.1");
  EXPECT_EQ(requests[0].proxy_port, 3128);
}

// The limit that reaches the task is the smaller of the request's own and HTTP_MAX_ANSWER_SIZE,
// and 0 stands for no own limit. So 10 gives 10, while the default plus 1 is cut back to the
// default: a request can lower the limit but not raise it.
TEST_F(ObjcHttpClientTest, AnswerLimitReachesTheTaskAndALongerBodyFails) {
  struct Case {
    const char* name;
    size_t max_body_size;  // of the request
    size_t expected_limit;
    size_t body_size;      // of the scripted answer
    HttpRequestError::ErrorCode expected;
  };
  const Case cases[] = {
      {"default limit", 0, zubsdk_lib::HTTP_MAX_ANSWER_SIZE, 16, HttpRequestError::HTTP_REQUEST_ERROR_NONE},
      {"own limit, body of it", 10, 10, 10, HttpRequestError::HTTP_REQUEST_ERROR_NONE},
      {"own limit, body past it", 10, 10, 11, HttpRequestError::HTTP_REQUEST_ERROR_OTHER},
      {"own limit past the default", zubsdk_lib::HTTP_MAX_ANSWER_SIZE + 1, zubsdk_lib::HTTP_MAX_ANSWER_SIZE, 16,
       HttpRequestError::HTTP_REQUEST_ERROR_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scripted transport hands over whatever it holds, as a transport
    // ignoring the limit would: the client refuses it itself.
    FakeUrlTransport transport(objc_http_answer(200, std::string(c.body_size, 'b')));
    HttpRequestParams params = make_params("http://127.0.0.1/x");
    params.max_body_size = c.max_body_size;
    const std::vector<CurlOutcome> outcomes = objc_http_run(client, params);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, c.expected);
    // A body past the limit is dropped whole: 11 bytes against a limit of 10 leave an empty body,
    // not the first 10 bytes.
    EXPECT_EQ(outcomes[0].body.size(), c.expected == HttpRequestError::HTTP_REQUEST_ERROR_NONE ? c.body_size : 0u);
    ASSERT_EQ(transport.requests().size(), 1u);
    // The limit is handed to the transport as well, so that one which honours it can stop reading
    // early.
    EXPECT_EQ(transport.requests()[0].max_answer_bytes, c.expected_limit);
  }
}

// Of the statuses tried here just 504 becomes an error, and it still keeps its status and body.
// 404 and 500 are ordinary answers whose meaning is left to the caller. A transport error gives
// status 0 and an empty body.
TEST_F(ObjcHttpClientTest, StatusCodesAndTransportErrorsBecomeOutcomes) {
  struct Case {
    int platform_code;
    int status;
    HttpRequestError::ErrorCode expected;
    uint32_t expected_status;
    const char* expected_body;
  };
  const Case cases[] = {
      {zubsdk_ios::URL_TASK_OK, 504, HttpRequestError::HTTP_REQUEST_ERROR_GATEWAY_TIMEOUT, 504, "gateway"},
      {zubsdk_ios::URL_TASK_OK, 404, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 404, "gateway"},
      {zubsdk_ios::URL_TASK_OK, 500, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 500, "gateway"},
      {zubsdk_ios::URL_TASK_CANNOT_FIND_HOST, 0, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED, 0, ""},
      {zubsdk_ios::URL_TASK_CANNOT_CONNECT, 0, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED, 0, ""},
      {zubsdk_ios::URL_TASK_TIMED_OUT, 0, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, 0, ""},
      {zubsdk_ios::URL_TASK_CANCELLED, 0, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED, 0, ""},
      {zubsdk_ios::URL_TASK_UNKNOWN_ERROR, 0, HttpRequestError::HTTP_REQUEST_ERROR_OTHER, 0, ""},
  };
  for (const Case& c : cases) {
    zubsdk_ios::UrlTaskResult scripted = objc_http_answer(c.status, "gateway");
    // The scripted body "gateway" stays in the result next to the error code, so the empty body
    // expected for these rows shows that the client drops it.
    scripted.error_code = c.platform_code;
    FakeUrlTransport transport(scripted);
    const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params("http://127.0.0.1/x"));
    ASSERT_EQ(outcomes.size(), 1u) << c.platform_code << " " << c.status;
    EXPECT_EQ(outcomes[0].code, c.expected) << c.platform_code << " " << c.status;
    EXPECT_EQ(outcomes[0].status, c.expected_status) << c.platform_code << " " << c.status;
    EXPECT_EQ(outcomes[0].body, c.expected_body) << c.platform_code << " " << c.status;
  }
}

// Reads one RFC 2046 multipart body: the single part between the first
// delimiter and the close delimiter, split into its header block and content.
struct ObjcHttpPart {
  // Stays false unless the whole frame could be read, so check it before using the texts below.
  bool parsed = false;
  std::string headers;
  std::string content;
  // What follows the two dashes of the close delimiter.
  std::string after_close;
};

// With the boundary B it accepts CRLF, "--B", CRLF, the headers, an empty line, the content, CRLF,
// "--B--" and whatever comes after. Each early return leaves parsed false and the texts empty.
ObjcHttpPart objc_http_parse_one_part(const std::string& body, const std::string& boundary) {
  ObjcHttpPart part;
  // The CRLF in front of the dashes belongs to the delimiter and not to the part. Without it here,
  // the content would come out with a line break too many at its end.
  const std::string delimiter = "\r\n--" + boundary;
  // The preamble is empty: the body opens with CRLF and the first delimiter.
  if (body.compare(0, delimiter.size() + 2, delimiter + "\r\n") != 0) {
    return part;
  }
  // The two extra bytes are the CRLF that ends the delimiter line.
  const size_t part_start = delimiter.size() + 2;
  const size_t next = body.find(delimiter, part_start);
  if (next == std::string::npos || body.compare(next + delimiter.size(), 2, "--") != 0) {
    return part;  // a second part, or no close delimiter
  }
  const std::string whole = body.substr(part_start, next - part_start);
  const size_t blank = whole.find("\r\n\r\n");
  if (blank == std::string::npos) {
    return part;
  }
  // The gap between headers and content is four bytes, CR LF CR LF. The first two stay with the
  // headers, so that the last header line ends like the others, and the content starts after all
  // four.
  part.headers = whole.substr(0, blank + 2);
  part.content = whole.substr(blank + 4);
  part.after_close = body.substr(next + delimiter.size() + 2);
  part.parsed = true;
  return part;
}

TEST_F(ObjcHttpClientTest, FileUploadIsOneMultipartPartUnderTheHeadersBoundary) {
  FakeUrlTransport transport(objc_http_answer(200, "[]"));
  // The content holds CR LF and a would-be delimiter prefix, and a NUL byte.
  const std::string content = std::string("fw\r\n-\0x\xff", 8) + std::string(1000, 'z');
  const zubsdk_lib::File file(content);
  HttpRequestParams params = make_params("http://127.0.0.1/upload", "POST", "ignored body");
  params.header_fields = {{"content-type", "text/plain"}};
  // Just the address goes into the parameters, so file must live until the request has ended. Once
  // a file is set it takes the place of the text body: "ignored body" must not turn up in what is
  // sent.
  params.file = &file;
  ASSERT_EQ(objc_http_run(client, params).size(), 1u);

  const std::vector<zubsdk_ios::UrlTaskRequest> requests = transport.requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].headers.size(), 1u);  // the given content type was replaced
  const std::string content_type = requests[0].headers[0].second;
  const std::string prefix = "multipart/form-data; boundary=";
  ASSERT_EQ(content_type.compare(0, prefix.size(), prefix), 0) << content_type;
  // The parser works with the boundary named in the header, so the test fails when header and body
  // disagree about it. The number in it may differ from run to run, hence no fixed text is
  // compared.
  const std::string boundary = content_type.substr(prefix.size());
  // 27 dashes open the boundary, and the size check after this asks for at least one digit behind
  // them.
  EXPECT_EQ(boundary.compare(0, 27, std::string(27, '-')), 0);
  EXPECT_GT(boundary.size(), 27u);

  const ObjcHttpPart part =
      objc_http_parse_one_part(std::string(requests[0].body.begin(), requests[0].body.end()), boundary);
  ASSERT_TRUE(part.parsed);
  EXPECT_EQ(part.headers,
            "Content-Disposition: form-data; name=\"file\"; filename=\"file.fw\"\r\n"
            "Content-Type: application/octet-stream\r\n");
  // All 1008 bytes must arrive. Code that took the content for a C string would stop at the NUL,
  // after the first five.
  EXPECT_EQ(part.content, content);
  // The body ends with one CRLF after the close delimiter and nothing more.
  EXPECT_EQ(part.after_close, "\r\n");
}

TEST_F(ObjcHttpClientTest, StopAfterTheEndCallsNoSecondTime) {
  FakeUrlTransport transport(objc_http_answer(200, "ok"));
  CurlCompletion completion;
  IHttpClient::Handle handle = client.start_request(make_params("http://127.0.0.1/x"), completion.callback());
  ASSERT_TRUE(completion.wait());
  // The request has ended by itself, so this call gives the handle back and must not report a
  // cancel on top of the first outcome.
  client.stop_request(handle);
  // stop_request accepts a null handle, and the completion must not hear of it.
  client.stop_request(nullptr);
  const std::vector<CurlOutcome> outcomes = completion.get_outcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
}

class ObjcHttpClientLoopbackTest : public zub_test::ObjcTest {
 protected:
  // Both authorities are shared by the tests of this suite. The tests pin the first; the second
  // signs servers whose chain must not match that pin.
  static void SetUpTestSuite() {
    authority = new TestCertificateAuthority("Zub Objc Http Root");
    other_authority = new TestCertificateAuthority("Zub Objc Http Other Root");
  }
  static void TearDownTestSuite() {
    delete authority;
    delete other_authority;
    authority = nullptr;
    other_authority = nullptr;
  }
  // The pins and the TLS switch are static settings of the process and would reach into later
  // tests. Undoing them here also covers a test that left early on a failed ASSERT. It runs after
  // tests that pinned nothing too, so unpinning an unknown pattern has to be harmless.
  void TearDown() override {
    NetworkConfiguration::set_ssl_check_disabled(false);
    NetworkConfiguration::unpin_root_certificate(OBJC_HTTP_LOOPBACK_PATTERN);
    zub_test::ObjcTest::TearDown();
  }

  // An HTTPS server with a certificate of issuer; counts the requests it saw.
  std::unique_ptr<LoopbackHttpServer> https_server(TestCertificateAuthority* issuer) {
    auto server = std::make_unique<LoopbackHttpServer>(issuer->issue_server_certificate());
    // The handler captures the fixture to count, so the server must be gone before the fixture is.
    // The tests see to that by holding it in a local variable.
    server->get_server().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_seen;
      response.set_content("{\"name\":\"bridge\"}", "application/json");
    });
    server->start();
    return server;
  }

  static TestCertificateAuthority* authority;
  static TestCertificateAuthority* other_authority;
  // Atomic because the handler counts on a thread of the server while the test reads. A count of 0
  // shows that no HTTP request got through the TLS handshake.
  std::atomic<int> requests_seen{0};
  ObjcHttpClient client;
};

TestCertificateAuthority* ObjcHttpClientLoopbackTest::authority = nullptr;
TestCertificateAuthority* ObjcHttpClientLoopbackTest::other_authority = nullptr;

TEST_F(ObjcHttpClientLoopbackTest, StopWhileRunningCallsOnceWithCancelledBeforeReturning) {
  LoopbackHttpServer server;
  Gate arrived;
  Gate release;
  server.get_server().Get("/hold", [&](const httplib::Request&, httplib::Response& response) {
    arrived.open();
    // The time limit frees this handler even when the test returns early and the gate is never
    // opened.
    release.wait(std::chrono::seconds(30));
    response.set_content("late", "text/plain");
  });
  server.start();
  CurlCompletion completion;
  IHttpClient::Handle handle = client.start_request(make_params(server.get_url("/hold")), completion.callback());
  // Makes sure the request has reached the server, so the stop below hits an exchange that is
  // under way. The next test covers a stop that comes earlier.
  ASSERT_TRUE(arrived.wait(std::chrono::seconds(30)));
  client.stop_request(handle);
  const std::vector<CurlOutcome> outcomes = completion.get_outcomes();  // already there: stop has joined
  // The handler was still held while the outcomes were read, so they cannot stem from its answer
  // "late". Opening the gate now lets it finish before the server is taken down.
  release.open();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  EXPECT_EQ(outcomes[0].status, 0u);
  EXPECT_EQ(outcomes[0].body, "");
}

TEST_F(ObjcHttpClientLoopbackTest, StopRightAfterStartCallsOnceWithCancelled) {
  // Stopped at once: whether the thread or the transport sees the cancel
  // first, the callback comes once with code 2 and an empty response.
  LoopbackHttpServer server;
  Gate release;
  server.get_server().Get("/hold", [&](const httplib::Request&, httplib::Response& response) {
    release.wait(std::chrono::seconds(30));
    response.set_content("late", "text/plain");
  });
  server.start();
  // Thread timing decides how far each request gets before the stop, so twenty rounds give both
  // orders a chance to occur.
  for (int i = 0; i < 20; ++i) {
    CurlCompletion completion;
    client.stop_request(client.start_request(make_params(server.get_url("/hold")), completion.callback()));
    // Read without a wait: stop_request must have made the callback before it returned. The
    // completion dies at the end of the round, so a later callback would reach a destroyed object.
    const std::vector<CurlOutcome> outcomes = completion.get_outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
    EXPECT_EQ(outcomes[0].body, "");
  }
  // One gate holds the handlers of all rounds. It stays shut until the last round is over, so no
  // request can end with a real answer.
  release.open();
}

TEST_F(ObjcHttpClientLoopbackTest, PinnedRootIsTrusted) {
  auto server = https_server(authority);
  // Pinned before the request starts, with the certificate of the same authority that issued the
  // server's.
  NetworkConfiguration::pin_root_certificate(OBJC_HTTP_LOOPBACK_PATTERN, authority->get_certificate_pem());
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params(server->get_url("/config")));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcomes[0].status, 200u);
  EXPECT_EQ(outcomes[0].body, "{\"name\":\"bridge\"}");
  // One request is seen once: checking the pin costs no second exchange.
  EXPECT_EQ(requests_seen.load(), 1);
}

// The server's certificate comes from one authority while the other one is pinned for its host, so
// the chain is sound in itself but ends at the wrong root.
TEST_F(ObjcHttpClientLoopbackTest, ChainToAnotherRootFailsTheCertificateCheckAndSendsNothing) {
  auto server = https_server(other_authority);
  NetworkConfiguration::pin_root_certificate(OBJC_HTTP_LOOPBACK_PATTERN, authority->get_certificate_pem());
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params(server->get_url("/config")));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE);
  EXPECT_EQ(outcomes[0].status, 0u);
  EXPECT_EQ(outcomes[0].body, "");
  // The certificate is refused during the handshake, before the HTTP request would go out, so the
  // handler never ran.
  EXPECT_EQ(requests_seen.load(), 0);
}

TEST_F(ObjcHttpClientLoopbackTest, DamagedPinFailsTheCertificateCheck) {
  auto server = https_server(authority);
  // The armour is complete, but the star in the text between is outside the Base64 alphabet, so no
  // certificate can be made of the pin. The server itself is signed by the usual authority. A pin
  // that cannot be read has to fail the connection and must not count as no pin at all.
  NetworkConfiguration::pin_root_certificate(OBJC_HTTP_LOOPBACK_PATTERN,
                                             "-----BEGIN CERTIFICATE-----\nnot*base64\n-----END CERTIFICATE-----\n");
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params(server->get_url("/config")));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE);
  EXPECT_EQ(requests_seen.load(), 0);
}

TEST_F(ObjcHttpClientLoopbackTest, TlsCheckOffAcceptsAnUntrustedServerWithAWarning) {
  auto server = https_server(other_authority);
  // Holds for the whole process until TearDown switches the check on again. No pin is set in this
  // test.
  NetworkConfiguration::set_ssl_check_disabled(true);
  // Must be in place before the request runs, or the warning would be missed. It collects the
  // lines of the network component, hence the matching log_component in the parameters below.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  HttpRequestParams params = make_params(server->get_url("/config"));
  params.log_component = zubsdk_lib::log::LOG_COMPONENT_TYPE_NETWORK;
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, params);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcomes[0].status, 200u);
  size_t warnings = 0;
  for (const auto& line : capture.lines()) {
    if (line.level == "WARNING" && line.message.find("127.0.0.1") != std::string::npos) {
      ++warnings;
    }
  }
  // Exactly one warning naming the host for the one request: none would hide that the check is
  // off.
  EXPECT_EQ(warnings, 1u);
}

TEST_F(ObjcHttpClientLoopbackTest, ServerDrippingBytesEndsAtTheRequestTimeOut) {
  LoopbackHttpServer server;
  Gate release;
  server.get_server().Get("/drip", [&](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      // One byte a second: never idle long enough for the receive time-out.
      if (release.wait(std::chrono::seconds(1))) {
        // The gate was opened, so the test is over; false ends the stream instead of sending more.
        return false;
      }
      return sink.write("x", 1);
    });
  });
  server.start();
  HttpRequestParams params = make_params(server.get_url("/drip"));
  // With a byte each second the 5 s receive limit never runs out, so the 3 s for the whole request
  // must end it. The smaller total also keeps the two apart: an end after 5 s would come from the
  // other limit.
  params.receive_timeout = 5;
  params.request_timeout = 3;
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, params);
  // Frees the provider, which would otherwise go on waiting and sending for the server.
  release.open();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
  // The bytes that did arrive before the time-out are dropped and not handed over as a short
  // answer.
  EXPECT_EQ(outcomes[0].body, "");
}

// A scripted TCP peer sends more than the client may accept, and its own count of sent bytes shows
// when the client stopped reading. Checking the outcome alone would not tell a client that refuses
// early from one that reads everything first and refuses then.
TEST_F(ObjcHttpClientLoopbackTest, AnswerPastTheLimitIsRefusedWhileItArrives) {
  constexpr size_t kMib = 1024 * 1024;
  // What the loopback socket's buffers hold beyond what the client read.
  constexpr size_t kSocketMargin = 16 * kMib;
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
  struct Case {
    const char* name;
    std::string head;
    std::string piece;
    size_t bytes;  // what the peer sends at most
    // The most the peer may have sent by the time its stream ended.
    size_t max_sent;
  };
  // The second case declares 4 * 1024 MiB, which is 2^32 bytes and one more than 32 bits can hold,
  // yet sends just 16, so the bytes received never come near the limit. The third never finishes
  // its headers, which shows that header bytes are limited as well.
  const Case cases[] = {
      // 1 GiB stands for a body that never ends: before the limit the client
      // kept reading until the host ran out of memory.
      {"endless body", head, std::string(64 * 1024, 'a'), 1024 * kMib,
       zubsdk_lib::HTTP_MAX_ANSWER_SIZE + kSocketMargin},
      {"declared length past the limit",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(4ull * 1024 * kMib) + "\r\n\r\n",
       std::string(16, 'a'), 16, 16},
      {"endless header block", "HTTP/1.1 200 OK\r\n", "X-Filler: " + std::string(1021, 'a') + "\r\n", 1024 * kMib,
       zubsdk_lib::HTTP_MAX_ANSWER_SIZE + kSocketMargin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zub_test::LoopbackTcpListener::StreamScript script;
    script.head = c.head;
    script.piece = c.piece;
    script.max_body_bytes = c.bytes;
    zub_test::LoopbackTcpListener peer(script);
    const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params(peer.get_url("/api/nouser/config")));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER);
    EXPECT_TRUE(outcomes[0].body.empty()) << outcomes[0].body.size();
    // The peer's counts are final once its stream has ended, so they are read after this wait.
    ASSERT_TRUE(peer.wait_for_streams_ended(1));
    const zub_test::LoopbackTcpListener::StreamResult sent = peer.get_stream_results()[0];
    // In the declared-length case 16 < 16 is false: the peer may be done before the client hangs
    // up, so no hang-up is demanded there. In the other two the peer still had data to send, and a
    // closed connection is what must have stopped it.
    if (c.max_sent < c.bytes) {
      EXPECT_TRUE(sent.peer_closed) << "the client hung up";
    }
    // Not compared with the bare limit, because data the client never read may already sit in the
    // socket buffers and counts as sent.
    EXPECT_LE(sent.body_bytes_sent, c.max_sent);
  }

  // An answer of exactly the limit is delivered whole.
  zub_test::LoopbackTcpListener::StreamScript exact;
  exact.head = head;
  // The limit is the last size allowed, as with 10 bytes against a limit of 10 in the scripted
  // test. The head declares no length, so the end of the connection marks the end of this body.
  exact.max_body_bytes = zubsdk_lib::HTTP_MAX_ANSWER_SIZE;
  zub_test::LoopbackTcpListener peer(exact);
  const std::vector<CurlOutcome> outcomes = objc_http_run(client, make_params(peer.get_url("/api")));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcomes[0].body.size(), zubsdk_lib::HTTP_MAX_ANSWER_SIZE);
}

TEST_F(ObjcHttpClientLoopbackTest, LogLinesHoldNoUserNameAndNoBodyText) {
  LoopbackHttpServer server;
  // The user name is part of the path, so the route matches any name in that place.
  server.get_server().Put(R"(/api/([^/]+)/lights/1/state)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("[{\"success\":{\"username\":\"answersecret\"}}]", "application/json");
  });
  server.get_server().Post("/oauth/token", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"access_token\":\"tokensecret\"}", "application/json");
  });
  server.start();
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  // The PUT puts one marker word in the path and another in the body; the server's answer adds a
  // third. The token call does the same with its query, its form body and its answer.
  HttpRequestParams put = make_params(server.get_url("/api/usersecret/lights/1/state"), "PUT", "{\"bodysecret\":1}");
  put.log_component = zubsdk_lib::log::LOG_COMPONENT_TYPE_NETWORK;
  ASSERT_EQ(objc_http_run(client, put).size(), 1u);
  HttpRequestParams token =
      make_params(server.get_url("/oauth/token?code=codesecret"), "POST", "refresh_token=refreshsecret");
  token.log_component = zubsdk_lib::log::LOG_COMPONENT_TYPE_NETWORK;
  // Set for the token call alone. The PUT keeps the default level, and its words must be missing
  // from the log all the same.
  token.security_level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_HIGH;
  ASSERT_EQ(objc_http_run(client, token).size(), 1u);

  const std::vector<std::string> messages = capture.messages();
  size_t request_lines = 0;
  for (const std::string& message : messages) {
    // Each word sits in one place of one exchange, so the word that turns up in a failure tells
    // which part was written unmasked.
    for (const char* secret : {"usersecret", "bodysecret", "answersecret", "tokensecret", "codesecret", "refreshsecret"}) {
      EXPECT_EQ(message.find(secret), std::string::npos) << message;
    }
    if (message.find("ObjcHttpRequest: url: ") != std::string::npos) {
      ++request_lines;
    }
  }
  EXPECT_EQ(request_lines, 2u);  // the lines were written, and masked
}

// All threads share one client and one server, 8 * 125 = 1000 requests in total. The rule under
// test is that a request gives exactly one outcome, whether it ended by itself or was stopped on
// its way.
TEST_F(ObjcHttpClientLoopbackTest, EightThreadsStartAndStopRequestsWithRandomCancels) {
  LoopbackHttpServer server;
  server.get_server().Get("/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  server.start();
  constexpr int THREADS = 8;
  constexpr int REQUESTS_PER_THREAD = 125;
  std::atomic<int> wrong_counts{0};
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The rest is
    // captured by reference, which holds because the threads are joined before these variables go
    // away.
    threads.emplace_back([&, t] {
      // The seeds are 1, 7920, 15839 and so on, so each thread makes the same choices on every
      // run; just the timing between the threads varies.
      std::mt19937 random(static_cast<uint32_t>(t) * 7919u + 1u);
      for (int i = 0; i < REQUESTS_PER_THREAD; ++i) {
        CurlCompletion completion;
        IHttpClient::Handle handle = client.start_request(make_params(server.get_url("/config")), completion.callback());
        // An even number lets the request end first; an odd one goes straight to the stop, which
        // may come before, during or after the exchange.
        if (random() % 2 == 0) {
          completion.wait();
        }
        client.stop_request(handle);
        const std::vector<CurlOutcome> outcomes = completion.get_outcomes();
        // Zero outcomes would mean a lost callback, two a cancel reported on top of an answer.
        // Both are counted here and checked after the threads have joined.
        if (outcomes.size() != 1u) {
          ++wrong_counts;
        } else if (outcomes[0].code == HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
          ++finished;
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong_counts.load(), 0);
  // Without this a client that cancelled every request would pass, as the counts alone would still
  // be right.
  EXPECT_GT(finished.load(), 0);
}

}  // namespace
