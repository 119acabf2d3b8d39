// Plain-HTTP transfers through the curl transport against loopback servers.
#include "support/network/http/curl/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/network/http/File.h"
#include "tests/support/network/http/curl/CurlTransfer.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/TestSupport.h"

namespace {

using zub_test::CurlCompletion;
using zub_test::CurlOutcome;
using zub_test::LoopbackHttpServer;
using zub_test::LoopbackTcpListener;
using zub_test::make_params;
using zub_test::run_transfer;
using zubsdk_lib::CurlHttpClient;
using zubsdk_lib::HttpRequestError;

// Answers with the method and the body it got, and reports the request's
// "X-Request" and "Content-Length" header fields back as response fields.
void echo(const httplib::Request& request, httplib::Response& response) {
  response.set_header("X-Echo-Request", request.get_header_value("X-Request"));
  response.set_header("X-Echo-Length", request.get_header_value("Content-Length"));
  response.set_content(request.method + " " + request.body, "text/plain");
}

// Larger than one read of the transport, so a limit is met in mid-body.
constexpr size_t LARGE_BODY_SIZE = 300000;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    httplib::Server& http = _server.get_server();
    http.Get("/echo", echo);
    http.Put("/echo", echo);
    http.Post("/echo", echo);
    http.Delete("/echo", echo);
    http.Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    http.Get("/bad", [](const httplib::Request&, httplib::Response& response) {
      response.status = 400;
      response.set_content("bad", "text/plain");
    });
    http.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-First", "yes");
      response.set_redirect("/target");
    });
    http.Get("/target", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Final", "yes");
      response.set_content("arrived", "text/plain");
    });
    http.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    http.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    http.Get("/blanks", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Thing", " a b ");  // sent as "X-Thing:  a b \r\n"
    });
    http.Post("/updater", [](const httplib::Request& request, httplib::Response& response) {
      const httplib::MultipartFormData part = request.get_file_value("file");
      response.set_header("X-Content-Type", request.get_header_value("Content-Type"));
      response.set_content(part.name + "|" + part.filename + "|" + part.content, "application/octet-stream");
    });
    http.Get("/large", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(LARGE_BODY_SIZE, 'x'), "text/plain");
    });
    http.Get("/port", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::to_string(request.remote_port), "text/plain");
    });
    http.Get("/count", [this](const httplib::Request& request, httplib::Response& response) {
      ++_counted;
      if (request.has_header("X-Injected")) ++_injected;
      response.set_content("counted", "text/plain");
    });
    _server.start();
  }

  std::atomic<int> _counted{0};   // requests that reached "/count"
  std::atomic<int> _injected{0};  // of them, those carrying an "X-Injected" field
  LoopbackHttpServer _server;
  CurlHttpClient _client;  // destroyed before the server, so no kept-alive connection delays its stop
};

