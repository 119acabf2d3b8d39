// The pure parts of the address checks: the protocol constants, the choice
// of interface, the /24 list, ids from MAC addresses and the two parsers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "simulator/core/BridgeModel.h"
#include "simulator/core/DeviceDescription.h"
#include "test_support/discovery/DiscoveryTestGuard.h"

namespace {

namespace constants = zubsdk::bridge_discovery_const;
using zubsdk::BridgeDiscoveryMethodUtil;
using zubsdk_lib::NetworkInterface;

// Checks the helpers that the discovery methods rely on, mostly as tables of input and expected
// output. They cover which network interface is used, which addresses a scan tries, and how a
// bridge id is derived from a MAC address, a JSON configuration or an XML description. The
// description test takes its document from the simulator, so the simulator's layout and the
// parser's pattern have to change together.
const auto* const METHOD_UTIL_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

TEST(BridgeDiscoveryConstTest, TheSearchDatagramIsTheNinetyBytesOfAnSsdpDiscover) {
  const std::string expected =
      "M-SEARCH * HTTP/1.1\r\nHOST:239.255.255.250:1900\r\nST:ssdp:all\r\nMan:\"ssdp:discover\"\r\nMX:3\r\n\r\n";
  EXPECT_EQ(constants::UPNP_REQUEST_MESSAGE, expected);
  // With each line end as two bytes the lines add up to 21 + 27 + 13 + 21 + 6, and the closing
  // empty line adds 2, which makes 90.
  EXPECT_EQ(constants::UPNP_REQUEST_MESSAGE.size(), 90u);
  EXPECT_EQ(constants::UPNP_RESPONSE_REGEX.size(), 147u);
  EXPECT_EQ(constants::UPNP_RESPONSE_REGEX_19.size(), 89u);
}

TEST(BridgeDiscoveryMethodUtilTest, TheInterfaceIsAnUpIpv4LanInterfacePrivateFirst) {
  const NetworkInterface public_en0("203.0.113.7", zubsdk_lib::NETWORK_INET_TYPE_IPV4, "en0", true, false);
  const NetworkInterface private_en1("192.168.1.20", zubsdk_lib::NETWORK_INET_TYPE_IPV4, "en1", true, false);
  auto v4 = [](const char* name, const char* ip) {
    return NetworkInterface(ip, zubsdk_lib::NETWORK_INET_TYPE_IPV4, name, true, false);
  };
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    std::string chosen;  // name, "" for none
  };
  // An interface must be up, IPv4, not loopback, and have a fitting name; a private address then
  // wins over a public one. The name comes first: private bridge0 loses to public eth0. It need
  // only contain the fitting part, as ven1 contains en. The enlo case has a fitting name, so it is
  // its loopback flag that rules it out.
  const Case cases[] = {
      {"public en0 and private en1", {public_en0, private_en1}, "en1"},
      {"only a public en0", {public_en0}, "en0"},
      {"private eth0", {v4("eth0", "10.0.0.5")}, "eth0"},
      {"private wlan0", {v4("wlan0", "192.168.0.9")}, "wlan0"},
      {"private wlp2s0", {v4("wlp2s0", "172.16.4.2")}, "wlp2s0"},
      {"ven1 holds en", {v4("ven1", "10.1.2.3")}, "ven1"},
      {"public eth0 after a private bridge0", {v4("bridge0", "10.0.0.1"), v4("eth0", "198.51.100.4")}, "eth0"},
      {"bridge0", {v4("bridge0", "192.168.1.1")}, ""},
      {"IPv6", {NetworkInterface("fe80::1", zubsdk_lib::NETWORK_INET_TYPE_IPV6, "en0", true, false)}, ""},
      {"down", {NetworkInterface("192.168.1.2", zubsdk_lib::NETWORK_INET_TYPE_IPV4, "en0", false, false)}, ""},
      {"loopback", {NetworkInterface("127.0.0.1", zubsdk_lib::NETWORK_INET_TYPE_IPV4, "lo", true, true)}, ""},
      {"loopback named en", {NetworkInterface("127.0.0.1", zubsdk_lib::NETWORK_INET_TYPE_IPV4, "enlo", true, true)}, ""},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zubsdk_lib::Vector<NetworkInterface> list;
    for (const NetworkInterface& interface : c.interfaces) list.push_back(interface);
    const auto chosen = BridgeDiscoveryMethodUtil::get_first_private_network_interface(list);
    // No suitable interface gives a null result, which is turned into an empty name to compare
    // with the table.
    EXPECT_EQ(chosen ? chosen->get_name() : std::string(), c.chosen);
  }
}

TEST(BridgeDiscoveryMethodUtilTest, TheTestGuardPinsDiscoveryToLoopback) {
  // The overload without a list returns loopback under the guard, although the choice from a list
  // refuses loopback interfaces.
  const auto chosen = BridgeDiscoveryMethodUtil::get_first_private_network_interface();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->get_ip(), "127.0.0.1");
}

