#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

#include <mutex>

namespace zubsdk {

namespace {

constexpr unsigned int DISCOVERY_DEFAULT_IP_CHECK_PORT = 80;
constexpr BridgeDiscoveryTuning::Timeouts DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS = {2, 2, 15};
constexpr BridgeDiscoveryTuning::Timeouts DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS = {15, 8, 15};
constexpr uint32_t DISCOVERY_DEFAULT_UPNP_WINDOW_MS = 8000;
constexpr const char* DISCOVERY_DEFAULT_SSDP_TARGET_IP = "239.255.255.250";
constexpr unsigned int DISCOVERY_DEFAULT_SSDP_TARGET_PORT = 1900;
constexpr uint32_t DISCOVERY_DEFAULT_PROBE_TIMEOUT_MS = 2000;

struct DiscoveryTuningValues {
  std::mutex mutex;  // guards every value below
  unsigned int ip_check_port = DISCOVERY_DEFAULT_IP_CHECK_PORT;
  BridgeDiscoveryTuning::Timeouts check_ip_timeouts = DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS;
  BridgeDiscoveryTuning::Timeouts http_options_timeouts = DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS;
  uint32_t upnp_window_ms = DISCOVERY_DEFAULT_UPNP_WINDOW_MS;
  std::string ssdp_target_ip = DISCOVERY_DEFAULT_SSDP_TARGET_IP;
  unsigned int ssdp_target_port = DISCOVERY_DEFAULT_SSDP_TARGET_PORT;
  uint32_t probe_timeout_ms = DISCOVERY_DEFAULT_PROBE_TIMEOUT_MS;
};

DiscoveryTuningValues& discovery_tuning_values() {
  static DiscoveryTuningValues values;
  return values;
}

}  // namespace

unsigned int BridgeDiscoveryTuning::get_ip_check_port() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.ip_check_port;
}

void BridgeDiscoveryTuning::set_ip_check_port(unsigned int port) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.ip_check_port = port;
}

BridgeDiscoveryTuning::Timeouts BridgeDiscoveryTuning::get_check_ip_timeouts() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.check_ip_timeouts;
}

void BridgeDiscoveryTuning::set_check_ip_timeouts(Timeouts timeouts) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.check_ip_timeouts = timeouts;
}

BridgeDiscoveryTuning::Timeouts BridgeDiscoveryTuning::get_http_options_timeouts() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.http_options_timeouts;
}

void BridgeDiscoveryTuning::set_http_options_timeouts(Timeouts timeouts) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.http_options_timeouts = timeouts;
}

uint32_t BridgeDiscoveryTuning::get_upnp_window_ms() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.upnp_window_ms;
}

void BridgeDiscoveryTuning::set_upnp_window_ms(uint32_t window_ms) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.upnp_window_ms = window_ms;
}

std::string BridgeDiscoveryTuning::get_ssdp_target_ip() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.ssdp_target_ip;
}

unsigned int BridgeDiscoveryTuning::get_ssdp_target_port() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.ssdp_target_port;
}

void BridgeDiscoveryTuning::set_ssdp_target(const std::string& ip, unsigned int port) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.ssdp_target_ip = ip;
  values.ssdp_target_port = port;
}

uint32_t BridgeDiscoveryTuning::get_probe_timeout_ms() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  return values.probe_timeout_ms;
}

void BridgeDiscoveryTuning::set_probe_timeout_ms(uint32_t timeout_ms) {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.probe_timeout_ms = timeout_ms;
}

void BridgeDiscoveryTuning::reset() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.ip_check_port = DISCOVERY_DEFAULT_IP_CHECK_PORT;
  values.check_ip_timeouts = DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS;
  values.http_options_timeouts = DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS;
  values.upnp_window_ms = DISCOVERY_DEFAULT_UPNP_WINDOW_MS;
  values.ssdp_target_ip = DISCOVERY_DEFAULT_SSDP_TARGET_IP;
  values.ssdp_target_port = DISCOVERY_DEFAULT_SSDP_TARGET_PORT;
  values.probe_timeout_ms = DISCOVERY_DEFAULT_PROBE_TIMEOUT_MS;
}

}  // namespace zubsdk
