// A Task that performs one HTTP GET of a fixed URL and keeps the outcome.
// The task's completion (done) says that get_error and get_response can be
// read. Made with Task::create_task under a parent task, or directly.
//
// Threads: the completion of the GET runs on a transport thread, which keeps
// the outcome and then calls done. stop aborts a running GET and returns
// after its completion has run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "support/network/http/HttpRequest.h"
#include "support/threading/Task.h"

namespace zubsdk_lib {

class HttpRequestTask : public Task {
 public:
  struct Options {
    int32_t connect_timeout = 15;  // seconds
    int32_t receive_timeout = 30;  // seconds
    int32_t request_timeout = 0;   // seconds; 0: no limit
    std::size_t max_body_size = 0;  // bytes of answer body; 0: the transport's own limit
    bool use_proxy = false;
    std::string proxy_address;
    int32_t proxy_port = 0;
  };

  // The task's own request type, so its transfers can be told apart.
  class HttpRequest : public zubsdk_lib::HttpRequest {
   public:
    using zubsdk_lib::HttpRequest::HttpRequest;
  };

  // options may be null: connect 15 s, receive 30 s, no total limit, no proxy.
  explicit HttpRequestTask(const std::string& url, const Options* options = nullptr);
  // Cancels a task that is not done, then stops the GET and waits for its
  // completion before anything else goes.
  ~HttpRequestTask() override;

  // Starts the GET and returns at once.
  void execute() override;
  // Aborts a running GET: its completion keeps HTTP_REQUEST_ERROR_CANCELED.
  void stop() override;

  // The outcome of the last completed GET, owned by the task; null before the
  // first completion. The response has status and body but no header fields.
  const IHttpResponse* get_response() const;
  const HttpRequestError* get_error() const;

  // Apply to the next execute.
  void set_connect_timeout(int32_t seconds);
  void set_receive_timeout(int32_t seconds);
  void set_request_timeout(int32_t seconds);
  void set_proxy(const std::string& address, int32_t port);

 private:
  void on_completion(const HttpRequestError& error, const IHttpResponse& response);

  mutable std::mutex _outcome_mutex;  // guards _error and _response
  std::unique_ptr<HttpRequestError> _error;
  std::unique_ptr<HttpRequest> _request;
  std::unique_ptr<IHttpResponse> _response;
};

}  // namespace zubsdk_lib
