// Socket is the interface of the library's sockets: opened at construction
// for a local address, bound, optionally connected, with blocking send and
// receive on the caller's thread and asynchronous send and receive that run
// on threads of the socket's own and report through a SocketCallback.
//
// Answers of the synchronous operations: 0 (or a byte count) on success, -1
// on failure; sync_receive adds -3 (timed out) and -4 (interrupted).
// Asynchronous operations answer 0 when started (their callback then comes
// exactly once) and -1 when refused (no callback at all).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "support/network/sockets/SocketAddress.h"
#include "support/network/sockets/SocketError.h"

namespace zubsdk_lib {

// Called once per started asynchronous operation with its outcome and the
// number of bytes sent or received (0 when nothing was).
using SocketCallback = std::function<void(const SocketError& error, uint32_t bytes)>;

class Socket {
 public:
  explicit Socket(SocketAddress local_address) : _local_address(std::move(local_address)) {}
  virtual ~Socket() = default;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  const SocketAddress& get_local_address() const { return _local_address; }

  virtual int32_t bind() = 0;
  virtual int32_t connect_sync(const SocketAddress& destination) = 0;
  virtual void close() = 0;
  virtual bool is_opened() const = 0;
  virtual bool is_bounded() const = 0;
  virtual int32_t async_send(const std::string& data, SocketCallback callback) = 0;
  virtual int32_t async_send(const std::string& data, const SocketAddress& destination, SocketCallback callback) = 0;
  virtual int32_t sync_send(const char* bytes, uint32_t length) = 0;
  virtual int32_t async_receive(std::shared_ptr<std::string> buffer, uint32_t size, SocketCallback callback) = 0;
  virtual int32_t async_receive(std::shared_ptr<std::string> buffer, uint32_t size, SocketAddress& source,
                                SocketCallback callback) = 0;
  virtual int32_t sync_receive(char* bytes, uint32_t size, uint32_t timeout_ms) = 0;
  virtual int32_t get_reuse_address() = 0;
  virtual int32_t set_reuse_address(int32_t value) = 0;

 protected:
  SocketAddress _local_address;
};

}  // namespace zubsdk_lib