TEST_F(CurlHttpClientTest, VerbsSendTheirBodiesAndHeaders) {
  struct Case {
    const char* method;
    const char* body;
    const char* expected_length;  // the request's Content-Length field as the server saw it
  };
  const Case cases[] = {
      {"GET", "", ""},
      {"PUT", "{\"on\":true}", "11"},
      {"POST", "{\"devicetype\":\"app\"}", "20"},
      // An empty body is announced, so the server does not wait for one.
      {"POST", "", "0"},
      {"PUT", "", "0"},
      {"DELETE", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    zubsdk_lib::HttpRequestParams params = make_params(_server.get_url("/echo"), c.method, c.body);
    params.header_fields["X-Request"] = std::string("with ") + c.method;
    CurlOutcome outcome = run_transfer(_client, params, {"x-echo-request", "X-ECHO-LENGTH", "content-type"});
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
    EXPECT_EQ(outcome.message, "request finished with curl code 0");
    EXPECT_EQ(outcome.status, 200u);
    EXPECT_EQ(outcome.body, std::string(c.method) + " " + c.body);
    EXPECT_EQ(outcome.headers["x-echo-request"], std::string("with ") + c.method);
    EXPECT_EQ(outcome.headers["X-ECHO-LENGTH"], c.expected_length);
    EXPECT_EQ(outcome.headers["content-type"], "text/plain");
  }
}

TEST_F(CurlHttpClientTest, StatusesAreNotTransportErrors) {
  CurlOutcome no_content = run_transfer(_client, make_params(_server.get_url("/empty")));
  EXPECT_EQ(no_content.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(no_content.status, 204u);
  EXPECT_EQ(no_content.body, "");

  CurlOutcome bad = run_transfer(_client, make_params(_server.get_url("/bad")));
  EXPECT_EQ(bad.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(bad.status, 400u);
  EXPECT_EQ(bad.body, "bad");
}

TEST_F(CurlHttpClientTest, ABodyPastTheMaximumEndsTheTransferWithoutABody) {
  const struct {
    size_t max_body_size;
    HttpRequestError::ErrorCode code;
    size_t body_size;
  } cases[] = {
      {0, HttpRequestError::HTTP_REQUEST_ERROR_NONE, LARGE_BODY_SIZE},
      {LARGE_BODY_SIZE, HttpRequestError::HTTP_REQUEST_ERROR_NONE, LARGE_BODY_SIZE},
      {LARGE_BODY_SIZE - 1, HttpRequestError::HTTP_REQUEST_ERROR_OTHER, 0},
      {1000, HttpRequestError::HTTP_REQUEST_ERROR_OTHER, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("maximum " + std::to_string(c.max_body_size));
    zubsdk_lib::HttpRequestParams params = make_params(_server.get_url("/large"));
    params.max_body_size = c.max_body_size;
    const CurlOutcome outcome = run_transfer(_client, params);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.body.size(), c.body_size);
  }
}

TEST_F(CurlHttpClientTest, RedirectGivesTheFinalAnswerWithItsOwnHeaders) {
  CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url("/redirect")), {"X-First", "X-Final"});
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcome.status, 200u);
  EXPECT_EQ(outcome.body, "arrived");
  EXPECT_EQ(outcome.headers["X-Final"], "yes");
  EXPECT_EQ(outcome.headers["X-First"], "");
}

TEST_F(CurlHttpClientTest, RedirectsEndlessOrToOtherProtocolsFail) {
  for (const char* path : {"/loop", "/to-file"}) {
    SCOPED_TRACE(path);
    CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url(path)));
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER);
    EXPECT_EQ(outcome.body, "");
  }
}

TEST_F(CurlHttpClientTest, HeaderValuesAreTrimmedAndNamesFoundInAnyCase) {
  CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url("/blanks")), {"x-thing", "X-THING"});
  EXPECT_EQ(outcome.headers["x-thing"], "a b");
  EXPECT_EQ(outcome.headers["X-THING"], "a b");
}

// One connection carries any number of requests: neither side closes it
// after a few (the test server once did after 5).
TEST_F(CurlHttpClientTest, SequentialTransfersShareOneConnection) {
  std::set<std::string> client_ports;
  for (int i = 0; i < 20; ++i) {
    CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url("/port")));
    ASSERT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
    client_ports.insert(outcome.body);
  }
  EXPECT_EQ(client_ports.size(), 1u);
}

TEST_F(CurlHttpClientTest, FileIsUploadedAsOneMultipartPart) {
  // Binary, with NUL bytes, and large enough for libcurl to wait for an
  // interim 100 answer first.
  std::string firmware(200000, '\0');
  for (size_t i = 0; i < firmware.size(); ++i) {
    firmware[i] = static_cast<char>(i * 7);
  }
  zubsdk_lib::File file(firmware);
  zubsdk_lib::HttpRequestParams params = make_params(_server.get_url("/updater"), "POST");
  params.header_fields["Content-Type"] = "multipart/form-data";
  params.file = &file;
  CurlOutcome outcome = run_transfer(_client, params, {"X-Content-Type"});
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(outcome.status, 200u);
  EXPECT_EQ(outcome.body, "file|file.fw|" + firmware);
  EXPECT_EQ(outcome.headers["X-Content-Type"].rfind("multipart/form-data; boundary=", 0), 0u)
      << outcome.headers["X-Content-Type"];
}

