// BridgeSimulator stands in for a bridge: it answers the CLIP requests the SDK
// sends from a BridgeModel, keeps a log of the requests (whole by default;
// see RequestLog for the limits a long run sets) and offers knobs for
// faults. The routes it serves are the table in ClipRoutes.cpp (add a route
// there: one row and one handler); the controls under "/sim/" are the table
// in SimControls.cpp.
//
//   BridgeSimulator bridge(BridgeModel::small());
//   bridge.start();                           // 127.0.0.1, a free port
//   bridge.add_user("user-1");
//   ... requests to http://127.0.0.1:<port>/api/user-1/lights ...
//   bridge.wait_for(1, [](const SimRequest& r) { return r.method == "PUT"; });
//
// Dispatch of one request: a path below "/sim/" goes to the controls (served
// to loopback clients only, never logged). Any other request is logged; waits
// for the delay and a hold; takes a forced answer of (method, path) or an
// injected fault if one is pending; has its body parsed (once, without the
// lock); passes the rate guard (which answers 901 instead when limits are
// enforced); else the route table answers (a canned answer of (method,
// "/<rest>") replaces the answer of a user's route).
//
// Threads: every operation from any thread; requests run on the server's
// threads. One mutex guards the model, the knobs and the log: a change is
// visible to the next request at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "simulator/core/BridgeModel.h"
#include "simulator/core/RateGuard.h"
#include "simulator/core/RequestLog.h"
#include "simulator/core/SimExchange.h"

namespace zubsim {

class SimServer;
struct SimServerLimits;

// A fault for the next requests, in place of their answers.
enum class Fault {
  HTTP_STATUS,  // the given HTTP status, empty body
  NOT_JSON,    // 200 with a body that is not JSON
  QUEUE_FULL,  // CLIP error 901
};

struct SimStats {
  std::size_t requests = 0;  // logged so far (clearing the log keeps the count)
  std::size_t route_failures = 0;  // requests whose route failed (each answered with a CLIP error, and logged)
  int unicast_peak = 0;      // most unicast messages in one window
  int group_peak = 0;
  std::vector<RateViolation> violations;
};

class BridgeSimulator {
 public:
  static constexpr int ALWAYS = -1;

  explicit BridgeSimulator(BridgeModel model = BridgeModel::empty());
  ~BridgeSimulator();
  BridgeSimulator(const BridgeSimulator&) = delete;
  BridgeSimulator& operator=(const BridgeSimulator&) = delete;

  // How the server treats its clients from the next start on (the defaults
  // otherwise): see SimServerLimits.
  void set_server_limits(const SimServerLimits& limits);

  // Listens on address (127.0.0.1 unless told otherwise): the first start on
  // port (0: a free one), a start after stop on the same port as before.
  // False with the reason in *error when it cannot listen.
  bool start(const std::string& address = "127.0.0.1", int port = 0, std::string* error = nullptr);
  // Ends delays and holds, stops serving; connections are refused until start.
  // Open connections end at once, idle or in the middle of a request; a
  // route under way finishes first.
  void stop();
  // Stops listening now (idle connections end, requests under way get their
  // answer, 503 from the routes) and listens again on the same port after down
  // (on a thread of the simulator's; stop or the destructor end the wait).
  void restart_listening(std::chrono::milliseconds down);
  // True once no restart is under way (listening again, or stopped);
  // false when timeout passes first.
  bool wait_until_restarted(std::chrono::milliseconds timeout) const;

  int get_port() const;
  // "<address>:<port>".
  std::string get_host() const;

  // Answers one request without HTTP (FakePortal forwards its bridge routes
  // here); the request is logged like any other.
  SimAnswer handle(SimRequest request);

