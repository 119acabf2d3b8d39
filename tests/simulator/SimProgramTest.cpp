// The simulator program stops at once on SIGTERM whatever its clients are
// doing.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>

#include "simulator/core/Json.h"
#include "test_support/WaitUntil.h"
#include "test_support/simulator/SimTestSupport.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using zubsim::Json;
using zubsim_test::connect_loopback;
using zubsim_test::ended_by_peer;
using zubsim_test::GET_PUBLIC_CONFIG;
using zubsim_test::round_trip;

// The program, with a connection kept idle, a request held by a ten-minute
// delay and four requests being trickled in, ends at SIGTERM with its
// statistics: every one of those connections is ended, none waited for. The
// tricklers start just before the signal, so their own time-out (ten
// seconds, after which the server answers 400) cannot have passed unless
// the stop waited for it: they must end unanswered.
TEST(SimServerProgramTest, SigtermStopsTheProgramWhateverIsInFlight) {
  zubsim_test::SimProgram program({ZUB_BRIDGE_SIM});
  const int port = program.read_port();
  ASSERT_GT(port, 0);
  const int idle = connect_loopback(port);
  ASSERT_NE(round_trip(idle, GET_PUBLIC_CONFIG).find(" 200 "), std::string::npos);
  const int control = connect_loopback(port);
  const std::string delay = R"({"ms":600000})";
  ASSERT_NE(round_trip(control, "PUT /sim/delay HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                  std::to_string(delay.size()) + "\r\n\r\n" + delay)
                .find(" 200 "),
            std::string::npos);
  const int held = connect_loopback(port);
  ASSERT_EQ(::send(held, GET_PUBLIC_CONFIG.data(), GET_PUBLIC_CONFIG.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(GET_PUBLIC_CONFIG.size()));
  // The held request has arrived (the controls are never delayed).
  ASSERT_TRUE(zub_test::wait_until(
      [&] {
        const int probe = connect_loopback(port);
        const std::string stats = round_trip(probe, "GET /sim/stats HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ::close(probe);
        const size_t body = stats.find("\r\n\r\n");
        if (body == std::string::npos) return false;
        const Json answer = Json::parse(stats.substr(body + 4), nullptr, false);
        return answer.is_object() && answer.value("requests", 0) == 2;
      },
      seconds(20)));
  zubsim_test::SlowClients slow(port, 4);
  ASSERT_EQ(slow.connected(), 4u);

  program.signal(SIGTERM);
  ASSERT_TRUE(program.wait_for_end(seconds(20))) << "still running 20 s after SIGTERM";
  EXPECT_EQ(program.exit_code(), 0);
  EXPECT_NE(program.read_line(seconds(5)).find(": 2 requests"), std::string::npos);
  EXPECT_TRUE(ended_by_peer(idle, milliseconds(0)));
  EXPECT_TRUE(ended_by_peer(held, milliseconds(0)));
  EXPECT_TRUE(slow.wait_ended(4, seconds(5))) << slow.ended() << " of 4 tricklers ended";
  EXPECT_EQ(slow.answered(), 0u);
  for (int connection : {idle, held, control}) ::close(connection);
}

}  // namespace
