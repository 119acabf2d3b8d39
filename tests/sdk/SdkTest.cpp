/*
 * Checks the static settings and helper functions of Sdk in one process. The proxy tests set
 * values through Sdk and read them back from both Sdk and BridgeDiscoveryConfiguration, so a
 * setting that reaches only one of the two fails. These settings outlive a single test, so the
 * tests that change them put them back before they end. The remaining tests cover the version
 * string and the random ids.
 */
#include "src/Sdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "support/Version.h"

namespace zubsdk {
namespace {

struct ProxyState {
  bool is_set;
  std::string address;
  unsigned int port;
};

// The address is copied into a std::string while the returned buffer is still alive. Building it
// needs a non-null pointer, so a cleared proxy has to read as "" here.
ProxyState sdk_proxy() { return {Sdk::proxy_is_set(), Sdk::get_proxy_address().get(), Sdk::get_proxy_port()}; }

ProxyState discovery_proxy() {
  return {BridgeDiscoveryConfiguration::has_proxy_settings(), BridgeDiscoveryConfiguration::get_proxy_address().get(),
          BridgeDiscoveryConfiguration::get_proxy_port()};
}

void expect_proxy(const ProxyState& expected, const char* step) {
  for (const ProxyState& seen : {sdk_proxy(), discovery_proxy()}) {
    EXPECT_EQ(seen.is_set, expected.is_set) << step;
    EXPECT_EQ(seen.address, expected.address) << step;
    EXPECT_EQ(seen.port, expected.port) << step;
  }
}

TEST(SdkTest, ProxySettingsReachTheDiscoveryConfiguration) {
  struct Step {
    const char* name;
    void (*run)();
    ReturnCode code;
    ProxyState after;
  };
  // Each step starts from the state the one before left.
  static ReturnCode last = RETURN_CODE_SUCCESS;
  // The lambdas capture nothing, as conversion to a plain function pointer requires, and so report
  // through the static last. A refused call must leave address and port alike untouched: after
  // "null keeps" the port is still 3128, not 8080. Port 0 with an address still counts as set.
  const Step steps[] = {
      {"initial", [] { last = RETURN_CODE_SUCCESS; }, RETURN_CODE_SUCCESS, {false, "", 0}},
      {"set", [] { last = Sdk::set_proxy("proxy.example.com", 3128); }, RETURN_CODE_SUCCESS,
       {true, "proxy.example.com", 3128}},
      {"null keeps", [] { last = Sdk::set_proxy(nullptr, 8080); }, RETURN_CODE_NULL_PARAMETER,
       {true, "proxy.example.com", 3128}},
      {"port 0", [] { last = Sdk::set_proxy("192.0.2.7", 0); }, RETURN_CODE_SUCCESS, {true, "192.0.2.7", 0}},
      {"clear", [] { Sdk::clear_proxy_settings(); last = RETURN_CODE_SUCCESS; }, RETURN_CODE_SUCCESS,
       {false, "", 0}},
      {"null after clear", [] { last = Sdk::set_proxy(nullptr, 1); }, RETURN_CODE_NULL_PARAMETER, {false, "", 0}},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(last, step.code) << step.name;
    expect_proxy(step.after, step.name);
  }
}

TEST(SdkTest, ProxyAddressIsACopyOwnedByTheCaller) {
  ASSERT_EQ(Sdk::set_proxy("proxy.example.com", 1), RETURN_CODE_SUCCESS);
  // Held across the second set_proxy, so a pointer into shared storage would show the new address
  // or dangle.
  std::unique_ptr<char[]> first = Sdk::get_proxy_address();
  ASSERT_EQ(Sdk::set_proxy("other.example.com", 2), RETURN_CODE_SUCCESS);
  EXPECT_STREQ(first.get(), "proxy.example.com");
  EXPECT_STREQ(Sdk::get_proxy_address().get(), "other.example.com");
  Sdk::clear_proxy_settings();
}

// One library, one version: the SDK's answer is the library's, which the
// soname and the installed package carry as well.
TEST(SdkTest, VersionIsTheLibraryVersion) {
  EXPECT_STREQ(Sdk::get_version(), "1.21.0");
  EXPECT_STREQ(Sdk::get_version(), zubsdk_lib::get_library_version());
}

TEST(SdkTest, UrlSettingsKeepTheirValueOnNull) {
  EXPECT_STREQ(Sdk::get_remote_path_bridges(), "/v2/bridges");
  // Copied into strings because the setters below replace the values, and the copies are needed to
  // restore them at the end.
  const std::string remote = Sdk::get_remote_api_url();
  const std::string discovery = Sdk::get_bridge_discovery_url();
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(remote.rfind("https://", 0), 0u);
  EXPECT_EQ(discovery.rfind("https://", 0), 0u);
  EXPECT_NE(remote.back(), '/');
  EXPECT_NE(discovery.back(), '/');

  EXPECT_EQ(Sdk::set_remote_api_url(nullptr), RETURN_CODE_NULL_PARAMETER);
  EXPECT_EQ(Sdk::set_bridge_discovery_url(nullptr), RETURN_CODE_NULL_PARAMETER);
  EXPECT_EQ(Sdk::get_remote_api_url(), remote);
  EXPECT_EQ(Sdk::get_bridge_discovery_url(), discovery);

  EXPECT_EQ(Sdk::set_remote_api_url("http://127.0.0.1:8443"), RETURN_CODE_SUCCESS);
  EXPECT_STREQ(Sdk::get_remote_api_url(), "http://127.0.0.1:8443");
  // Text that is no URL is accepted and returned as given; only null is refused.
  EXPECT_EQ(Sdk::set_bridge_discovery_url("not checked"), RETURN_CODE_SUCCESS);
  EXPECT_STREQ(Sdk::get_bridge_discovery_url(), "not checked");
  Sdk::set_remote_api_url(remote.c_str());
  Sdk::set_bridge_discovery_url(discovery.c_str());
}

TEST(SdkTest, RandomIdHasTheLengthAndCharacterSet) {
  for (const int count : {-1, 0}) {
    EXPECT_EQ(generate_random_id(count), "") << count;
  }
  // With 4000 draws, the chance that some character is missing is about 62 * (61/62)^4000, or
  // roughly 4e-27.
  const std::string id = generate_random_id(4000);
  ASSERT_EQ(id.size(), 4000u);
  std::set<char> seen;
  for (const char c : id) {
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    seen.insert(c);
  }
  // 4000 uniform draws from 62 characters leave none out but by a fault.
  EXPECT_EQ(seen.size(), 62u);
}

// A generator reseeded from the clock in whole seconds would repeat itself in this loop, and the
// set would drop the duplicates.
TEST(SdkTest, RandomIdsWithinOneSecondDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 100; ++i) {
    ids.insert(generate_random_id(16));
  }
  EXPECT_EQ(ids.size(), 100u);
}

TEST(SdkTest, RandomIdLeavesTheHostGeneratorAlone) {
  std::srand(1);
  const int first = std::rand();
  const int second = std::rand();
  // Reseeding with 1 replays the same sequence, so a rand or srand call inside generate_random_id
  // would make the last value differ from second.
  std::srand(1);
  EXPECT_EQ(std::rand(), first);
  EXPECT_EQ(generate_random_id(4).size(), 4u);
  EXPECT_EQ(std::rand(), second);
}

}  // namespace
}  // namespace zubsdk
