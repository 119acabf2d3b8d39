// Network's Windows body: the adapter list read through GetAdaptersInfo,
// with synthetic adapter chains handed in through the seam, and the real
// call of the machine the tests run on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/NetworkAdapters.h"
#include "support/network/Network.h"

namespace {

using zubsdk_lib::NetworkInterface;
using zubsdk_lib::windows_network::set_get_adapters_info;

struct SyntheticAdapter {
  const char* description;
  const char* ip;
  const char* gateway;
};

// What the fake GetAdaptersInfo answers, and what it was asked. The tests
// run on one thread.
struct FakeAdapterSource {
  std::vector<IP_ADAPTER_INFO> records;
  ULONG forced_answer = ERROR_SUCCESS;  // answered instead when not success
  bool always_too_small = false;        // overflow even when the size fits
  std::vector<ULONG> sizes_asked;
};

FakeAdapterSource fake_source;

ULONG WINAPI fake_get_adapters_info(PIP_ADAPTER_INFO buffer, PULONG size) {
  fake_source.sizes_asked.push_back(*size);
  if (fake_source.forced_answer != ERROR_SUCCESS) {
    return fake_source.forced_answer;
  }
  const ULONG needed = static_cast<ULONG>(fake_source.records.size() * sizeof(IP_ADAPTER_INFO));
  if (fake_source.always_too_small || *size < needed) {
    *size = needed;
    return ERROR_BUFFER_OVERFLOW;
  }
  // The chain links records inside the caller's buffer, as the system's does.
  std::memcpy(buffer, fake_source.records.data(), needed);
  for (std::size_t i = 0; i < fake_source.records.size(); ++i) {
    buffer[i].Next = i + 1 < fake_source.records.size() ? &buffer[i + 1] : nullptr;
  }
  return ERROR_SUCCESS;
}

IP_ADAPTER_INFO adapter_record(const SyntheticAdapter& adapter) {
  IP_ADAPTER_INFO record{};
  std::strncpy(record.Description, adapter.description, sizeof(record.Description) - 1);
  std::strncpy(record.IpAddressList.IpAddress.String, adapter.ip, sizeof(record.IpAddressList.IpAddress.String) - 1);
  std::strncpy(record.GatewayList.IpAddress.String, adapter.gateway,
               sizeof(record.GatewayList.IpAddress.String) - 1);
  return record;
}

class WindowsNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_source = FakeAdapterSource{};
    set_get_adapters_info(&fake_get_adapters_info);
  }
  void TearDown() override { set_get_adapters_info(nullptr); }

  static void use_adapters(const std::vector<SyntheticAdapter>& adapters) {
    for (const SyntheticAdapter& adapter : adapters) {
      fake_source.records.push_back(adapter_record(adapter));
    }
  }
};

void expect_lan_interface(const NetworkInterface& listed, const std::string& name, const std::string& ip) {
  EXPECT_EQ(name, listed.get_name());
  EXPECT_EQ(ip, listed.get_ip());
  EXPECT_EQ(zubsdk_lib::NETWORK_INET_TYPE_IPV4, listed.get_inet_type());
  EXPECT_TRUE(listed.is_up());
  EXPECT_FALSE(listed.is_loopback());
}

TEST(WindowsNetworkRecordTest, OneAdapterRecordIsTheFirstBufferSize) {
  // The first call's buffer holds exactly one adapter record.
  EXPECT_EQ(704u, sizeof(IP_ADAPTER_INFO));
  EXPECT_EQ(704u, zubsdk_lib::windows_network::INITIAL_ADAPTER_BUFFER_SIZE);
}

TEST_F(WindowsNetworkTest, OneAdapterFitsTheFirstBuffer) {
  use_adapters({{"Gigabit Network Connection", "192.168.1.23", "192.168.1.1"}});
  const auto interfaces = zubsdk_lib::Network::get_network_interfaces();
  ASSERT_EQ(1u, interfaces.size());
  expect_lan_interface(interfaces[0], "Gigabit Network Connection", "192.168.1.23");
  EXPECT_EQ((std::vector<ULONG>{704}), fake_source.sizes_asked);
}

TEST_F(WindowsNetworkTest, AdapterWithoutGatewayIsLeftOut) {
  use_adapters({{"Virtual Host-Only Adapter", "10.0.5.1", "0.0.0.0"},
                {"PCIe GbE Family Controller", "192.168.7.40", "192.168.7.1"}});
  const auto interfaces = zubsdk_lib::Network::get_network_interfaces();
  ASSERT_EQ(1u, interfaces.size());
  expect_lan_interface(interfaces[0], "PCIe GbE Family Controller", "192.168.7.40");
}

