// BridgeDiscoveryConfiguration holds the process-wide settings of bridge
// discovery. So far: the HTTP proxy its requests go through, which the SDK
// settings (Sdk::set_proxy, Sdk::clear_proxy_settings) pass on here; the
// process starts without a proxy.
//
// Threads: any. The proxy members are read and written under one mutex, so
// a reader sees address, port and flag of the same setting.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeDiscoveryConfiguration {
 public:
  BridgeDiscoveryConfiguration() = delete;

  // Stores address and port and turns the proxy on: RETURN_CODE_SUCCESS.
  // A null address logs "Sdk: proxy address is null" and answers
  // RETURN_CODE_NULL_PARAMETER; the setting stays as it was.
  static ReturnCode set_proxy(const char* address, unsigned int port);

  // Turns the proxy off: empty address, port 0.
  static void clear_proxy_settings();

  // A copy of the proxy address ("" when none is set), owned by the caller.
  static std::unique_ptr<char[]> get_proxy_address();
  static unsigned int get_proxy_port();
  static bool has_proxy_settings();

 private:
  struct ProxySettings {
    std::mutex mutex;  // guards the three fields below
    bool has_proxy_settings = false;
    std::string address;
    unsigned int port = 0;
  };
  // Created on first use, so discovery and the SDK settings may reach it
  // from any static initialiser.
  static ProxySettings& proxy();
};

}  // namespace zubsdk
