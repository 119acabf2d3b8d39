// Collects the completions of HTTP requests for a test to wait on and
// inspect. callback() gives a completion callable that records a copy of
// each (error, response) it receives; any thread may call it.
//
//   HttpCompletionRecorder done;
//   request.do_get(done.callback());
//   ASSERT_TRUE(done.wait_for(1));
//   EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "support/network/http/IHttpRequest.h"

namespace zub_test {

struct HttpCompletion {
  zubsdk_lib::HttpRequestError::ErrorCode code;
  std::string message;
  uint32_t status;
  std::string body;
  std::string content_type;  // the response's "Content-Type" header field
};

class HttpCompletionRecorder {
 public:
  zubsdk_lib::HttpRequestCallback callback() {
    return [this](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      record(error, response);
    };
  }

  void record(const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
    std::lock_guard<std::mutex> lock(_mutex);
    _completions.push_back({error.get_code(), error.get_message(), response.get_status_code(),
                            std::string(response.get_body(), response.get_body_size()),
                            response.get_header_field_value("Content-Type")});
    _changed.notify_all();
  }

  // Waits until at least count completions have been recorded.
  bool wait_for(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _completions.size() >= count; });
  }

  size_t size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _completions.size();
  }

  HttpCompletion at(size_t index) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _completions.at(index);
  }

 private:
  mutable std::mutex _mutex;  // guards _completions
  std::condition_variable _changed;
  std::vector<HttpCompletion> _completions;
};

}  // namespace zub_test
