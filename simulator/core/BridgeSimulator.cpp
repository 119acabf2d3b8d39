/*
 * Takes each request through a fixed series of steps, any of which may answer it: handle() sends
 * controls off first, then logs and delays the request in arrive(), refuses bodies too costly to
 * parse, tries forced answers, faults and the rate guard, and finally lets route() search the
 * route table. The knobs and the model are shared state under _mutex, and _changed wakes whoever
 * waits on them. Starting, stopping and restarting the server are serialised by mutexes of their
 * own, because the server's threads take _mutex while they answer. The remaining methods lock,
 * read or change one piece of that state, and return.
 */
#include "simulator/core/BridgeSimulator.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "simulator/core/ClipRoutes.h"
#include "simulator/core/SimControls.h"
#include "simulator/core/SimServer.h"

namespace zubsim {

namespace {

// The path without a trailing "/" (the root stays "/").
std::string normalised(const std::string& path) {
  // Drops one slash only: "/api/user-1/lights/" becomes "/api/user-1/lights". The size check keeps
  // the root from becoming empty.
  if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
  return path;
}

// "/<rest>" below "/api/<user>", "" for none.
std::string rest_of(const std::string& path) {
  static const std::string PREFIX = "/api/";
  if (path.compare(0, PREFIX.size(), PREFIX) != 0) return std::string();
  // For "/api/user-1/lights/3" the search starts after the prefix and finds the slash at index 11,
  // giving "/lights/3". "/api/user-1" has no further slash and gives "".
  const size_t user_end = path.find('/', PREFIX.size());
  return user_end == std::string::npos ? std::string() : path.substr(user_end);
}

// Whether path is below "/api", where every body is JSON.
bool is_clip_path(const std::string& path) { return path == "/api" || path.compare(0, 5, "/api/") == 0; }

}  // namespace

BridgeSimulator::BridgeSimulator(BridgeModel model)
    : _server_limits(std::make_unique<SimServerLimits>()), _model(std::move(model)) {}

// Joins the restart thread as well, which uses this object and must not outlive it.
BridgeSimulator::~BridgeSimulator() { stop(); }

// The limits are handed over when start() builds a server; restart_listening() starts the existing
// one again without passing them on.
void BridgeSimulator::set_server_limits(const SimServerLimits& limits) {
  std::lock_guard<std::mutex> server_lock(_server_mutex);
  *_server_limits = limits;
}

bool BridgeSimulator::start(const std::string& address, int port, std::string* error) {
  std::lock_guard<std::mutex> server_lock(_server_mutex);
  int wanted = port;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // A stop before this start left the flag set, and arrive() would refuse every request while it
    // is.
    _stopping = false;
    _paused = false;
    // A port once bound wins over the argument: if the first start with port 0 got 40001, the next
    // start asks for 40001 again, so clients find the bridge where it was.
    if (_port > 0) wanted = _port;
    _address = address;
  }
  auto server =
      std::make_unique<SimServer>([this](SimRequest request) { return handle(std::move(request)); }, *_server_limits);
  // Called without _mutex, since a request may come in as soon as the server listens, and handle()
  // needs that mutex.
  const int bound = server->start(address, wanted, error);
  // On failure the new server is dropped, while _server and _port stay as they were.
  if (bound <= 0) return false;
  std::lock_guard<std::mutex> lock(_mutex);
  _port = bound;
  _server = std::move(server);
  return true;
}

void BridgeSimulator::stop() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Set before anything is joined: requests in a delay or hold, and a restart waiting out its
    // pause, end only when they see this flag.
    _stopping = true;
  }
  _changed.notify_all();
  {
    std::lock_guard<std::mutex> restart_lock(_restart_mutex);
    // Joined before _server_mutex is taken. The restart thread locks that mutex itself, so joining
    // it with the mutex held would never end.
    if (_restarter.joinable()) _restarter.join();
  }
  std::lock_guard<std::mutex> server_lock(_server_mutex);
  // Requests take _mutex: stop without holding it.
  if (_server != nullptr) _server->stop();
  _server.reset();
}

