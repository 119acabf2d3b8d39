/*
 * Exercises SocketUdp over loopback, with a plain LoopbackPeer as the far end, and checks
 * socket_set_nonblocking on a bare descriptor. An asynchronous operation reports twice: its return
 * value says whether it was accepted, and its callback, turned into a future by Completion, says
 * how it ended. The peer can answer only after it has received something, so tests send to it
 * first, or start from Introduced, which has done so. Waits that could hang are bounded by a time
 * limit or a Watchdog.
 */
#include "support/network/sockets/SocketUdp.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackPeer.h"
#include "support/network/sockets/SocketNonblocking.h"
#include "test_support/Watchdog.h"

namespace zubsdk_lib {
namespace {

using zub_test::LoopbackPeer;
using Clock = std::chrono::steady_clock;

// Only a failing test waits this long; a callback that comes ends the wait at once.
constexpr auto CALLBACK_WAIT = std::chrono::seconds(30);

struct SocketUdpOutcome {
  int32_t code;
  std::string message;
  uint32_t bytes;
};

// A callback that hands its outcome to a future.
struct Completion {
  // Must stay declared before future, whose initialiser takes its future from this promise.
  std::promise<SocketUdpOutcome> promise;
  std::future<SocketUdpOutcome> future = promise.get_future();

  // The callback keeps a pointer to this Completion, which therefore has to outlive the operation.
  // A promise can be set only once, so each accepted operation needs a Completion of its own.
  SocketCallback callback() {
    return [this](const SocketError& error, uint32_t bytes) {
      promise.set_value({error.get_code(), error.get_message(), bytes});
    };
  }

  // To be called once, because get() uses the future up. On a time-out it records a failure and
  // returns code 99, which matches none of the codes the tests expect.
  SocketUdpOutcome wait() {
    if (future.wait_for(CALLBACK_WAIT) != std::future_status::ready) {
      ADD_FAILURE() << "no callback within 30 s";
      return {99, "", 0};
    }
    return future.get();
  }
};

// Port 0 lets the system choose a free port, so tests do not collide over a fixed one.
SocketAddress loopback(uint16_t port) { return SocketAddress("127.0.0.1", port); }

// A bound socket whose port the peer has learnt from a first datagram.
struct Introduced {
  LoopbackPeer peer;
  SocketUdp socket{loopback(0)};

  // Sends one datagram and has the peer receive it, so that the peer knows the socket's address
  // and peer.reply() reaches it. Fatal assertions cannot be used in a constructor, so a failure
  // here is recorded and the test goes on.
  Introduced() {
    EXPECT_EQ(0, socket.bind());
    Completion sent;
    EXPECT_EQ(0, socket.async_send("hello", loopback(peer.port()), sent.callback()));
    EXPECT_EQ(0, sent.wait().code);
    EXPECT_EQ("hello", peer.receive());
  }
};

TEST(SocketUdpTest, SyncRoundTripOnConnectedSocket) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  ASSERT_TRUE(socket.is_opened());
  ASSERT_EQ(0, socket.connect_sync(loopback(peer.port())));
  // Connecting again to the same address is answered with success, not refused.
  EXPECT_EQ(0, socket.connect_sync(loopback(peer.port())));

  EXPECT_EQ(4, socket.sync_send("ping", 4));
  EXPECT_EQ("ping", peer.receive());
  peer.reply("pong");
  char bytes[16] = {};
  EXPECT_EQ(4, socket.sync_receive(bytes, sizeof(bytes), 1000));
  EXPECT_EQ("pong", std::string(bytes, 4));
}

TEST(SocketUdpTest, SyncOperationsRefusedWithoutConnectionOrRoom) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  char bytes[4];
  EXPECT_EQ(-1, socket.sync_send("x", 1));
  EXPECT_EQ(-1, socket.sync_receive(bytes, sizeof(bytes), 10));
  // 300 is out of range for a part of an IPv4 address. The failed attempt must leave the socket
  // usable, as the next connect shows.
  EXPECT_EQ(-1, socket.connect_sync(SocketAddress("127.0.0.300", peer.port())));
  ASSERT_EQ(0, socket.connect_sync(loopback(peer.port())));
  // The socket is connected by now, so only the buffer length of 0 can be the reason for the
  // refusal.
  EXPECT_EQ(-1, socket.sync_receive(bytes, 0, 10));
}

