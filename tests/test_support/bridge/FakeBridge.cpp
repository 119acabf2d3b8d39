/*
 * Wraps one bridge simulator for tests, bound to the loopback address. Nearly every method
 * forwards straight to the simulator, which holds all the state: model, users, forced answers and
 * recorded requests. What is added here is the fixed address, the texts built from it, and ending
 * the process when the start fails.
 */
#include "test_support/bridge/FakeBridge.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zub_test {

FakeBridge::FakeBridge(zubsim::BridgeModel model) : _simulator(std::move(model)) {}

// Stops serving before the simulator member is destroyed.
FakeBridge::~FakeBridge() { stop(); }

void FakeBridge::start() {
  std::string error;
  // Port 0 asks for any free port, so tests read the real one from get_port afterwards.
  if (!_simulator.start("127.0.0.1", 0, &error)) {
    // Tests cannot run without their bridge.
    std::fprintf(stderr, "FakeBridge: %s\n", error.c_str());
    std::abort();
  }
}

void FakeBridge::stop() { _simulator.stop(); }

int FakeBridge::get_port() const { return _simulator.get_port(); }

// The port is read anew on each call, so ask for the address after start.
std::string FakeBridge::get_ip_address() const { return "127.0.0.1:" + std::to_string(get_port()); }

std::string FakeBridge::get_url(const std::string& path) const { return "http://" + get_ip_address() + path; }

void FakeBridge::set_link_button(bool pressed) { _simulator.set_link_button(pressed); }

void FakeBridge::add_user(const std::string& user) { _simulator.add_user(user); }

std::vector<std::string> FakeBridge::get_users() const { return _simulator.get_users(); }

void FakeBridge::set_bridge_id(std::optional<std::string> bridge_id) { _simulator.set_bridge_id(std::move(bridge_id)); }

void FakeBridge::set_reported_ip_address(const std::string& ip_address) {
  _simulator.set_reported_ip_address(ip_address);
}

void FakeBridge::set_backup_data(const std::string& data) {
  _simulator.update_model([&data](zubsim::BridgeModel& model) { model.config.backup_data = data; });
}

// Returns only the configuration part of the model, by value: editing the result leaves the
// simulator as it was.
FakeBridgeModel FakeBridge::get_model() const { return _simulator.get_config(); }

void FakeBridge::force_answer(const std::string& method, const std::string& path, int status,
                              const std::string& body, int count, const std::string& content_type) {
  _simulator.force_answer(method, path, status, body, count, content_type);
}

void FakeBridge::set_canned_answer(const std::string& method, const std::string& rest, const std::string& body) {
  _simulator.set_canned_answer(method, rest, body);
}

void FakeBridge::set_delay(std::chrono::milliseconds delay) { _simulator.set_delay(delay); }

void FakeBridge::hold() { _simulator.hold(); }

void FakeBridge::release() { _simulator.release(); }

std::vector<FakeBridgeRequest> FakeBridge::get_requests() const { return _simulator.get_requests(); }

void FakeBridge::clear_requests() { _simulator.clear_requests(); }

bool FakeBridge::wait_for(std::size_t count, const std::function<bool(const FakeBridgeRequest&)>& match,
                          std::chrono::milliseconds timeout) const {
  return _simulator.wait_for(count, match, timeout);
}

bool FakeBridge::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  // The predicate accepts everything, so requests of any method and path count towards the total.
  return wait_for(count, [](const FakeBridgeRequest&) { return true; }, timeout);
}

std::string FakeBridge::small_config_json() const { return _simulator.small_config_json(); }

// The user is ignored: the body is the same whichever name is passed, known or not.
std::string FakeBridge::full_config_json(const std::string& /*user*/) const { return _simulator.full_config_json(); }

}  // namespace zub_test
