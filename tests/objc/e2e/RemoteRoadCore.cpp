#include "objc/e2e/RemoteRoadCore.h"

#include <cstdlib>
#include <optional>
#include <regex>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "test_support/LogCapture.h"
#include "test_support/portal/FakePortal.h"

namespace zub_test {

struct ObjcRemoteRoad::Impl {
  FakePortal portal{CLIENT_ID, CLIENT_SECRET};
  std::optional<LogCapture> capture;
  bool started = false;
};

ObjcRemoteRoad::ObjcRemoteRoad() : _impl(std::make_unique<Impl>()) {}

ObjcRemoteRoad::~ObjcRemoteRoad() { stop(); }

bool ObjcRemoteRoad::start(const std::string& simulator_host) {
  const size_t colon = simulator_host.rfind(':');
  if (colon == std::string::npos) return false;
  zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
  _impl->portal.start();
  _impl->portal.use_as_remote_api();
  _impl->portal.forward_bridge_requests(std::atoi(simulator_host.c_str() + colon + 1));
  _impl->capture.emplace(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  _impl->started = true;
  return true;
}

void ObjcRemoteRoad::stop() {
  if (_impl->started) {
    _impl->capture.reset();
    _impl->portal.stop();
    _impl->started = false;
  }
}

std::pair<std::string, std::string> ObjcRemoteRoad::issue_pair() { return _impl->portal.issue_pair(); }

void ObjcRemoteRoad::expire_access_token() { _impl->portal.expire_access_token(); }

std::string ObjcRemoteRoad::access_token() const { return _impl->portal.get_access_token(); }

std::string ObjcRemoteRoad::refresh_token() const { return _impl->portal.get_refresh_token(); }

int ObjcRemoteRoad::issued_pairs() const { return _impl->portal.get_issued_pair_count(); }

void ObjcRemoteRoad::clear_requests() { _impl->portal.clear_requests(); }

std::vector<std::string> ObjcRemoteRoad::authorizations(const std::string& method, const std::string& path) const {
  std::vector<std::string> found;
  for (const auto& request : _impl->portal.get_requests()) {
    if (request.method == method && request.path == path) found.push_back(request.header("Authorization"));
  }
  return found;
}

std::string ObjcRemoteRoad::captured_log() {
  std::string text;
  if (_impl->capture.has_value()) {
    for (const std::string& message : _impl->capture->messages()) text += message + "\n";
  }
  return text;
}

void shorten_remote_timings(zubsdk::BridgeConnectionOptions* options) {
  options->set_all_timeouts(2, 5, 5);
  options->set_max_retry_count(3);
  zubsdk::ConnectionTimings timings = options->get_timings();
  timings.dispatcher_wait = std::chrono::milliseconds(200);
  timings.pairing_retry = std::chrono::milliseconds(100);
  timings.recovery_poll = std::chrono::milliseconds(200);
  options->set_timings(timings);
}

bool holds_word(const std::string& text, const std::string& word) {
  return std::regex_search(text, std::regex("(^|[^A-Za-z0-9])" + word + "($|[^A-Za-z0-9])"));
}

}  // namespace zub_test