TEST(SocketUdpTest, SyncReceiveTimesOut) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  ASSERT_EQ(0, socket.connect_sync(loopback(peer.port())));
  char bytes[16];
  zub_test::Watchdog watchdog("receive with a time-out of 250 ms");  // a receive that ignores it hangs
  const auto start = Clock::now();
  // A time-out answers -3, distinct from the -1 of a refused call.
  EXPECT_EQ(-3, socket.sync_receive(bytes, sizeof(bytes), 250));
  // Allows 10 ms less than the 250 asked for, so small timer differences do not fail the test.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(240));
}

TEST(SocketUdpTest, CloseWakesASyncReceiveWithoutLimit) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  ASSERT_EQ(0, socket.connect_sync(loopback(peer.port())));
  std::promise<void> waiting;
  // The receive blocks its caller, so it runs on a second thread while this one closes the socket.
  // Its limit of 0 means no time-out.
  auto result = std::async(std::launch::async, [&] {
    char bytes[16];
    waiting.set_value();
    return socket.sync_receive(bytes, sizeof(bytes), 0);
  });
  waiting.get_future().wait();
  // The receive may not have reached its wait yet; close must end it either way.
  socket.close();
  ASSERT_EQ(std::future_status::ready, result.wait_for(CALLBACK_WAIT));
  // The result depends on whether close came before or during the wait, so any value that reports
  // no data is accepted.
  EXPECT_LE(result.get(), 0);
  EXPECT_FALSE(socket.is_opened());
}

TEST(SocketUdpTest, AsyncRoundTripsWithRepeatedReceives) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  EXPECT_EQ(0, socket.set_reuse_address(1));
  EXPECT_EQ(0, socket.set_broadcast(1));
  // Any non-zero value counts as switched on; the exact number is not checked.
  EXPECT_NE(0, socket.get_reuse_address());
  EXPECT_NE(0, socket.get_broadcast());
  ASSERT_EQ(0, socket.bind());
  EXPECT_TRUE(socket.is_bounded());

  // The receive is started before the send, as a request-response exchange
  // does so as not to miss the answer: the send must not wait behind it.
  auto buffer = std::make_shared<std::string>();
  Completion first_answer;
  ASSERT_EQ(0, socket.async_receive(buffer, 512, first_answer.callback()));
  // Only one receive may be pending. The refusal must not disturb the first, which still gets
  // "answer one" below.
  EXPECT_EQ(-1, socket.async_receive(buffer, 512, [](const SocketError&, uint32_t) {}));

  Completion sent;
  ASSERT_EQ(0, socket.async_send("M-SEARCH", loopback(peer.port()), sent.callback()));
  // Behind the receive, the send would wait for an answer that only the
  // send can bring: it completes only when it does not wait.
  const SocketUdpOutcome send_outcome = sent.wait();
  // A wait of zero seconds only looks at the state: the peer has not answered yet, so the receive
  // cannot have ended.
  EXPECT_NE(std::future_status::ready, first_answer.future.wait_for(std::chrono::seconds(0)));  // still waiting
  EXPECT_EQ(0, send_outcome.code);
  EXPECT_EQ("", send_outcome.message);
  EXPECT_EQ(8u, send_outcome.bytes);
  ASSERT_EQ("M-SEARCH", peer.receive());

  peer.reply("answer one");
  // No second receive has been started yet, so this datagram may have to wait in the system's
  // queue until async_receive is called again.
  peer.reply("answer two");
  const SocketUdpOutcome one = first_answer.wait();
  EXPECT_EQ(0, one.code);
  EXPECT_EQ(10u, one.bytes);
  EXPECT_EQ("answer one", *buffer);

  Completion second_answer;
  ASSERT_EQ(0, socket.async_receive(buffer, 512, second_answer.callback()));
  EXPECT_EQ(10u, second_answer.wait().bytes);
  // The same buffer is used again: the new datagram replaces the old text and is not appended to
  // it.
  EXPECT_EQ("answer two", *buffer);
}

