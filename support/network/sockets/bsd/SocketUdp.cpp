// POSIX body of SocketUdp.
#include "support/network/sockets/SocketUdp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <utility>

#include "support/logging/Log.h"
#include "support/network/sockets/SocketInitializer.h"
#include "support/threading/Thread.h"

namespace zubsdk_lib {

namespace {

constexpr int RECEIVE_WAIT_SLICE_MS = 100;

void log_socket_debug(const std::string& message) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << message << log::endl;
}

// Fills out from a dotted IPv4 text and port. False for anything else; errno
// then says EINVAL, as inet_pton itself leaves errno alone for a bad text.
bool to_socket_address(const SocketAddress& address, sockaddr_in& out) {
  out = sockaddr_in{};
  out.sin_family = AF_INET;
  if (address.get_port() > 65535 || inet_pton(AF_INET, address.get_ip().c_str(), &out.sin_addr) != 1) {
    errno = EINVAL;
    return false;
  }
  out.sin_port = htons(static_cast<uint16_t>(address.get_port()));
  return true;
}

std::string failure_message(const char* call) {
  return std::string("socket failure, ") + call + " failed with code:" + std::to_string(errno);
}

// Answers like select: >0 readable (or an error or hang-up that the next
// receive reports), 0 timed out, -1 failed with errno set. A negative
// timeout waits without limit. poll, unlike select, has no limit on the
// descriptor's number.
int wait_readable(int descriptor, int timeout_ms) {
  pollfd entry{descriptor, POLLIN, 0};
  return poll(&entry, 1, timeout_ms);
}

const SocketError CLOSED_ERROR("socket closed", SOCKET_ERROR_CLOSED);

}  // namespace

struct SocketUdp::Impl {
  // The flags are read without a lock to refuse early; "opened" is read again
  // under descriptor_lock before every use of the descriptor.
  std::atomic<bool> opened{false};
  std::atomic<bool> bound{false};
  std::atomic<bool> connected{false};
  std::atomic<bool> sending{false};    // an asynchronous send has not called back yet
  std::atomic<bool> receiving{false};  // an asynchronous receive has not called back yet

  std::mutex threads_mutex;  // guards send_thread and receive_thread (never held while joining)
  Thread send_thread;
  Thread receive_thread;

  // Guards the descriptor's lifetime: every system call on it holds this
  // shared, so sends, waits and option changes run side by side; close holds
  // it exclusive, so the number is never closed (and reused) under a call.
  std::shared_mutex descriptor_lock;
  sockaddr_in local{};
  int descriptor = -1;  // set once by the constructor

  // Runs work on a new thread kept in slot (send_thread or receive_thread).
  template <typename Work>
  void start(Thread Impl::*slot, Work work);
  void send_datagram(const std::string& data, const SocketAddress& destination, const SocketCallback& callback);
  void receive_datagram(const std::shared_ptr<std::string>& buffer, uint32_t size, const SocketCallback& callback);
  // One receive of at most datagram.size() bytes into datagram (resized to
  // what came), waiting in slices until a datagram comes or the socket
  // closes. SOCKET_ERROR_CLOSED once closed.
  SocketError receive_one(std::string& datagram);
  void receive_each(uint32_t size, const DatagramCallback& callback);
  int32_t get_option(int option);
  int32_t set_option(int option, int32_t value);
  int32_t change_membership(int operation, const SocketAddress& group);
};

template <typename Work>
void SocketUdp::Impl::start(Thread Impl::*slot, Work work) {
  // The previous operation of this kind has called back (or is calling back);
  // let it finish first so that callbacks of one kind never overlap.
  Thread previous;
  {
    std::lock_guard<std::mutex> lock(threads_mutex);
    previous = std::move(this->*slot);
  }
  previous.join();
  Thread thread(std::move(work));
  std::lock_guard<std::mutex> lock(threads_mutex);
  this->*slot = std::move(thread);
}

