/*
 * Answers a connection's calls with the values a test has set and notes what was handed in.
 * Scripted answers and call counters are atomics, while the error list sizes sit in vectors behind
 * a mutex, because test and connection threads may use them at the same time.
 */
#include "test_support/connection/StubConnectionState.h"

#include "src/connection/bridgeconnection/BridgeConnection.h"

namespace zub_test {

zubsdk::ReturnCode StubConnectionState::connect() {
  ++connect_calls;
  return connect_answer.load();
}

zubsdk::BridgeConnectionState::ErrorHandlingResult StubConnectionState::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors, bool /*flag*/) {
  ++handle_errors_calls;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _error_counts.push_back(errors.size());
  }
  // An empty list answers ERROR_HANDLING_NONE whatever the test scripted; error_answer counts only
  // when there is at least one error.
  return errors.size() == 0 ? ERROR_HANDLING_NONE : error_answer.load();
}

void StubConnectionState::handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  std::lock_guard<std::mutex> lock(_mutex);
  _clip_error_counts.push_back(errors.size());
}

zubsdk::ReturnCode StubConnectionState::set_connection_options(zubsdk::BridgeConnectionOptions* options) {
  // A refusal returns before the options are touched, so the connection keeps those it had.
  if (!accept_options.load()) return zubsdk::RETURN_CODE_NOT_ALLOWED;
  return set_connection_options_internal(options);
}

std::vector<size_t> StubConnectionState::error_counts() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _error_counts;
}

std::vector<size_t> StubConnectionState::clip_error_counts() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _clip_error_counts;
}

}  // namespace zub_test
