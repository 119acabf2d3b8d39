#include "support/network/NetworkConfiguration.h"

#include <atomic>
#include <mutex>
#include <algorithm>
#include <regex>

#include "support/logging/Log.h"
#include "support/network/CertificateStore.h"

namespace zubsdk_lib {

namespace {

std::atomic<bool> _disable_ssl_check{false};
std::atomic<bool> _reuse_connections{true};

// Created on first use, so a pin set during another object's static
// initialisation finds the store; never destroyed, as transfers may look up
// pins while the process exits.
struct PinState {
  std::mutex mutex;  // guards store
  NetworkConfiguration::CertificateStore store;
};

PinState& pin_state() {
  static auto* state = new PinState();
  return *state;
}

// The host of an http or https URL, as the transport connects to it: the
// authority after "://" ends at the first slash, blank, "?" or "#"; any user
// information up to its last "@" is dropped, and a colon ends the host (so a
// port takes no part). Reading the host any other way would let a query or a
// user name in the URL hide a pinned host from its pin. The scheme is matched
// ignoring case, so "HTTPS://" does not skip pinning. Empty when the URL is
// not of that form. Parsed by hand rather than with a regular expression: it
// runs for every transfer, and a backtracking match over a long URL costs
// stack.
std::string host_of(const std::string& url) {
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string::npos) return std::string();
  std::string scheme = url.substr(0, scheme_end);
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (scheme != "http" && scheme != "https") return std::string();
  // A URL is one line: anything with a line break is not one.
  if (url.find_first_of("\r\n") != std::string::npos) return std::string();
  const size_t authority_start = scheme_end + 3;
  const size_t authority_end = std::min(url.find_first_of("/ ?#", authority_start), url.size());
  const size_t at = url.rfind('@', authority_end == 0 ? 0 : authority_end - 1);
  const size_t host_start = at != std::string::npos && at >= authority_start ? at + 1 : authority_start;
  const size_t host_end = std::min(url.find(':', host_start), authority_end);
  return url.substr(host_start, host_end - host_start);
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
  } catch (const std::regex_error&) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "NetworkConfiguration: invalid host pattern, not pinned: " << host_pattern << log::endl;
  }
}

void NetworkConfiguration::unpin_root_certificate(const std::string& host_pattern) {
  PinState& state = pin_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.store.remove_certificate(host_pattern);
}

std::shared_ptr<const std::string> NetworkConfiguration::get_pinned_certificate(const std::string& url) {
  const std::string host = host_of(url);
  PinState& state = pin_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.store.get_certificate(host);
}

}  // namespace zubsdk_lib