// The client reuses the easy handles of finished transfers: one after
// another, each transfer below runs on the handle of the one before, and
// none may inherit a body, a form, a header field or an answer from it.
TEST_F(CurlHttpClientTest, TransfersInheritNothingFromThePreviousTransferOnTheirHandle) {
  zubsdk_lib::File file(std::string("firmware"));
  zubsdk_lib::HttpRequestParams upload = make_params(_server.get_url("/updater"), "POST");
  upload.file = &file;
  zubsdk_lib::HttpRequestParams post = make_params(_server.get_url("/echo"), "POST", "first");
  post.header_fields["X-Request"] = "first";
  const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/echo";
  struct Step {
    const char* name;
    zubsdk_lib::HttpRequestParams params;
    HttpRequestError::ErrorCode code;
    uint32_t status;
    std::string body;
    std::string echoed_request;  // the request's "X-Request" field as the server saw it
    std::string echoed_length;   // its "Content-Length" field
  };
  const Step steps[] = {
      {"upload", upload, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 200, "file|file.fw|firmware", "", ""},
      {"post after upload", post, HttpRequestError::HTTP_REQUEST_ERROR_NONE, 200, "POST first", "first", "5"},
      {"get after post", make_params(_server.get_url("/echo")), HttpRequestError::HTTP_REQUEST_ERROR_NONE, 200,
       "GET ", "", ""},
      {"closed port after get", make_params(closed), HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED, 0, "", "",
       ""},
      {"get after failure", make_params(_server.get_url("/echo")), HttpRequestError::HTTP_REQUEST_ERROR_NONE, 200,
       "GET ", "", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    CurlOutcome outcome = run_transfer(_client, step.params, {"X-Echo-Request", "X-Echo-Length"});
    EXPECT_EQ(outcome.code, step.code) << outcome.message;
    EXPECT_EQ(outcome.status, step.status);
    EXPECT_EQ(outcome.body, step.body);
    EXPECT_EQ(outcome.headers["X-Echo-Request"], step.echoed_request);
    EXPECT_EQ(outcome.headers["X-Echo-Length"], step.echoed_length);
  }
}

// Each transfer completes once, with its own answer. A loaded machine may
// hold a transfer back until a time-out ends it: such an error is reported
// and accepted (see ends_like_a_time_out). A crossed, doubled or lost answer
// never is.
TEST_F(CurlHttpClientTest, ParallelTransfersEachCompleteOnceWithTheirOwnAnswer) {
  constexpr int THREADS = 4;
  constexpr int PER_THREAD = 8;  // 32 in flight: one server thread each
  std::mutex wrong_mutex;           // guards wrong
  std::vector<std::string> wrong;  // what each transfer that went wrong got instead
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      std::vector<std::unique_ptr<CurlCompletion>> completions;
      std::vector<zubsdk_lib::IHttpClient::Handle> handles;
      std::vector<std::chrono::steady_clock::time_point> started;
      for (int i = 0; i < PER_THREAD; ++i) {
        zubsdk_lib::HttpRequestParams params =
            make_params(_server.get_url("/echo"), "POST", std::to_string(t) + "-" + std::to_string(i));
        completions.push_back(std::make_unique<CurlCompletion>());
        started.push_back(std::chrono::steady_clock::now());
        handles.push_back(_client.start_request(params, completions.back()->callback()));
      }
      for (int i = 0; i < PER_THREAD; ++i) {
        completions[i]->wait();
        _client.stop_request(handles[i]);
        const std::string sent = std::to_string(t) + "-" + std::to_string(i);
        const zub_test::WrongTransfer judged =
            zub_test::judge_transfer(completions[i]->get_outcomes(), "POST " + sent, started[i]);
        if (judged.kind.empty()) {
          continue;
        }
        const std::string line = "wrong transfer (" + judged.kind + "): " + sent + " got " + judged.what_got +
                                 (judged.accepted ? " [accepted: a time-out under load]" : "");
        std::lock_guard<std::mutex> lock(wrong_mutex);
        // One line each, for scripts/stress-under-load.sh to count.
        std::printf("%s\n", line.c_str());
        if (!judged.accepted) {
          wrong.push_back(line);
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong, std::vector<std::string>());
}

// What the tests above accept: an error only when its code is one a time-out
// ends with and it came no sooner than a time-out can; a crossed, doubled or
// lost answer never.
TEST(CurlTransferJudgeTest, OnlyAnErrorThatCanBeATimeOutIsAccepted) {
  using Code = HttpRequestError;
  const auto started = std::chrono::steady_clock::now();
  const auto outcome = [&](Code::ErrorCode code, int curl_code, uint32_t status, const char* body,
                           std::chrono::milliseconds after) {
    CurlOutcome made;
    made.code = code;
    made.message = "request finished with curl code " + std::to_string(curl_code);
    made.status = status;
    made.body = body;
    made.completed_at = started + after;
    return made;
  };
  const std::chrono::milliseconds soon(300);
  const std::chrono::milliseconds late(1500);
  const CurlOutcome own = outcome(Code::HTTP_REQUEST_ERROR_NONE, 0, 200, "POST a", soon);
  const struct {
    const char* name;
    std::vector<CurlOutcome> outcomes;
    const char* kind;
    bool accepted;
  } cases[] = {
      {"its own answer", {own}, "", false},
      {"no completion", {}, "lost", false},
      {"its answer twice", {own, own}, "doubled", false},
      {"another's answer", {outcome(Code::HTTP_REQUEST_ERROR_NONE, 0, 200, "POST b", soon)}, "crossed", false},
      {"its answer with another status", {outcome(Code::HTTP_REQUEST_ERROR_NONE, 0, 500, "POST a", soon)}, "crossed",
       false},
      {"its answer, then a late error", {own, outcome(Code::HTTP_REQUEST_ERROR_TIMED_OUT, 28, 0, "", late)},
       "doubled", false},
      {"nothing received, late", {outcome(Code::HTTP_REQUEST_ERROR_EMPTY_RESPONSE, 52, 0, "", late)},
       "error code 6", true},
      {"nothing received, soon", {outcome(Code::HTTP_REQUEST_ERROR_EMPTY_RESPONSE, 52, 0, "", soon)},
       "error code 6", false},
      {"timed out", {outcome(Code::HTTP_REQUEST_ERROR_TIMED_OUT, 28, 0, "", std::chrono::seconds(10))}, "error code 5",
       true},
      {"receive failure, late", {outcome(Code::HTTP_REQUEST_ERROR_OTHER, 56, 0, "", late)}, "error code 1", true},
      {"send failure, late", {outcome(Code::HTTP_REQUEST_ERROR_OTHER, 55, 0, "", late)}, "error code 1", true},
      {"another failure, late", {outcome(Code::HTTP_REQUEST_ERROR_OTHER, 2, 0, "", late)}, "error code 1", false},
      {"connection refused, late", {outcome(Code::HTTP_REQUEST_ERROR_CONNECT_FAILED, 7, 0, "", late)},
       "error code 4", false},
      {"canceled, late", {outcome(Code::HTTP_REQUEST_ERROR_CANCELED, 42, 0, "", late)}, "error code 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zub_test::WrongTransfer judged = zub_test::judge_transfer(c.outcomes, "POST a", started);
    EXPECT_EQ(judged.kind, c.kind);
    EXPECT_EQ(judged.accepted, c.accepted);
  }
}

// A line break in a header field would let its value (a bearer token, for
// instance) add fields of its own: such a transfer fails cleanly, sends
// nothing, and no log line shows the value.
TEST_F(CurlHttpClientTest, HeaderFieldWithALineBreakIsRefusedAndNothingSent) {
  struct Case {
    const char* name;
    const char* value;
    const char* logged_name;
  };
  const Case cases[] = {
      {"Authorization", "Bearer s3cr3t\r\nX-Injected: yes", "Authorization"},
      {"Authorization", "Bearer s3cr3t\nX-Injected: yes", "Authorization"},
      {"X-Token", "s3cr3t\r", "X-Token"},
      {"X-Token", "\ns3cr3t", "X-Token"},
      {"X-Token\r\nX-Injected", "s3cr3t", "(name with a line break)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    zubsdk_lib::HttpRequestParams params = make_params(_server.get_url("/count"));
    params.header_fields[c.name] = c.value;
    testing::internal::CaptureStdout();
    CurlOutcome outcome = run_transfer(_client, params);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER) << outcome.message;
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_NE(printed.find(std::string("CurlHttpClient: header field ") + c.logged_name +
                           " holds a line break; request refused"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("s3cr3t"), std::string::npos) << printed;
  }
  // The same request without the line break goes out: the server counts
  // only that one.
  zubsdk_lib::HttpRequestParams clean = make_params(_server.get_url("/count"));
  clean.header_fields["Authorization"] = "Bearer s3cr3t";
  EXPECT_EQ(run_transfer(_client, clean).body, "counted");
  EXPECT_EQ(_counted.load(), 1);
  EXPECT_EQ(_injected.load(), 0);
}

// A stop that meets the answer on its way in: whichever wins, the transfer
// completes exactly once, with the answer or as canceled, and the handle is
// freed only after its completion returned.
TEST_F(CurlHttpClientTest, StopRacingTheAnswerCompletesOnce) {
  for (int i = 0; i < 200; ++i) {
    CurlCompletion completion;
    const auto started = std::chrono::steady_clock::now();
    zubsdk_lib::IHttpClient::Handle handle =
        _client.start_request(make_params(_server.get_url("/echo")), completion.callback());
    // Spread the stops over the transfer: before, during and after the answer.
    std::this_thread::sleep_for(std::chrono::microseconds((i % 20) * 50));
    _client.stop_request(handle);
    const std::vector<CurlOutcome> outcomes = completion.get_outcomes();
    const bool canceled = outcomes.size() == 1 && outcomes[0].code == HttpRequestError::HTTP_REQUEST_ERROR_CANCELED;
    const zub_test::WrongTransfer judged = zub_test::judge_transfer(outcomes, "GET ", started);
    if (!canceled && !judged.kind.empty()) {
      std::printf("wrong transfer (%s): round %d got %s%s\n", judged.kind.c_str(), i, judged.what_got.c_str(),
                  judged.accepted ? " [accepted: a time-out under load]" : "");
      EXPECT_TRUE(judged.accepted) << "round " << i << ": " << judged.kind << ": " << judged.what_got;
    }
  }
}

// While a transfer keeps the worker in its long wait for network activity,
// new and stopped transfers must still wake it at once.
TEST_F(CurlHttpClientTest, TransfersAreServedWhileAnotherWaitsForItsPeer) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlCompletion waiting;
  zubsdk_lib::IHttpClient::Handle waiting_handle =
      _client.start_request(make_params(silent.get_url("/api")), waiting.callback());
  ASSERT_TRUE(silent.wait_for_connections(1));
  // Twenty transfers, with the silent one open and, as the same-run
  // baseline, with no other open. A missed wake-up would leave a message
  // waiting out the worker's 10-second sleep: many times the baseline,
  // where a loaded machine slows both alike.
  const auto twenty_transfers = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url("/echo")));
      EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << "round " << i << ": " << outcome.message;
    }
    return std::chrono::steady_clock::now() - start;
  };
  CurlHttpClient alone;
  const auto twenty_alone = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      CurlOutcome outcome = run_transfer(alone, make_params(_server.get_url("/echo")));
      EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << "round " << i << ": " << outcome.message;
    }
    return std::chrono::steady_clock::now() - start;
  };
  EXPECT_TRUE(zub_test::costs_less_than(5.0, twenty_alone, twenty_transfers));
  _client.stop_request(waiting_handle);
  ASSERT_EQ(waiting.get_outcomes().size(), 1u);
  EXPECT_EQ(waiting.get_outcomes()[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
}

// Only http and https are carried out: a URL of another scheme fails at
// once with the generic code, reads no file and opens no connection.
TEST(CurlHttpClientFailureTest, UrlsOfOtherSchemesFailWithoutBeingCarriedOut) {
  const std::string file_path = zub_test::make_temp_dir("zub-curl-scheme") + "/local.txt";
  {
    std::ofstream file(file_path);
    file << "a local file";
  }
  LoopbackTcpListener listener(LoopbackTcpListener::BEHAVIOUR_CLOSE_AT_ONCE);
  const std::string authority = "127.0.0.1:" + std::to_string(listener.get_port());
  const std::string urls[] = {
      "file://" + file_path,          "FILE://" + file_path,        "ftp://" + authority + "/x",
      "dict://" + authority + "/x",   "gopher://" + authority + "/x", "telnet://" + authority,
      "smtp://" + authority,          "tftp://" + authority + "/x", "rtsp://" + authority + "/x",
  };
  CurlHttpClient client;
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    CurlOutcome outcome = run_transfer(client, make_params(url));
    EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_OTHER);
    EXPECT_EQ(outcome.message, "request finished with curl code 1");
    EXPECT_EQ(outcome.body, "");
  }
  EXPECT_FALSE(listener.wait_for_connections(1, std::chrono::milliseconds(200)));
}

