// How the simulator's server treats clients that hold on: the threads a
// burst made go again, a client trickling a request holds a thread only for
// a bounded time, and long bodies held at once share a budget.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/Json.h"
#include "simulator/core/ServingThread.h"
#include "simulator/core/SimServer.h"
#include "test_support/ThreadProbe.h"
#include "test_support/WaitUntil.h"
#include "test_support/simulator/SimTestSupport.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using zubsim::BridgeModel;
using zubsim::BridgeSimulator;
using zubsim_test::connect_loopback;
using zubsim_test::ended_by_peer;
using zubsim_test::GET_PUBLIC_CONFIG;
using zubsim_test::round_trip;

// The serving threads of this process.
size_t serving_threads() {
  size_t count = 0;
  for (const auto& [id, name] : zub_test::process_threads()) count += name == zubsim::ServingThread::THREAD_NAME;
  return count;
}

TEST(SimServerTest, ThreadsAboveTheBaseEndOnceIdle) {
  BridgeSimulator simulator(BridgeModel::small());
  zubsim::SimServerLimits limits;
  limits.threads.base = 2;
  limits.threads.idle = milliseconds(200);
  limits.connections.keep_alive = seconds(60);
  simulator.set_server_limits(limits);
  ASSERT_TRUE(simulator.start());
  ASSERT_TRUE(zub_test::wait_until([] { return serving_threads() == 2; }, seconds(20)));
  // Twelve connections kept alive after an answer each hold a thread.
  std::vector<int> connections;
  for (int i = 0; i < 12; ++i) {
    connections.push_back(connect_loopback(simulator.get_port()));
    ASSERT_NE(round_trip(connections.back(), GET_PUBLIC_CONFIG).find(" 200 "), std::string::npos);
  }
  EXPECT_GE(serving_threads(), 12u);
  // Once they are gone the pool shrinks back to its base.
  for (int connection : connections) ::close(connection);
  EXPECT_TRUE(zub_test::wait_until([] { return serving_threads() == 2; }, seconds(30))) << serving_threads();
  // And grows again when needed.
  const int again = connect_loopback(simulator.get_port());
  EXPECT_NE(round_trip(again, GET_PUBLIC_CONFIG).find(" 200 "), std::string::npos);
  ::close(again);
  simulator.stop();
  EXPECT_EQ(serving_threads(), 0u);
}

// More clients trickling requests than the server has threads: each is cut
// off once its request has taken the exchange time, so a client that asks
// properly is answered (before its own generous time-out) and every trickler
// ends, though none ever stops sending.
TEST(SimServerTest, ClientsTricklingRequestsHoldAThreadForABoundedTimeOnly) {
  BridgeSimulator simulator(BridgeModel::small());
  zubsim::SimServerLimits limits;
  limits.threads.base = 2;
  limits.threads.max = 4;
  limits.connections.exchange = seconds(2);
  simulator.set_server_limits(limits);
  ASSERT_TRUE(simulator.start());
  zubsim_test::SlowClients slow(simulator.get_port(), 8);
  ASSERT_EQ(slow.connected(), 8u);
  httplib::Client healthy("127.0.0.1", simulator.get_port());
  healthy.set_connection_timeout(seconds(60));
  healthy.set_read_timeout(seconds(60));
  const httplib::Result answer = healthy.Get("/api/config");
  ASSERT_TRUE(answer) << "not answered while tricklers held every thread";
  EXPECT_EQ(answer->status, 200);
  EXPECT_TRUE(slow.wait_ended(8, seconds(60))) << slow.ended() << " of 8 tricklers cut off";
}

// What the bodies in hand hold together has a budget: with two long bodies
// held (their answers wait), a third finds no room and is answered 503 with
// Retry-After, unread and unlogged, while a small one is still taken.
TEST(SimServerTest, LongBodiesInHandShareABudgetAndSmallOnesAlwaysFit) {
  BridgeSimulator simulator(BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  const std::string user = "budget-user";
  simulator.add_user(user);
  constexpr size_t MIB = 1024 * 1024;
  const std::string body = R"({"name":")" + std::string(15 * MIB, 'n') + R"("})";
  const int port = simulator.get_port();
  // A PUT of body to rest on a client of its own: its status.
  const auto put = [port, &user](const std::string& rest, const std::string& sent) {
    httplib::Client own("127.0.0.1", port);
    own.set_read_timeout(std::chrono::seconds(60));
    const httplib::Result result = own.Put("/api/" + user + rest, sent, "application/json");
    return result ? result->status : 0;
  };
  const auto is_put = [](const zubsim::SimRequest& request) { return request.method == "PUT"; };
  simulator.hold();
  std::vector<int> statuses(3, 0);
  std::vector<std::thread> held;
  for (int i = 0; i < 2; ++i) held.emplace_back([&, i] { statuses[i] = put("/lights/1?n=" + std::to_string(i), body); });
  const bool both_held = simulator.wait_for(2, is_put);
  httplib::Client third("127.0.0.1", port);
  third.set_read_timeout(std::chrono::seconds(60));
  int refused = 0;
  std::string retry_after;
  if (both_held) {
    if (const httplib::Result result = third.Put("/api/" + user + "/lights/1?n=2", body, "application/json")) {
      refused = result->status;
      retry_after = result->get_header_value("Retry-After");
    }
  }
  held.emplace_back([&] { statuses[2] = put("/lights/1/state", R"({"on":false})"); });
  const bool small_taken = simulator.wait_for(3, is_put);
  simulator.release();
  for (std::thread& thread : held) thread.join();
  ASSERT_TRUE(both_held);
  EXPECT_EQ(refused, 503);
  EXPECT_EQ(retry_after, "1");
  EXPECT_TRUE(small_taken);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200}));
  for (const zubsim::SimRequest& logged : simulator.get_requests()) {
    EXPECT_EQ(logged.target.find("n=2"), std::string::npos) << "the refused body was logged";
  }
}

}  // namespace
