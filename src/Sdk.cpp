#include "src/Sdk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "src/domain/object/device/bridge/BridgeUtil.h"
#include "support/logging/Log.h"
#include "support/std/util/Random.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Deployment defaults: HTTPS base URLs without a trailing slash, to which
// paths are appended.
constexpr char DEFAULT_BRIDGE_DISCOVERY_URL[] = "https://discovery.cloud.example.com";
constexpr char DEFAULT_REMOTE_API_URL[] = "https://api.gateway.example.org";
constexpr char REMOTE_PATH_BRIDGES[] = "/v2/bridges";
// The project's one version, the same text zubsdk_lib::get_library_version
// answers (set by the build).
constexpr char VERSION[] = ZUBSDK_VERSION_STRING;

constexpr char CHARACTER_SET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int CHARACTER_SET_SIZE = sizeof(CHARACTER_SET) - 1;

struct Settings {
  std::string bridge_discovery_url = DEFAULT_BRIDGE_DISCOVERY_URL;
  std::string remote_api_url = DEFAULT_REMOTE_API_URL;

  // Lock order: proxy_mutex before the discovery configuration's own mutex.
  std::mutex proxy_mutex;  // guards use_proxy, proxy_address and proxy_port
  bool use_proxy = false;
  std::string proxy_address;
  unsigned int proxy_port = 0;
};

// Created on first use, so any static initialiser may read the settings.
Settings& sdk_settings() {
  static Settings instance;
  return instance;
}

void log_sdk_settings_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

bool is_version_separator(char c) { return c == '.' || c == '-' || c == '_' || c == ':' || c == 'r'; }

// Appends the number of the piece [first, last) when the whole piece converts
// in base 10 without overflow. The largest value is what the C converter
// answers on overflow, so it is refused as well.
void append_number(const char* first, const char* last, std::vector<std::uint64_t>* numbers) {
  constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  const char* c = first;
  for (; c != last && *c >= '0' && *c <= '9'; ++c) {
    const auto digit = static_cast<std::uint64_t>(*c - '0');
    if (value > (MAX - digit) / 10) {
      return;  // overflow
    }
    value = value * 10 + digit;
  }
  if (c == last) {
    if (value != MAX) {
      numbers->push_back(value);
    }
    return;
  }
  // Not plain digits: what the C converter takes as a whole number (leading
  // blanks, a plus sign) still counts.
  const std::string piece(first, last);
  errno = 0;
  char* end = nullptr;
  const unsigned long long converted = std::strtoull(piece.c_str(), &end, 10);
  if (end != piece.c_str() && *end == '\0' && errno != ERANGE && converted < MAX) {
    numbers->push_back(static_cast<std::uint64_t>(converted));
  }
}

}  // namespace

const char* Sdk::get_version() { return VERSION; }

const char* Sdk::get_bridge_discovery_url() { return sdk_settings().bridge_discovery_url.c_str(); }

const char* Sdk::get_remote_api_url() { return sdk_settings().remote_api_url.c_str(); }

const char* Sdk::get_remote_path_bridges() { return REMOTE_PATH_BRIDGES; }

ReturnCode Sdk::set_bridge_discovery_url(const char* url) {
  if (url == nullptr) {
    log_sdk_settings_error("Sdk: bridge discovery url is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  sdk_settings().bridge_discovery_url = url;
  // Discovery reads the cloud list from its own configuration: the setting
  // reaches it here.
  BridgeDiscoveryConfiguration::set_bridge_discovery_url(url);
  return RETURN_CODE_SUCCESS;
}

ReturnCode Sdk::set_remote_api_url(const char* url) {
  if (url == nullptr) {
    log_sdk_settings_error("Sdk: remote api url is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  sdk_settings().remote_api_url = url;
  return RETURN_CODE_SUCCESS;
}

ReturnCode Sdk::set_proxy(const char* address, unsigned int port) {
  if (address == nullptr) {
    log_sdk_settings_error("Sdk: proxy address is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  Settings& s = sdk_settings();
  std::lock_guard<std::mutex> lock(s.proxy_mutex);
  s.proxy_address = address;
  s.proxy_port = port;
  s.use_proxy = true;
  BridgeDiscoveryConfiguration::set_proxy(address, port);
  return RETURN_CODE_SUCCESS;
}

void Sdk::clear_proxy_settings() {
  Settings& s = sdk_settings();
  std::lock_guard<std::mutex> lock(s.proxy_mutex);
  s.proxy_address.clear();
  s.proxy_port = 0;
  s.use_proxy = false;
  BridgeDiscoveryConfiguration::clear_proxy_settings();
}

std::unique_ptr<char[]> Sdk::get_proxy_address() {
  Settings& s = sdk_settings();
  std::lock_guard<std::mutex> lock(s.proxy_mutex);
  auto copy = std::make_unique<char[]>(s.proxy_address.size() + 1);
  std::memcpy(copy.get(), s.proxy_address.c_str(), s.proxy_address.size() + 1);
  return copy;
}

unsigned int Sdk::get_proxy_port() {
  Settings& s = sdk_settings();
  std::lock_guard<std::mutex> lock(s.proxy_mutex);
  return s.proxy_port;
}

bool Sdk::proxy_is_set() {
  Settings& s = sdk_settings();
  std::lock_guard<std::mutex> lock(s.proxy_mutex);
  return s.use_proxy;
}

std::unique_ptr<BridgeConfiguration> Sdk::get_bridge_information(const char* ip_address) {
  if (ip_address == nullptr) {
    return nullptr;
  }
  return BridgeUtil::get_bridge_config(ip_address);
}

std::string generate_random_id(int count) {
  std::string id;
  if (count <= 0) {
    return id;
  }
  id.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    id.push_back(CHARACTER_SET[zubsdk_lib::random_integer(0, CHARACTER_SET_SIZE - 1)]);
  }
  return id;
}

std::vector<std::uint64_t> parse_swversion(const char* version) {
  std::vector<std::uint64_t> numbers;
  if (version == nullptr) {
    return numbers;
  }
  const char* piece = version;
  for (const char* c = version;; ++c) {
    if (*c == '\0' || is_version_separator(*c)) {
      if (c != piece) {
        append_number(piece, c, &numbers);
      }
      if (*c == '\0') {
        break;
      }
      piece = c + 1;
    }
  }
  return numbers;
}

int compare_swversion(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end())) {
    return -1;
  }
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end())) {
    return 1;
  }
  return 0;
}

int compare_swversion(const char* a, const char* b) { return compare_swversion(parse_swversion(a), parse_swversion(b)); }

}  // namespace zubsdk