// Completions that block until the test opens their gate.
class HeldCompletions {
 public:
  zubsdk_lib::IHttpClient::Callback callback() {
    return [this](const HttpRequestError&, const zubsdk_lib::IHttpResponse&) {
      std::unique_lock<std::mutex> lock(_mutex);
      ++_inside;
      _changed.notify_all();
      _changed.wait(lock, [this] { return _open; });
      ++_returned;
      _events.push_back("completion returned");
      _changed.notify_all();
    };
  }
  void open() {
    std::lock_guard<std::mutex> lock(_mutex);
    _open = true;
    _changed.notify_all();
  }
  // True once count completions are inside at the same time. Fails only
  // when none entered for 30 s: all are held inside, so one that waits
  // behind another never comes, while a loaded machine only makes them come
  // slowly (200 thread starts under ThreadSanitizer took over 30 s at a load
  // of 90).
  bool wait_inside(int count) {
    std::unique_lock<std::mutex> lock(_mutex);
    int seen = -1;
    while (_inside < count && _inside != seen) {
      seen = _inside;
      _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _inside >= count || _inside != seen; });
    }
    return _inside >= count;
  }
  int inside() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _inside;
  }
  void record(const std::string& event) {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(event);
    _changed.notify_all();
  }
  bool wait_for_event(const std::string& event, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout,
                             [&] { return std::find(_events.begin(), _events.end(), event) != _events.end(); });
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events;
  }

 private:
  std::mutex _mutex;  // guards every member below
  std::condition_variable _changed;
  int _inside = 0;
  int _returned = 0;
  bool _open = false;
  std::vector<std::string> _events;
};

