/*
 * Finds out whether an address belongs to a bridge, and supplies the small helpers around that:
 * address lists, ids made from MAC addresses and check URLs. check_ip asks for the configuration
 * first and turns to the device description only when that answer was examined but gave no id.
 * Both requests go through run_check_ip_request, which blocks the caller while the transport's
 * callback hands the body to the step's parser. Port, time-outs and proxy are read anew for each
 * request from the process-wide settings.
 */
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Roughly the longest a raised stop flag goes unnoticed during a request: a stop does not notify
// the condition variable, so the flag is only looked at when a slice runs out.
constexpr std::chrono::milliseconds CHECK_IP_WAIT_SLICE{1000};

// The five elements the description check reads span a few hundred bytes;
// the expression is only tried on this much text after each place where
// they may begin, so that a long line cannot make the matcher recurse
// without bound.
constexpr std::size_t DESCRIPTION_MATCH_WINDOW = 4096;
// Must stay the literal text with which the description expression begins, because matching is
// anchored at each place where this is found.
const char* const DESCRIPTION_MATCH_START = "<modelDescription>";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string discovery_upper_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Compiled once, on first use, since building a std::regex is costly; afterwards it is only read,
// so several checks may match with it at the same time.
const std::regex& description_check_regex() {
  static const std::regex REGEX(bridge_discovery_const::IPCHECK_HTTP_RESPONSE_REGEX);
  return REGEX;
}

// The texts of one request of check_ip.
struct CheckIpRequestStep {
  const std::string* path;
  const char* request_line;    // before the URL
  const char* stop_line;       // the info line when a stop ends the wait
  const char* finished_line;   // before the URL
  // Builds a complete new result from the body, which replaces the earlier one. It is called with
  // the request's local mutex held.
  BridgeDiscoveryIpCheckResult (*parse)(const std::string& ip, const std::string& body);
};

// One GET of check_ip: waits in slices for the answer, or until a slice ends
// with the stop flag set. The answer step runs on the transport's thread
// under the local mutex; destroying the request waits for an answer step
// under way, so everything here may live on this stack.
void run_check_ip_request(const std::string& ip, const std::atomic<bool>* stop, const CheckIpRequestStep& step,
                          BridgeDiscoveryIpCheckResult& result) {
  const BridgeDiscoveryKnobs::RequestTimeouts timeouts =
      BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::check_ip_timeouts);
  // The transport counts whole seconds.
  const auto connect_seconds = static_cast<int32_t>(timeouts.connect.count());
  auto request = std::make_unique<zubsdk_lib::HttpRequest>(
      BridgeDiscoveryMethodUtil::ip_check_url(ip, *step.path), connect_seconds,
      static_cast<int32_t>(timeouts.receive.count()), static_cast<int32_t>(timeouts.request.count()), true,
      zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  request->set_max_body_size(BridgeDiscoveryTuning::MAX_BODY_SIZE);
  if (BridgeDiscoveryConfiguration::has_proxy_settings()) {
    request->set_proxy(BridgeDiscoveryConfiguration::get_proxy_address().get(),
                       static_cast<int32_t>(BridgeDiscoveryConfiguration::get_proxy_port()));
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << step.request_line << ip << *step.path
           << ", timeout: " << connect_seconds << log::endl;

  std::mutex mutex;  // guards done and result while the request runs
  std::condition_variable answered;
  bool done = false;
  // Started outside the lock: a transport may answer on this thread.
  request->do_get([&](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
    std::lock_guard<std::mutex> lock(mutex);
    // A failed request leaves result as it was. After the configuration request that means
    // unreachable with an empty address; after the description request the configuration's outcome
    // stands, reachable but without an id.
    if (error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryMethodUtil: check_ip: http request failed. No bridge found at url: " << ip
               << log::endl;
    } else {
      result = step.parse(ip, response.get_body());
    }
    // Set after a failure as well, otherwise the loop below would go on waiting for an answer that
    // has already been dealt with.
    done = true;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << step.finished_line << ip << log::endl;
    answered.notify_all();
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!done) {
      // With a predicate, wait_for answers false only if the slice ran out and done is still
      // unset, so an answer that has arrived wins over a stop. With a null stop pointer only the
      // callback can end the loop.
      if (!answered.wait_for(lock, CHECK_IP_WAIT_SLICE, [&] { return done; }) && stop != nullptr && stop->load()) {
        log::log << log::LOG_TYPE_INFO << log::LOG_COMPONENT_TYPE_CORE << step.stop_line << log::endl;
        break;
      }
    }
  }
  // The reset has to be explicit: request is declared before the mutex, the condition variable and
  // done, so at scope end it would be destroyed after them, while its callback still refers to
  // them. Until the reset returns, a late answer may still fill result, even after a stop.
  request.reset();  // cancels a request still in flight
}

}  // namespace

