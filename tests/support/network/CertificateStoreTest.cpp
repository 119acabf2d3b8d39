#include "support/network/CertificateStore.h"

#include <gtest/gtest.h>

#include "support/network/NetworkConfiguration.h"
#include "support/network/RootCertificates.h"

namespace zubsdk_lib {
namespace {

using Store = NetworkConfiguration::CertificateStore;

// Null for no pin, else the expected PEM text.
struct LookupCase {
  const char* url;
  const char* pem;
};

TEST(NetworkConfigurationTest, BuiltInPinsApplyToHostsBelowThePortalDomains) {
  const LookupCase cases[] = {
      {"https://api.cloud.example.com/v1/bridges", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://x.apps.example.net/", root_certificates::GEOTRUST_GLOBAL_CA},
      {"https://a.b.gateway.example.org/oauth", root_certificates::GO_DADDY_ROOT_G2},
      // The scheme is matched ignoring case: an upper-case one must not skip pinning.
      {"HTTPS://api.cloud.example.com/", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"Http://api.cloud.example.com/", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      // Host names are not case-sensitive either.
      {"https://API.Cloud.Example.COM/", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      // The port takes no part.
      {"https://api.cloud.example.com:8443/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://api.cloud.example.com:8443", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      // The host ends where the authority does, and user information in
      // front of it is no part of it: neither may hide a pinned host.
      {"https://api.cloud.example.com?token=1", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://api.cloud.example.com#top", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://user:secret@api.cloud.example.com/", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://api.cloud.example.com@192.0.2.1/", nullptr},
      {"https://192.0.2.1/?next=https://api.cloud.example.com", nullptr},
      // The bare domain matches no built-in pattern.
      {"https://cloud.example.com/", nullptr},
      {"https://evilcloud.example.com/", nullptr},
      {"https://api.cloud.example.com.attacker.test/", nullptr},
      {"ftp://api.cloud.example.com/", nullptr},
      {"api.cloud.example.com", nullptr},
      {"", nullptr},
      {"https://192.0.2.1/api", nullptr},
      // Every spelling the transport connects by names the pinned host: a
      // trailing root dot, percent-encoded characters, a single slash after
      // the scheme.
      {"https://api.cloud.example.com./x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://API.CLOUD.EXAMPLE.COM.:443/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://api%2ecloud.example.com/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://api.cloud.example%2Ecom/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://%61pi.cloud.example.com%2e/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https://u%40x@api.cloud.example.com./", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      {"https:/api.cloud.example.com/x", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},
      // Only one trailing dot is dropped; two name no host the transport reaches.
      {"https://api.cloud.example.com../x", nullptr},
      // Texts the transport refuses as URLs connect nowhere.
      {"https://api.cloud.example.com\r\n/x", nullptr},
      {"https://api.cloud.example.com%00/x", nullptr},
      {"https://a@b@api.cloud.example.com:443/", nullptr},  // a second '@': no URL to the transport
  };
  for (const auto& c : cases) {
    auto pem = NetworkConfiguration::get_pinned_certificate(c.url);
    if (c.pem == nullptr) {
      EXPECT_EQ(pem, nullptr) << c.url;
    } else {
      ASSERT_NE(pem, nullptr) << c.url;
      EXPECT_EQ(*pem, c.pem) << c.url;
    }
  }
}

TEST(NetworkConfigurationTest, BuiltInRootsAreNamedPemTexts) {
  const std::pair<const char*, const char*> roots[] = {
      {root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5,
       "VeriSign Class 3 Public Primary Certification Authority - G5"},
      {root_certificates::GEOTRUST_GLOBAL_CA, "GeoTrust Global CA"},
      {root_certificates::GO_DADDY_ROOT_G2, "Go Daddy Root Certificate Authority - G2"},
  };
  for (const auto& root : roots) {
    const std::string text = root.first;
    const std::string name = root.second;
    EXPECT_EQ(text.rfind(name + "\n" + std::string(name.size(), '=') + "\n-----BEGIN CERTIFICATE-----\n", 0), 0u)
        << name;
    EXPECT_NE(text.find("-----END CERTIFICATE-----\n"), std::string::npos) << name;
  }
}

TEST(CertificateStoreTest, ReplacingAndPatternOrderDecideThePin) {
  Store store;
  store.add_certificate(R"(.*\.lab\.example\.com)", "first");
  store.add_certificate(R"(.*\.lab\.example\.com)", "second");
  ASSERT_NE(store.get_certificate("hub.lab.example.com"), nullptr);
  EXPECT_EQ(*store.get_certificate("hub.lab.example.com"), "second");
  // A full match is required, not a search.
  EXPECT_EQ(store.get_certificate("hub.lab.example.com.test"), nullptr);
  EXPECT_EQ(store.get_certificate("lab.example.com"), nullptr);

  // Another pattern that also matches: the text sorting first wins.
  store.add_certificate(R"(hub\..*)", "by-prefix");
  EXPECT_EQ(*store.get_certificate("hub.lab.example.com"), "second");  // "." < "h"
  store.add_certificate(R"((hub)\..*)", "sorts-first");  // "(" < "."
  EXPECT_EQ(*store.get_certificate("hub.lab.example.com"), "sorts-first");

  EXPECT_EQ(store.remove_certificate(R"((hub)\..*)"), 1u);
  EXPECT_EQ(store.remove_certificate(R"((hub)\..*)"), 0u);
  EXPECT_EQ(*store.get_certificate("hub.lab.example.com"), "second");
}

TEST(NetworkConfigurationTest, UnpinLeavesARootInUseValid) {
  NetworkConfiguration::pin_root_certificate(R"(.*\.pinned\.example\.com)", "PEM-IN-USE");
  auto in_use = NetworkConfiguration::get_pinned_certificate("https://a.pinned.example.com/");
  ASSERT_NE(in_use, nullptr);
  NetworkConfiguration::unpin_root_certificate(R"(.*\.pinned\.example\.com)");
  EXPECT_EQ(NetworkConfiguration::get_pinned_certificate("https://a.pinned.example.com/"), nullptr);
  EXPECT_EQ(*in_use, "PEM-IN-USE");
}

// A host's answer is remembered, but never past a change of the pins, and
// never without bound.
TEST(NetworkConfigurationTest, RememberedLookupsFollowEveryPinChange) {
  const char url[] = "https://hub.remembered.example.com/";
  EXPECT_EQ(NetworkConfiguration::get_pinned_certificate(url), nullptr);
  NetworkConfiguration::pin_root_certificate(R"(hub\.remembered\.example\.com)", "FIRST");
  ASSERT_NE(NetworkConfiguration::get_pinned_certificate(url), nullptr);
  EXPECT_EQ(*NetworkConfiguration::get_pinned_certificate(url), "FIRST");
  // A pattern sorting first now matches as well, so it wins.
  NetworkConfiguration::pin_root_certificate(R"((hub)\.remembered\.example\.com)", "SECOND");
  EXPECT_EQ(*NetworkConfiguration::get_pinned_certificate(url), "SECOND");
  NetworkConfiguration::pin_root_certificate(R"((hub)\.remembered\.example\.com)", "REPLACED");
  EXPECT_EQ(*NetworkConfiguration::get_pinned_certificate(url), "REPLACED");
  NetworkConfiguration::unpin_root_certificate(R"((hub)\.remembered\.example\.com)");
  EXPECT_EQ(*NetworkConfiguration::get_pinned_certificate(url), "FIRST");
  // Many other hosts in between do not change the answers.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(NetworkConfiguration::get_pinned_certificate("https://h" + std::to_string(i) + ".example.net/"),
              nullptr);
  }
  EXPECT_EQ(*NetworkConfiguration::get_pinned_certificate(url), "FIRST");
  EXPECT_NE(NetworkConfiguration::get_pinned_certificate("https://api.cloud.example.com/"), nullptr);
  NetworkConfiguration::unpin_root_certificate(R"(hub\.remembered\.example\.com)");
  EXPECT_EQ(NetworkConfiguration::get_pinned_certificate(url), nullptr);
}

TEST(NetworkConfigurationTest, InvalidPatternIsRefusedAndTheStoreUnchanged) {
  NetworkConfiguration::pin_root_certificate("([unclosed", "PEM");
  EXPECT_EQ(NetworkConfiguration::get_pinned_certificate("https://([unclosed/"), nullptr);
  EXPECT_NE(NetworkConfiguration::get_pinned_certificate("https://api.cloud.example.com/"), nullptr);
}

TEST(NetworkConfigurationTest, FlagsStartSafeAndCanBeChanged) {
  EXPECT_FALSE(NetworkConfiguration::is_ssl_check_disabled());
  EXPECT_TRUE(NetworkConfiguration::get_reuse_connections());
  NetworkConfiguration::set_ssl_check_disabled(true);
  NetworkConfiguration::set_reuse_connections(false);
  EXPECT_TRUE(NetworkConfiguration::is_ssl_check_disabled());
  EXPECT_FALSE(NetworkConfiguration::get_reuse_connections());
  NetworkConfiguration::set_ssl_check_disabled(false);
  NetworkConfiguration::set_reuse_connections(true);
}

}  // namespace
}  // namespace zubsdk_lib
