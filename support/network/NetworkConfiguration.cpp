#include "support/network/NetworkConfiguration.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <regex>
#include <unordered_map>

#include "support/logging/Log.h"
#include "support/network/CertificateStore.h"

namespace zubsdk_lib {

namespace {

std::atomic<bool> _disable_ssl_check{false};
std::atomic<bool> _reuse_connections{true};

// How many hosts' lookups are remembered; past that the memory starts
// afresh, so a stream of distinct hosts cannot grow it without bound.
constexpr size_t MAX_REMEMBERED_HOSTS = 256;

// Created on first use, so a pin set during another object's static
// initialisation finds the store; never destroyed, as transfers may look up
// pins while the process exits.
struct PinState {
  std::mutex mutex;  // guards store and looked_up
  NetworkConfiguration::CertificateStore store;
  // The pin (or null) found for each host since the pins last changed, so a
  // host's patterns run once rather than for every transfer. Emptied by every
  // pin and unpin, so it never answers with a pin that no longer applies.
  std::unordered_map<std::string, std::shared_ptr<const std::string>> looked_up;
};

PinState& pin_state() {
  static auto* state = new PinState();
  return *state;
}

char network_configuration_to_lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The host an http or https URL connects to, read by libcurl's own URL parser
// as the transport reads it, so that no spelling the transport accepts (a
// percent-encoded letter, a trailing root dot, a numeric form of an IPv4
// address, user information, a query right after the host) can hide a pinned
// host from its pin: percent-decoded, lower case, without one trailing dot and
// without the brackets of an IPv6 address. The port takes no part. Empty when
// the text is no http or https URL.
std::string host_of(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::string();
  char* scheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return std::string();
  // The parser writes the scheme in lower case.
  const bool http = std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0;
  curl_free(scheme);
  char* raw_host = nullptr;
  if (!http || curl_url_get(parsed.get(), CURLUPART_HOST, &raw_host, CURLU_URLDECODE) != CURLUE_OK) {
    return std::string();
  }
  std::string host(raw_host);
  curl_free(raw_host);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (!host.empty() && host.back() == '.') host.pop_back();
  for (char& c : host) c = network_configuration_to_lower_ascii(c);
  return host;
}

}  // namespace

bool NetworkConfiguration::is_ssl_check_disabled() { return _disable_ssl_check.load(); }

void NetworkConfiguration::set_ssl_check_disabled(bool disabled) { _disable_ssl_check.store(disabled); }

bool NetworkConfiguration::get_reuse_connections() { return _reuse_connections.load(); }

void NetworkConfiguration::set_reuse_connections(bool reuse) { _reuse_connections.store(reuse); }

void NetworkConfiguration::pin_root_certificate(const std::string& host_pattern, const std::string& pem) {
  PinState& state = pin_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  try {
    state.store.add_certificate(host_pattern, pem);
    state.looked_up.clear();
  } catch (const std::regex_error&) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "NetworkConfiguration: invalid host pattern, not pinned: " << host_pattern << log::endl;
  }
}

void NetworkConfiguration::unpin_root_certificate(const std::string& host_pattern) {
  PinState& state = pin_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.store.remove_certificate(host_pattern);
  state.looked_up.clear();
}

std::shared_ptr<const std::string> NetworkConfiguration::get_pinned_certificate(const std::string& url) {
  const std::string host = host_of(url);
  if (host.empty()) {
    return nullptr;
  }
  PinState& state = pin_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  const auto found = state.looked_up.find(host);
  if (found != state.looked_up.end()) {
    return found->second;
  }
  if (state.looked_up.size() >= MAX_REMEMBERED_HOSTS) {
    state.looked_up.clear();
  }
  std::shared_ptr<const std::string> pem = state.store.get_certificate(host);
  state.looked_up.emplace(host, pem);
  return pem;
}

}  // namespace zubsdk_lib
