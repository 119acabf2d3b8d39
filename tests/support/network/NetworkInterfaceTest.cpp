#include "support/network/NetworkInterface.h"

#include <gtest/gtest.h>

#include "support/network/Network.h"

namespace zubsdk_lib {
namespace {

struct PrivateCase {
  const char* ip;
  NetworkInetType inet_type;
  bool is_private;
};

TEST(NetworkInterfaceTest, IsPrivateFollowsTheIpv4PrivateRanges) {
  // The rows sit on both sides of each range edge: 172.16 and 172.31 are private, 172.15 and
  // 172.32 are not. An address must match as a whole, so a blank, a missing group or a fifth group
  // makes it not private, as does the IPv6 type even with an IPv4 text.
  const PrivateCase cases[] = {
      {"10.0.0.1", NETWORK_INET_TYPE_IPV4, true},
      {"127.0.0.1", NETWORK_INET_TYPE_IPV4, true},
      {"172.16.0.1", NETWORK_INET_TYPE_IPV4, true},
      {"172.31.255.255", NETWORK_INET_TYPE_IPV4, true},
      {"192.168.1.2", NETWORK_INET_TYPE_IPV4, true},
      {"10.999.0.1", NETWORK_INET_TYPE_IPV4, true},  // groups are not limited to 255
      {"172.15.0.1", NETWORK_INET_TYPE_IPV4, false},
      {"172.32.0.1", NETWORK_INET_TYPE_IPV4, false},
      {"192.169.0.1", NETWORK_INET_TYPE_IPV4, false},
      {"169.254.1.1", NETWORK_INET_TYPE_IPV4, false},
      {"8.8.8.8", NETWORK_INET_TYPE_IPV4, false},
      {"1000.0.0.1", NETWORK_INET_TYPE_IPV4, false},
      {"10.0.0.1.5", NETWORK_INET_TYPE_IPV4, false},
      {" 10.0.0.1", NETWORK_INET_TYPE_IPV4, false},
      {"10.0.0.1 ", NETWORK_INET_TYPE_IPV4, false},
      {"10.0.0", NETWORK_INET_TYPE_IPV4, false},
      {"10..0.1", NETWORK_INET_TYPE_IPV4, false},
      {"", NETWORK_INET_TYPE_IPV4, false},
      {"10.0.0.1", NETWORK_INET_TYPE_IPV6, false},
      {"fd00::1", NETWORK_INET_TYPE_IPV6, false},
  };
  for (const PrivateCase& c : cases) {
    NetworkInterface interface(c.ip, c.inet_type, "en0", true, false);
    EXPECT_EQ(c.is_private, interface.is_private()) << "ip '" << c.ip << "' type " << c.inet_type;
  }
}

TEST(NetworkInterfaceTest, ConstructorTakesIpBeforeName) {
  // Address and name are both text, so swapping them would still compile; two distinct values
  // expose it.
  NetworkInterface interface("192.168.1.2", NETWORK_INET_TYPE_IPV4, "en1", true, true);
  EXPECT_EQ("192.168.1.2", interface.get_ip());
  EXPECT_EQ("en1", interface.get_name());
  EXPECT_EQ(NETWORK_INET_TYPE_IPV4, interface.get_inet_type());
  EXPECT_TRUE(interface.is_up());
  EXPECT_TRUE(interface.is_loopback());
}

TEST(NetworkTest, ListsTheLoopbackAddressOfTheHost) {
  Vector<NetworkInterface> interfaces = Network::get_network_interfaces();
  bool found = false;
  for (const NetworkInterface& interface : interfaces) {
    EXPECT_FALSE(interface.get_ip().empty());
    if (interface.get_ip() == "127.0.0.1") {
      found = true;
      EXPECT_EQ(NETWORK_INET_TYPE_IPV4, interface.get_inet_type());
      EXPECT_TRUE(interface.is_loopback());
      EXPECT_TRUE(interface.is_up());
      EXPECT_FALSE(interface.get_name().empty());
    }
  }
  EXPECT_TRUE(found) << "no 127.0.0.1 among " << interfaces.size() << " addresses";
}

}  // namespace
}  // namespace zubsdk_lib
