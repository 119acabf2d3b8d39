// The choice of the interface discovery searches from, with the names the
// Windows layer gives interfaces: adapter descriptions, which follow none of
// the POSIX naming patterns.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "platform/windows/NetworkAdapters.h"

namespace {

using zubsdk::BridgeDiscoveryMethodUtil;
using zubsdk_lib::NetworkInterface;

// All three are shaped like Windows adapter descriptions, so a choice that filtered on names such
// as eth0 or en0 would find nothing among them.
const char* const WINDOWS_ADAPTER_NAMES[] = {
    "PCIe GbE Family Controller",
    "Gigabit Network Connection",
    "Wireless Network Adapter",
};

NetworkInterface lan_interface(const std::string& name, const std::string& ip) {
  return NetworkInterface(ip, zubsdk_lib::NETWORK_INET_TYPE_IPV4, name, true, false);
}

TEST(WindowsInterfaceChoiceTest, EveryAdapterDescriptionIsChosen) {
  for (const char* name : WINDOWS_ADAPTER_NAMES) {
    SCOPED_TRACE(name);
    zubsdk_lib::Vector<NetworkInterface> interfaces;
    // The list holds just this one private address, so a null result can only mean that the
    // description was refused.
    interfaces.push_back(lan_interface(name, "192.168.10.5"));
    const std::unique_ptr<NetworkInterface> chosen =
        BridgeDiscoveryMethodUtil::get_first_private_network_interface(interfaces);
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(name, chosen->get_name());
  }
}

TEST(WindowsInterfaceChoiceTest, APrivateAdapterIsChosenBeforeAnEarlierPublicOne) {
  zubsdk_lib::Vector<NetworkInterface> interfaces;
  interfaces.push_back(lan_interface(WINDOWS_ADAPTER_NAMES[0], "203.0.113.8"));
  interfaces.push_back(lan_interface(WINDOWS_ADAPTER_NAMES[1], "192.168.10.5"));
  interfaces.push_back(lan_interface(WINDOWS_ADAPTER_NAMES[2], "10.1.2.3"));
  const std::unique_ptr<NetworkInterface> chosen =
      BridgeDiscoveryMethodUtil::get_first_private_network_interface(interfaces);
  ASSERT_NE(nullptr, chosen);
  EXPECT_EQ(WINDOWS_ADAPTER_NAMES[1], chosen->get_name());
  EXPECT_EQ("192.168.10.5", chosen->get_ip());
}

// The whole road: GetAdaptersInfo's chain, the Windows listing and the
// choice. The adapter without a gateway would be the first private one.
TEST(WindowsInterfaceChoiceTest, ChoosesFromTheListedAdapters) {
  // Static storage lets the lambda below reach the records without capturing anything.
  static IP_ADAPTER_INFO chain[3];
  const struct {
    const char* description;
    const char* ip;
    const char* gateway;
  } adapters[3] = {
      {"Virtual Host-Only Adapter", "192.168.56.1", "0.0.0.0"},
      {WINDOWS_ADAPTER_NAMES[0], "203.0.113.8", "203.0.113.1"},
      {WINDOWS_ADAPTER_NAMES[2], "10.1.2.3", "10.1.2.1"},
  };
  for (int i = 0; i < 3; ++i) {
    chain[i] = IP_ADAPTER_INFO{};
    std::strcpy(chain[i].Description, adapters[i].description);
    std::strcpy(chain[i].IpAddressList.IpAddress.String, adapters[i].ip);
    std::strcpy(chain[i].GatewayList.IpAddress.String, adapters[i].gateway);
  }
  zubsdk_lib::windows_network::set_get_adapters_info([](PIP_ADAPTER_INFO buffer, PULONG size) -> ULONG {
    // Follows the size protocol of GetAdaptersInfo: three records do not fit a buffer made for
    // one, so the first call only reports the size needed and a second call receives the data.
    if (*size < sizeof(chain)) {
      *size = sizeof(chain);
      return ERROR_BUFFER_OVERFLOW;
    }
    std::memcpy(buffer, chain, sizeof(chain));
    // The copied records carry null links, because each was zeroed above. Without relinking inside
    // the caller's buffer the walk would end after the first adapter.
    buffer[0].Next = &buffer[1];
    buffer[1].Next = &buffer[2];
    buffer[2].Next = nullptr;
    return ERROR_SUCCESS;
  });
  const std::unique_ptr<NetworkInterface> chosen = BridgeDiscoveryMethodUtil::get_first_private_network_interface();
  // Taken out before the assertions: a failing ASSERT leaves the test at once, and the fake would
  // stay installed for later tests.
  zubsdk_lib::windows_network::set_get_adapters_info(nullptr);
  ASSERT_NE(nullptr, chosen);
  EXPECT_EQ(WINDOWS_ADAPTER_NAMES[2], chosen->get_name());
  EXPECT_EQ("10.1.2.3", chosen->get_ip());
}

}  // namespace
