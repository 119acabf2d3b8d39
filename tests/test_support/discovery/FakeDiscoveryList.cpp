/*
 * Serves one canned HTTP answer whose content and timing a test controls while requests are in
 * flight. The handler logs the request, sits out the delay, then the hold, and only then reads the
 * answer. One mutex and one condition variable link the handler, the setters and the waiting test.
 */
#include "test_support/discovery/FakeDiscoveryList.h"

#include <utility>

namespace zub_test {

FakeDiscoveryList::FakeDiscoveryList() {
  _server.get_server().Get("/api/nupnp", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(_mutex);
    _requests.push_back(request.method + " " + request.path);
    _changed.notify_all();
    // Waits on _ending alone, so the wake-ups sent for new requests or a release do not shorten
    // the delay. The mutex is free meanwhile, so an answer set during the wait is the one sent.
    _changed.wait_for(lock, _delay, [this] { return _ending; });
    _changed.wait(lock, [this] { return !_held || _ending; });
    response.status = _status;
    response.set_content(_body, _content_type);
  });
  _server.start();
}

FakeDiscoveryList::~FakeDiscoveryList() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Must be set before the server stops, so that a handler in a delay or hold can finish.
    _ending = true;
  }
  _changed.notify_all();
  _server.stop();
}

std::string FakeDiscoveryList::base_url() const { return _server.get_url(""); }

void FakeDiscoveryList::set_answer(std::string body, int status, std::string content_type) {
  std::lock_guard<std::mutex> lock(_mutex);
  _body = std::move(body);
  _status = status;
  _content_type = std::move(content_type);
}

void FakeDiscoveryList::set_delay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(_mutex);
  _delay = delay;
}

void FakeDiscoveryList::hold() {
  std::lock_guard<std::mutex> lock(_mutex);
  _held = true;
}

void FakeDiscoveryList::release() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _held = false;
  }
  _changed.notify_all();
}

std::vector<std::string> FakeDiscoveryList::requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

bool FakeDiscoveryList::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

}  // namespace zub_test