// A burst of answers whose completions block: every completion runs at once
// (none waits behind another), and afterwards the client keeps no more than
// its idle bound of delivery threads.
TEST(CurlHttpClientFailureTest, BurstOfSlowCompletionsRunsAtOnceOnABoundedNumberOfThreads) {
  constexpr int BURST = 200;
  const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/api";
  CurlHttpClient client;
  HeldCompletions completions;
  std::vector<zubsdk_lib::IHttpClient::Handle> handles;
  for (int i = 0; i < BURST; ++i) {
    handles.push_back(client.start_request(make_params(url), completions.callback()));
  }
  EXPECT_TRUE(completions.wait_inside(BURST))
      << "a completion waited behind another: " << completions.inside() << " of " << BURST << " inside";
  completions.open();
  for (zubsdk_lib::IHttpClient::Handle handle : handles) {
    client.stop_request(handle);
  }
  EXPECT_EQ(completions.events().size(), static_cast<size_t>(BURST));
  // The spare threads end one by one; a loaded machine only makes that slow
  // (over 30 s for the 184 under ThreadSanitizer at a load of 90), so this
  // fails when none ended for 30 s while more than the bound were left.
  const zubsdk_lib::DeliveryPool& pool = client.get_delivery_pool();
  size_t left = pool.get_thread_count();
  while (left > zubsdk_lib::DeliveryPool::MAX_IDLE_THREADS &&
         pool.wait_for_thread_count_at_most(left - 1, std::chrono::seconds(30))) {
    left = pool.get_thread_count();
  }
  EXPECT_LE(left, zubsdk_lib::DeliveryPool::MAX_IDLE_THREADS) << left << " delivery threads left";
}

