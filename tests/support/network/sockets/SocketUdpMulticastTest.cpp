// Multicast traffic never leaves this test: the test re-runs itself inside a
// network namespace of its own (a user and network namespace through
// "unshare -rn"), where only its loopback interface exists, and skips where
// namespaces cannot be created.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "support/network/sockets/SocketUdp.h"
#include "test_support/Subprocess.h"

namespace zubsdk_lib {
namespace {

using zub_test::own_executable;
using zub_test::run_program;

// The outer run sets this to 1 for the run inside the namespace. The test body checks only whether
// it is set, not its value.
constexpr char INSIDE_NAMESPACE_VARIABLE[] = "ZUB_SOCKET_TEST_IN_NETNS";
constexpr char GROUP_IP[] = "239.255.255.250";
constexpr uint16_t GROUP_PORT = 1900;

// The far end of a search: a plain socket on the group's port that answers
// the first datagram it gets, to its sender.
class GroupResponder {
 public:
  // A constructor cannot return a result, so the outcome is kept in _ready. The && fixes the
  // order: a failed bind skips the join, and both must succeed for is_ready to answer true.
  GroupResponder() {
    _descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(GROUP_PORT);
    // Accepts any local address; the membership below is what brings in datagrams addressed to the
    // group.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ip_mreq membership{};
    inet_pton(AF_INET, GROUP_IP, &membership.imr_multiaddr);
    membership.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
    _ready = bind(_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
             setsockopt(_descriptor, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof(membership)) == 0;
  }
  ~GroupResponder() { close(_descriptor); }

  bool is_ready() const { return _ready; }

  // Waits for a datagram and answers every text of answers to its sender.
  std::string answer(const std::vector<std::string>& answers) {
    pollfd entry{_descriptor, POLLIN, 0};
    if (poll(&entry, 1, 5000) <= 0) {
      return "<timeout>";
    }
    char bytes[2048];
    sockaddr_in source{};
    socklen_t length = sizeof(source);
    const ssize_t count =
        recvfrom(_descriptor, bytes, sizeof(bytes), 0, reinterpret_cast<sockaddr*>(&source), &length);
    // Each text leaves as a datagram of its own, in the order given, which the receive loop of
    // run_search_sequence counts on.
    for (const std::string& text : answers) {
      sendto(_descriptor, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&source), sizeof(source));
    }
    return count < 0 ? "<error>" : std::string(bytes, static_cast<size_t>(count));
  }

 private:
  int _descriptor = -1;
  bool _ready = false;
};

struct Outcome {
  int32_t code;
  uint32_t bytes;
};

// Returns the callback's outcome, or code 99 after 5 s, which also fails the caller's comparison
// with 0.
Outcome wait_for(std::future<Outcome>& future) {
  if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "no callback within 5 s";
    return {99, 0};
  }
  return future.get();
}

// Changes an interface and the routes, so it must run only inside the private namespace.
void run_search_sequence() {
  // A new network namespace starts with its loopback interface down.
  ASSERT_EQ(0, run_program({"ip", "link", "set", "lo", "up"}));
  ASSERT_EQ(0, run_program({"ip", "route", "add", "224.0.0.0/4", "dev", "lo"}));
  // Joined before the request is sent, since a group datagram is not kept for members that join
  // later.
  GroupResponder responder;
  ASSERT_TRUE(responder.is_ready());

  // The order bridge discovery uses on one socket.
  SocketUdp socket(SocketAddress("127.0.0.1", 0));
  EXPECT_EQ(0, socket.set_broadcast(1));
  EXPECT_EQ(0, socket.join_group(SocketAddress(GROUP_IP, 0)));
  ASSERT_EQ(0, socket.bind());

  const std::string request = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\n\r\n";
  std::promise<Outcome> sent;
  auto sent_future = sent.get_future();
  ASSERT_EQ(0, socket.async_send(request, SocketAddress(GROUP_IP, GROUP_PORT),
                                 [&](const SocketError& error, uint32_t bytes) {
                                   sent.set_value({error.get_code(), bytes});
                                 }));
  const Outcome send_outcome = wait_for(sent_future);
  EXPECT_EQ(0, send_outcome.code);
  EXPECT_EQ(request.size(), send_outcome.bytes);

  const std::string long_answer(600, 'b');
  // Runs on the test's own thread: the request already waits in the responder's queue, and both
  // answers are sent before the first receive starts, so the system has to hold them for the
  // socket.
  EXPECT_EQ(request, responder.answer({"first answer", long_answer}));

  auto buffer = std::make_shared<std::string>();
  // The second answer is longer than the receive size: of its 600 bytes the first 512 are expected
  // and the other 88 are dropped, not delivered by a later receive.
  const std::string expected[] = {"first answer", long_answer.substr(0, 512)};
  for (const std::string& answer : expected) {
    std::promise<Outcome> received;
    auto received_future = received.get_future();
    ASSERT_EQ(0, socket.async_receive(buffer, 512, [&](const SocketError& error, uint32_t bytes) {
      received.set_value({error.get_code(), bytes});
    }));
    const Outcome outcome = wait_for(received_future);
    EXPECT_EQ(0, outcome.code);
    EXPECT_EQ(answer.size(), outcome.bytes);
    EXPECT_EQ(answer, *buffer);
  }
  EXPECT_EQ(-1, socket.leave_group(SocketAddress(GROUP_IP, 0))) << "membership changes only before bind";
}

TEST(SocketUdpMulticastTest, SearchSequenceReachesTheGroupAndCollectsAnswers) {
  if (std::getenv(INSIDE_NAMESPACE_VARIABLE) != nullptr) {
    run_search_sequence();
    return;
  }
  // Tries the namespace with a harmless command first, so that a system that forbids it leads to a
  // skip and not to a failure.
  if (run_program({"unshare", "-rn", "ip", "link", "set", "lo", "up"}, true) != 0) {
    GTEST_SKIP() << "cannot create a private network namespace here (\"unshare -rn\" with iproute2); "
                    "multicast is not tested outside one";
  }
  const std::string executable = own_executable();
  ASSERT_FALSE(executable.empty());
  const std::string filter = "--gtest_filter=SocketUdpMulticastTest.SearchSequenceReachesTheGroupAndCollectsAnswers";
  const std::string variable = std::string(INSIDE_NAMESPACE_VARIABLE) + "=1";
  // The variable is set through env for the child alone. It sends the child into the branch above;
  // without it the child would start a further run of itself.
  EXPECT_EQ(0, run_program({"unshare", "-rn", "env", variable, executable, filter}))
      << "the run inside the network namespace failed; its output is above";
}

}  // namespace
}  // namespace zubsdk_lib
