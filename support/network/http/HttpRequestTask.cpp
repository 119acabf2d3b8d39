/*
 * Runs one GET through an owned request and turns its completion into the end of a task. The
 * completion stores the outcome under the mutex and only then calls done, so code that runs on
 * done finds both error and response. Time-outs, proxy and stop go straight to the request.
 */
#include "support/network/http/HttpRequestTask.h"

namespace zubsdk_lib {

HttpRequestTask::HttpRequestTask(const std::string& url, const Options* options)
    : _request(std::make_unique<HttpRequest>(url, 15, 30, 0, true, HTTP_REQUEST_SECURITY_LEVEL_NORMAL)) {
  if (options != nullptr) {
    _request->set_connect_timeout(options->connect_timeout);
    _request->set_receive_timeout(options->receive_timeout);
    _request->set_request_timeout(options->request_timeout);
    _request->set_max_body_size(options->max_body_size);
    // The address and port in options have no effect unless use_proxy is set.
    if (options->use_proxy) _request->set_proxy(options->proxy_address, options->proxy_port);
  }
}

HttpRequestTask::~HttpRequestTask() {
  if (!is_done()) cancel();
  // Stops a running transfer and waits for its completion, which may still
  // replace the outcome: it must go before the outcome does.
  _request.reset();
}

void HttpRequestTask::execute() {
  _request->do_get(
      [this](const HttpRequestError& error, const IHttpResponse& response) { on_completion(error, response); });
}

void HttpRequestTask::stop() { _request->cancel(); }

void HttpRequestTask::on_completion(const HttpRequestError& error, const IHttpResponse& response) {
  {
    std::lock_guard<std::mutex> lock(_outcome_mutex);
    // The response passed in dies when the callback returns, hence the clone. A repeated execute
    // frees the previous outcome here, so pointers fetched earlier dangle.
    _response.reset(response.clone());
    _error = std::make_unique<HttpRequestError>(error);
  }
  // Called after the lock is released, because the getters take the same non-recursive mutex.
  done();
}

const IHttpResponse* HttpRequestTask::get_response() const {
  std::lock_guard<std::mutex> lock(_outcome_mutex);
  return _response.get();
}

const HttpRequestError* HttpRequestTask::get_error() const {
  std::lock_guard<std::mutex> lock(_outcome_mutex);
  return _error.get();
}

void HttpRequestTask::set_connect_timeout(int32_t seconds) { _request->set_connect_timeout(seconds); }

void HttpRequestTask::set_receive_timeout(int32_t seconds) { _request->set_receive_timeout(seconds); }

void HttpRequestTask::set_request_timeout(int32_t seconds) { _request->set_request_timeout(seconds); }

void HttpRequestTask::set_proxy(const std::string& address, int32_t port) { _request->set_proxy(address, port); }

}  // namespace zubsdk_lib
