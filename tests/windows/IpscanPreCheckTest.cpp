// The Windows build's default IP-scan pre-check: the no-op one, which probes
// nothing (no socket is opened) and passes every address on in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheckNoop.h"

namespace {

using zubsdk::BridgeDiscoveryIpscanPreCheck;
using zubsdk::BridgeDiscoveryIpscanPreCheckNoop;

// Reports no address: tells an installed pre-check from the default.
class SilentPreCheck : public BridgeDiscoveryIpscanPreCheck {
 public:
  // Never calls the callback, whatever the list holds.
  void filter_reachable_ips(std::vector<std::string> /*ips*/, const OnReachable& /*on_reachable*/) override {}
};

TEST(WindowsIpscanPreCheckTest, DefaultIsTheNoopUnlessOneWasInstalled) {
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> first = BridgeDiscoveryIpscanPreCheck::get_instance();
  // ASSERT rather than EXPECT, since the cast on the next line is pointless without an instance.
  ASSERT_NE(nullptr, first);
  EXPECT_NE(nullptr, dynamic_cast<BridgeDiscoveryIpscanPreCheckNoop*>(first.get()));
  EXPECT_EQ(first, BridgeDiscoveryIpscanPreCheck::get_instance()) << "made once and kept";

  const auto installed = std::make_shared<SilentPreCheck>();
  BridgeDiscoveryIpscanPreCheck::set_instance(installed);
  EXPECT_EQ(installed, BridgeDiscoveryIpscanPreCheck::get_instance());

  // Null removes the installed pre-check, and the next get_instance has to supply the default
  // again. This also keeps SilentPreCheck from leaking into later tests, which share the instance.
  BridgeDiscoveryIpscanPreCheck::set_instance(nullptr);
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> again = BridgeDiscoveryIpscanPreCheck::get_instance();
  // Compared by type and not with first, so the default may be a new object.
  EXPECT_NE(nullptr, dynamic_cast<BridgeDiscoveryIpscanPreCheckNoop*>(again.get()));
}

// The addresses are deliberately unsorted (254, 2, 100), so a pre-check that sorted them would
// fail here. The empty list must produce no callback at all.
TEST(WindowsIpscanPreCheckTest, PassesEveryAddressOnInListOrder) {
  const struct {
    const char* what;
    std::vector<std::string> ips;
  } cases[] = {
      {"empty list", {}},
      {"three addresses", {"192.168.1.254", "192.168.1.2", "192.168.1.100"}},
  };
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> pre_check = BridgeDiscoveryIpscanPreCheck::get_instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> reported;
    // The comparison follows directly, so every address has to be reported before
    // filter_reachable_ips returns.
    pre_check->filter_reachable_ips(c.ips, [&reported](const std::string& ip) { reported.push_back(ip); });
    EXPECT_EQ(c.ips, reported);
  }
}

}  // namespace
