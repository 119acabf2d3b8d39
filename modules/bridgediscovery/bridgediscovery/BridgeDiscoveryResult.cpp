/*
 * Keeps each text of a result as an owned optional string, converting from C strings on the way in
 * and back on the way out, so that an absent text and an empty one stay distinct.
 */
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"

namespace zubsdk {

namespace {

// The null test comes first because building a std::string from a null pointer is undefined. An
// empty text is kept as present.
std::optional<std::string> discovery_result_text(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

// Takes the optional by reference because the answered pointer points into the caller's member; a
// by-value parameter would leave it dangling.
const char* discovery_result_c_str(const std::optional<std::string>& text) {
  return text.has_value() ? text->c_str() : nullptr;
}

}  // namespace

BridgeDiscoveryResult::BridgeDiscoveryResult(const char* unique_id, const char* ip, const char* api_version)
    : _unique_id(discovery_result_text(unique_id)),
      _ip(discovery_result_text(ip)),
      _api_version(discovery_result_text(api_version)) {}

void BridgeDiscoveryResult::set_unique_id(const char* unique_id) { _unique_id = discovery_result_text(unique_id); }

void BridgeDiscoveryResult::set_ip(const char* ip) { _ip = discovery_result_text(ip); }

void BridgeDiscoveryResult::set_api_version(const char* api_version) {
  _api_version = discovery_result_text(api_version);
}

const char* BridgeDiscoveryResult::get_unique_id() const { return discovery_result_c_str(_unique_id); }

const char* BridgeDiscoveryResult::get_ip() const { return discovery_result_c_str(_ip); }

const char* BridgeDiscoveryResult::get_api_version() const { return discovery_result_c_str(_api_version); }

}  // namespace zubsdk