// Every datagram of a burst is handed over, in order and cut to the size
// given, from one start until the close, which ends it with one last call.
TEST(SocketUdpTest, ReceiveEachHandsOverEveryDatagramUntilTheClose) {
  Introduced pair;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> datagrams;  // guarded by mutex
  std::vector<int32_t> codes;          // guarded by mutex
  // The callback and the test body share both vectors, so each takes the mutex; notify_all lets
  // the body check its count again.
  ASSERT_EQ(0, pair.socket.async_receive_each(8, [&](const SocketError& error, const std::string& datagram) {
    std::lock_guard<std::mutex> lock(mutex);
    codes.push_back(error.get_code());
    if (error.get_code() == SOCKET_ERROR_NONE) datagrams.push_back(datagram);
    changed.notify_all();
  }));
  EXPECT_EQ(-1, pair.socket.async_receive_each(8, [](const SocketError&, const std::string&) {}))
      << "one receive at a time";
  // A single receive is refused too while the continuous one runs.
  EXPECT_EQ(-1, pair.socket.async_receive(std::make_shared<std::string>(), 8, [](const SocketError&, uint32_t) {}));
  std::vector<std::string> sent;
  for (int i = 0; i < 100; ++i) {
    sent.push_back("datagram " + std::to_string(i));
    pair.peer.reply(sent.back());
  }
  // An empty datagram is valid in UDP: it must arrive as an empty text with a success code, and
  // makes the count 100 + 1 = 101.
  pair.peer.reply("");
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, CALLBACK_WAIT, [&] { return datagrams.size() == 101; }));
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(sent[i].substr(0, 8), datagrams[i]);
  EXPECT_EQ("", datagrams[100]);
  {
    zub_test::Watchdog watchdog("close with a continuous receive running");
    // The mutex is not held here, because the last callback needs it. The check that follows does
    // not wait, so that callback must have run by the time close returns.
    pair.socket.close();
  }
  std::lock_guard<std::mutex> lock(mutex);
  // 100 numbered datagrams, the empty one and the call for the close: 102.
  ASSERT_EQ(102u, codes.size()) << "the close calls back once more";
  EXPECT_EQ(SOCKET_ERROR_CLOSED, codes.back());
  EXPECT_EQ(-1, pair.socket.async_receive_each(8, [](const SocketError&, const std::string&) {}));
}

TEST(SocketUdpTest, ReceiveEachRefusesASizeOfZero) {
  SocketUdp socket(loopback(0));
  EXPECT_EQ(-1, socket.async_receive_each(0, [](const SocketError&, const std::string&) { ADD_FAILURE(); }));
}

// The system may cap what it gives, but a larger buffer than its default is
// granted to anyone.
TEST(SocketUdpTest, TheReceiveBufferGrowsBeforeTheBind) {
  SocketUdp socket(loopback(0));
  const int32_t initial = socket.get_receive_buffer_size();
  ASSERT_GT(initial, 0);
  EXPECT_EQ(0, socket.set_receive_buffer_size(1024 * 1024));
  // Compared with the starting size and not with 1048576, as the system decides how much it really
  // grants.
  EXPECT_GT(socket.get_receive_buffer_size(), initial);
  ASSERT_EQ(0, socket.bind());
  EXPECT_EQ(-1, socket.set_receive_buffer_size(1024 * 1024));
}