// Cuts each address after its last dot and appends 1 to 254: "a.b.c.7" yields "a.b.c.1" up to
// "a.b.c.254", the given address included, 0 and 255 left out. A text without a dot is skipped.
// Two inputs from the same /24 network yield its addresses twice, as duplicates are not removed.
std::vector<std::string> BridgeDiscoveryMethodUtil::list_ips_from_subnets(const std::vector<std::string>& ips) {
  std::vector<std::string> list;
  for (const std::string& ip : ips) {
    const std::size_t last_dot = ip.rfind('.');
    if (last_dot == std::string::npos) continue;
    const std::string prefix = ip.substr(0, last_dot + 1);
    for (int n = 1; n <= 254; ++n) list.push_back(prefix + std::to_string(n));
  }
  return list;
}

// Widens a 12-digit MAC address to the 16-character bridge id by putting FFFE in the middle:
// "00:11:22:aa:bb:cc" becomes "001122aabbcc", then "001122FFFEAABBCC". Only colons are removed. A
// text of any other length comes back without its colons and with its case unchanged, so an empty
// one stays empty, which the configuration parser takes as no id.
std::string BridgeDiscoveryMethodUtil::get_unique_bridge_id_from_mac(const std::string& mac) {
  std::string id;
  for (const char c : mac) {
    if (c != ':') id += c;
  }
  if (id.size() != 12) return id;
  id = discovery_upper_case(id);
  return id.substr(0, 6) + "FFFE" + id.substr(6);
}

BridgeDiscoveryIpCheckResult BridgeDiscoveryMethodUtil::parse_bridge_config_result(const std::string& ip,
                                                                                   const std::string& body) {
  BridgeDiscoveryIpCheckResult result;
  result.ip = ip;
  // Set before the body is looked at, so that an empty body or invalid JSON still counts as an
  // answer and check_ip goes on to the description.
  result.reachable = true;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
           << "BridgeDiscoveryMethodUtil: parse_bridge_config_result: parsing response -> ip: " << ip
           << ", body: " << body << log::endl;
  if (body.empty()) return result;
  const std::unique_ptr<zubsdk_lib::JSONNode> root = zubsdk_lib::JSONWorker::parse(body);
  if (!root) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryMethodUtil: parse_bridge_config_result: invalid json" << log::endl;
    return result;
  }
  std::string unique_id;
  // The MAC address is consulted only when there is no "bridgeid" member at all; one that is
  // present but empty leaves the id empty. Upper case gives both sources the same spelling.
  if (const zubsdk_lib::JSONNode* bridge_id = root->find("bridgeid")) {
    unique_id = discovery_upper_case(bridge_id->as_string());
  } else if (const zubsdk_lib::JSONNode* mac = root->find("mac")) {
    unique_id = get_unique_bridge_id_from_mac(mac->as_string());
  }
  // Without an id the API version is not read either, so a later description result that replaces
  // this one loses nothing.
  if (unique_id.empty()) return result;
  result.unique_id = unique_id;
  result.is_bridge = true;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeDiscoveryMethodUtil: parse_bridge_config_result: parsed result -> unique id: " << unique_id
           << ", ip: " << ip << log::endl;
  if (const zubsdk_lib::JSONNode* api_version = root->find("apiversion")) {
    result.api_version = api_version->as_string();
  }
  return result;
}

