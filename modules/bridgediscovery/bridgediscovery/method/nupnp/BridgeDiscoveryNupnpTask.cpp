/*
 * Fetches a list of addresses over HTTP and checks the usable ones, as a chain of completions
 * instead of a blocking loop. execute starts the list request; its completion filters the entries,
 * removes repeats and starts the first batch of checks. From then on each finishing check stores
 * its result and may start the next one or end the task. The end is found by comparing the result
 * count with the address count, so each check has to add exactly one result.
 */
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnpTask.h"

#include <memory>
#include <unordered_set>

#include "modules/bridgediscovery/bridgediscovery/method/CheckIPTask.h"
#include "modules/bridgediscovery/bridgediscovery/method/HttpOptions.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequestTask.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_nupnp_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Appends the address of one list entry, or logs why there is none.
void take_nupnp_entry(const zubsdk_lib::JSONNode& entry, std::vector<std::string>& ips) {
  const zubsdk_lib::JSONNode* member = entry.find("internalipaddress");
  if (member == nullptr) {
    log_nupnp_error("BridgeDiscoveryNupnp: thread_search: missing internalipaddress node");
    return;
  }
  const std::string text = member->as_string();
  if (!BridgeDiscoveryNupnpTask::is_dotted_ipv4(text)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryNupnp: thread_search: internalipaddress is not an IPv4 address, skipping: " << text
             << log::endl;
    return;
  }
  ips.push_back(text);
}

}  // namespace

BridgeDiscoveryNupnpTask::BridgeDiscoveryNupnpTask(const std::string& url) : _url(url) {}

// The completions capture this, so the task is cancelled while _ips and _results still exist.
BridgeDiscoveryNupnpTask::~BridgeDiscoveryNupnpTask() { cancel(); }

bool BridgeDiscoveryNupnpTask::is_dotted_ipv4(const std::string& text) {
  int octets = 0;
  size_t position = 0;
  while (true) {
    size_t digits = 0;
    int value = 0;
    // Reading stops after a fourth digit, which is enough to reject the octet and keeps value at
    // 9999 or less, so a long run of digits cannot overflow it.
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 4) {
      value = value * 10 + (text[position] - '0');
      ++digits;
      ++position;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    if (digits > 1 && text[position - digits] == '0') return false;  // no leading zero
    ++octets;
    if (octets == 4) return position == text.size();
    if (position >= text.size() || text[position] != '.') return false;
    ++position;
  }
}

std::vector<std::string> BridgeDiscoveryNupnpTask::addresses_to_check(const std::vector<std::string>& ips) {
  std::vector<std::string> addresses;
  std::unordered_set<std::string> seen;
  std::size_t left_out = 0;
  for (const std::string& ip : ips) {
    // Addresses over the limit are remembered too, so each is counted once: 70 distinct ones give
    // 64 to check and 6 left out.
    if (!seen.insert(ip).second) continue;
    if (addresses.size() < MAX_ADDRESSES) {
      addresses.push_back(ip);
    } else {
      ++left_out;
    }
  }
  if (left_out > 0) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscoveryNupnp: the list names "
             << static_cast<int64_t>(MAX_ADDRESSES + left_out) << " distinct addresses; checking the first "
             << static_cast<int64_t>(MAX_ADDRESSES) << ", " << static_cast<int64_t>(left_out) << " left out"
             << log::endl;
  }
  return addresses;
}

std::vector<std::string> BridgeDiscoveryNupnpTask::parse_nupnp_response(const zubsdk_lib::HttpRequestError* error,
                                                                        const zubsdk_lib::IHttpResponse* response) {
  std::vector<std::string> ips;
  if (error == nullptr || response == nullptr ||
      error->get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    log_nupnp_error("BridgeDiscoveryNupnp: http request failed");
    return ips;
  }
  const std::unique_ptr<zubsdk_lib::JSONNode> root = zubsdk_lib::JSONWorker::parse(response->get_body());
  if (!root) {
    log_nupnp_error("BridgeDiscoveryNupnp: thread_search: invalid json");
    return ips;
  }
  // Any other root, such as a number or a string, has no entries to read and gives an empty list.
  if (root->is_array() || root->is_object()) {
    for (const zubsdk_lib::JSONNode& entry : *root) take_nupnp_entry(entry, ips);
  }
  return ips;
}

void BridgeDiscoveryNupnpTask::execute() {
  const zubsdk_lib::HttpRequestTask::Options options = http_options();
  std::shared_ptr<zubsdk_lib::HttpRequestTask> list = create_task<zubsdk_lib::HttpRequestTask>(_url, &options);
  // Runs on this tree's executor, which a cancel closes and waits for.
  list->run([this](zubsdk_lib::Task* finished) {
    auto* list_task = static_cast<zubsdk_lib::HttpRequestTask*>(finished);
    on_list(list_task->get_error(), list_task->get_response());
  });
}

void BridgeDiscoveryNupnpTask::on_list(const zubsdk_lib::HttpRequestError* error,
                                       const zubsdk_lib::IHttpResponse* response) {
  _ips = addresses_to_check(parse_nupnp_response(error, response));
  if (_ips.empty()) {
    // With no check to start, no completion would come to end the task, so it is ended here.
    done();
    return;
  }
  while (_next_check < _ips.size() && _next_check < MAX_CHECKS_IN_FLIGHT) start_next_check();
}

void BridgeDiscoveryNupnpTask::start_next_check() {
  // The index moves on before the check runs, so its completion already sees the next unstarted
  // address.
  std::shared_ptr<CheckIPTask> check = create_task<CheckIPTask>(_ips[_next_check++]);
  // On this tree's executor, like on_list: a cancel closes it, so no check
  // is started after one.
  check->run([this](zubsdk_lib::Task* finished) {
    _results.push_back(static_cast<CheckIPTask*>(finished)->result());
    // With 20 addresses, 16 start at once, the first 4 completions start the rest, the next 15
    // start nothing and the 20th calls done.
    if (_results.size() == _ips.size()) {
      done();
    } else if (_next_check < _ips.size()) {
      start_next_check();
    }
  });
}

}  // namespace zubsdk
