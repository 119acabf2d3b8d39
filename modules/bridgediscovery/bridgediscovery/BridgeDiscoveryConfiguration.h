// BridgeDiscoveryConfiguration holds the process-wide settings of bridge
// discovery: the base URL of the discovery site (the cloud list is read from
// it), the remote API URL and bridge path (stored and handed back only), the
// HTTP proxy its requests go through, and a thread pool size (stored and
// handed back only). The SDK settings pass their proxy and their discovery
// URL on here (Sdk::set_proxy, Sdk::clear_proxy_settings,
// Sdk::set_bridge_discovery_url); the process starts without a proxy and
// with the same discovery URL as the SDK settings.
//
// Threads: any. The URLs are guarded by one mutex, the proxy members by
// another, so a reader sees address, port and flag of the same setting.
// The const char* getters point into the stored text, which stays valid
// until that setting is changed again; the library itself reads copies.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeDiscoveryConfiguration {
 public:
  BridgeDiscoveryConfiguration() = delete;

  // "undefined".
  static const char* get_version();

  // Point into the stored text (see the class comment).
  static const char* get_bridge_discovery_url();
  static const char* get_remote_api_url();
  // "/v2/bridges".
  static const char* get_remote_path_bridges();

  // Copies taken under the lock, for the library's own requests.
  static std::string copy_bridge_discovery_url();
  static std::string copy_remote_api_url();

  // Store a copy of the URL: RETURN_CODE_SUCCESS. Null logs "Sdk: bridge
  // discovery url is null" or "Sdk: remote api url is null" and answers
  // RETURN_CODE_NULL_PARAMETER; the setting stays.
  static ReturnCode set_bridge_discovery_url(const char* url);
  static ReturnCode set_remote_api_url(const char* url);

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

  // 10 until set; nothing in the library uses it.
  static unsigned int get_thread_pool_size();
  static void set_thread_pool_size(unsigned int size);

 private:
  struct ProxySettings {
    std::mutex mutex;  // guards the three fields below
    bool has_proxy_settings = false;
    std::string address;
    unsigned int port = 0;
  };
  struct UrlSettings {
    std::mutex mutex;  // guards both URLs
    std::string bridge_discovery_url;
    std::string remote_api_url;
  };
  // Created on first use, so discovery and the SDK settings may reach them
  // from any static initialiser.
  static ProxySettings& proxy();
  static UrlSettings& urls();
};

}  // namespace zubsdk
