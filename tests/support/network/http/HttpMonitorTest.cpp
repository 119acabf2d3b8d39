#include "support/network/http/HttpMonitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/network/http/HttpRequest.h"
#include "test_support/http/HttpCompletionRecorder.h"
#include "test_support/http/TestHttpClient.h"

namespace zubsdk_lib {
namespace {

using zub_test::HttpCompletionRecorder;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;

const char URL[] = "http://192.0.2.20/api/user/config";

// Records what it is told; optionally removes itself (or another observer)
// from inside a notification.
class RecordingObserver : public HttpMonitorObserver {
 public:
  void on_request_performed(const IHttpRequest& request, int32_t result) override {
    std::lock_guard<std::mutex> lock(_mutex);
    requests.push_back(request.get_method() + " " + request.get_url() + " " + request.get_body() + " " +
                       request.get_header_field_value("X-Seen") + " " + std::to_string(result));
  }
  void on_response_received(const IHttpResponse& response, const HttpRequestError& error) override {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      responses.push_back(std::to_string(error.get_code()) + " " + std::to_string(response.get_status_code()) +
                          " " + response.get_body());
    }
    if (remove_on_response != nullptr) HttpMonitor::remove_observer(remove_on_response);
  }
  std::vector<std::string> get_requests() {
    std::lock_guard<std::mutex> lock(_mutex);
    return requests;
  }
  std::vector<std::string> get_responses() {
    std::lock_guard<std::mutex> lock(_mutex);
    return responses;
  }

  HttpMonitorObserver* remove_on_response = nullptr;

 private:
  std::mutex _mutex;  // guards requests and responses
  std::vector<std::string> requests;
  std::vector<std::string> responses;
};

class HttpMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.reset();
    client.set_answer(URL, TestHttpAnswer::ok(200, "answer"));
  }

  // Runs one exchange to completion.
  void exchange(HttpRequestSecurityLevel level = HTTP_REQUEST_SECURITY_LEVEL_NORMAL) {
    HttpRequest request(URL, 1, 1, 1, true, level);
    request.add_header_field("X-Seen", "yes");
    HttpCompletionRecorder done;
    request.do_put("body", done.callback());
    ASSERT_TRUE(done.wait_for(1));
    // Observers see the request only during the notification.
    EXPECT_EQ(request.get_method(), "");
    EXPECT_EQ(request.get_body(), "");
  }

  TestHttpClient& client = TestHttpClient::install();
};

// Observers see an exchange as the log shows it: the user name of the URL
// masked.
TEST_F(HttpMonitorTest, ObserverSeesRequestAndResponseOfNormalExchanges) {
  RecordingObserver observer;
  HttpMonitor::add_observer(&observer);
  exchange();
  HttpMonitor::remove_observer(&observer);
  EXPECT_EQ(observer.get_requests(),
            std::vector<std::string>{"PUT http://192.0.2.20/api/***/config body yes 0"});
  EXPECT_EQ(observer.get_responses(), std::vector<std::string>{"0 200 answer"});
}

// Keeps the authorization header observers are shown.
class AuthorizationObserver : public HttpMonitorObserver {
 public:
  void on_request_performed(const IHttpRequest& request, int32_t /*result*/) override {
    std::lock_guard<std::mutex> lock(_mutex);
    _seen = request.get_header_field_value("Authorization");
  }
  void on_response_received(const IHttpResponse& /*response*/, const HttpRequestError& /*error*/) override {}
  std::string seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
  }

 private:
  std::mutex _mutex;  // guards _seen
  std::string _seen;
};

TEST_F(HttpMonitorTest, ObserverSeesBodiesWithoutUserNamesAndNoBearerToken) {
  AuthorizationObserver authorization;
  HttpMonitor::add_observer(&authorization);
  client.set_answer(URL, TestHttpAnswer::ok(200, R"({"whitelist":{"s3cr3tA":{}},"owner":"s3cr3tB"})"));
  RecordingObserver observer;
  HttpMonitor::add_observer(&observer);
  {
    HttpRequest request(URL, 1, 1, 1);
    request.add_header_field("X-Seen", "yes");
    request.set_bearer_auth_header("s3cr3tToken");
    HttpCompletionRecorder done;
    request.do_put(R"({"address":"/api/s3cr3tC/lights"})", done.callback());
    ASSERT_TRUE(done.wait_for(1));
  }
  HttpMonitor::remove_observer(&observer);
  HttpMonitor::remove_observer(&authorization);
  EXPECT_EQ(authorization.seen(), "Bearer ***");
  EXPECT_EQ(observer.get_requests(),
            std::vector<std::string>{R"(PUT http://192.0.2.20/api/***/config {"address":"/api/***/lights"} yes 0)"});
  EXPECT_EQ(observer.get_responses(), std::vector<std::string>{R"(0 200 {"whitelist":{"***":{}},"owner":"***"})"});
}

