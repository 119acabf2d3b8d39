/*
 * Holds the settings of a bridge connection and has the connection string composed again whenever
 * the user name or its disabled flag changes. Those changes run one at a time under
 * _compose_mutex, while the finished string and its root are stored under _options_mutex, the lock
 * that get_connection_string_root takes. The names, the queue flag and the time-outs do not
 * trigger a recomposition here.
 */
#include "src/connection/BridgeConnectionOptions.h"

#include <algorithm>
#include <utility>

namespace zubsdk {

namespace {

// The pointer leads into the member's own text, so it holds only until that text is next changed.
const char* null_if_empty(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// Slack on top of the HTTP time-outs, for the executor and the callback
// threads between the transfer's end and the answer's delivery.
constexpr std::chrono::seconds ANSWER_WAIT_SLACK{10};

}  // namespace

// The base takes the request time-out before the receive time-out, the reverse of this parameter
// list; all are ints, so a mix-up would still compile.
BridgeConnectionOptions::BridgeConnectionOptions(const char* app_name, const char* device_name,
                                                 BridgeConnectionType connection_type, int connect_timeout,
                                                 int receive_timeout, int request_timeout, int max_retry_count)
    : ConnectionOptions(connect_timeout, request_timeout, receive_timeout, max_retry_count),
      _app_name(text_or_empty(app_name)),
      _device_name(text_or_empty(device_name)),
      _connection_type(connection_type) {}

std::string BridgeConnectionOptions::get_connection_string_root() const {
  std::lock_guard<std::mutex> lock(_options_mutex);
  return _connection_string_root;
}

ReturnCode BridgeConnectionOptions::enable_queue(bool enabled) {
  _queue_enabled = enabled;
  return RETURN_CODE_SUCCESS;
}

void BridgeConnectionOptions::enable_username() {
  change_and_recompose([this] { _username_disabled = false; });
}

void BridgeConnectionOptions::disable_username() {
  change_and_recompose([this] { _username_disabled = true; });
}

void BridgeConnectionOptions::set_user_name(const char* user_name) {
  const std::string text = text_or_empty(user_name);
  change_and_recompose([this, &text] { _user_name = text; });
}

// Holding the lock across both steps keeps a string composed from older fields from replacing a
// newer one. The mutex is not recursive, so change must not call a setter that comes back here.
void BridgeConnectionOptions::change_and_recompose(const std::function<void()>& change) {
  std::lock_guard<std::mutex> lock(_compose_mutex);
  change();
  construct_connection_string();
}

void BridgeConnectionOptions::set_app_name(const char* app_name) { _app_name = text_or_empty(app_name); }

void BridgeConnectionOptions::set_device_name(const char* device_name) {
  _device_name = text_or_empty(device_name);
}

const char* BridgeConnectionOptions::get_user_name() const { return null_if_empty(_user_name); }

const char* BridgeConnectionOptions::get_app_name() const { return null_if_empty(_app_name); }

const char* BridgeConnectionOptions::get_device_name() const { return null_if_empty(_device_name); }

std::chrono::milliseconds BridgeConnectionOptions::get_answer_wait_limit() const {
  if (_timings.answer_wait_limit) {
    return *_timings.answer_wait_limit;
  }
  // Negative settings count as 0, and the first try comes on top of the retries: connect 5,
  // request 10 and 2 retries give (5 + 10) * 3 + 10 = 55 seconds. The sums use long long so that
  // large settings do not overflow an int.
  const long long per_try = std::max(0, get_connect_timeout()) + static_cast<long long>(std::max(0, get_request_timeout()));
  const long long tries = static_cast<long long>(std::max(0, get_max_retry_count())) + 1;
  return std::chrono::seconds(per_try * tries) + ANSWER_WAIT_SLACK;
}

bool BridgeConnectionOptions::operator==(const BridgeConnectionOptions& other) const {
  return _connection_type == other._connection_type && get_connection_string() == other.get_connection_string();
}

void BridgeConnectionOptions::clone_bridge_fields(BridgeConnectionOptions* target) const {
  // An empty user name is not passed on, so the target keeps the one it has.
  if (!_user_name.empty()) {
    target->set_user_name(_user_name.c_str());
  }
  target->enable_queue(is_queue_enabled());
  target->set_timings(_timings);
  clone_base(target);
}

void BridgeConnectionOptions::set_connection_string_and_root(std::string connection_string, std::string root) {
  std::lock_guard<std::mutex> lock(_options_mutex);
  // Both under one lock, so a reader never sees a string of one address with
  // the root of another.
  set_connection_string_locked(std::move(connection_string));
  _connection_string_root = std::move(root);
}

}  // namespace zubsdk
