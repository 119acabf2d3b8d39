// Process-wide settings the HTTP transport applies to every new transfer:
// whether TLS verification is off, whether connections may be reused, and
// the certificate pins (which single root certificate is trusted for the
// hosts that match a host pattern). Static members only.
//
// Threads: any. The flags are atomic; a change affects only transfers
// started afterwards, so embedding code sets them before traffic starts.
// Pinning, unpinning and lookups are serialised by one mutex; a lookup of
// a host seen before holds it only for a table look-up.
#pragma once

#include <memory>
#include <string>

namespace zubsdk_lib {

class NetworkConfiguration {
 public:
  class CertificateStore;  // defined in CertificateStore.h

  NetworkConfiguration() = delete;

  // Verification is on (false) when the library is loaded.
  static bool is_ssl_check_disabled();
  static void set_ssl_check_disabled(bool disabled);
  // True when the library is loaded.
  static bool get_reuse_connections();
  static void set_reuse_connections(bool reuse);

  // Trust only pem for hosts matching host_pattern (an ECMAScript regular
  // expression matched against the whole host name, ignoring case). Replaces
  // a pin with the same pattern text. An invalid pattern is logged and not
  // pinned.
  static void pin_root_certificate(const std::string& host_pattern, const std::string& pem);
  // Removes the pin with exactly this pattern text. Transfers already using
  // its root keep it.
  static void unpin_root_certificate(const std::string& host_pattern);
  // The PEM text pinned for the host of url ("http" or "https" in any case;
  // the port takes no part), or null when no pin applies. The host is read
  // as the transport reads it (see NetworkConfiguration.cpp): every spelling
  // the transport connects by finds the same pin. Patterns match the host in
  // lower case, without a trailing dot and without the brackets of an IPv6
  // address. When several patterns match, the one whose text sorts first
  // wins. Each host's answer is remembered until the pins change, so the
  // patterns do not run for every transfer.
  static std::shared_ptr<const std::string> get_pinned_certificate(const std::string& url);
};

}  // namespace zubsdk_lib
