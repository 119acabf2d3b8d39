// The URL transport's Linux body against loopback servers (HTTP and HTTPS),
// and the scripted fake for what no loopback server can show.
#include "wrappers/objc/platform/UrlTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "objc/support/FakeUrlTask.h"
#include "objc/support/ObjcTest.h"
#include "test_support/Gate.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/TestCertificateAuthority.h"

namespace {

using zub_test::Gate;
using zub_test::LoopbackHttpServer;
using zub_test::TestCertificateAuthority;
using zubsdk_ios::DerBytes;
using zubsdk_ios::ServerTrustDisposition;
using zubsdk_ios::UrlTaskRequest;
using zubsdk_ios::UrlTaskResult;

// Collects the completions of one task.
class UrlTaskOutcome {
 public:
  // The returned callback captures this, so the outcome has to outlive every call the task may
  // make. The tests declare the outcome before the task, which destroys the task first.
  zubsdk_ios::UrlTaskCompletion completion() {
    return [this](UrlTaskResult result) {
      std::lock_guard<std::mutex> lock(_mutex);
      _results.push_back(std::move(result));
      _changed.notify_all();
    };
  }
  // The first result; fails the test when none came in time.
  UrlTaskResult wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate is tested before sleeping, so a completion that arrived before wait() was
    // called is still seen, and a spurious wake-up does not end the wait.
    const bool came = _changed.wait_for(lock, std::chrono::seconds(30), [this] { return !_results.empty(); });
    EXPECT_TRUE(came) << "the completion never came";
    // front() on an empty vector would be undefined, so a time-out yields a default result and the
    // test can carry on to its other checks. The result is copied and not removed, which keeps
    // count() meaningful afterwards.
    return came ? _results.front() : UrlTaskResult();
  }
  // Tells one completion from several, which wait() cannot do because it looks at the first result
  // only.
  size_t count() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _results.size();
  }

 private:
  std::mutex _mutex;  // guards _results
  std::condition_variable _changed;
  std::vector<UrlTaskResult> _results;
};

std::string url_task_text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Returns the first field whose name matches exactly, including case. The marker for a missing
// field differs from an empty string, so a header sent with an empty value is not mistaken for an
// absent one.
std::string url_task_field(const UrlTaskResult& result, const std::string& name) {
  for (const auto& field : result.header_fields) {
    if (field.first == name) {
      return field.second;
    }
  }
  return "<absent>";
}

// The authority is shared by the whole suite, so its key is made once; the tests only issue
// certificates from it.
class UrlTaskTest : public zub_test::ObjcTest {
 protected:
  static void SetUpTestSuite() { authority = new TestCertificateAuthority("Zub Url Task Root"); }
  static void TearDownTestSuite() {
    delete authority;
    authority = nullptr;
  }
  static TestCertificateAuthority* authority;
};

TestCertificateAuthority* UrlTaskTest::authority = nullptr;

TEST_F(UrlTaskTest, RequestArrivesAndTheAnswerComesBack) {
  LoopbackHttpServer server;
  std::mutex seen_mutex;
  std::string seen_method, seen_header, seen_body;
  server.get_server().Put("/echo", [&](const httplib::Request& request, httplib::Response& response) {
    {
      // The handler runs on a server thread while the test reads these strings on its own, so both
      // sides take seen_mutex.
      std::lock_guard<std::mutex> lock(seen_mutex);
      seen_method = request.method;
      seen_header = request.get_header_value("X-Zub-Test");
      seen_body = request.body;
    }
    // A status other than the usual 200 shows that the server's own code is passed through.
    response.status = 201;
    response.set_header("X-Answer", "yes");
    response.set_content("answer", "text/plain");
  });
  server.start();

  UrlTaskRequest request;
  request.method = "PUT";
  request.url = server.get_url("/echo");
  request.headers = {{"X-Zub-Test", "one"}};
  const std::string body = "{\"on\":true}";
  request.body.assign(body.begin(), body.end());
  UrlTaskOutcome outcome;
  auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
  task->resume();
  const UrlTaskResult result = outcome.wait();
  task.reset();

  EXPECT_EQ(result.error_code, zubsdk_ios::URL_TASK_OK);
  EXPECT_EQ(result.status, 201);
  EXPECT_EQ(url_task_text(result.body), "answer");
  EXPECT_EQ(url_task_field(result, "X-Answer"), "yes");
  EXPECT_EQ(url_task_field(result, "Content-Type"), "text/plain");
  std::lock_guard<std::mutex> lock(seen_mutex);
  EXPECT_EQ(seen_method, "PUT");
  EXPECT_EQ(seen_header, "one");
  EXPECT_EQ(seen_body, body);
}