void SocketUdp::Impl::send_datagram(const std::string& data, const SocketAddress& destination,
                                    const SocketCallback& callback) {
  SocketError error;
  std::size_t remaining = data.size();
  sockaddr_in target{};
  if (!to_socket_address(destination, target)) {
    error = SocketError(failure_message("INET_PTON()"), SOCKET_ERROR_FAILURE);
  } else {
    while (remaining > 0) {
      std::this_thread::yield();
      std::shared_lock<std::shared_mutex> lock(descriptor_lock);
      if (!opened) {
        error = CLOSED_ERROR;
        log_socket_debug("SocketUdp: socket closed");
        break;
      }
      const std::size_t offset = data.size() - remaining;
      const ssize_t sent = sendto(descriptor, data.data() + offset, remaining, 0,
                                  reinterpret_cast<const sockaddr*>(&target), sizeof(target));
      if (sent <= 0) {
        error = SocketError(failure_message("sendto()"), SOCKET_ERROR_FAILURE);
        log_socket_debug("SocketUdp: sending data failed , msg: " + error.get_message());
        break;
      }
      remaining -= static_cast<std::size_t>(sent);
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
               << "SocketUdp: sent data chunk: " << data.substr(offset) << ", bytes sent: " << int64_t{sent}
               << ", bytes left: " << static_cast<int64_t>(remaining) << log::endl;
    }
  }
  // Cleared before the callback, so the callback's owner may start the next
  // send as soon as it hears of this one.
  sending = false;
  callback(error, static_cast<uint32_t>(data.size() - remaining));
}

SocketError SocketUdp::Impl::receive_one(std::string& datagram) {
  for (;;) {
    if (!opened) {
      log_socket_debug("SocketUdp: socket closed");
      return CLOSED_ERROR;
    }
    std::shared_lock<std::shared_mutex> lock(descriptor_lock);
    if (!opened) {
      continue;  // reported above on the next turn
    }
    // Short slices bound how long a close on a platform that cannot wake
    // the wait has to wait for this thread.
    const int ready = wait_readable(descriptor, RECEIVE_WAIT_SLICE_MS);
    if (ready == 0 || (ready < 0 && errno == EINTR)) {
      continue;
    }
    if (ready < 0) {
      SocketError error(failure_message("select()"), SOCKET_ERROR_FAILURE);
      log_socket_debug("SocketUdp: receiving data failed , msg: " + error.get_message());
      return error;
    }
    if (!opened) {
      continue;  // woken by close, not by a datagram
    }
    const ssize_t received = recv(descriptor, &datagram[0], datagram.size(), 0);
    if (received < 0) {
      SocketError error(failure_message("recv()"), SOCKET_ERROR_FAILURE);
      log_socket_debug("SocketUdp: receiving data failed , msg: " + error.get_message());
      return error;
    }
    datagram.resize(static_cast<std::size_t>(received));
    if (received > 0) {
      log_socket_debug("SocketUdp: received data: " + datagram);
    }
    return SocketError();
  }
}

void SocketUdp::Impl::receive_datagram(const std::shared_ptr<std::string>& buffer, uint32_t size,
                                       const SocketCallback& callback) {
  SocketError error;
  uint32_t count = 0;
  if (size == 0) {
    error = SocketError("buffer length is 0", SOCKET_ERROR_FAILURE);
    log_socket_debug("SocketUdp: buffer length is 0");
  } else {
    std::string datagram(std::min(size, MAX_DATAGRAM_SIZE), '\0');
    error = receive_one(datagram);
    if (error.get_code() == SOCKET_ERROR_NONE) {
      *buffer = datagram;
      count = static_cast<uint32_t>(datagram.size());
    }
  }
  receiving = false;
  callback(error, count);
}

void SocketUdp::Impl::receive_each(uint32_t size, const DatagramCallback& callback) {
  const std::size_t room = std::min(size, MAX_DATAGRAM_SIZE);
  std::string datagram;
  for (;;) {
    datagram.assign(room, '\0');
    const SocketError error = receive_one(datagram);
    if (error.get_code() == SOCKET_ERROR_CLOSED) {
      receiving = false;
      callback(error, std::string());
      return;
    }
    callback(error, error.get_code() == SOCKET_ERROR_NONE ? datagram : std::string());
  }
}

int32_t SocketUdp::Impl::get_option(int option) {
  if (!opened || bound) {
    return -1;
  }
  std::shared_lock<std::shared_mutex> lock(descriptor_lock);
  int value = 0;
  socklen_t length = sizeof(value);
  if (!opened || getsockopt(descriptor, SOL_SOCKET, option, &value, &length) != 0) {
    return -1;
  }
  return value;
}

