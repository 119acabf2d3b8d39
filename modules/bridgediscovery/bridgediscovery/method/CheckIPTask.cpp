/*
 * Checks one address with at most two requests in a row: the configuration first, then the
 * description only when the first left the address reachable but not a bridge. Each completion
 * stores its outcome in _result through the parse step it was given, then either ends the task or
 * starts the next request. Because the steps follow one another, _result has one writer at a time.
 */
#include "modules/bridgediscovery/bridgediscovery/method/CheckIPTask.h"

#include <memory>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/HttpOptions.h"
#include "support/network/http/HttpRequestTask.h"

namespace zubsdk {

CheckIPTask::CheckIPTask(const std::string& ip) : _ip(ip) {}

// The cancel has to happen in this body: _ip and _result are destroyed right after it, before the
// base destructor runs, and a completion uses both.
CheckIPTask::~CheckIPTask() { cancel(); }

void CheckIPTask::execute() {
  request(bridge_discovery_const::IPCHECK_BRIDGE_CONFIG_HTTP_URL_PATH, &CheckIPTask::parse_config_response, false);
}

void CheckIPTask::request(const std::string& path, ParseStep parse, bool description) {
  const zubsdk_lib::HttpRequestTask::Options options = http_options();
  std::shared_ptr<zubsdk_lib::HttpRequestTask> get = create_task<zubsdk_lib::HttpRequestTask>(
      BridgeDiscoveryMethodUtil::ip_check_url(_ip, path), &options);
  // The completion runs on this tree's executor, which a cancel closes and
  // waits for: it never runs on a task that is going.
  get->run([this, parse, description](zubsdk_lib::Task* finished) {
    auto* get_task = static_cast<zubsdk_lib::HttpRequestTask*>(finished);
    (this->*parse)(get_task->get_error(), get_task->get_response());
    // Example: a configuration answer without an id leaves reachable true and is_bridge false, so
    // the description is asked for; that second pass has description true and ends the task
    // whatever it found.
    if (description || _result.is_bridge || !_result.reachable) {
      done();
      return;
    }
    request(bridge_discovery_const::IPCHECK_BRIDGE_DESCRIPTION_HTTP_URL_PATH,
            &CheckIPTask::parse_description_response, true);
  });
}

void CheckIPTask::apply_response(const zubsdk_lib::HttpRequestError* error, const zubsdk_lib::IHttpResponse* response,
                                 bool description) {
  if (error != nullptr && response != nullptr &&
      error->get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    _result.ip = _ip;
    _result.reachable = false;
    _result.is_bridge = false;
    return;
  }
  if (response == nullptr) return;
  // Replaces the whole result, so after a description answer nothing of the configuration answer
  // remains.
  _result = description ? BridgeDiscoveryMethodUtil::parse_bridge_description_result(_ip, response->get_body())
                        : BridgeDiscoveryMethodUtil::parse_bridge_config_result(_ip, response->get_body());
}

void CheckIPTask::parse_config_response(const zubsdk_lib::HttpRequestError* error,
                                        const zubsdk_lib::IHttpResponse* response) {
  apply_response(error, response, false);
}

void CheckIPTask::parse_description_response(const zubsdk_lib::HttpRequestError* error,
                                             const zubsdk_lib::IHttpResponse* response) {
  apply_response(error, response, true);
}

}  // namespace zubsdk