void BridgeSimulator::restart_listening(std::chrono::milliseconds down) {
  std::lock_guard<std::mutex> restart_lock(_restart_mutex);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // A call during a running restart does nothing; it neither queues a second one nor lengthens
    // the pause.
    if (_restarting || _stopping) return;
    _restarting = true;
    // Makes arrive() return false, so requests that are delayed or held are let go with 503 and do
    // not keep the server from stopping.
    _paused = true;
  }
  _changed.notify_all();
  // The previous thread has cleared _restarting and is at its end, but it must still be joined:
  // assigning to a joinable std::thread terminates the program.
  if (_restarter.joinable()) _restarter.join();
  // Not on the caller's thread: a control request runs on the server's pool,
  // which stopping the server joins. Idle connections end at once; requests
  // under way are answered (the control's own among them), those that reach
  // the routes with 503.
  _restarter = std::thread([this, down] {
    {
      std::lock_guard<std::mutex> server_lock(_server_mutex);
      if (_server != nullptr) _server->stop(false);
    }
    std::unique_lock<std::mutex> lock(_mutex);
    // Sleeps for the pause, but a stop() ends it early.
    _changed.wait_for(lock, down, [this] { return _stopping; });
    const std::string address = _address;
    const int port = _port;
    // Released and taken again below so that _server_mutex is locked before _mutex, as the lock
    // order demands.
    lock.unlock();
    std::lock_guard<std::mutex> server_lock(_server_mutex);
    lock.lock();
    // Cleared before the server listens again, or the first new requests would get 503.
    _paused = false;
    // After a stop() during the pause the server must not listen again; stop() is then waiting to
    // join this thread.
    const bool serve = !_stopping && _server != nullptr;
    lock.unlock();
    if (serve) {
      std::string error;
      _server->start(address, port, &error);
    }
    lock.lock();
    // Cleared only after the server's start has returned, so wait_until_restarted() does not
    // report the end too soon.
    _restarting = false;
    lock.unlock();
    _changed.notify_all();
  });
}

bool BridgeSimulator::wait_until_restarted(std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [this] { return !_restarting; });
}

int BridgeSimulator::get_port() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _port;
}

std::string BridgeSimulator::get_host() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return host_locked();
}

std::string BridgeSimulator::host_locked() const { return _address + ":" + std::to_string(_port); }

SimAnswer BridgeSimulator::handle(SimRequest request) {
  // A caller that leaves the time unset gets the present one; the log and the rate guard both use
  // it.
  if (request.time == std::chrono::steady_clock::time_point()) request.time = std::chrono::steady_clock::now();
  // Comes before arrive(), so controls still work while requests are held or a restart is under
  // way.
  if (is_control_path(request.path)) return answer_control(*this, request);
  if (!arrive(request)) return SimAnswer{503, "", "text/plain"};
  // Measured before the rate guard or a route parses it (see Json.h). The
  // firmware and backup uploads outside "/api" are not JSON.
  if (is_clip_path(request.path)) {
    const JsonExtent extent = measure_json(request.body);
    if (too_costly_to_parse(extent)) {
      const std::string address = rest_of(normalised(request.path));
      return clip_error(2, address.empty() ? "/" : address, "body contains invalid json");
    }
    // The routes store no text that long, and refuse it cut as they would
    // whole.
    if (extent.longest_text > MAX_PARSED_TEXT) cut_long_texts(&request.body);
  }
  SimAnswer answer;
  // A forced answer uses up no injected fault and does not count towards the rate windows.
  if (take_forced(request, &answer)) return answer;
  // Parsed once, and before the lock is taken: a large body takes a while,
  // and every other request would wait for it.
  const Json body = is_clip_path(request.path) ? Json::parse(request.body, nullptr, false)
                                               : Json(Json::value_t::discarded);
  const MessageCount messages = RateGuard::count_parsed(request.method, normalised(request.path), body);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (take_fault_locked(request, messages, &answer)) return answer;
  }
  try {
    return route(request, body);
  } catch (const std::exception& error) {
    // A value the model holds that a route did not expect (one changed
    // through the controls). The client gets an error of the resource, with
    // the status of every CLIP answer: never the bridge's busy error, which
    // clients retry, nor the library's text. The cause is for the developer.
    {
      // The lock route() held was released when the exception left it, so taking the mutex again
      // here does not deadlock.
      std::lock_guard<std::mutex> lock(_mutex);
      ++_route_failures;
    }
    std::fprintf(stderr, "zubsdk-bridge-sim: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                 error.what());
    const std::string address = rest_of(normalised(request.path));
    return clip_error(3, address.empty() ? "/" : address,
                      "resource, " + (address.empty() ? std::string("/") : address) + ", not available");
  }
}

