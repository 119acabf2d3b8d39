/*
 * Keeps copies of the HTTP traffic that HttpMonitor reports, so a test can look at it later from
 * its own thread. The two callbacks append to separate lists under one mutex and notify the
 * condition variable; wait_for_responses sleeps on that variable until enough answers are in.
 * Readers get copies of the lists, which later traffic does not change.
 */
#include "test_support/bridge/RecordingMonitorObserver.h"

#include "support/network/http/HttpMonitor.h"

namespace zub_test {

RecordingMonitorObserver::RecordingMonitorObserver() { zubsdk_lib::HttpMonitor::add_observer(this); }

// Runs before the members are destroyed, so the observer is removed while its mutex and lists
// still exist.
RecordingMonitorObserver::~RecordingMonitorObserver() { zubsdk_lib::HttpMonitor::remove_observer(this); }

void RecordingMonitorObserver::on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t /*result*/) {
  // The copy is built before the lock is taken, so the request's getters run without the mutex
  // held.
  Request recorded{request.get_url(), request.get_method(), request.get_body(),
                   request.get_header_field_value("Authorization")};
  std::lock_guard<std::mutex> lock(_mutex);
  _requests.push_back(std::move(recorded));
  _changed.notify_all();
}

void RecordingMonitorObserver::on_response_received(const zubsdk_lib::IHttpResponse& response,
                                                    const zubsdk_lib::HttpRequestError& /*error*/) {
  // A null body is replaced by an empty literal, because std::string must not be built from a null
  // pointer.
  Response recorded{response.get_status_code(),
                    std::string(response.get_body() != nullptr ? response.get_body() : "", response.get_body_size())};
  std::lock_guard<std::mutex> lock(_mutex);
  _responses.push_back(std::move(recorded));
  _changed.notify_all();
}

std::vector<RecordingMonitorObserver::Request> RecordingMonitorObserver::requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

std::vector<RecordingMonitorObserver::Response> RecordingMonitorObserver::responses() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _responses;
}

// Lists the requests first and then the answers, so the order of the text is not the order of the
// traffic.
std::string RecordingMonitorObserver::all_text() const {
  std::lock_guard<std::mutex> lock(_mutex);
  std::string text;
  for (const Request& request : _requests) {
    text += request.url + "\n" + request.method + "\n" + request.body + "\n" + request.authorization + "\n";
  }
  for (const Response& response : _responses) text += response.body + "\n";
  return text;
}

// Counts the answers since construction: after a wait for 1, waiting for one more means passing 2.
bool RecordingMonitorObserver::wait_for_responses(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _responses.size() >= count; });
}

}  // namespace zub_test
