/*
 * Checks evaluate_server_trust against certificates issued on the spot by two separate roots. The
 * suite creates both roots once, the test issues leaves from them and converts each PEM to DER,
 * and a table then pairs a host, a chain and an anchor list with the expected verdict. Only the
 * anchor root's DER is ever offered as a valid anchor, so a leaf from the other root has nothing
 * to lead to.
 */
#include "wrappers/objc/platform/ServerTrust.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_support/TestCertificateAuthority.h"

namespace {

using zub_test::CertificateValidity;
using zub_test::TestCertificateAuthority;
using zub_test::certificate_der;
using zubsdk_ios::DerBytes;
using zubsdk_ios::ServerTrustResult;

class ServerTrustTest : public ::testing::Test {
 protected:
  // Making RSA keys is slow under the sanitizers: once per suite.
  static void SetUpTestSuite() {
    anchor = new TestCertificateAuthority("Zub Trust Anchor");
    other_root = new TestCertificateAuthority("Zub Other Root");
  }
  static void TearDownTestSuite() {
    delete anchor;
    delete other_root;
    // Nulled after the delete so that the static pointers never dangle once the suite has ended.
    anchor = nullptr;
    other_root = nullptr;
  }
  static TestCertificateAuthority* anchor;
  static TestCertificateAuthority* other_root;
};

TestCertificateAuthority* ServerTrustTest::anchor = nullptr;
TestCertificateAuthority* ServerTrustTest::other_root = nullptr;

TEST_F(ServerTrustTest, ChainIsTrustedOnlyWhenItLeadsToAnAnchorAndNamesTheHost) {
  const DerBytes anchor_der = certificate_der(anchor->get_certificate_pem());
  const DerBytes leaf = certificate_der(anchor->issue_server_certificate("127.0.0.1").certificate_pem);
  // Carries bridge.test besides the IP address, so one leaf serves both the matching host row and
  // the other.test mismatch.
  const DerBytes named_leaf =
      certificate_der(anchor->issue_server_certificate("127.0.0.1", {"bridge.test"}).certificate_pem);
  const DerBytes foreign_leaf = certificate_der(other_root->issue_server_certificate("127.0.0.1").certificate_pem);
  CertificateValidity expired;
  // The window runs from -172800 to -3600 seconds: 47 hours long, and closed an hour ago. The leaf
  // is otherwise issued like the trusted one, so only its dates can cause the rejection.
  expired.not_before_offset_seconds = -2 * 24 * 3600;
  expired.not_after_offset_seconds = -3600;
  const DerBytes expired_leaf =
      certificate_der(anchor->issue_server_certificate("127.0.0.1", {}, expired).certificate_pem);
  const DerBytes not_der = {0x30, 0x03, 0x01, 0x02, 0x03};

  struct Row {
    const char* name;
    std::string host;
    std::vector<DerBytes> chain;
    std::vector<DerBytes> anchors;
    ServerTrustResult expected;
  };
  // Rejected rows change one input of a trusted row, so a wrong verdict points at a single check.
  // The empty anchor list must reject too: it does not mean that any root will do.
  const Row rows[] = {
      {"leaf issued by the anchor", "127.0.0.1", {leaf}, {anchor_der}, ServerTrustResult::TRUSTED},
      {"leaf followed by the root", "127.0.0.1", {leaf, anchor_der}, {anchor_der}, ServerTrustResult::TRUSTED},
      {"host name in the leaf", "bridge.test", {named_leaf}, {anchor_der}, ServerTrustResult::TRUSTED},
      {"chain to another root", "127.0.0.1", {foreign_leaf}, {anchor_der}, ServerTrustResult::REJECTED},
      {"expired leaf", "127.0.0.1", {expired_leaf}, {anchor_der}, ServerTrustResult::REJECTED},
      {"leaf for another IP", "127.0.0.2", {leaf}, {anchor_der}, ServerTrustResult::REJECTED},
      {"leaf for another host", "other.test", {named_leaf}, {anchor_der}, ServerTrustResult::REJECTED},
      {"chain bytes not DER", "127.0.0.1", {not_der}, {anchor_der}, ServerTrustResult::REJECTED},
      {"anchor bytes not DER", "127.0.0.1", {leaf}, {not_der}, ServerTrustResult::REJECTED},
      {"empty anchor list", "127.0.0.1", {leaf}, {}, ServerTrustResult::REJECTED},
      {"empty chain", "127.0.0.1", {}, {anchor_der}, ServerTrustResult::REJECTED},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(zubsdk_ios::evaluate_server_trust(row.host, row.chain, row.anchors), row.expected) << row.name;
  }
}

}  // namespace