// Tries the anchored expression at each opening tag in turn until one matches. The API version
// stays empty, as no group of the expression captures one.
BridgeDiscoveryIpCheckResult BridgeDiscoveryMethodUtil::parse_bridge_description_result(const std::string& ip,
                                                                                        const std::string& body) {
  BridgeDiscoveryIpCheckResult result;
  result.ip = ip;
  result.reachable = true;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeDiscoveryMethodUtil: parse_bridge_description_result: parsing response -> ip: " << ip
           << ", body: " << body << log::endl;
  for (std::size_t start = body.find(DESCRIPTION_MATCH_START); start != std::string::npos;
       start = body.find(DESCRIPTION_MATCH_START, start + 1)) {
    const auto first = body.begin() + static_cast<std::ptrdiff_t>(start);
    // The end is capped at the body's size: a tag at 1000 in a body of 3000 bytes is tried up to
    // 3000, not 5096.
    const auto last = body.begin() + static_cast<std::ptrdiff_t>(std::min(body.size(), start + DESCRIPTION_MATCH_WINDOW));
    std::smatch match;
    // match_continuous lets a match begin only at first. Otherwise the search would also scan the
    // rest of the window, repeating work the outer loop does tag by tag.
    if (!std::regex_search(first, last, match, description_check_regex(), std::regex_constants::match_continuous)) {
      continue;
    }
    // Group 1 is exactly 12 letters or digits, so the id always comes out with 16 characters and
    // needs no test for empty before is_bridge is set.
    result.unique_id = get_unique_bridge_id_from_mac(match[1].str());
    result.is_bridge = true;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryMethodUtil: parse_bridge_description_result: parsed result -> unique id: "
             << result.unique_id << ", ip: " << ip << log::endl;
    break;
  }
  return result;
}

// Blocks until the check is done or the stop flag is noticed; stop may be null for a check that
// cannot be interrupted. A flag already raised answers an empty result without sending a request.
BridgeDiscoveryIpCheckResult BridgeDiscoveryMethodUtil::check_ip(const std::string& ip,
                                                                 const std::atomic<bool>* stop) {
  BridgeDiscoveryIpCheckResult result;
  if (stop != nullptr && stop->load()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryMethodUtil: check_ip: the search has been interrupted." << log::endl;
    return result;
  }
  static const CheckIpRequestStep CONFIG_STEP = {
      &bridge_discovery_const::IPCHECK_BRIDGE_CONFIG_HTTP_URL_PATH,
      "BridgeDiscoveryIpscan: http request for bridge config -> url: ", "BridgeDiscoveryMethodUtil: check_ip: STOP.",
      "BridgeDiscoveryMethodUtil: check_ip: finished config request -> url: ", &parse_bridge_config_result};
  static const CheckIpRequestStep DESCRIPTION_STEP = {
      &bridge_discovery_const::IPCHECK_BRIDGE_DESCRIPTION_HTTP_URL_PATH,
      "BridgeDiscoveryMethodUtil: check_ip: http request for bridge description.xml -> url: ",
      "BridgeDiscoveryMethodUtil: check_ip: STOP",
      "BridgeDiscoveryMethodUtil: check_ip: finished description request -> url: ", &parse_bridge_description_result};

  run_check_ip_request(ip, stop, CONFIG_STEP, result);
  // No second request goes to an address whose first one failed or was abandoned, which spares a
  // silent host's time-outs from being spent twice.
  if (result.reachable && result.unique_id.empty()) {
    if (stop != nullptr && stop->load()) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryMethodUtil: check_ip: the search has been interrupted" << log::endl;
      return result;
    }
    run_check_ip_request(ip, stop, DESCRIPTION_STEP, result);
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscoveryMethodUtil: check_ip: done for ip: "
           << ip << log::endl;
  return result;
}

// Port 80 is left out of the URL. With the knob at 8080 and the path "/description.xml", the
// address is followed by ":8080/description.xml". The path must bring its own leading slash.
std::string BridgeDiscoveryMethodUtil::ip_check_url(const std::string& ip, const std::string& path) {
  const unsigned int port = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ip_check_port);
  if (port == 80) return "http://" + ip + path;
  return "http://" + ip + ":" + std::to_string(port) + path;
}

}  // namespace zubsdk
