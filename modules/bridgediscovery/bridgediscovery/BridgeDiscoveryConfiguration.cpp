#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"

#include <cstring>

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeDiscoveryConfiguration::ProxySettings& BridgeDiscoveryConfiguration::proxy() {
  static ProxySettings settings;
  return settings;
}

ReturnCode BridgeDiscoveryConfiguration::set_proxy(const char* address, unsigned int port) {
  if (address == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "Sdk: proxy address is null" << log::endl;
    return RETURN_CODE_NULL_PARAMETER;
  }
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  settings.address = address;
  settings.port = port;
  settings.has_proxy_settings = true;
  return RETURN_CODE_SUCCESS;
}

void BridgeDiscoveryConfiguration::clear_proxy_settings() {
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
  settings.address.clear();
  settings.port = 0;
  settings.has_proxy_settings = false;
}

std::unique_ptr<char[]> BridgeDiscoveryConfiguration::get_proxy_address() {
  ProxySettings& settings = proxy();
  std::lock_guard<std::mutex> lock(settings.mutex);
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
