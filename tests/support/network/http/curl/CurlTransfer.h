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
};

// Records every completion of one transfer; any thread may complete it.
class CurlCompletion {
 public:
  // The callback to start the transfer with; looks up header_names in the
  // response it gets.
  zubsdk_lib::IHttpClient::Callback callback(std::vector<std::string> header_names = {}) {
    return [this, header_names](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      CurlOutcome outcome{error.get_code(), error.get_message(), response.get_status_code(),
                          std::string(response.get_body(), response.get_body_size()), {}};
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

// Params for url with time-outs a loopback server meets even in a sanitized
// build on a small, busy machine: a transfer that ends with one is a fault.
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