// A client destroyed while completions run waits for them: none runs on
// after the client is gone.
TEST(CurlHttpClientFailureTest, DestroyedClientWaitsForTheCompletionsUnderWay) {
  constexpr int RUNNING = 8;
  const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/api";
  auto client = std::make_unique<CurlHttpClient>();
  HeldCompletions completions;
  std::vector<zubsdk_lib::IHttpClient::Handle> handles;
  for (int i = 0; i < RUNNING; ++i) {
    handles.push_back(client->start_request(make_params(url), completions.callback()));
  }
  ASSERT_TRUE(completions.wait_inside(RUNNING));
  std::thread destroyer([&] {
    client.reset();
    completions.record("client destroyed");
  });
  // A destruction that did not wait would be done well within this time.
  EXPECT_FALSE(completions.wait_for_event("client destroyed", std::chrono::milliseconds(300)));
  completions.open();
  destroyer.join();
  const std::vector<std::string> events = completions.events();
  ASSERT_EQ(events.size(), static_cast<size_t>(RUNNING + 1));
  EXPECT_EQ(events.back(), "client destroyed");
  // The handles can no longer be given back; their completions have
  // returned, so they are freed as stop_request would.
  for (zubsdk_lib::IHttpClient::Handle handle : handles) {
    auto* request = static_cast<zubsdk_lib::CurlRequest*>(handle);
    request->wait_delivered();
    delete request;
  }
}

