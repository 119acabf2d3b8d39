// The road of an application's raw requests, end to end against the
// simulator on loopback: a raw request the application stops while the
// bridge still holds it (canceled, or dropped, which cancels it) is the
// application's own doing and says nothing about the bridge, so the
// connection stays up. Raw POST /groups and DELETE /schedules/<id> were seen
// followed by the connection going down when a binding let such a request go
// before its answer; the cancel was what took the connection down.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "test_support/connection/RequestCallbackRecorder.h"
#include "test_support/e2e/ConnectedBridge.h"

namespace zub_test {
namespace {

using RawRequestRoadTest = ConnectedBridge;

TEST_F(RawRequestRoadTest, RawRequestsStoppedInFlightLeaveTheConnectionUp) {
  connect();
  const std::string api = std::string("/api/") + USER;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const size_t errors_before = callback.count();
    simulator.clear_requests();
    simulator.hold();
    RequestCallbackRecorder posted;
    std::unique_ptr<zubsdk_lib::HttpRequest> post = connection->do_post("/groups", R"({"name":"Den"})", &posted);
    std::unique_ptr<zubsdk_lib::HttpRequest> remove = connection->do_delete("/schedules/77", nullptr);
    ASSERT_NE(nullptr, post);
    ASSERT_NE(nullptr, remove);
    ASSERT_TRUE(simulator.wait_for(2, [&](const zubsim::SimRequest& r) {
      return (r.method == "POST" && r.path == api + "/groups") || (r.method == "DELETE" && r.path == api + "/schedules/77");
    })) << "the simulator holds both requests";
    post->cancel();
    remove.reset();  // dropped before its answer: canceled
    // The canceled request is answered once, without errors.
    ASSERT_TRUE(posted.wait_for_count(1));
    EXPECT_TRUE(posted.events()[0].value.errors.empty());
    // Both cancels reach the bridge's connection callback, each after the
    // connection judged it.
    ASSERT_TRUE(until(callback, [&] { return callback.count() >= errors_before + 2; }));
    simulator.release();
    // A raw request answered afterwards: the connection still sends.
    RequestCallbackRecorder config;
    const std::unique_ptr<zubsdk_lib::HttpRequest> get = connection->do_get("/config", &config);
    ASSERT_TRUE(config.wait_for_count(1));
    EXPECT_EQ(200u, config.events()[0].value.status);
    EXPECT_EQ(zubsdk::IBridgeConnection::AUTHENTICATED, connection->get_state());
  }
  const auto heard = events();
  EXPECT_EQ(heard.end(), std::find(heard.begin(), heard.end(), zubsdk::CONNECTION_EVENT_DISCONNECTED));
  EXPECT_EQ(heard.end(), std::find(heard.begin(), heard.end(), zubsdk::CONNECTION_EVENT_CONNECTION_LOST));
}

}  // namespace
}  // namespace zub_test
