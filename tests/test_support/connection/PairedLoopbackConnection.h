// PairedLoopbackConnection is a test connection in the authenticated state,
// paired with a FakeBridge on loopback and linked to a model bridge
// (RecordingBridge in model mode: a real bridge state and request queue),
// with shrunk timings. Requests go over real HTTP; retrievers run through
// the bridge's queue. Tests of the heartbeat and of the device search use it.
//
//   PairedLoopbackConnection paired;
//   paired.fake.set_canned_answer("GET", "/lights", "{}");
//   auto manager = paired.make_manager();
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/heartbeatmanager/HeartbeatManager.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"

namespace zub_test {

struct PairedLoopbackConnection {
  static constexpr const char* USER = "pairedLoopbackUser42";

  // timings: those of the connection (answer-wait limit included);
  // transfer_timeout_s: the connect, receive and request time-outs of its
  // transfers.
  explicit PairedLoopbackConnection(const zubsdk::ConnectionTimings& timings = shrunk_timings(),
                                    int transfer_timeout_s = 2) {
    fake.start();
    fake.add_user(USER);
    bridge.use_model();
    zubsdk::LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "app", "device");
    options.set_user_name(USER);
    options.set_timings(timings);
    // By default transfers end on their own soon, also one the fake bridge
    // holds.
    options.set_connect_timeout(transfer_timeout_s);
    options.set_receive_timeout(transfer_timeout_s);
    options.set_request_timeout(transfer_timeout_s);
    connection = std::make_unique<TestBridgeConnection>(&options);
    connection->go_to_state(zubsdk::IBridgeConnection::AUTHENTICATED);
    connection->link_bridge(&bridge);
    bridge.set_best_bridge_connection(connection.get());
  }
  ~PairedLoopbackConnection() {
    connection->set_heartbeat_manager(nullptr);
    bridge.destroy_model_queue();
    connection.reset();
  }

  // Tick and floor 50 ms, status polls every 100 ms, answers waited for at
  // most 3 s.
  static zubsdk::ConnectionTimings shrunk_timings() {
    zubsdk::ConnectionTimings timings;
    timings.heartbeat_tick = std::chrono::milliseconds(50);
    timings.heartbeat_floor = std::chrono::milliseconds(50);
    timings.device_search_status_poll = std::chrono::milliseconds(100);
    timings.answer_wait_limit = std::chrono::milliseconds(3000);
    return timings;
  }

  // A real manager for the connection, also installed as the connection's.
  std::shared_ptr<zubsdk::HeartbeatManager> make_manager() {
    auto manager = std::make_shared<zubsdk::HeartbeatManager>(connection.get(), nullptr);
    connection->set_heartbeat_manager(manager);
    return manager;
  }

  zubsdk::BridgeState* state() const { return bridge.get_model_state(); }

  // How many requests of method on the path below the user's root
  // ("/lights") the fake bridge has seen.
  std::size_t count(const std::string& method, const std::string& path) const {
    std::size_t n = 0;
    for (const FakeBridgeRequest& request : fake.get_requests()) {
      if (request.method == method && request.path == user_path(path)) ++n;
    }
    return n;
  }
  // Waits until the fake bridge has seen n such requests.
  bool wait_for(std::size_t n, const std::string& method, const std::string& path,
                std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    const std::string full = user_path(path);
    return fake.wait_for(
        n, [&](const FakeBridgeRequest& request) { return request.method == method && request.path == full; },
        timeout);
  }
  static std::string user_path(const std::string& path) { return std::string("/api/") + USER + path; }

  FakeBridge fake;  // destroyed after the connection
  RecordingBridge bridge;
  std::unique_ptr<TestBridgeConnection> connection;
};

}  // namespace zub_test
