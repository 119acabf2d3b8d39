// An HttpMonitorObserver that registers itself for its lifetime and keeps a
// copy of everything it is shown: request URLs, methods and bodies, answer
// statuses and bodies. Waits use a condition variable.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "support/network/http/HttpMonitorObserver.h"

namespace zub_test {

class RecordingMonitorObserver : public zubsdk_lib::HttpMonitorObserver {
 public:
  struct Request {
    std::string url;
    std::string method;
    std::string body;
    std::string authorization;  // the "Authorization" header as shown
  };
  struct Response {
    uint32_t status = 0;
    std::string body;
  };

  RecordingMonitorObserver();
  ~RecordingMonitorObserver();
  RecordingMonitorObserver(const RecordingMonitorObserver&) = delete;
  RecordingMonitorObserver& operator=(const RecordingMonitorObserver&) = delete;

  void on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t result) override;
  void on_response_received(const zubsdk_lib::IHttpResponse& response,
                            const zubsdk_lib::HttpRequestError& error) override;

  std::vector<Request> requests() const;
  std::vector<Response> responses() const;
  // Every text seen, requests and answers, for searching.
  std::string all_text() const;
  bool wait_for_responses(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  mutable std::mutex _mutex;  // guards _requests and _responses
  mutable std::condition_variable _changed;
  std::vector<Request> _requests;
  std::vector<Response> _responses;
};

}  // namespace zub_test
