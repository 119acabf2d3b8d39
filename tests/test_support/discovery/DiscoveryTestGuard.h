// A gtest Environment that every discovery test executable installs, so
// that nothing a discovery test starts can reach this host's interfaces or
// the network: before any test runs it pins the network interface list to
// 127.0.0.1 (named "entest", so it qualifies as a LAN interface), sends the
// SSDP search to a loopback UDP port where nothing listens instead of the
// multicast group, and points the discovery URL at a loopback port where
// nothing listens. A test that runs inside a network namespace of its own
// passes true and keeps the namespace's interfaces and the SSDP group.
//
//   static const auto* const DISCOVERY_GUARD = zub_test::DiscoveryTestGuard::install();
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace zub_test {

class DiscoveryTestGuard : public ::testing::Environment {
 public:
  explicit DiscoveryTestGuard(bool in_own_network_namespace = false)
      : _in_own_network_namespace(in_own_network_namespace) {}

  // Registers a guard with gtest (which owns it).
  static ::testing::Environment* install(bool in_own_network_namespace = false);

  // "http://127.0.0.1:<a closed port>", the discovery URL set by SetUp.
  static std::string closed_discovery_url();

  // A UDP port on 127.0.0.1 where nothing listens, the SSDP target set by
  // SetUp outside a namespace.
  static unsigned int closed_ssdp_port();

  // BridgeDiscoveryTuning::reset, then the SSDP target again as SetUp set
  // it: tests reset the knobs through this, never directly.
  static void reset_tuning();

  void SetUp() override;

 private:
  static bool& pins_ssdp_target();

  const bool _in_own_network_namespace;
};

}  // namespace zub_test
