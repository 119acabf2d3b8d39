// The discovery knobs: set takes each knob's own unit, and reset brings back
// the initial value of every knob a test changed.
#include <gtest/gtest.h>

#include <chrono>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "test_support/discovery/DiscoveryTestGuard.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using zubsdk::BridgeDiscoveryKnobs;
using zubsdk::BridgeDiscoveryTuning;

// Changes discovery knobs through pointers to members of BridgeDiscoveryKnobs, resets them through
// the guard, and compares them with the values of a freshly constructed struct. The knobs are
// shared by the process, so a value left behind would reach later tests. The SSDP target is the
// exception to the comparison: the guard pins it, so it has to return to the pinned value.
const auto* const TUNING_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

// Compares field by field with EXPECT, so a failure names the timeout that differs and the other
// fields are still checked.
void expect_same_timeouts(const BridgeDiscoveryKnobs::RequestTimeouts& actual,
                          const BridgeDiscoveryKnobs::RequestTimeouts& expected) {
  EXPECT_EQ(actual.connect, expected.connect);
  EXPECT_EQ(actual.receive, expected.receive);
  EXPECT_EQ(actual.request, expected.request);
}

TEST(BridgeDiscoveryTuningTest, ResetBringsEveryKnobBack) {
  const BridgeDiscoveryKnobs initial;
  // Read before anything is changed, since a default-constructed struct need not hold the target
  // that the guard has set.
  const BridgeDiscoveryKnobs::SsdpTarget pinned = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ssdp_target);
  // One more than the initial port is sure to differ from it, so a reset that did nothing would be
  // noticed.
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ip_check_port, initial.ip_check_port + 1);
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::check_ip_timeouts, {seconds(1), seconds(1), seconds(1)});
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::nupnp_request_timeouts, {seconds(1), seconds(1), seconds(1)});
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, seconds(1));
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ssdp_target, {"127.0.0.9", 9u});
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ipscan_probe_timeout, milliseconds(1));
  // A knob of milliseconds set in seconds keeps its length.
  EXPECT_EQ(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::upnp_window), milliseconds(1000));
  // Shows that the target really changed, so that the comparison after the reset means something.
  EXPECT_EQ(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ssdp_target).port, 9u);

  zub_test::DiscoveryTestGuard::reset_tuning();

  EXPECT_EQ(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ip_check_port), initial.ip_check_port);
  expect_same_timeouts(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::check_ip_timeouts),
                       initial.check_ip_timeouts);
  expect_same_timeouts(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::nupnp_request_timeouts),
                       initial.nupnp_request_timeouts);
  EXPECT_EQ(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::upnp_window), initial.upnp_window);
  EXPECT_EQ(BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ipscan_probe_timeout), initial.ipscan_probe_timeout);
  // The guard keeps the search off the multicast group.
  const BridgeDiscoveryKnobs::SsdpTarget target = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ssdp_target);
  // Expected is the target from before the changes, not the one in the initial struct.
  EXPECT_EQ(target.ip, pinned.ip);
  EXPECT_EQ(target.port, pinned.port);
}

}  // namespace
