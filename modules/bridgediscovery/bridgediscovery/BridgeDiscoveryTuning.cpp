#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

#include <mutex>
#include <utility>

namespace zubsdk {

namespace {

// Every knob with the value discovery uses.
struct DiscoveryTuningKnobs {
  unsigned int ip_check_port = 80;
  BridgeDiscoveryTuning::Timeouts check_ip_timeouts = {2, 2, 15};
  BridgeDiscoveryTuning::Timeouts http_options_timeouts = {15, 8, 15};
  uint32_t upnp_window_ms = 8000;
  std::string ssdp_target_ip = "239.255.255.250";
  unsigned int ssdp_target_port = 1900;
  uint32_t probe_timeout_ms = 2000;
};

struct DiscoveryTuningState {
  std::mutex mutex;  // guards knobs
  DiscoveryTuningKnobs knobs;
};

DiscoveryTuningState& discovery_tuning_state() {
  static DiscoveryTuningState state;
  return state;
}

template <typename T>
T read_discovery_knob(T DiscoveryTuningKnobs::*knob) {
  DiscoveryTuningState& state = discovery_tuning_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.knobs.*knob;
}

template <typename T>
void write_discovery_knob(T DiscoveryTuningKnobs::*knob, T value) {
  DiscoveryTuningState& state = discovery_tuning_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.knobs.*knob = std::move(value);
}

}  // namespace

unsigned int BridgeDiscoveryTuning::get_ip_check_port() { return read_discovery_knob(&DiscoveryTuningKnobs::ip_check_port); }

void BridgeDiscoveryTuning::set_ip_check_port(unsigned int port) {
  write_discovery_knob(&DiscoveryTuningKnobs::ip_check_port, port);
}

BridgeDiscoveryTuning::Timeouts BridgeDiscoveryTuning::get_check_ip_timeouts() {
  return read_discovery_knob(&DiscoveryTuningKnobs::check_ip_timeouts);
}

void BridgeDiscoveryTuning::set_check_ip_timeouts(Timeouts timeouts) {
  write_discovery_knob(&DiscoveryTuningKnobs::check_ip_timeouts, timeouts);
}

BridgeDiscoveryTuning::Timeouts BridgeDiscoveryTuning::get_http_options_timeouts() {
  return read_discovery_knob(&DiscoveryTuningKnobs::http_options_timeouts);
}

void BridgeDiscoveryTuning::set_http_options_timeouts(Timeouts timeouts) {
  write_discovery_knob(&DiscoveryTuningKnobs::http_options_timeouts, timeouts);
}

uint32_t BridgeDiscoveryTuning::get_upnp_window_ms() { return read_discovery_knob(&DiscoveryTuningKnobs::upnp_window_ms); }

void BridgeDiscoveryTuning::set_upnp_window_ms(uint32_t window_ms) {
  write_discovery_knob(&DiscoveryTuningKnobs::upnp_window_ms, window_ms);
}

std::string BridgeDiscoveryTuning::get_ssdp_target_ip() {
  return read_discovery_knob(&DiscoveryTuningKnobs::ssdp_target_ip);
}

unsigned int BridgeDiscoveryTuning::get_ssdp_target_port() {
  return read_discovery_knob(&DiscoveryTuningKnobs::ssdp_target_port);
}

void BridgeDiscoveryTuning::set_ssdp_target(const std::string& ip, unsigned int port) {
  // Both under one lock: a search never sees the address of one target with
  // the port of another.
  DiscoveryTuningState& state = discovery_tuning_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.knobs.ssdp_target_ip = ip;
  state.knobs.ssdp_target_port = port;
}

uint32_t BridgeDiscoveryTuning::get_probe_timeout_ms() {
  return read_discovery_knob(&DiscoveryTuningKnobs::probe_timeout_ms);
}

void BridgeDiscoveryTuning::set_probe_timeout_ms(uint32_t timeout_ms) {
  write_discovery_knob(&DiscoveryTuningKnobs::probe_timeout_ms, timeout_ms);
}

void BridgeDiscoveryTuning::reset() {
  DiscoveryTuningState& state = discovery_tuning_state();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.knobs = DiscoveryTuningKnobs();
}

}  // namespace zubsdk