bool BridgeSimulator::arrive(const SimRequest& request) {
  std::unique_lock<std::mutex> lock(_mutex);
  ++_request_count;
  // Logged before any waiting, so a test can see a request that is still held, and one that ends
  // with 503 is in the log too.
  _requests.add(request);
  _changed.notify_all();
  const auto ended = [this] { return _stopping || _paused; };
  if (_delay.count() > 0) _changed.wait_for(lock, _delay, ended);
  // Checked after the delay, so a hold() made during the delay still catches the request. A
  // release() does not shorten the delay itself.
  _changed.wait(lock, [&] { return ended() || !_held; });
  return !ended();
}

bool BridgeSimulator::take_fault_locked(const SimRequest& request, const MessageCount& messages, SimAnswer* answer) {
  const std::string address = rest_of(normalised(request.path));
  if (!_faults.empty()) {
    // Copied, because pop_front() destroys the element.
    const std::pair<Fault, int> fault = _faults.front();
    _faults.pop_front();
    switch (fault.first) {
      case Fault::HTTP_STATUS:
        *answer = SimAnswer{fault.second, "", "text/plain"};
        return true;
      case Fault::NOT_JSON:
        *answer = SimAnswer{200, "<html>busy</html>", "text/html"};
        return true;
      case Fault::QUEUE_FULL:
        *answer = clip_error(901, address.empty() ? "/" : address, "Internal error, 901");
        return true;
    }
  }
  // A request refused here is not added to the guard, so it takes no room in the window for later
  // ones.
  if (_enforce_rate_limits && !_rate_guard.fits(messages, request.time)) {
    *answer = clip_error(901, address.empty() ? "/" : address, "Internal error, 901");
    return true;
  }
  // Without enforcement every request that gets this far is added, even one that does not fit.
  _rate_guard.add(messages, request.time);
  return false;
}

bool BridgeSimulator::take_forced(const SimRequest& request, SimAnswer* answer) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Matches the path exactly as sent: an answer forced for "/api/user-1/lights" is not found for
  // the same path with a trailing slash.
  auto found = _forced.find({request.method, request.path});
  if (found == _forced.end()) return false;
  *answer = found->second.answer;
  // With a count of 2 the first request leaves 1, and the second reaches 0 and removes the entry.
  // ALWAYS is never counted down.
  if (found->second.remaining != ALWAYS && --found->second.remaining <= 0) _forced.erase(found);
  return true;
}

SimAnswer BridgeSimulator::route(const SimRequest& request, const Json& body) {
  // Held until the handler returns, so a handler sees and changes the model undisturbed, but must
  // not call simulator operations that lock _mutex again.
  std::lock_guard<std::mutex> lock(_mutex);
  // No timer releases the button; a timed press ends when the first request after its deadline is
  // routed.
  if (_link_button_until.has_value() && std::chrono::steady_clock::now() >= *_link_button_until) {
    _model.config.link_button = false;
    _link_button_until.reset();
  }
  const std::string path = normalised(request.path);
  // The first row that matches method and pattern answers, so where two patterns fit the same path
  // their order in the table decides.
  for (const Route& row : clip_routes()) {
    if (std::string(row.method) != "*" && row.method != request.method) continue;
    // Made afresh for each row, so parameters from a pattern that failed do not reach the next
    // one.
    RouteContext context{_model, request, body, {}, rest_of(path), host_locked()};
    if (!match_pattern(row.pattern, path, &context.params)) continue;
    if (row.needs_user) {
      const std::vector<std::string>& users = _model.config.users;
      if (std::find(users.begin(), users.end(), context.params["user"]) == users.end()) {
        return clip_error(1, context.rest.empty() ? "/" : context.rest, "unauthorized user");
      }
      // Looked up only for a known user on a path the table serves. The key leaves the user out,
      // so one canned answer holds for all users.
      auto canned = _canned.find({request.method, context.rest});
      if (canned != _canned.end()) return SimAnswer{200, canned->second, "application/json"};
    }
    return row.handler(context);
  }
  return clip_error(4, request.path, "method, " + request.method + ", not available for resource, " + request.path,
                    404);
}

void BridgeSimulator::set_link_button(bool pressed) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.config.link_button = pressed;
  // Forgets the deadline of an earlier timed press, which would otherwise release a button set
  // here.
  _link_button_until.reset();
}