// A completion may stop another transfer, which waits for that transfer's
// own completion: it must come on another thread, or both would wait for
// ever.
TEST(CurlHttpClientFailureTest, ACompletionMayStopAnotherTransfer) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlHttpClient client;
  CurlCompletion stopped;
  zubsdk_lib::IHttpClient::Handle running = client.start_request(make_params(silent.get_url("/api")), stopped.callback());
  ASSERT_TRUE(silent.wait_for_connections(1));
  CurlCompletion stopping;
  auto inner = stopping.callback();
  const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/api";
  zubsdk_lib::IHttpClient::Handle first = client.start_request(
      make_params(url), [&](const HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
        client.stop_request(running);
        inner(error, response);
      });
  ASSERT_TRUE(stopping.wait());
  client.stop_request(first);
  ASSERT_EQ(stopped.get_outcomes().size(), 1u);
  EXPECT_EQ(stopped.get_outcomes()[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
}

TEST(CurlHttpClientFailureTest, PeerClosingWithoutAnswerGivesEmptyResponse) {
  LoopbackTcpListener closing(LoopbackTcpListener::BEHAVIOUR_CLOSE_AT_ONCE);
  CurlHttpClient client;
  CurlOutcome outcome = run_transfer(client, make_params(closing.get_url("/api")));
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_EMPTY_RESPONSE);
  EXPECT_EQ(outcome.message, "request finished with curl code 52");
  EXPECT_EQ(outcome.status, 0u);
}

TEST(CurlHttpClientFailureTest, ClosedPortGivesConnectFailed) {
  CurlHttpClient client;
  const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/api";
  CurlOutcome outcome = run_transfer(client, make_params(url));
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED);
  EXPECT_EQ(outcome.message, "request finished with curl code 7");
}