TEST_F(UrlTaskTest, AnswerHeldBeyondTheReceiveTimeOutTimesOut) {
  LoopbackHttpServer server;
  Gate release;
  server.get_server().Get("/slow", [&release](const httplib::Request&, httplib::Response& response) {
    // Holds the answer well past the client's one-second limit, so the client's time-out has to
    // fire first. The 30 seconds only bound the handler should the gate never open.
    release.wait(std::chrono::seconds(30));
    response.set_content("late", "text/plain");
  });
  server.start();
  UrlTaskRequest request;
  request.url = server.get_url("/slow");
  request.receive_timeout_seconds = 1;
  UrlTaskOutcome outcome;
  auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
  task->resume();
  EXPECT_EQ(outcome.wait().error_code, zubsdk_ios::URL_TASK_TIMED_OUT);
  // Lets the handler return now instead of sitting out its 30 seconds while the server shuts down.
  release.open();
}

TEST_F(UrlTaskTest, ClosedLoopbackPortCannotConnect) {
  int closed_port = 0;
  {
    // A real server takes a port and gives it up at the end of this scope, which yields a port
    // number that was usable a moment ago and now has no listener.
    LoopbackHttpServer server;
    server.start();
    closed_port = server.get_port();
  }
  UrlTaskRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(closed_port) + "/";
  UrlTaskOutcome outcome;
  auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
  task->resume();
  EXPECT_EQ(outcome.wait().error_code, zubsdk_ios::URL_TASK_CANNOT_CONNECT);
}

TEST_F(UrlTaskTest, CancelDuringAHeldAnswerReportsCancelledOnce) {
  LoopbackHttpServer server;
  Gate arrived;
  Gate release;
  server.get_server().Get("/held", [&](const httplib::Request&, httplib::Response& response) {
    arrived.open();
    release.wait(std::chrono::seconds(30));
    response.set_content("late", "text/plain");
  });
  server.start();
  UrlTaskRequest request;
  request.url = server.get_url("/held");
  UrlTaskOutcome outcome;
  auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
  task->resume();
  // Without this wait the cancel could come before the request reached the server, and the test
  // would no longer cover a request in flight.
  ASSERT_TRUE(arrived.wait());
  task->cancel();
  const UrlTaskResult result = outcome.wait();
  // Cancelling a task that has already completed must not produce a second result; the count at
  // the end would then be 2.
  task->cancel();
  task.reset();
  release.open();
  EXPECT_EQ(result.error_code, zubsdk_ios::URL_TASK_CANCELLED);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(outcome.count(), 1u);
}

TEST_F(UrlTaskTest, HeaderWithALineBreakIsRefusedBeforeAnythingIsSent) {
  LoopbackHttpServer server;
  std::atomic<int> requests{0};
  server.get_server().Get("/x", [&requests](const httplib::Request&, httplib::Response&) { ++requests; });
  server.start();
  // The first pair has the line break in the value, the second in the name, so both halves of a
  // header are covered.
  for (const auto& header : std::vector<std::pair<std::string, std::string>>{
           {"X-Zub", "a\r\nX-Injected: 1"}, {"X-Zub\n", "a"}}) {
    UrlTaskRequest request;
    request.url = server.get_url("/x");
    request.headers = {header};
    UrlTaskOutcome outcome;
    auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
    task->resume();
    EXPECT_EQ(outcome.wait().error_code, zubsdk_ios::URL_TASK_UNKNOWN_ERROR);
  }
  // Checked after the loop, so the one counter covers both headers: zero means that neither
  // request reached the handler.
  EXPECT_EQ(requests.load(), 0);
}