void BridgeSimulator::press_link_button(std::chrono::milliseconds duration) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.config.link_button = true;
  // A new press replaces the deadline: pressed for 30 seconds and again 10 seconds later, the
  // button stays down 40 seconds in all.
  _link_button_until = std::chrono::steady_clock::now() + duration;
}

void BridgeSimulator::add_user(const std::string& user) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.config.users.push_back(user);
}

bool BridgeSimulator::remove_user(const std::string& user) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::vector<std::string>& users = _model.config.users;
  auto found = std::find(users.begin(), users.end(), user);
  if (found == users.end()) return false;
  users.erase(found);
  return true;
}

std::vector<std::string> BridgeSimulator::get_users() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model.config.users;
}

void BridgeSimulator::set_bridge_id(std::optional<std::string> bridge_id) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.config.bridge_id = std::move(bridge_id);
}

void BridgeSimulator::set_reported_ip_address(const std::string& ip_address) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.config.ip_address = ip_address;
}

BridgeConfig BridgeSimulator::get_config() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model.config;
}

void BridgeSimulator::update_model(const std::function<void(BridgeModel&)>& change) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Runs with _mutex held, so change should work on the model it is given and not call the
  // simulator's own operations, which lock the same mutex.
  change(_model);
}

BridgeModel BridgeSimulator::get_model() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model;
}

std::string BridgeSimulator::small_config_json() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model.config_json(false, host_locked()).dump();
}

std::string BridgeSimulator::full_config_json() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model.config_json(true, host_locked()).dump();
}

void BridgeSimulator::force_answer(const std::string& method, const std::string& path, int status,
                                   const std::string& body, int count, const std::string& content_type) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Replaces an earlier answer for the same method and path, together with what was left of its
  // count.
  _forced[{method, path}] = Forced{SimAnswer{status, body, content_type}, count};
}

void BridgeSimulator::set_canned_answer(const std::string& method, const std::string& rest,
                                        const std::string& body) {
  std::lock_guard<std::mutex> lock(_mutex);
  _canned[{method, rest}] = body;
}

void BridgeSimulator::inject_fault(Fault fault, int count, int status) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Queued behind faults still pending: two of one kind and then one of another are served in that
  // order, one per request.
  for (int i = 0; i < count; ++i) _faults.emplace_back(fault, status);
}

void BridgeSimulator::set_enforce_rate_limits(bool enforce) {
  std::lock_guard<std::mutex> lock(_mutex);
  _enforce_rate_limits = enforce;
}

void BridgeSimulator::set_rate_tolerance(std::chrono::milliseconds tolerance) {
  std::lock_guard<std::mutex> lock(_mutex);
  _rate_guard.set_tolerance(tolerance);
}

void BridgeSimulator::set_request_log_limits(const RequestLogLimits& limits) {
  std::lock_guard<std::mutex> lock(_mutex);
  _requests.set_limits(limits);
}

SimStats BridgeSimulator::get_stats() const {
  std::lock_guard<std::mutex> lock(_mutex);
  SimStats stats;
  stats.requests = _request_count;
  stats.route_failures = _route_failures;
  stats.unicast_peak = _rate_guard.unicast_peak();
  stats.group_peak = _rate_guard.group_peak();
  stats.violations = _rate_guard.violations();
  return stats;
}

void BridgeSimulator::set_delay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Applies to requests that arrive from now on; one already waiting keeps the delay it started
  // with.
  _delay = delay;
}

void BridgeSimulator::hold() {
  std::lock_guard<std::mutex> lock(_mutex);
  _held = true;
}

void BridgeSimulator::release() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _held = false;
  }
  _changed.notify_all();
}

std::vector<SimRequest> BridgeSimulator::get_requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests.requests();
}

std::string BridgeSimulator::get_requests_json() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests.json();
}

void BridgeSimulator::clear_requests() {
  std::lock_guard<std::mutex> lock(_mutex);
  _requests.clear();
}

bool BridgeSimulator::wait_for(std::size_t count, const std::function<bool(const SimRequest&)>& match,
                               std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  // Requests already in the log count, so this may return at once; clear_requests() beforehand
  // limits it to new ones. match runs under _mutex and must not call back into the simulator.
  return _changed.wait_for(lock, timeout, [&] { return _requests.count_if(match) >= count; });
}

}  // namespace zubsim
