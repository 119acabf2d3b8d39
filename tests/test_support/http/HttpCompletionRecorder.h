// Collects the completions of HTTP requests for a test to wait on and
// inspect. callback() gives a completion callable that records a copy of
// each (error, response) it receives; any thread may call it.
//
//   HttpCompletionRecorder done;
//   request.do_get(done.callback());
//   ASSERT_TRUE(done.wait_for(1));
//   EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
//
// Lifetime: what is recorded lives as long as the recorder or any callback
// from callback(), whichever goes last. A test that gives up early (a failed
// ASSERT after a wait that timed out) destroys its recorder before the
// requests declared ahead of it, whose destruction still lets their
// completions run; those then record harmlessly instead of into freed memory.
// record() itself needs the recorder alive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  // How long wait_for waits unless told otherwise: long enough for a
  // sanitized build on a small, busy machine, and only ever spent when the
  // completions do not come.
  static constexpr std::chrono::milliseconds DEFAULT_WAIT = std::chrono::seconds(60);

  zubsdk_lib::HttpRequestCallback callback() {
    std::shared_ptr<Record> record = _record;
    return [record](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      record->add(error, response);
    };
  }

  void record(const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
    _record->add(error, response);
  }

  // Waits until at least count completions have been recorded.
  bool wait_for(size_t count, std::chrono::milliseconds timeout = DEFAULT_WAIT) {
    std::unique_lock<std::mutex> lock(_record->mutex);
    return _record->changed.wait_for(lock, timeout, [&] { return _record->completions.size() >= count; });
  }

  size_t size() const {
    std::lock_guard<std::mutex> lock(_record->mutex);
    return _record->completions.size();
  }

  HttpCompletion at(size_t index) const {
    std::lock_guard<std::mutex> lock(_record->mutex);
    return _record->completions.at(index);
  }

 private:
  // Shared by the recorder and its callbacks.
  struct Record {
    void add(const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
      HttpCompletion completion{error.get_code(), error.get_message(), response.get_status_code(),
                                std::string(response.get_body(), response.get_body_size()),
                                response.get_header_field_value("Content-Type")};
      std::lock_guard<std::mutex> lock(mutex);
      completions.push_back(std::move(completion));
      changed.notify_all();
    }

    std::mutex mutex;  // guards completions
    std::condition_variable changed;
    std::vector<HttpCompletion> completions;
  };

  const std::shared_ptr<Record> _record = std::make_shared<Record>();
};

}  // namespace zub_test
