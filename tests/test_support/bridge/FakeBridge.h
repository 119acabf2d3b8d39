// FakeBridge stands in for a bridge in tests: the simulator's core
// (simulator/core/BridgeSimulator.h) on 127.0.0.1 with an empty model, so
// changes to any resource are answered as if it were there. Local connection
// options take get_ip_address() ("127.0.0.1:<port>") as their IP address.
//
//   FakeBridge bridge;
//   bridge.start();
//   bridge.add_user("user-1");
//   ... requests to "/api/user-1/..." ...
//   bridge.wait_for(1, [](const FakeBridgeRequest& r) { return r.method == "GET"; });
//
// Routes (the simulator's table, simulator/core/ClipRoutes.cpp):
// - GET "/api/<any>/config": the small configuration (no whitelist).
// - GET "/api/<user>" and "/api/<user>/config": the full answer (with the
//   whitelist) for a known user, CLIP error type 1 otherwise.
// - POST "/api" or "/api/": a new user while the link button is pressed
//   ([{"success":{"username":...}}]), else CLIP error type 101.
// - POST "/updater" (a multipart firmware upload): "Upload OK" as text;
//   GET "/backup": the model's backup bytes; POST "/backup" (a multipart
//   restore): "restored". All three want a known user in the header
//   "zub-whitelist" (403 otherwise).
// - Every other "/api/<user>/<rest>": unknown user -> error type 1; else the
//   canned answer of (method, "/<rest>") (set_canned_answer), else:
//   - GET of a collection ("/lights"): the model's (empty) collection;
//   - PUT (state, config, action, any resource): one success entry per
//     member of the body, "/<rest>/<name>" echoing the value (error type 2
//     for a body that is not a JSON object);
//   - POST to a collection ("/groups"): [{"success":{"id":"<n>"}}], n counting
//     from 1;
//   - DELETE of "/<collection>/<id>": [{"success":"/<collection>/<id> deleted"}];
//   - anything else: error type 3 (resource not available).
//
// Knobs: link button; users; forced answers per (method, path) for the next
// N requests or always (a 200 that is not JSON is one of them); a delay
// before every answer and a hold until release (both end when the bridge
// stops); stop and start again on the same port; bridge id (changed or
// dropped) and IP address reported in the configuration. get_simulator()
// reaches every other knob of the core.
//
// Threads: every operation from any thread; handlers run on server threads.
// Destroy clients before the bridge.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulator/core/BridgeSimulator.h"

namespace zub_test {

using FakeBridgeRequest = zubsim::SimRequest;
using FakeBridgeModel = zubsim::BridgeConfig;

class FakeBridge {
 public:
  static constexpr int ALWAYS = zubsim::BridgeSimulator::ALWAYS;

  // An empty model (the default), or another of the simulator's models.
  explicit FakeBridge(zubsim::BridgeModel model = zubsim::BridgeModel::empty());
  ~FakeBridge();
  FakeBridge(const FakeBridge&) = delete;
  FakeBridge& operator=(const FakeBridge&) = delete;

  // The first start binds a free port; a start after stop binds the same one.
  // Fails the test process when 127.0.0.1 cannot be bound.
  void start();
  // Ends delays and holds, stops serving; connections are refused until start.
  void stop();

  int get_port() const;
  // "127.0.0.1:<port>", the form local options take.
  std::string get_ip_address() const;
  // "http://127.0.0.1:<port>" + path.
  std::string get_url(const std::string& path) const;

  // Model.
  void set_link_button(bool pressed);
  void add_user(const std::string& user);
  std::vector<std::string> get_users() const;
  void set_bridge_id(std::optional<std::string> bridge_id);  // nullopt drops it
  void set_reported_ip_address(const std::string& ip_address);
  void set_backup_data(const std::string& data);
  FakeBridgeModel get_model() const;

  // The answer of method on route (a path as sent, without query) for the
  // next count requests, or ALWAYS.
  void force_answer(const std::string& method, const std::string& path, int status, const std::string& body,
                    int count = 1, const std::string& content_type = "application/json");
  // The canned 200 answer of method on "/<rest>" below "/api/<user>".
  void set_canned_answer(const std::string& method, const std::string& rest, const std::string& body);
  // Every answer waits this long first.
  void set_delay(std::chrono::milliseconds delay);
  // Answers wait until release (or stop).
  void hold();
  void release();

  std::vector<FakeBridgeRequest> get_requests() const;
  void clear_requests();
  // Waits until count recorded requests satisfy match; false on time-out.
  bool wait_for(std::size_t count, const std::function<bool(const FakeBridgeRequest&)>& match,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

  // The answer bodies the model gives, for tests that check them.
  std::string small_config_json() const;
  std::string full_config_json(const std::string& user) const;

  // The core, for knobs this wrapper does not repeat.
  zubsim::BridgeSimulator& get_simulator() { return _simulator; }

 private:
  zubsim::BridgeSimulator _simulator;
};

}  // namespace zub_test
