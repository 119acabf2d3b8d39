#include "modules/bridgediscovery/bridgediscovery/method/HttpOptions.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

namespace zubsdk {

zubsdk_lib::HttpRequestTask::Options http_options() {
  const BridgeDiscoveryTuning::Timeouts timeouts = BridgeDiscoveryTuning::get_http_options_timeouts();
  zubsdk_lib::HttpRequestTask::Options options;
  options.connect_timeout = timeouts.connect_timeout;
  options.receive_timeout = timeouts.receive_timeout;
  options.request_timeout = timeouts.request_timeout;
  options.max_body_size = BridgeDiscoveryTuning::MAX_BODY_SIZE;
  options.use_proxy = BridgeDiscoveryConfiguration::has_proxy_settings();
  options.proxy_address = BridgeDiscoveryConfiguration::get_proxy_address().get();
  options.proxy_port = static_cast<int32_t>(BridgeDiscoveryConfiguration::get_proxy_port());
  return options;
}

}  // namespace zubsdk
