// A SocketError is the outcome an asynchronous socket operation hands to its
// callback: code SOCKET_ERROR_NONE with an empty message on success,
// SOCKET_ERROR_FAILURE when the system or the arguments failed (the message
// names the failing call and the system error number), SOCKET_ERROR_CLOSED
// when the socket was closed before or during the operation.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zubsdk_lib {

enum SocketErrorCode : int32_t {
  SOCKET_ERROR_NONE = 0,
  SOCKET_ERROR_FAILURE = -1,
  SOCKET_ERROR_CLOSED = -2,
};

class SocketError {
 public:
  SocketError() = default;
  SocketError(std::string message, int32_t code) : _message(std::move(message)), _code(code) {}

  const std::string& get_message() const { return _message; }
  int32_t get_code() const { return _code; }

 private:
  std::string _message;
  int32_t _code = SOCKET_ERROR_NONE;
};

}  // namespace zubsdk_lib
