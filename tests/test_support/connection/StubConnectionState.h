// A connection state with scripted answers: connect, set_connection_options
// and handle_errors answer what the test sets, and every call is counted.
// Options the stub accepts are applied through the connection
// (set_connection_options_internal), as the disconnected state does.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "src/connection/bridgeconnection/state/BridgeConnectionState.h"

namespace zub_test {

class StubConnectionState : public zubsdk::BridgeConnectionState {
 public:
  StubConnectionState(zubsdk::BridgeConnection* connection, std::string name, bool connected, bool authenticated)
      : BridgeConnectionState(connection, std::move(name), connected, authenticated) {}

  zubsdk::ReturnCode connect() override;
  void disconnect() override { ++disconnect_calls; }
  ErrorHandlingResult handle_errors(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors, bool flag) override;
  void handle_clip_errors(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override;
  zubsdk::ReturnCode set_connection_options(zubsdk::BridgeConnectionOptions* options) override;

  // Scripted answers.
  std::atomic<zubsdk::ReturnCode> connect_answer{zubsdk::RETURN_CODE_SUCCESS};
  std::atomic<ErrorHandlingResult> error_answer{ERROR_HANDLING_NONE};
  // True: options go to set_connection_options_internal; false: refused.
  std::atomic<bool> accept_options{false};

  // Counts.
  std::atomic<int> connect_calls{0};
  std::atomic<int> disconnect_calls{0};
  std::atomic<int> handle_errors_calls{0};
  // Activations, counted by init on the thread that asked for them (the
  // activation's own thread does nothing and ends at once).
  std::atomic<int> activate_calls{0};
  std::atomic<int> deactivate_calls{0};
  // The error lists handed over, each as its error count.
  std::vector<size_t> error_counts() const;
  std::vector<size_t> clip_error_counts() const;

 protected:
  void init() override { ++activate_calls; }
  void activate_internal() override {}
  void deactivate_internal() override { ++deactivate_calls; }

 private:
  mutable std::mutex _mutex;  // guards the two lists
  std::vector<size_t> _error_counts;
  std::vector<size_t> _clip_error_counts;
};

}  // namespace zub_test