TEST(SocketUdpTest, ReceiveCutsALongDatagramToTheSizeGiven) {
  struct Case {
    uint32_t size;
    size_t datagram_length;
    size_t expected;
  };
  // In order: a cut to 5 bytes, a cut to 512, a size above the class's own limit, where
  // MAX_DATAGRAM_SIZE applies instead of 10000, and an exact fit.
  const Case cases[] = {{5, 10, 5}, {512, 700, 512}, {10000, 5000, SocketUdp::MAX_DATAGRAM_SIZE}, {64, 64, 64}};
  Introduced pair;
  for (const Case& c : cases) {
    std::string datagram(c.datagram_length, 'x');
    for (size_t i = 0; i < datagram.size(); ++i) {
      // A running alphabet makes positions differ, so the comparison shows that the start of the
      // datagram was kept.
      datagram[i] = static_cast<char>('a' + i % 26);
    }
    // The old content must be gone afterwards, even where the datagram is cut to 5 bytes, the
    // length of "stale".
    auto buffer = std::make_shared<std::string>("stale");
    Completion received;
    ASSERT_EQ(0, pair.socket.async_receive(buffer, c.size, received.callback()));
    pair.peer.reply(datagram);
    const SocketUdpOutcome outcome = received.wait();
    EXPECT_EQ(0, outcome.code) << "size " << c.size;
    EXPECT_EQ(c.expected, outcome.bytes) << "size " << c.size;
    EXPECT_EQ(datagram.substr(0, c.expected), *buffer) << "size " << c.size;
  }
}

TEST(SocketUdpTest, CloseDuringPendingReceiveReportsClosedAndKeepsTheBufferAlive) {
  SocketUdp socket(loopback(0));
  ASSERT_EQ(0, socket.bind());
  // Observes the buffer without keeping it alive, which shows whether the socket still holds it.
  std::weak_ptr<std::string> watched;
  Completion received;
  {
    auto buffer = std::make_shared<std::string>();
    watched = buffer;
    ASSERT_EQ(0, socket.async_receive(buffer, 512, received.callback()));
  }  // the caller's pointer is gone; the pending receive still holds the buffer
  EXPECT_FALSE(watched.expired());

  {
    // Nothing is ever sent: a close that waited for the receive would hang.
    zub_test::Watchdog watchdog("close with a receive pending");
    socket.close();
  }
  const SocketUdpOutcome outcome = received.wait();
  EXPECT_EQ(SOCKET_ERROR_CLOSED, outcome.code);
  EXPECT_EQ("socket closed", outcome.message);
  EXPECT_EQ(0u, outcome.bytes);
  // Once the receive has ended, the socket must have let go of the buffer as well.
  EXPECT_TRUE(watched.expired());
  EXPECT_FALSE(socket.is_opened());
  EXPECT_FALSE(socket.is_bounded());
  // Has to be refused without a call back: the promise in received is already set and cannot be
  // set again.
  EXPECT_EQ(-1, socket.async_receive(std::make_shared<std::string>(), 512, received.callback()));
}

TEST(SocketUdpTest, ReceiveOfSizeZeroCallsBackWithFailure) {
  SocketUdp socket(loopback(0));
  Completion received;
  // Unlike async_receive_each, which refuses a size of 0 with -1, this call is accepted and
  // reports the failure through the callback.
  ASSERT_EQ(0, socket.async_receive(std::make_shared<std::string>(), 0, received.callback()));
  const SocketUdpOutcome outcome = received.wait();
  EXPECT_EQ(SOCKET_ERROR_FAILURE, outcome.code);
  EXPECT_EQ("buffer length is 0", outcome.message);
  EXPECT_EQ(0u, outcome.bytes);
}

TEST(SocketUdpTest, InvalidDestinationCallsBackWithFailureAndNextSendIsAccepted) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  // An address part above 255, a host name, an empty address, and a port above 65535. Each is
  // accepted at first and fails in the callback.
  const SocketAddress invalid[] = {SocketAddress("127.0.0.256", peer.port()), SocketAddress("localhost", 1900),
                                   SocketAddress("", 1900), SocketAddress("127.0.0.1", 70000)};
  for (const SocketAddress& destination : invalid) {
    Completion sent;
    ASSERT_EQ(0, socket.async_send("data", destination, sent.callback())) << destination.get_ip();
    const SocketUdpOutcome outcome = sent.wait();
    EXPECT_EQ(SOCKET_ERROR_FAILURE, outcome.code) << destination.get_ip();
    EXPECT_EQ(0u, outcome.bytes) << destination.get_ip();
    // rfind with position 0 finds the text only at the very start, so this checks the prefix and
    // leaves the code after it open.
    EXPECT_EQ(0u, outcome.message.rfind("socket failure, INET_PTON() failed with code:", 0)) << outcome.message;
  }
  Completion sent;
  ASSERT_EQ(0, socket.async_send("data", loopback(peer.port()), sent.callback()));
  EXPECT_EQ(4u, sent.wait().bytes);
  EXPECT_EQ("data", peer.receive());
}