TEST_F(UrlTaskTest, ServerTrustHookDecidesDuringTheHandshake) {
  const zub_test::TestServerCertificate certificate = authority->issue_server_certificate();
  LoopbackHttpServer server(certificate);
  // Counts over all rows and is not reset between them. The accepted row raises it to 1, and the
  // refused row expects 1 again, meaning that it added nothing.
  std::atomic<int> requests{0};
  server.get_server().Get("/secure", [&requests](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content("secret", "text/plain");
  });
  server.start();
  const DerBytes anchor = zub_test::certificate_der(authority->get_certificate_pem());
  const DerBytes leaf = zub_test::certificate_der(certificate.certificate_pem);
  // Has no part in the server's certificate, so pinning its root must make the same server fail.
  TestCertificateAuthority other("Zub Url Task Other Root");
  const DerBytes other_anchor = zub_test::certificate_der(other.get_certificate_pem());

  struct Row {
    const char* name;
    DerBytes pinned;
    int error_code;
    int status;
    int requests_after;
  };
  const Row rows[] = {
      {"pinned root of the server", anchor, zubsdk_ios::URL_TASK_OK, 200, 1},
      {"another pinned root", other_anchor, zubsdk_ios::URL_TASK_CANCELLED, 0, 1},
  };
  for (const Row& row : rows) {
    // Fresh for each row, so the host and chain checked below cannot be left over from the
    // previous handshake. The mutex covers a hook that is called on a thread other than the
    // test's.
    std::mutex hook_mutex;
    std::string hook_host;
    std::vector<DerBytes> hook_chain;
    zubsdk_ios::ServerTrustHook hook = [&](const std::string& host, const std::vector<DerBytes>& chain) {
      std::lock_guard<std::mutex> lock(hook_mutex);
      hook_host = host;
      hook_chain = chain;
      // The pinned root is the only anchor passed, and any verdict but TRUSTED cancels. In the
      // second row this ends the task as CANCELLED with status 0.
      return zubsdk_ios::evaluate_server_trust(host, chain, {row.pinned}) == zubsdk_ios::ServerTrustResult::TRUSTED
                 ? ServerTrustDisposition::USE_CREDENTIAL
                 : ServerTrustDisposition::CANCEL;
    };
    UrlTaskRequest request;
    request.url = server.get_url("/secure");
    UrlTaskOutcome outcome;
    auto task = zubsdk_ios::create_url_task(request, outcome.completion(), hook);
    task->resume();
    const UrlTaskResult result = outcome.wait();
    task.reset();
    EXPECT_EQ(result.error_code, row.error_code) << row.name;
    EXPECT_EQ(result.status, row.status) << row.name;
    EXPECT_EQ(requests.load(), row.requests_after) << row.name << ": a refused server got the request";
    std::lock_guard<std::mutex> lock(hook_mutex);
    EXPECT_EQ(hook_host, "127.0.0.1") << row.name;
    // An assertion rather than an expectation, because front() below needs at least one element.
    // The leaf is expected first in the chain.
    ASSERT_FALSE(hook_chain.empty()) << row.name;
    EXPECT_EQ(hook_chain.front(), leaf) << row.name;
  }
}

TEST_F(UrlTaskTest, FakeTransportReportsAFailedNameLookup) {
  UrlTaskResult scripted;
  scripted.error_code = zubsdk_ios::URL_TASK_CANNOT_FIND_HOST;
  // Must exist before create_url_task is called: the same factory call then answers with the
  // scripted result and records the request, with no name lookup on a network.
  zub_test::FakeUrlTransport transport(scripted);
  UrlTaskRequest request;
  request.url = "http://bridge.invalid/api";
  UrlTaskOutcome outcome;
  auto task = zubsdk_ios::create_url_task(request, outcome.completion(), nullptr);
  task->resume();
  EXPECT_EQ(outcome.wait().error_code, zubsdk_ios::URL_TASK_CANNOT_FIND_HOST);
  task.reset();
  ASSERT_EQ(transport.requests().size(), 1u);
  EXPECT_EQ(transport.requests().front().url, "http://bridge.invalid/api");
}

}  // namespace
