// The certificate pins: host pattern text -> (compiled pattern, PEM text of
// the only root trusted for matching hosts), ordered by the byte-wise order
// of the pattern texts. A default-constructed store holds the built-in pins
// of the portal's hosts. Not synchronised: NetworkConfiguration guards the
// process-wide store with its mutex.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include "support/network/NetworkConfiguration.h"

namespace zubsdk_lib {

class NetworkConfiguration::CertificateStore {
 public:
  // The three built-in pins.
  CertificateStore();

  // Compiles host_pattern (ECMAScript, ignoring case, as host names do) and
  // stores it with a new shared copy of pem under the pattern text, replacing
  // an entry with the same text. Throws std::regex_error for an invalid
  // pattern, leaving the store unchanged.
  void add_certificate(const std::string& host_pattern, const std::string& pem);
  // Erases the entry with exactly this text; returns the number erased (0 or 1).
  size_t remove_certificate(const std::string& host_pattern);
  // The PEM of the first entry, in key order, whose pattern matches the whole
  // host; null when none does. The shared text stays valid for the holder
  // even when the pin is removed meanwhile.
  std::shared_ptr<const std::string> get_certificate(const std::string& host) const;

 private:
  std::map<std::string, std::pair<std::regex, std::shared_ptr<const std::string>>> _certificates;
};

}  // namespace zubsdk_lib
