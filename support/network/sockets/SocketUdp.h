// SocketUdp is an IPv4 UDP socket: address reuse, broadcast and multicast
// membership (set between opening and binding), blocking send and receive on
// a connected socket, and one asynchronous send plus one asynchronous receive
// at a time, each on a thread of the socket's own. Bridge discovery sends its
// search datagram and collects the answers with it.
//
// Lifecycle: the constructor opens the socket when the local address is
// dotted IPv4 (otherwise it stays unopened and every operation fails); bind
// and connect_sync move it on; close returns it to unopened for good. The
// destructor closes.
//
// Threads: every operation may be called from any thread. Callbacks run on
// the socket's send or receive thread. close joins those threads, so neither
// close nor the destructor may be called from inside a callback of the same
// socket, and a callback must not start another operation of its own kind on
// the same socket (start it from another thread once the callback ran).
// close ends a pending receive promptly (within one 100 ms wait slice at the
// latest), which then reports SOCKET_ERROR_CLOSED.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/network/sockets/Socket.h"

namespace zubsdk_lib {

class SocketUdp : public Socket {
 public:
  // Address "0.0.0.0", port 0: any local address, a port of the system's choice.
  SocketUdp();
  explicit SocketUdp(const SocketAddress& local_address);
  ~SocketUdp() override;

  // Binds to the local address. Returns 0 on success (and when already
  // bound), -1 when the system refuses or the socket is not open.
  int32_t bind() override;

  // Connects to destination, which sync_send and sync_receive then use.
  // Returns 0 when connected (at once when it already was), -1 when not open,
  // when destination is not dotted IPv4, or when the system refuses.
  int32_t connect_sync(const SocketAddress& destination) override;

  void close() override;
  bool is_opened() const override;
  bool is_bounded() const override;

  // Not supported on this socket (it needs a destination): -1, no callback.
  int32_t async_send(const std::string& data, SocketCallback callback) override;

  // Sends data as one datagram to destination on the send thread, then calls
  // back with the bytes sent. Empty data sends nothing and reports 0 bytes
  // with success. Returns -1 (no callback) when not open or while an earlier
  // asynchronous send has not called back yet.
  int32_t async_send(const std::string& data, const SocketAddress& destination, SocketCallback callback) override;

  // One send on the connected socket: the bytes sent, or -1 when not open, not
  // connected, or the system refuses.
  int32_t sync_send(const char* bytes, uint32_t length) override;

  // Waits on the receive thread for one datagram and stores at most
  // min(size, 4096) bytes of it in *buffer (the rest of a longer datagram is
  // lost), then calls back with the count. The socket shares ownership of the
  // buffer until the callback has run, so the caller may drop its own pointer
  // at any time; the caller reads the buffer in or after the callback. Size 0
  // calls back with SOCKET_ERROR_FAILURE. Returns -1 (no callback) when not
  // open, when buffer is null, or while an earlier receive has not called
  // back yet.
  int32_t async_receive(std::shared_ptr<std::string> buffer, uint32_t size, SocketCallback callback) override;

  // Not supported (the source address is not reported): -1, no callback.
  int32_t async_receive(std::shared_ptr<std::string> buffer, uint32_t size, SocketAddress& source,
                        SocketCallback callback) override;

  // Called for each datagram of async_receive_each: its first min(size,
  // MAX_DATAGRAM_SIZE) bytes with success, or a failure with no bytes.
  using DatagramCallback = std::function<void(const SocketError& error, const std::string& datagram)>;

  // Receives datagram after datagram on the receive thread until the socket
  // is closed, calling back for each as soon as it is read, so that a burst
  // is taken from the system's buffer as fast as the callback allows. A
  // failed receive is reported (SOCKET_ERROR_FAILURE) and receiving goes
  // on; the close ends it with one last call reporting SOCKET_ERROR_CLOSED.
  // Returns -1 (no callback) when not open, when size is 0, or while an
  // earlier receive has not ended.
  int32_t async_receive_each(uint32_t size, DatagramCallback callback);

  // Waits for a datagram on the connected socket for at most timeout_ms (0:
  // without limit) and receives at most size bytes of it into bytes. Returns
  // the count (0 for an empty datagram, or when the socket is closed during
  // the wait), -1 when not open, not connected, size is 0 or the system
  // fails, -3 when timed out, -4 when the wait was interrupted.
  int32_t sync_receive(char* bytes, uint32_t size, uint32_t timeout_ms) override;

  // The options answer their current value, or -1 when not open, already
  // bound or the system refuses. The setters answer 0 on success and -1 when
  // not open, already bound or the system refuses.
  int32_t get_reuse_address() override;
  int32_t set_reuse_address(int32_t value) override;
  int32_t get_broadcast();
  int32_t set_broadcast(int32_t value);
  // The system's receive buffer, in bytes (the system may round a size set,
  // or cap it at what it allows unprivileged processes).
  int32_t get_receive_buffer_size();
  int32_t set_receive_buffer_size(int32_t bytes);

  // Adds (drops) membership of the IPv4 multicast group on the interface the
  // system picks for it. Only before bind: -1 when not open, already bound,
  // when the group is not dotted IPv4, or the system refuses; else 0.
  int32_t join_group(const SocketAddress& group);
  int32_t leave_group(const SocketAddress& group);

  // Largest number of bytes one asynchronous receive takes from a datagram.
  static constexpr uint32_t MAX_DATAGRAM_SIZE = 4096;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zubsdk_lib