TEST(BridgeDiscoveryMethodUtilTest, SubnetListsRunFromOneTo254) {
  const auto list = BridgeDiscoveryMethodUtil::list_ips_from_subnets({"192.168.1.37", "abc", "10.0.0.1"});
  // Two usable subnets of 254 hosts give 508, and "abc" adds nothing. Hosts start at 1, so index
  // 36 is .37, the given address itself, and index 254 is the first host of the second subnet.
  ASSERT_EQ(list.size(), 508u);
  EXPECT_EQ(list.front(), "192.168.1.1");
  EXPECT_EQ(list[36], "192.168.1.37");
  EXPECT_EQ(list[253], "192.168.1.254");
  EXPECT_EQ(list[254], "10.0.0.1");
  EXPECT_EQ(list.back(), "10.0.0.254");
  EXPECT_TRUE(BridgeDiscoveryMethodUtil::list_ips_from_subnets({"abc"}).empty());
}

// Colons are removed first. If twelve characters remain, FFFE goes between the two halves and the
// id is upper-cased: 123456 and 789abc become 123456FFFE789ABC. With 8, 11 or 13 characters the
// text comes back without colons and in its own case.
TEST(BridgeDiscoveryMethodUtilTest, MacAddressesOfTwelveCharactersBecomeIds) {
  const struct {
    const char* mac;
    const char* id;
  } cases[] = {
      {"12:34:56:78:9a:bc", "123456FFFE789ABC"},
      {"1234:56ab", "123456ab"},
      {"12:34:56:78:9a:b", "123456789ab"},
      {"12:34:56:78:9a:bc:d", "123456789abcd"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BridgeDiscoveryMethodUtil::get_unique_bridge_id_from_mac(c.mac), c.id) << c.mac;
  }
}

// A bridgeid wins over a mac when both are present. Without either, the answer is not a bridge and
// even a given apiversion is left out of the result. An array is not searched for an id inside it.
TEST(BridgeDiscoveryMethodUtilTest, ConfigurationAnswersGiveTheIdFromBridgeidOrMac) {
  const struct {
    const char* what;
    const char* body;
    const char* id;
    const char* api_version;
    bool is_bridge;
  } cases[] = {
      {"bridgeid upper-cased", R"({"bridgeid":"123456fffe789abc","apiversion":"1.16.0","mac":"00:11:22:33:44:55"})",
       "123456FFFE789ABC", "1.16.0", true},
      {"only mac", R"({"mac":"12:34:56:78:9a:bc","apiversion":"1.20.0"})", "123456FFFE789ABC", "1.20.0", true},
      {"neither", R"({"name":"bridge","apiversion":"1.20.0"})", "", "", false},
      {"empty body", "", "", "", false},
      {"not JSON", "<html>not found</html>", "", "", false},
      {"an array", R"([{"bridgeid":"123456fffe789abc"}])", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = BridgeDiscoveryMethodUtil::parse_bridge_config_result("127.0.0.2", c.body);
    EXPECT_EQ(result.ip, "127.0.0.2");
    // Reachable holds for an empty or unreadable body too; only is_bridge tells whether the answer
    // was a bridge's.
    EXPECT_TRUE(result.reachable);
    EXPECT_EQ(result.unique_id, c.id);
    EXPECT_EQ(result.api_version, c.api_version);
    EXPECT_EQ(result.is_bridge, c.is_bridge);
  }
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. Replacing "\n" by "\r\n" would otherwise find the
  // same line feed again and never end. The text to find must not be empty, since an empty one
  // matches everywhere.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(BridgeDiscoveryMethodUtilTest, DescriptionsMatchOnlyTheSimulatorsExactLayout) {
  zubsim::BridgeConfig config = zubsim::BridgeModel::small().config;
  config.bridge_id = "02AB34FFFE0B1D2F";
  const std::string document = zubsim::DeviceDescription::xml(config, "127.0.0.2:80");
  const std::string serial = zubsim::DeviceDescription::serial_number(config);
  // The serial is the id without its middle FFFE, in lower case. The mismatch cases below replace
  // this text, so it must be known exactly.
  ASSERT_EQ(serial, "02ab340b1d2f");

  const auto matched = BridgeDiscoveryMethodUtil::parse_bridge_description_result("127.0.0.2", document);
  EXPECT_TRUE(matched.reachable);
  EXPECT_TRUE(matched.is_bridge);
  // The parser goes the other way and rebuilds the id from the serial: 02ab34 and 0b1d2f around
  // FFFE, upper-cased.
  EXPECT_EQ(matched.unique_id, "02AB34FFFE0B1D2F");
  EXPECT_EQ(matched.api_version, "");

  // Each body differs from the matching document in one respect, so a failure points to the rule
  // that was loosened. The serial needs exactly twelve characters, hence the cases with 11 and 13.
  // The last case also makes the matcher deal with a line of over 100000 characters.
  const struct {
    const char* what;
    std::string body;
  } mismatches[] = {
      {"indented", replace_all(document, "\n<model", "\n  <model")},
      {"CRLF", replace_all(document, "\n", "\r\n")},
      {"serial of 11", replace_all(document, serial, serial.substr(0, 11))},
      {"serial of 13", replace_all(document, serial, serial + "a")},
      {"a long model name line", replace_all(document, "<modelName>Quillmoor bridge ",
                                             "<modelName>Quillmoor bridge " + std::string(100000, 'x'))},
  };
  for (const auto& c : mismatches) {
    SCOPED_TRACE(c.what);
    const auto result = BridgeDiscoveryMethodUtil::parse_bridge_description_result("127.0.0.2", c.body);
    EXPECT_TRUE(result.reachable);
    EXPECT_FALSE(result.is_bridge);
    EXPECT_EQ(result.unique_id, "");
  }
}

}  // namespace
