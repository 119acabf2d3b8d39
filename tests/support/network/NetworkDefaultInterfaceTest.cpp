// The override is process-wide and permanent, hence its own executable.
#include <gtest/gtest.h>

#include "support/network/Network.h"

namespace zubsdk_lib {
namespace {

TEST(NetworkDefaultInterfaceTest, OverrideReplacesTheHostListForGood) {
  Network::set_default_network_interface("fe80::1", "custom0", NETWORK_INET_TYPE_IPV6);
  // This second call replaces the first entry instead of adding to it, so the list below holds one
  // IPv4 address and no trace of fe80::1.
  Network::set_default_network_interface("192.168.7.9", "custom1", NETWORK_INET_TYPE_IPV4);

  // Reading twice shows that the first read does not use the override up.
  for (int call = 0; call < 2; ++call) {
    Vector<NetworkInterface> interfaces = Network::get_network_interfaces();
    ASSERT_EQ(1u, interfaces.size());
    EXPECT_EQ("192.168.7.9", interfaces[0].get_ip());
    EXPECT_EQ("custom1", interfaces[0].get_name());
    EXPECT_EQ(NETWORK_INET_TYPE_IPV4, interfaces[0].get_inet_type());
    EXPECT_TRUE(interfaces[0].is_up());
    EXPECT_FALSE(interfaces[0].is_loopback());
    EXPECT_TRUE(interfaces[0].is_private());
  }
}

}  // namespace
}  // namespace zubsdk_lib