TEST_F(WindowsNetworkTest, MoreAdaptersThanTheFirstBufferHoldsAreAllListed) {
  std::vector<SyntheticAdapter> adapters;
  std::vector<std::string> names;
  std::vector<std::string> ips;
  for (int i = 0; i < 6; ++i) {
    names.push_back("Network Adapter #" + std::to_string(i + 1));
    ips.push_back("10.0." + std::to_string(i) + ".9");
  }
  for (int i = 0; i < 6; ++i) {
    adapters.push_back({names[i].c_str(), ips[i].c_str(), "10.0.0.1"});
  }
  use_adapters(adapters);
  const auto interfaces = zubsdk_lib::Network::get_network_interfaces();
  ASSERT_EQ(6u, interfaces.size());
  for (int i = 0; i < 6; ++i) {
    expect_lan_interface(interfaces[static_cast<std::size_t>(i)], names[i], ips[i]);
  }
  // The too-small answer, then one more call with the size it reported.
  EXPECT_EQ((std::vector<ULONG>{704, 6 * 704}), fake_source.sizes_asked);
}

TEST_F(WindowsNetworkTest, FailuresGiveAnEmptyList) {
  struct Case {
    const char* what;
    ULONG forced_answer;
    bool always_too_small;
    std::size_t calls;
  };
  const Case cases[] = {
      {"no adapters", ERROR_NO_DATA, false, 1},
      {"not supported", ERROR_NOT_SUPPORTED, false, 1},
      {"still too small after growing", ERROR_SUCCESS, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake_source = FakeAdapterSource{};
    use_adapters({{"Gigabit Network Connection", "192.168.1.23", "192.168.1.1"},
                  {"Wireless Network Adapter", "192.168.1.24", "192.168.1.1"}});
    fake_source.forced_answer = c.forced_answer;
    fake_source.always_too_small = c.always_too_small;
    EXPECT_EQ(0u, zubsdk_lib::Network::get_network_interfaces().size());
    EXPECT_EQ(c.calls, fake_source.sizes_asked.size());
  }
}

TEST(WindowsNetworkRealTest, TheSystemListHoldsUpIpv4NonLoopbackEntries) {
  // The entries mirror the machine the tests run on, so their names are not
  // checked. scripts/test-windows.sh runs the tests in a network namespace of
  // its own with one adapter that has a default gateway, and names its
  // address here; that adapter must then be the whole list.
  const auto interfaces = zubsdk_lib::Network::get_network_interfaces();
  for (const NetworkInterface& listed : interfaces) {
    SCOPED_TRACE(listed.get_name() + " " + listed.get_ip());
    EXPECT_EQ(zubsdk_lib::NETWORK_INET_TYPE_IPV4, listed.get_inet_type());
    EXPECT_TRUE(listed.is_up());
    EXPECT_FALSE(listed.is_loopback());
    EXPECT_FALSE(listed.get_ip().empty());
    EXPECT_NE("0.0.0.0", listed.get_ip());
  }
  const char* expected_ip = std::getenv("ZUB_WINDOWS_TEST_ADAPTER_IP");
  if (expected_ip != nullptr) {
    ASSERT_EQ(1u, interfaces.size());
    EXPECT_EQ(expected_ip, interfaces[0].get_ip());
  }
}

// The override holds for the rest of the process, so it is set in a child
// process of its own.
TEST(WindowsNetworkOverrideTest, OverrideIsTheOnlyInterfaceWithItsType) {
  EXPECT_EXIT(
      {
        set_get_adapters_info(&fake_get_adapters_info);
        fake_source.records.push_back(
            adapter_record({"Gigabit Network Connection", "192.168.1.23", "192.168.1.1"}));
        zubsdk_lib::Network::set_default_network_interface("fd00::17", "Pinned Adapter",
                                                           zubsdk_lib::NETWORK_INET_TYPE_IPV6);
        const auto interfaces = zubsdk_lib::Network::get_network_interfaces();
        const bool only_the_override =
            interfaces.size() == 1 && interfaces[0].get_ip() == "fd00::17" &&
            interfaces[0].get_name() == "Pinned Adapter" &&
            interfaces[0].get_inet_type() == zubsdk_lib::NETWORK_INET_TYPE_IPV6 && interfaces[0].is_up() &&
            !interfaces[0].is_loopback() && fake_source.sizes_asked.empty();
        std::exit(only_the_override ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