  // --- model ------------------------------------------------------------------
  void set_link_button(bool pressed);
  // Keeps the link button pressed for duration, then releases it.
  void press_link_button(std::chrono::milliseconds duration = std::chrono::seconds(30));
  void add_user(const std::string& user);
  // True when the user was in the whitelist.
  bool remove_user(const std::string& user);
  std::vector<std::string> get_users() const;
  void set_bridge_id(std::optional<std::string> bridge_id);  // nullopt drops it
  void set_reported_ip_address(const std::string& ip_address);
  BridgeConfig get_config() const;
  // Runs change on the model under the simulator's lock.
  void update_model(const std::function<void(BridgeModel&)>& change);
  // A copy of the model.
  BridgeModel get_model() const;
  // The configuration texts the model gives.
  std::string small_config_json() const;
  std::string full_config_json() const;

  // --- knobs ------------------------------------------------------------------
  // The answer of method on path (as sent, without query) for the next count
  // requests, or ALWAYS.
  void force_answer(const std::string& method, const std::string& path, int status, const std::string& body,
                    int count = 1, const std::string& content_type = "application/json");
  // The 200 answer of method on "/<rest>" below "/api/<user>".
  void set_canned_answer(const std::string& method, const std::string& rest, const std::string& body);
  // The next count CLIP requests get fault instead of their answers (status
  // for Fault::HTTP_STATUS).
  void inject_fault(Fault fault, int count, int status = 503);
  // Every answer waits this long first.
  void set_delay(std::chrono::milliseconds delay);
  // Answers 901 instead of serving a request that overfills a rate window.
  void set_enforce_rate_limits(bool enforce);
  void set_rate_tolerance(std::chrono::milliseconds tolerance);
  // Answers wait until release (or stop).
  void hold();
  void release();

  // --- request log --------------------------------------------------------------
  std::vector<SimRequest> get_requests() const;
  // The log as GET "/sim/requests" answers it (see RequestLog::json).
  std::string get_requests_json() const;
  void clear_requests();
  // How much the log keeps (see RequestLog; by default everything whole).
  void set_request_log_limits(const RequestLogLimits& limits);
  SimStats get_stats() const;
  // Waits until count logged requests satisfy match; false on time-out.
  bool wait_for(std::size_t count, const std::function<bool(const SimRequest&)>& match,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  struct Forced {
    SimAnswer answer;
    int remaining;  // ALWAYS for no end
  };

  // Records the request, waits for delay and hold; false when stopping.
  bool arrive(const SimRequest& request);
  bool take_forced(const SimRequest& request, SimAnswer* answer);
  // _mutex held: a pending fault or the rate guard's 901 (for the messages
  // the request causes), if any.
  bool take_fault_locked(const SimRequest& request, const MessageCount& messages, SimAnswer* answer);
  // body: the request's body parsed (discarded when it is not JSON).
  SimAnswer route(const SimRequest& request, const Json& body);
  // _mutex held.
  std::string host_locked() const;

  std::unique_ptr<SimServer> _server;       // touched by start and stop only
  std::unique_ptr<SimServerLimits> _server_limits;  // guarded by _server_mutex
  std::mutex _server_mutex;                 // serialises starting and stopping the server
  // Lock order: _restart_mutex, then _server_mutex, then _mutex.
  mutable std::mutex _mutex;                // guards every member below
  mutable std::condition_variable _changed;  // a request arrived, release, or stopping
  std::string _address = "127.0.0.1";
  int _port = 0;
  bool _stopping = false;
  bool _held = false;
  std::chrono::milliseconds _delay{0};
  BridgeModel _model;
  std::map<std::pair<std::string, std::string>, Forced> _forced;
  std::map<std::pair<std::string, std::string>, std::string> _canned;
  RequestLog _requests;
  std::size_t _request_count = 0;
  std::size_t _route_failures = 0;
  std::deque<std::pair<Fault, int>> _faults;  // kind and status, oldest first
  std::optional<std::chrono::steady_clock::time_point> _link_button_until;
  RateGuard _rate_guard;
  bool _enforce_rate_limits = false;
  bool _paused = false;      // a restart has stopped listening for a while
  bool _restarting = false;  // a restart is under way, until it listens again
  std::mutex _restart_mutex;  // guards _restarter; never taken by it
  std::thread _restarter;
};

}  // namespace zubsim