TEST(CurlHttpClientFailureTest, SilentPeerEndsWithTimeOutAfterTheReceiveTimeOut) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlHttpClient client;
  zubsdk_lib::HttpRequestParams params = make_params(silent.get_url("/api"));
  params.receive_timeout = 1;
  params.request_timeout = 0;  // no limit on the whole transfer: only the silence ends it
  // With no limit on the whole transfer, a time-out can only be the
  // receive time-out's.
  const auto start = std::chrono::steady_clock::now();
  CurlOutcome outcome = run_transfer(client, params);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT);
  EXPECT_EQ(outcome.message, "request finished with curl code 28");
  EXPECT_GE(elapsed, std::chrono::milliseconds(900));
}

TEST(CurlHttpClientFailureTest, StoppingARunningTransferCompletesItOnceAsCanceled) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlHttpClient client;
  CurlCompletion completion;
  zubsdk_lib::IHttpClient::Handle handle = client.start_request(make_params(silent.get_url("/api")), completion.callback());
  ASSERT_TRUE(silent.wait_for_connections(1));
  client.stop_request(handle);  // returns only once the completion has returned
  std::vector<CurlOutcome> outcomes = completion.get_outcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  EXPECT_EQ(outcomes[0].message, "request finished with curl code 42");
  EXPECT_EQ(outcomes[0].status, 0u);
}

TEST(CurlHttpClientFailureTest, StopRightAfterStartStillCompletesOnce) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlHttpClient client;
  for (int i = 0; i < 20; ++i) {
    CurlCompletion completion;
    client.stop_request(client.start_request(make_params(silent.get_url("/api")), completion.callback()));
    ASSERT_EQ(completion.get_outcomes().size(), 1u);
    EXPECT_EQ(completion.get_outcomes()[0].code, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED);
  }
}

// A transfer counts as open from its start until its handle is given back:
// a finished transfer whose handle is still held is open all the same, so a
// caller that forgets stop_request shows up in the count.
TEST(CurlHttpClientFailureTest, ATransferStaysOpenUntilItsHandleIsGivenBack) {
  LoopbackTcpListener silent(LoopbackTcpListener::BEHAVIOUR_STAY_SILENT);
  CurlHttpClient client;
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackTcpListener::closed_port()) + "/api";
  CurlCompletion finished;
  CurlCompletion running;
  zubsdk_lib::IHttpClient::Handle done = client.start_request(make_params(refused), finished.callback());
  zubsdk_lib::IHttpClient::Handle waiting = client.start_request(make_params(silent.get_url("/api")), running.callback());
  EXPECT_EQ(client.get_open_transfer_count(), 2);
  ASSERT_TRUE(finished.wait());
  EXPECT_EQ(client.get_open_transfer_count(), 2);
  client.stop_request(done);
  EXPECT_EQ(client.get_open_transfer_count(), 1);
  // A waiter is told when the last handle comes back, not before.
  std::promise<bool> none_open;
  std::thread waiter([&] { none_open.set_value(client.wait_until_no_transfer_open(std::chrono::seconds(10))); });
  client.stop_request(waiting);
  client.stop_request(nullptr);
  EXPECT_TRUE(none_open.get_future().get());
  waiter.join();
  EXPECT_EQ(client.get_open_transfer_count(), 0);
}

// A completion callback that throws is logged; its handle is still given
// back (stop_request returns) and the next transfer is delivered as usual.
TEST_F(CurlHttpClientTest, ACallbackThatThrowsIsLoggedAndTheClientGoesOn) {
  zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_NETWORK);
  std::promise<void> called;
  zubsdk_lib::IHttpClient::Handle handle = _client.start_request(
      make_params(_server.get_url("/echo")), [&called](const HttpRequestError&, const zubsdk_lib::IHttpResponse&) {
        called.set_value();
        throw std::runtime_error("callback boom");
      });
  ASSERT_EQ(called.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  _client.stop_request(handle);
  const CurlOutcome outcome = run_transfer(_client, make_params(_server.get_url("/echo")));
  EXPECT_EQ(outcome.code, HttpRequestError::HTTP_REQUEST_ERROR_NONE) << outcome.message;
  EXPECT_EQ(outcome.body, "GET ");
  EXPECT_EQ(log.count_containing("CurlHttpClient: work ended by an exception: callback boom"), 1u);
}

}  // namespace
