// Windows Sockets start-up and the non-blocking switch. The sockets here are
// bound to loopback and never send.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/network/sockets/SocketInitializer.h"
#include "support/network/sockets/SocketNonblocking.h"

namespace {

using zubsdk_lib::SocketDescriptor;

// Closes the socket when the test ends.
class ScopedSocket {
 public:
  explicit ScopedSocket(SOCKET socket) : _socket(socket) {}
  ~ScopedSocket() {
    if (_socket != INVALID_SOCKET) closesocket(_socket);
  }
  ScopedSocket(const ScopedSocket&) = delete;
  ScopedSocket& operator=(const ScopedSocket&) = delete;
  SOCKET get() const { return _socket; }

 private:
  SOCKET _socket;
};

// The first test to run starts Windows Sockets from eight threads at once;
// the others find it started (init is idempotent).
TEST(WindowsSocketTest, InitFromEightThreadsAtOnceThenASocketOpens) {
  std::atomic<int> waiting{8};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&waiting] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      zubsdk_lib::SocketInitializer::init();
    });
  }
  for (std::thread& thread : threads) thread.join();

  ScopedSocket socket(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  EXPECT_NE(INVALID_SOCKET, socket.get()) << "WSAGetLastError " << WSAGetLastError();
}

TEST(WindowsSocketTest, NonblockingSwitchTakesEffect) {
  zubsdk_lib::SocketInitializer::init();
  ScopedSocket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
  ASSERT_NE(INVALID_SOCKET, socket.get());
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(0, bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
  // Should the switch not take, the receive below ends after this time-out
  // with another error instead of blocking the test.
  const DWORD receive_timeout_ms = 5000;
  ASSERT_EQ(0, setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&receive_timeout_ms),
                          sizeof(receive_timeout_ms)));

  EXPECT_EQ(0, zubsdk_lib::socket_set_nonblocking(static_cast<SocketDescriptor>(socket.get())));

  char byte = 0;
  EXPECT_EQ(SOCKET_ERROR, recv(socket.get(), &byte, 1, 0));
  EXPECT_EQ(WSAEWOULDBLOCK, WSAGetLastError());
}

TEST(WindowsSocketTest, NonblockingSwitchOnAnInvalidHandleFails) {
  zubsdk_lib::SocketInitializer::init();
  EXPECT_EQ(SOCKET_ERROR, zubsdk_lib::socket_set_nonblocking(static_cast<SocketDescriptor>(INVALID_SOCKET)));
}

}  // namespace