TEST_F(HttpMonitorTest, SecureExchangesAreHiddenInBothDirections) {
  RecordingObserver observer;
  HttpMonitor::add_observer(&observer);
  exchange(HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  HttpMonitor::remove_observer(&observer);
  EXPECT_TRUE(observer.get_requests().empty());
  EXPECT_TRUE(observer.get_responses().empty());
}

TEST_F(HttpMonitorTest, RegistrationHasSetSemantics) {
  struct Case {
    int adds;
    int removes;
    size_t expected_requests;
  };
  const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}};
  for (const auto& c : cases) {
    RecordingObserver observer;
    for (int i = 0; i < c.adds; ++i) HttpMonitor::add_observer(&observer);
    for (int i = 0; i < c.removes; ++i) HttpMonitor::remove_observer(&observer);
    exchange();
    HttpMonitor::remove_observer(&observer);
    EXPECT_EQ(observer.get_requests().size(), c.expected_requests) << c.adds << " adds, " << c.removes << " removes";
  }
}

TEST_F(HttpMonitorTest, ObserverRemovingItselfIsNotCalledAgain) {
  RecordingObserver observer;
  observer.remove_on_response = &observer;
  HttpMonitor::add_observer(&observer);
  exchange();
  // The answer may overtake the request's own notification, in which case the
  // observer is already gone when the request is reported.
  const size_t requests_after_first = observer.get_requests().size();
  exchange();
  EXPECT_LE(requests_after_first, 1u);
  EXPECT_EQ(observer.get_requests().size(), requests_after_first);
  EXPECT_EQ(observer.get_responses().size(), 1u);
}

TEST_F(HttpMonitorTest, ObserverRemovedByAnotherDuringANotificationIsSkipped) {
  // Whichever of the two is called first removes the other, which may then be
  // destroyed: the removed one must not be called for this notification.
  RecordingObserver first;
  RecordingObserver second;
  first.remove_on_response = &second;
  second.remove_on_response = &first;
  HttpMonitor::add_observer(&first);
  HttpMonitor::add_observer(&second);
  exchange();
  HttpMonitor::remove_observer(&first);
  HttpMonitor::remove_observer(&second);
  EXPECT_EQ(first.get_responses().size() + second.get_responses().size(), 1u);
}

TEST_F(HttpMonitorTest, ResponseMayBeReportedBeforeItsRequest) {
  // The client answers at once, before do_request notifies the request; the
  // monitor reports each side whenever it happens, and neither is lost.
  RecordingObserver observer;
  HttpMonitor::add_observer(&observer);
  for (int i = 0; i < 20; ++i) exchange();
  HttpMonitor::remove_observer(&observer);
  EXPECT_EQ(observer.get_requests().size(), 20u);
  EXPECT_EQ(observer.get_responses().size(), 20u);
}

// A request is reported after its send was started, while the answer's
// thread may already set a new authorization on it for a retry (as the portal
// connection does with a refreshed token). The observer's read and such a
// write must not race. The writer here waits for the read through an atomic
// with relaxed order only, which gives the thread checker no ordering of its
// own: only the request's guard of its headers orders the two.
class ReadSignallingObserver : public HttpMonitorObserver {
 public:
  explicit ReadSignallingObserver(std::atomic<bool>& read) : _read(read) {}
  void on_request_performed(const IHttpRequest& request, int32_t /*result*/) override {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _seen = request.get_header_field_value("Authorization");
    }
    _read.store(true, std::memory_order_relaxed);
  }
  void on_response_received(const IHttpResponse& /*response*/, const HttpRequestError& /*error*/) override {}
  std::string seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
  }

 private:
  std::atomic<bool>& _read;
  std::mutex _mutex;  // guards _seen
  std::string _seen;
};

TEST_F(HttpMonitorTest, AnAuthorizationRenewedWhileTheRequestIsReportedIsReadSafely) {
  std::atomic<bool> read{false};
  ReadSignallingObserver observer(read);
  HttpMonitor::add_observer(&observer);
  {
    HttpRequest request(URL, 1, 1, 1);
    request.set_bearer_auth_header("first");
    bool renewed = false;
    std::thread renewer([&] {
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!read.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
      }
      request.set_bearer_auth_header("renewed");
      renewed = read.load(std::memory_order_relaxed);
    });
    HttpCompletionRecorder done;
    request.do_get(done.callback());
    ASSERT_TRUE(done.wait_for(1));
    renewer.join();
    EXPECT_TRUE(renewed) << "the request was never reported";
    EXPECT_EQ(request.get_header_field_value("Authorization"), "Bearer renewed");
  }
  HttpMonitor::remove_observer(&observer);
  EXPECT_EQ(observer.seen(), "Bearer ***");
}

}  // namespace
}  // namespace zubsdk_lib
