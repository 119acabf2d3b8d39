// Runs transfers through a CurlHttpClient for the tests of this folder and
// keeps what their completions received.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/curl/CurlHttpClient.h"

namespace zub_test {

struct CurlOutcome {
  zubsdk_lib::HttpRequestError::ErrorCode code = zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE;
  std::string message;
  uint32_t status = 0;
  std::string body;
  std::map<std::string, std::string> headers;  // the asked names, as the response answered them
  std::chrono::steady_clock::time_point completed_at;  // when the completion came
};

// Records every completion of one transfer; any thread may complete it.
class CurlCompletion {
 public:
  // The callback to start the transfer with; looks up header_names in the
  // response it gets.
  zubsdk_lib::IHttpClient::Callback callback(std::vector<std::string> header_names = {}) {
    return [this, header_names](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      CurlOutcome outcome{error.get_code(), error.get_message(), response.get_status_code(),
                          std::string(response.get_body(), response.get_body_size()), {},
                          std::chrono::steady_clock::now()};
      for (const std::string& name : header_names) {
        outcome.headers[name] = response.get_header_field_value(name.c_str());
      }
      std::lock_guard<std::mutex> lock(_mutex);
      _outcomes.push_back(outcome);
      _changed.notify_all();
    };
  }

  // The default is only ever spent when no completion comes.
  bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [this] { return !_outcomes.empty(); });
  }

  std::vector<CurlOutcome> get_outcomes() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _outcomes;
  }

 private:
  std::mutex _mutex;  // guards _outcomes
  std::condition_variable _changed;
  std::vector<CurlOutcome> _outcomes;
};

// The loopback servers (LoopbackHttpServer, the simulator) end a connection
// on which no request arrives within a second, a new one included.
constexpr std::chrono::seconds LOOPBACK_IDLE_LIMIT{1};

// Whether outcome, which came elapsed after its transfer was started, can be
// a time-out that ran out because a loaded machine kept the transfer from
// running: the client's own (HTTP_REQUEST_ERROR_TIMED_OUT), or the loopback
// server's idle limit, which ended the connection before the request came
// (nothing received: HTTP_REQUEST_ERROR_EMPTY_RESPONSE, curl code 52; or the
// request met the close: a send or receive failure, curl code 55 or 56). No
// time-out ends a transfer sooner than LOOPBACK_IDLE_LIMIT after its start.
inline bool ends_like_a_time_out(const CurlOutcome& outcome, std::chrono::steady_clock::duration elapsed) {
  using Code = zubsdk_lib::HttpRequestError;
  const std::string prefix = "request finished with curl code ";
  const bool time_out =
      outcome.code == Code::HTTP_REQUEST_ERROR_TIMED_OUT ||
      (outcome.code == Code::HTTP_REQUEST_ERROR_EMPTY_RESPONSE && outcome.message == prefix + "52") ||
      (outcome.code == Code::HTTP_REQUEST_ERROR_OTHER &&
       (outcome.message == prefix + "55" || outcome.message == prefix + "56"));
  return time_out && outcome.status == 0 && outcome.body.empty() && elapsed >= LOOPBACK_IDLE_LIMIT;
}

// How a transfer started at started, which was to complete once with the
// body own_body, went wrong by what its completions received: "lost" (none
// came), "doubled" (more than one), "crossed" (one completed exchange with
// another answer than its own) or "error code <n>" (one transport failure);
// kind is empty when it got exactly its own answer. An error that
// ends_like_a_time_out is accepted; nothing else is.
struct WrongTransfer {
  std::string kind;
  std::string what_got;  // every completion's code, status, message and body
  bool accepted = false;
};

inline WrongTransfer judge_transfer(const std::vector<CurlOutcome>& outcomes, const std::string& own_body,
                                    std::chrono::steady_clock::time_point started) {
  WrongTransfer wrong;
  if (outcomes.size() == 1 && outcomes[0].code == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE &&
      outcomes[0].status == 200 && outcomes[0].body == own_body) {
    return wrong;
  }
  if (outcomes.empty()) {
    wrong.kind = "lost";
  } else if (outcomes.size() > 1) {
    wrong.kind = "doubled";
  } else if (outcomes[0].code == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    wrong.kind = "crossed";
  } else {
    wrong.kind = "error code " + std::to_string(outcomes[0].code);
    wrong.accepted = ends_like_a_time_out(outcomes[0], outcomes[0].completed_at - started);
  }
  wrong.what_got = std::to_string(outcomes.size()) + " completion(s)";
  for (const CurlOutcome& outcome : outcomes) {
    wrong.what_got += "; code " + std::to_string(outcome.code) + ", status " + std::to_string(outcome.status) +
                      ", \"" + outcome.message + "\", body \"" + outcome.body + "\"";
  }
  return wrong;
}

// Params for url with time-outs a loopback server meets even in a sanitized
// build on a small, busy machine (its own idle limit, LOOPBACK_IDLE_LIMIT, is
// the shortest on the way).
inline zubsdk_lib::HttpRequestParams make_params(const std::string& url, const std::string& method = "GET",
                                                 const std::string& body = "") {
  zubsdk_lib::HttpRequestParams params;
  params.url = url;
  params.connect_timeout = 10;
  params.receive_timeout = 10;
  params.request_timeout = 30;
  params.method = method;
  params.body = body;
  return params;
}

// Runs one transfer to its end, gives the handle back and returns the one
// outcome (a default outcome with the message "no completion" when none came).
inline CurlOutcome run_transfer(zubsdk_lib::CurlHttpClient& client, const zubsdk_lib::HttpRequestParams& params,
                                std::vector<std::string> header_names = {}) {
  CurlCompletion completion;
  zubsdk_lib::IHttpClient::Handle handle = client.start_request(params, completion.callback(header_names));
  completion.wait();
  client.stop_request(handle);
  std::vector<CurlOutcome> outcomes = completion.get_outcomes();
  if (outcomes.size() != 1) {
    CurlOutcome none;
    none.message = "completions: " + std::to_string(outcomes.size());
    return none;
  }
  return outcomes[0];
}

}  // namespace zub_test
