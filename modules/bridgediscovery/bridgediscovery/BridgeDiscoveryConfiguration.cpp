/*
 * Keeps the process-wide settings of discovery: two base URLs, an optional proxy and a thread pool
 * size. The URLs and the proxy each live in a function-local static with a mutex of its own, which
 * the accessors lock for the length of one read or write. The pool size is a lone atomic and needs
 * no lock. Setters that take text refuse null with a logged error and a return code, and leave the
 * stored value as it was.
 */
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"

#include <atomic>
#include <cstring>

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// The same defaults as the SDK settings: HTTPS base URLs without a trailing
// slash.
constexpr char DISCOVERY_DEFAULT_BRIDGE_DISCOVERY_URL[] = "https://discovery.cloud.example.com";
constexpr char DISCOVERY_DEFAULT_REMOTE_API_URL[] = "https://api.gateway.example.org";
// Begins with the slash that the base URLs leave out, so base and path can be joined as they are.
constexpr char DISCOVERY_REMOTE_PATH_BRIDGES[] = "/v2/bridges";
constexpr char DISCOVERY_CONFIGURATION_VERSION[] = "undefined";
constexpr unsigned int DISCOVERY_DEFAULT_THREAD_POOL_SIZE = 10;

std::atomic<unsigned int> discovery_thread_pool_size{DISCOVERY_DEFAULT_THREAD_POOL_SIZE};

void log_discovery_configuration_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

BridgeDiscoveryConfiguration::UrlSettings& BridgeDiscoveryConfiguration::urls() {
  // Built on the first call, which C++ makes safe even when several threads arrive at once. The
  // empty braces default-construct the mutex; the two default URLs follow in member order.
  static UrlSettings settings{{}, DISCOVERY_DEFAULT_BRIDGE_DISCOVERY_URL, DISCOVERY_DEFAULT_REMOTE_API_URL};
  return settings;
}

const char* BridgeDiscoveryConfiguration::get_version() { return DISCOVERY_CONFIGURATION_VERSION; }

const char* BridgeDiscoveryConfiguration::get_bridge_discovery_url() {
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.bridge_discovery_url.c_str();
}

const char* BridgeDiscoveryConfiguration::get_remote_api_url() {
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.remote_api_url.c_str();
}

const char* BridgeDiscoveryConfiguration::get_remote_path_bridges() { return DISCOVERY_REMOTE_PATH_BRIDGES; }

// The string is copied while the lock is held, so the caller's copy stays unchanged when
// set_bridge_discovery_url runs later.
std::string BridgeDiscoveryConfiguration::copy_bridge_discovery_url() {
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.bridge_discovery_url;
}

std::string BridgeDiscoveryConfiguration::copy_remote_api_url() {
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.remote_api_url;
}

ReturnCode BridgeDiscoveryConfiguration::set_bridge_discovery_url(const char* url) {
  // Null is turned away before the assignment below, because a std::string must not be assigned
  // from a null pointer. An empty text passes and replaces the URL.
  if (url == nullptr) {
    log_discovery_configuration_error("Sdk: bridge discovery url is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  settings.bridge_discovery_url = url;
  return RETURN_CODE_SUCCESS;
}

ReturnCode BridgeDiscoveryConfiguration::set_remote_api_url(const char* url) {
  if (url == nullptr) {
    log_discovery_configuration_error("Sdk: remote api url is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  UrlSettings& settings = urls();
  std::lock_guard<std::mutex> lock(settings.mutex);
  // Copies the text, so the caller may free its buffer once this returns.
  settings.remote_api_url = url;
  return RETURN_CODE_SUCCESS;
}

unsigned int BridgeDiscoveryConfiguration::get_thread_pool_size() { return discovery_thread_pool_size.load(); }

// Stores the size without a range check, so 0 is kept and returned as it is.
void BridgeDiscoveryConfiguration::set_thread_pool_size(unsigned int size) { discovery_thread_pool_size.store(size); }

BridgeDiscoveryConfiguration::ProxySettings& BridgeDiscoveryConfiguration::proxy() {
  static ProxySettings settings;
  return settings;
}

ReturnCode BridgeDiscoveryConfiguration::set_proxy(const char* address, unsigned int port) {
  if (address == nullptr) {
    log_discovery_configuration_error("Sdk: proxy address is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  settings.address = address;
  settings.port = port;
  // This flag, not the address or port, records that a proxy is set: an empty address or port 0 is
  // accepted and raises it too.
  settings.has_proxy_settings = true;
  return RETURN_CODE_SUCCESS;
}

void BridgeDiscoveryConfiguration::clear_proxy_settings() {
  ProxySettings& settings = proxy();
  // One lock spans all three assignments, so no accessor can run while the proxy is half cleared.
  std::lock_guard<std::mutex> lock(settings.mutex);
  settings.address.clear();
  settings.port = 0;
  settings.has_proxy_settings = false;
}

std::unique_ptr<char[]> BridgeDiscoveryConfiguration::get_proxy_address() {
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  // One extra char holds the terminator: "proxy" has 5 characters and takes 6. With no address
  // stored the caller gets an empty string, not null. The array belongs to the caller and is
  // independent of later changes.
  auto copy = std::make_unique<char[]>(settings.address.size() + 1);
  std::memcpy(copy.get(), settings.address.c_str(), settings.address.size() + 1);
  return copy;
}

unsigned int BridgeDiscoveryConfiguration::get_proxy_port() {
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.port;
}

bool BridgeDiscoveryConfiguration::has_proxy_settings() {
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  return settings.has_proxy_settings;
}

}  // namespace zubsdk
