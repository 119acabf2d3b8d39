// The IP scan's reachability pre-check: of a list of addresses it keeps
// those worth an address check, so that the scan does not start one check
// per address of the /24. One pre-check serves the whole process; an
// application or a test may install its own with set_instance before
// searches run.
//
// The default instance is platform code: get_instance has one body per
// build. On POSIX systems it is a probe of the address-check port of every
// address (posix/BridgeDiscoveryIpscanPreCheckProbe.h); a build that cannot
// probe answers BridgeDiscoveryIpscanPreCheckNoop, which passes every
// address on.
//
// Threads: get_instance and set_instance from any thread (the pointer is
// swapped under a lock). filter_reachable_ips runs on its caller's thread
// (the IP scan's search thread) and calls on_reachable there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zubsdk {

class BridgeDiscoveryIpscanPreCheck {
 public:
  using OnReachable = std::function<void(const std::string&)>;

  virtual ~BridgeDiscoveryIpscanPreCheck() = default;

  // Calls on_reachable once for every address it finds reachable, on the
  // calling thread, and returns when every address has been decided.
  virtual void filter_reachable_ips(std::vector<std::string> ips, const OnReachable& on_reachable) = 0;

  // The process-wide pre-check; the platform's default is made on first use
  // and kept. Never null.
  static std::shared_ptr<BridgeDiscoveryIpscanPreCheck> get_instance();
  // Replaces the process-wide pre-check (null: the default is made again on
  // the next get_instance). A scan already running keeps the one it took.
  static void set_instance(std::shared_ptr<BridgeDiscoveryIpscanPreCheck> instance);

 protected:
  // The current instance, or the one make returns when none is set (which
  // is then kept). For the platform bodies of get_instance.
  static std::shared_ptr<BridgeDiscoveryIpscanPreCheck> get_or_make_instance(
      std::shared_ptr<BridgeDiscoveryIpscanPreCheck> (*make)());
};

}  // namespace zubsdk