TEST(SocketUdpTest, EmptySendSendsNoDatagram) {
  LoopbackPeer peer;
  SocketUdp socket(loopback(0));
  Completion empty;
  ASSERT_EQ(0, socket.async_send("", loopback(peer.port()), empty.callback()));
  const SocketUdpOutcome outcome = empty.wait();
  EXPECT_EQ(0, outcome.code);
  EXPECT_EQ(0u, outcome.bytes);
  // Datagrams on loopback keep their order: the marker must come first.
  Completion marker;
  ASSERT_EQ(0, socket.async_send("marker", loopback(peer.port()), marker.callback()));
  EXPECT_EQ(6u, marker.wait().bytes);
  // Had the empty send produced a datagram, receive would return "" here.
  EXPECT_EQ("marker", peer.receive());
}

TEST(SocketUdpTest, OptionsAndMembershipRefusedAfterBind) {
  SocketUdp socket(loopback(0));
  ASSERT_EQ(0, socket.bind());
  // A repeated bind is answered with success, while the options below are refused, the getters
  // included.
  EXPECT_EQ(0, socket.bind());
  const SocketAddress group("239.255.255.250", 0);
  EXPECT_EQ(-1, socket.set_broadcast(1));
  EXPECT_EQ(-1, socket.get_broadcast());
  EXPECT_EQ(-1, socket.set_reuse_address(1));
  EXPECT_EQ(-1, socket.get_reuse_address());
  EXPECT_EQ(-1, socket.join_group(group));
  EXPECT_EQ(-1, socket.leave_group(group));
}

TEST(SocketUdpTest, SocketWithInvalidLocalAddressStaysUnopened) {
  SocketUdp socket(SocketAddress("300.1.1.1", 0));
  EXPECT_FALSE(socket.is_opened());
  EXPECT_EQ(-1, socket.bind());  // refused, not reported as success
  EXPECT_FALSE(socket.is_bounded());
  EXPECT_EQ(-1, socket.connect_sync(loopback(9)));
  EXPECT_EQ(-1, socket.set_reuse_address(1));
  EXPECT_EQ(-1, socket.join_group(SocketAddress("239.255.255.250", 0)));
  // Fails the test if it runs: a refused operation reports through its return value alone.
  const auto never = [](const SocketError&, uint32_t) { ADD_FAILURE() << "callback of a refused operation"; };
  EXPECT_EQ(-1, socket.async_send("x", loopback(9), never));
  EXPECT_EQ(-1, socket.async_receive(std::make_shared<std::string>(), 16, never));
  socket.close();
}

TEST(SocketUdpTest, UnsupportedOverloadsAreRefused) {
  SocketUdp socket;
  ASSERT_TRUE(socket.is_opened());
  EXPECT_EQ("0.0.0.0", socket.get_local_address().get_ip());
  SocketAddress source;
  const auto never = [](const SocketError&, uint32_t) { ADD_FAILURE() << "callback of a refused operation"; };
  EXPECT_EQ(-1, socket.async_send("x", never));
  EXPECT_EQ(-1, socket.async_receive(std::make_shared<std::string>(), 16, source, never));
  // A missing buffer is refused at once, unlike a size of 0, which is reported through the
  // callback.
  EXPECT_EQ(-1, socket.async_receive(nullptr, 16, never));
}

TEST(SocketNonblockingTest, AddsNonBlockingModeAndReportsABadDescriptor) {
  const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(0, socket_set_nonblocking(descriptor));
  EXPECT_NE(0, fcntl(descriptor, F_GETFL, 0) & O_NONBLOCK);
  close(descriptor);
  // The number no longer belongs to an open descriptor, so the call has to fail.
  EXPECT_EQ(-1, socket_set_nonblocking(descriptor));
}

}  // namespace
}  // namespace zubsdk_lib
