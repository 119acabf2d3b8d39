// One bridge found by discovery: its unique id, its IP address and its API
// version, each an owned text or absent. A result a method reports always
// has a unique id and an address (the id may be empty from an SSDP answer);
// the API version is empty when the method did not learn it.
//
// A plain value: copy it freely; not synchronised.
#pragma once

#include <optional>
#include <string>

namespace zubsdk {

class BridgeDiscoveryResult {
 public:
  // All three absent.
  BridgeDiscoveryResult() = default;
  // Copies of the texts; a null argument leaves that text absent.
  BridgeDiscoveryResult(const char* unique_id, const char* ip, const char* api_version);

  // Replace the text with a copy; null makes it absent.
  void set_unique_id(const char* unique_id);
  void set_ip(const char* ip);
  void set_api_version(const char* api_version);

  // Point into the stored text (valid until it is set again or the result
  // goes); null when absent.
  const char* get_unique_id() const;
  const char* get_ip() const;
  const char* get_api_version() const;

 private:
  std::optional<std::string> _unique_id;
  std::optional<std::string> _ip;
  std::optional<std::string> _api_version;
};

}  // namespace zubsdk
