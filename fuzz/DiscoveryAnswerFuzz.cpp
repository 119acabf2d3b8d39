// libFuzzer entries for what a LAN host or the cloud list service answers
// discovery over HTTP: the cloud list (discovery_cloud_list_fuzz), a
// bridge's public configuration (discovery_config_fuzz) and its device
// description (discovery_description_fuzz). The input is the answer body;
// CMake builds this file once per reader, naming it in
// ZUB_DISCOVERY_FUZZ_READER. Any crash, sanitizer report or slow input (run
// with -timeout) is a finding, and so is a result that contradicts itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzQuiet.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnpTask.h"
#include "support/network/http/HttpResponse.h"

namespace {

constexpr char DISCOVERY_FUZZ_IP[] = "192.0.2.10";

void read_cloud_list(const std::string& body) {
  const zubsdk_lib::HttpRequestError none;
  const zubsdk_lib::HttpResponse response(200, body.data(), body.size());
  for (const std::string& ip : zubsdk::BridgeDiscoveryNupnpTask::parse_nupnp_response(&none, &response)) {
    if (!zubsdk::BridgeDiscoveryNupnpTask::is_dotted_ipv4(ip)) std::abort();
  }
}

// A bridge found has an id; whatever was found, the address is the one asked.
void check_ip_result(const zubsdk::BridgeDiscoveryIpCheckResult& result) {
  if (result.ip != DISCOVERY_FUZZ_IP || !result.reachable || result.is_bridge == result.unique_id.empty()) {
    std::abort();
  }
}

void read_config(const std::string& body) {
  check_ip_result(zubsdk::BridgeDiscoveryMethodUtil::parse_bridge_config_result(DISCOVERY_FUZZ_IP, body));
}

void read_description(const std::string& body) {
  const zubsdk::BridgeDiscoveryIpCheckResult result =
      zubsdk::BridgeDiscoveryMethodUtil::parse_bridge_description_result(DISCOVERY_FUZZ_IP, body);
  check_ip_result(result);
  if (result.is_bridge && result.unique_id.size() != 16) std::abort();
}

void (*const DISCOVERY_FUZZ_READERS[])(const std::string&) = {read_cloud_list, read_config, read_description};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zub_fuzz::quiet_logs();
  DISCOVERY_FUZZ_READERS[ZUB_DISCOVERY_FUZZ_READER](std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
