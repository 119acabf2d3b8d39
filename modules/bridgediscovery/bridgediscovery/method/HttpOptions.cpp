/*
 * Copies the tuning's time-outs and body limit and the configured proxy into one options value;
 * since nothing is kept between calls, a changed setting counts from the next call on.
 */
#include "modules/bridgediscovery/bridgediscovery/method/HttpOptions.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

namespace zubsdk {

zubsdk_lib::HttpRequestTask::Options http_options() {
  // One read fetches all three time-outs as a group, rather than three reads between which the
  // tuning could change.
  const BridgeDiscoveryKnobs::RequestTimeouts timeouts =
      BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::nupnp_request_timeouts);
  zubsdk_lib::HttpRequestTask::Options options;
  // The transport counts whole seconds.
  options.connect_timeout = static_cast<int32_t>(timeouts.connect.count());
  options.receive_timeout = static_cast<int32_t>(timeouts.receive.count());
  options.request_timeout = static_cast<int32_t>(timeouts.request.count());
  options.max_body_size = BridgeDiscoveryTuning::MAX_BODY_SIZE;
  options.use_proxy = BridgeDiscoveryConfiguration::has_proxy_settings();
  options.proxy_address = BridgeDiscoveryConfiguration::get_proxy_address().get();
  options.proxy_port = static_cast<int32_t>(BridgeDiscoveryConfiguration::get_proxy_port());
  return options;
}

}  // namespace zubsdk