int32_t SocketUdp::Impl::set_option(int option, int32_t value) {
  if (!opened || bound) {
    return -1;
  }
  std::shared_lock<std::shared_mutex> lock(descriptor_lock);
  const int option_value = value;
  if (!opened || setsockopt(descriptor, SOL_SOCKET, option, &option_value, sizeof(option_value)) != 0) {
    return -1;
  }
  return 0;
}

int32_t SocketUdp::Impl::change_membership(int operation, const SocketAddress& group) {
  if (!opened || bound) {
    return -1;
  }
  ip_mreq request{};
  if (inet_pton(AF_INET, group.get_ip().c_str(), &request.imr_multiaddr) != 1) {
    return -1;
  }
  request.imr_interface.s_addr = htonl(INADDR_ANY);
  std::shared_lock<std::shared_mutex> lock(descriptor_lock);
  if (!opened || setsockopt(descriptor, IPPROTO_IP, operation, &request, sizeof(request)) != 0) {
    return -1;
  }
  return 0;
}

SocketUdp::SocketUdp() : SocketUdp(SocketAddress("0.0.0.0", 0)) {}

SocketUdp::SocketUdp(const SocketAddress& local_address) : Socket(local_address), _impl(std::make_unique<Impl>()) {
  SocketInitializer::init();
  if (to_socket_address(local_address, _impl->local)) {
    _impl->descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    _impl->opened = _impl->descriptor >= 0;
  }
}

SocketUdp::~SocketUdp() { close(); }

int32_t SocketUdp::bind() {
  if (!_impl->opened) {
    return -1;
  }
  if (_impl->bound) {
    return 0;
  }
  std::shared_lock<std::shared_mutex> lock(_impl->descriptor_lock);
  if (!_impl->opened) {
    return -1;
  }
  if (::bind(_impl->descriptor, reinterpret_cast<const sockaddr*>(&_impl->local), sizeof(_impl->local)) != 0) {
    log_socket_debug("SocketUdp: bind failed, msg: " + failure_message("bind()"));
    return -1;
  }
  _impl->bound = true;
  return 0;
}

