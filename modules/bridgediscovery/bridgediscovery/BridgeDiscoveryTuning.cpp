#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

#include <mutex>

namespace zubsdk {

namespace {

constexpr unsigned int DISCOVERY_DEFAULT_IP_CHECK_PORT = 80;
constexpr BridgeDiscoveryTuning::Timeouts DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS = {2, 2, 15};
constexpr BridgeDiscoveryTuning::Timeouts DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS = {15, 8, 15};

struct DiscoveryTuningValues {
  std::mutex mutex;  // guards the three values below
  unsigned int ip_check_port = DISCOVERY_DEFAULT_IP_CHECK_PORT;
  BridgeDiscoveryTuning::Timeouts check_ip_timeouts = DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS;
  BridgeDiscoveryTuning::Timeouts http_options_timeouts = DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS;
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

void BridgeDiscoveryTuning::reset() {
  DiscoveryTuningValues& values = discovery_tuning_values();
  std::lock_guard<std::mutex> lock(values.mutex);
  values.ip_check_port = DISCOVERY_DEFAULT_IP_CHECK_PORT;
  values.check_ip_timeouts = DISCOVERY_DEFAULT_CHECK_IP_TIMEOUTS;
  values.http_options_timeouts = DISCOVERY_DEFAULT_HTTP_OPTIONS_TIMEOUTS;
}

}  // namespace zubsdk
