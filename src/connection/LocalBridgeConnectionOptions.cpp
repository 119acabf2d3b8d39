/*
 * Composes the root URL of a bridge reached by its IP address over plain HTTP. The constructor
 * builds it once from the address; later changes of address go through the base class, which
 * stores the new part and composes the string again in one step. Clones are built through the same
 * constructor and then receive the remaining fields.
 */
#include "src/connection/LocalBridgeConnectionOptions.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr char SCHEME[] = "http://";
constexpr char API_PATH[] = "/api";
constexpr char NO_USER[] = "nouser";

constexpr int DEFAULT_CONNECT_TIMEOUT = 4;
constexpr int DEFAULT_RECEIVE_TIMEOUT = 8;
constexpr int DEFAULT_REQUEST_TIMEOUT = 8;
constexpr int DEFAULT_MAX_RETRY_COUNT = 3;
constexpr int V1_TIMEOUT = 12;

// Hands the flag back so that is_valid can chain the checks: the first missing field ends the
// chain, and later ones are not logged.
bool report_missing(bool is_missing, const char* text) {
  if (is_missing) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << text << log::endl;
  }
  return is_missing;
}

void log_adjusted(const char* what, int seconds) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
           << "LocalBridgeConnectionOptions::configure_default_timeouts_for_v1_bridge: adjusted " << what
           << " timeout for v1 bridge to " << static_cast<int64_t>(seconds) << " seconds" << log::endl;
}

}  // namespace

LocalBridgeConnectionOptions::LocalBridgeConnectionOptions(const char* ip_address, const char* app_name,
                                                           const char* device_name)
    : BridgeConnectionOptions(app_name, device_name, BRIDGE_CONNECTION_TYPE_LOCAL, DEFAULT_CONNECT_TIMEOUT,
                              DEFAULT_RECEIVE_TIMEOUT, DEFAULT_REQUEST_TIMEOUT, DEFAULT_MAX_RETRY_COUNT),
      _ip_address(text_or_empty(ip_address)) {
  // Runs here because the base constructor finishes before _ip_address is set.
  LocalBridgeConnectionOptions::construct_connection_string();
}

LocalBridgeConnectionOptions* LocalBridgeConnectionOptions::clone() const {
  // The constructor composes a string without a user name; clone_bridge_fields then adds the name,
  // if there is one.
  auto* copy = new LocalBridgeConnectionOptions(_ip_address.c_str(), app_name().c_str(), device_name().c_str());
  clone_bridge_fields(copy);
  return copy;
}

bool LocalBridgeConnectionOptions::is_valid() const {
  return !report_missing(_ip_address.empty(), "LocalBridgeConnectionOptions::is_valid: Bridge IP address is not set") &&
         !report_missing(app_name().empty(), "LocalBridgeConnectionOptions::is_valid: App name is not set") &&
         !report_missing(device_name().empty(), "LocalBridgeConnectionOptions::is_valid: Device name is not set");
}

void LocalBridgeConnectionOptions::construct_connection_string() {
  std::string root = SCHEME + _ip_address;
  std::string connection_string = root + API_PATH;
  // With user name "abc" the path is "/api/abc", with an empty one "/api/nouser", and with the
  // name disabled just "/api".
  if (!is_username_disabled()) {
    connection_string += "/";
    connection_string += user_name().empty() ? std::string(NO_USER) : user_name();
  }
  set_connection_string_and_root(std::move(connection_string), std::move(root));
}

const char* LocalBridgeConnectionOptions::get_ip_address() const {
  return _ip_address.empty() ? nullptr : _ip_address.c_str();
}

void LocalBridgeConnectionOptions::set_ip_address(const char* ip_address) {
  // Copied first, since the argument may point into _ip_address itself, as get_ip_address returns
  // it.
  const std::string text = text_or_empty(ip_address);
  change_and_recompose([this, &text] { _ip_address = text; });
}

// Only a time-out still equal to its default is raised: a receive time-out of 8 becomes 12, while
// 20 stays 20. An 8 set by the application cannot be told from the default and is raised too.
void LocalBridgeConnectionOptions::configure_default_timeouts_for_v1_bridge() {
  if (get_connect_timeout() == DEFAULT_CONNECT_TIMEOUT) {
    // First-generation bridges connect as fast as later ones: the default
    // stays, and the line tells the log reader it was looked at.
    set_connect_timeout(DEFAULT_CONNECT_TIMEOUT);
    log_adjusted("connect", DEFAULT_CONNECT_TIMEOUT);
  }
  if (get_receive_timeout() == DEFAULT_RECEIVE_TIMEOUT) {
    set_receive_timeout(V1_TIMEOUT);
    log_adjusted("receive", V1_TIMEOUT);
  }
  if (get_request_timeout() == DEFAULT_REQUEST_TIMEOUT) {
    set_request_timeout(V1_TIMEOUT);
    log_adjusted("request", V1_TIMEOUT);
  }
}

}  // namespace zubsdk
