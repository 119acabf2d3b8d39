/*
 * Stores the settings shared by all connection kinds and passes them on to a clone. The numbers
 * and the fast-mode flag can be read without a lock, while the connection string is replaced and
 * copied under the options mutex.
 */
#include "src/connection/ConnectionOptions.h"

#include <utility>

#include "support/logging/Log.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

ConnectionOptions::ConnectionOptions(int connect_timeout, int request_timeout, int receive_timeout,
                                     int max_retry_count)
    : _connect_timeout(connect_timeout),
      _receive_timeout(receive_timeout),
      _request_timeout(request_timeout),
      _max_retry_count(max_retry_count) {}

// Three separate atomic stores: a thread reading meanwhile may see the new connect time-out beside
// the old receive one.
void ConnectionOptions::set_all_timeouts(int connect_timeout, int receive_timeout, int request_timeout) {
  _connect_timeout = connect_timeout;
  _receive_timeout = receive_timeout;
  _request_timeout = request_timeout;
}

void ConnectionOptions::enable_fast_connection_mode(const char* unique_id) {
  _fast_connection_mode = true;
  if (unique_id == nullptr) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_NETWORK
             << "ConnectionOptions: enabled fast connection mode without setting a unique id, it will be set to an "
                "empty string"
             << log::endl;
    // Without this an id from an earlier call would stay in force.
    _fast_connection_unique_id.clear();
    return;
  }
  // Ids that differ only in case are stored alike: "00ab" becomes "00AB".
  _fast_connection_unique_id = zubsdk_lib::to_upper_case(unique_id);
}

void ConnectionOptions::disable_fast_connection_mode() {
  _fast_connection_mode = false;
  _fast_connection_unique_id.clear();
}

std::string ConnectionOptions::get_connection_string() const {
  std::lock_guard<std::mutex> lock(_options_mutex);
  return _connection_string;
}

// The connection string is not copied here. With fast mode off, the target's own mode is left
// untouched, so this relies on a freshly built target, which starts with it off.
void ConnectionOptions::clone_base(ConnectionOptions* target) const {
  target->set_connect_timeout(get_connect_timeout());
  target->set_receive_timeout(get_receive_timeout());
  target->set_request_timeout(get_request_timeout());
  target->set_max_retry_count(get_max_retry_count());
  if (is_fast_connection_mode_enabled()) {
    target->enable_fast_connection_mode(get_fast_connection_unique_id());
  }
}

void ConnectionOptions::set_connection_string(std::string connection_string) {
  std::lock_guard<std::mutex> lock(_options_mutex);
  _connection_string = std::move(connection_string);
}

}  // namespace zubsdk