int32_t SocketUdp::connect_sync(const SocketAddress& destination) {
  if (!_impl->opened) {
    return -1;
  }
  if (_impl->connected) {
    return 0;
  }
  sockaddr_in target{};
  if (!to_socket_address(destination, target)) {
    return -1;
  }
  std::shared_lock<std::shared_mutex> lock(_impl->descriptor_lock);
  const bool connected =
      _impl->opened && connect(_impl->descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0;
  _impl->connected = connected;
  return connected ? 0 : -1;
}

void SocketUdp::close() {
  if (_impl->opened.exchange(false)) {
    _impl->bound = false;
    // Wakes a wait in progress at once (where the system supports it) instead
    // of at the end of its slice; the descriptor stays valid until closed below.
    shutdown(_impl->descriptor, SHUT_RD);
    std::unique_lock<std::shared_mutex> lock(_impl->descriptor_lock);
    ::close(_impl->descriptor);
  }
  Thread send_thread;
  Thread receive_thread;
  {
    std::lock_guard<std::mutex> lock(_impl->threads_mutex);
    send_thread = std::move(_impl->send_thread);
    receive_thread = std::move(_impl->receive_thread);
  }
  send_thread.join();
  receive_thread.join();
}

bool SocketUdp::is_opened() const { return _impl->opened; }

bool SocketUdp::is_bounded() const { return _impl->bound; }

int32_t SocketUdp::async_send(const std::string&, SocketCallback) { return -1; }

int32_t SocketUdp::async_send(const std::string& data, const SocketAddress& destination, SocketCallback callback) {
  bool idle = false;
  if (!_impl->opened || !_impl->sending.compare_exchange_strong(idle, true)) {
    return -1;
  }
  Impl* impl = _impl.get();  // outlives the thread: close joins it before Impl goes
  _impl->start(&Impl::send_thread, [impl, data, destination, callback = std::move(callback)] {
    impl->send_datagram(data, destination, callback);
  });
  return 0;
}

int32_t SocketUdp::sync_send(const char* bytes, uint32_t length) {
  if (!_impl->opened || !_impl->connected) {
    return -1;
  }
  std::shared_lock<std::shared_mutex> lock(_impl->descriptor_lock);
  if (!_impl->opened) {
    return -1;
  }
  const ssize_t sent = send(_impl->descriptor, bytes, length, 0);
  return sent < 0 ? -1 : static_cast<int32_t>(sent);
}

int32_t SocketUdp::async_receive(std::shared_ptr<std::string> buffer, uint32_t size, SocketCallback callback) {
  bool idle = false;
  if (!buffer || !_impl->opened || !_impl->receiving.compare_exchange_strong(idle, true)) {
    return -1;
  }
  Impl* impl = _impl.get();  // outlives the thread: close joins it before Impl goes
  _impl->start(&Impl::receive_thread, [impl, buffer = std::move(buffer), size, callback = std::move(callback)] {
    impl->receive_datagram(buffer, size, callback);
  });
  return 0;
}

int32_t SocketUdp::async_receive(std::shared_ptr<std::string>, uint32_t, SocketAddress&, SocketCallback) {
  return -1;
}

int32_t SocketUdp::async_receive_each(uint32_t size, DatagramCallback callback) {
  bool idle = false;
  if (size == 0 || !_impl->opened || !_impl->receiving.compare_exchange_strong(idle, true)) {
    return -1;
  }
  Impl* impl = _impl.get();  // outlives the thread: close joins it before Impl goes
  _impl->start(&Impl::receive_thread,
               [impl, size, callback = std::move(callback)] { impl->receive_each(size, callback); });
  return 0;
}

int32_t SocketUdp::sync_receive(char* bytes, uint32_t size, uint32_t timeout_ms) {
  if (!_impl->opened) {
    log_socket_debug("SocketUdp: socket not open");
    return -1;
  }
  if (!_impl->connected) {
    log_socket_debug("SocketUdp: socket not connected");
    return -1;
  }
  if (size == 0) {
    log_socket_debug("SocketUdp: buffer length is 0");
    return -1;
  }
  std::shared_lock<std::shared_mutex> lock(_impl->descriptor_lock);
  if (!_impl->opened) {
    log_socket_debug("SocketUdp: socket not open");
    return -1;
  }
  const int timeout = timeout_ms == 0 ? -1 : static_cast<int>(std::min<uint32_t>(timeout_ms, INT_MAX));
  const int ready = wait_readable(_impl->descriptor, timeout);
  if (ready == 0) {
    log_socket_debug("SocketUdp: socket timed out");
    return -3;
  }
  if (ready < 0) {
    if (errno == EINTR) {
      log_socket_debug("SocketUdp: socket busy");
      return -4;
    }
    log_socket_debug("SocketUdp: receiving data failed , msg: " + failure_message("select()"));
    return -1;
  }
  const ssize_t received = recv(_impl->descriptor, bytes, size, 0);
  if (received < 0) {
    log_socket_debug("SocketUdp: receiving data failed , msg: " + failure_message("recv()"));
    return -1;
  }
  if (received > 0) {
    log_socket_debug("SocketUdp: received data: " + std::string(bytes, static_cast<std::size_t>(received)));
  }
  return static_cast<int32_t>(received);
}

int32_t SocketUdp::get_reuse_address() { return _impl->get_option(SO_REUSEADDR); }

int32_t SocketUdp::set_reuse_address(int32_t value) { return _impl->set_option(SO_REUSEADDR, value); }

int32_t SocketUdp::get_broadcast() { return _impl->get_option(SO_BROADCAST); }

int32_t SocketUdp::set_broadcast(int32_t value) { return _impl->set_option(SO_BROADCAST, value); }

int32_t SocketUdp::get_receive_buffer_size() { return _impl->get_option(SO_RCVBUF); }

int32_t SocketUdp::set_receive_buffer_size(int32_t bytes) { return _impl->set_option(SO_RCVBUF, bytes); }

int32_t SocketUdp::join_group(const SocketAddress& group) { return _impl->change_membership(IP_ADD_MEMBERSHIP, group); }

int32_t SocketUdp::leave_group(const SocketAddress& group) {
  return _impl->change_membership(IP_DROP_MEMBERSHIP, group);
}

}  // namespace zubsdk_lib
