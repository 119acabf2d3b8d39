// BridgeUtil reads what a bridge tells anyone who asks: its public
// configuration, fetched without a user name.
//
// Threads: get_bridge_config blocks its caller until the HTTP transport has
// answered, bounded by the request's own time-outs (15 seconds at most). It
// must never be called on an HTTP delivery thread (from inside a request's
// completion or a monitor observer): that thread would wait for itself.
#pragma once

#include <memory>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"

namespace zubsdk {

class BridgeUtil {
 public:
  // The address of the public configuration, below the bridge's root.
  static constexpr const char* BRIDGE_UTIL_BRIDGE_CONFIG_HTTP_URL_PATH = "/api/nouser/config";

  BridgeUtil() = delete;

  // GET "http://" + ip + "/api/nouser/config", through the SDK's proxy when
  // one is set, parsed for a LOCAL connection. Returns the last bridge
  // configuration the answer holds (the caller owns it), or null on a
  // transport failure, a body that is not a JSON object or array, or an
  // answer without a configuration. Logs nothing itself.
  static std::unique_ptr<BridgeConfiguration> get_bridge_config(const std::string& ip);
};

}  // namespace zubsdk
