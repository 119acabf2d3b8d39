// YQDKnownBridge and YQDKnownBridges over the core's stores.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <string>

#include "objc/support/ObjcTest.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/knownbridges/KnownBridges.h"
#include "support/date/Date.h"
#import "wrappers/objc/knownbridges/YQDKnownBridge+Private.h"
#import "wrappers/objc/knownbridges/YQDKnownBridges.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zubsdk::KnownBridge;
using zubsdk::KnownBridges;

std::string known_bridges_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

class KnownBridgesTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    zub_test::ObjcTest::SetUp();
    clear_stores();
  }
  void TearDown() override {
    clear_stores();
    zub_test::ObjcTest::TearDown();
  }
  static void clear_stores() {
    KnownBridges::store(zubsdk_lib::Vector<KnownBridge>());
    KnownBridges::remove_whitelist_entry("0246190AAAA00001");
    KnownBridges::remove_whitelist_entry("0246190AAAA00002");
  }
};

TEST_F(KnownBridgesTest, EmptyStoreGivesAnEmptyListAndNil) {
  NSArray* all = [YQDKnownBridges getAll];
  ASSERT_NE(all, nil);
  EXPECT_EQ([all count], 0u);
  EXPECT_EQ([YQDKnownBridges retrieveWhitelistEntry:@"0246190AAAA00001"], nil);
  EXPECT_EQ([YQDKnownBridges forgetAllBridges], 0);
}

TEST_F(KnownBridgesTest, StoredEntriesComeBackWithTheirMilliseconds) {
  zubsdk_lib::Vector<KnownBridge> bridges;
  bridges.push_back(KnownBridge("0246190AAAA00001", "127.0.0.1", "First", zubsdk_lib::Date(1700000000123ULL),
                                zubsdk_lib::Date(1700000456789ULL)));
  bridges.push_back(KnownBridge("0246190AAAA00002", "127.0.0.2", "Second", zubsdk_lib::Date(1000ULL),
                                zubsdk_lib::Date(2001ULL)));
  KnownBridges::store(bridges);

  NSArray* all = [YQDKnownBridges getAll];
  ASSERT_EQ([all count], 2u);
  YQDKnownBridge* first = [all objectAtIndex:0];
  EXPECT_EQ(known_bridges_text([first uniqueId]), "0246190AAAA00001");
  EXPECT_EQ(known_bridges_text([first ipAddress]), "127.0.0.1");
  EXPECT_EQ(known_bridges_text([first name]), "First");
  EXPECT_EQ(static_cast<int64_t>([[first firstConnected] timeIntervalSince1970] * 1000.0 + 0.5), 1700000000123LL);
  EXPECT_EQ(static_cast<int64_t>([[first lastConnected] timeIntervalSince1970] * 1000.0 + 0.5), 1700000456789LL);
  YQDKnownBridge* second = [all objectAtIndex:1];
  EXPECT_EQ(known_bridges_text([second uniqueId]), "0246190AAAA00002");
  EXPECT_EQ(static_cast<int64_t>([[second lastConnected] timeIntervalSince1970] * 1000.0 + 0.5), 2001LL);

  NSArray* keys = [first propertiesForDescription];
  EXPECT_EQ([keys count], 5u);
  EXPECT_TRUE([[keys objectAtIndex:3] isEqualToString:@"firstConnected"]);

  // A value object: a later change of the list does not reach it.
  KnownBridges::store(zubsdk_lib::Vector<KnownBridge>());
  EXPECT_EQ(known_bridges_text([first name]), "First");
  EXPECT_EQ([[YQDKnownBridges getAll] count], 0u);
}

TEST_F(KnownBridgesTest, ForgetBridgeCodes) {
  EXPECT_EQ([YQDKnownBridges forgetBridge:nil], -102);
  EXPECT_EQ([YQDKnownBridges forgetBridge:@""], -102);

  // Not listed, but with a stored user name: that is still removed.
  ASSERT_EQ(zubsdk::BridgeConnectionPersistence::persist_username_for_bridge_id("storeduser", "0246190AAAA00002"), 0);
  EXPECT_EQ(known_bridges_text([YQDKnownBridges retrieveWhitelistEntry:@"0246190aaaa00002"]), "storeduser");
  EXPECT_EQ([YQDKnownBridges forgetBridge:@"0246190AAAA00002"], -250);
  EXPECT_EQ([YQDKnownBridges retrieveWhitelistEntry:@"0246190AAAA00002"], nil);

  zubsdk_lib::Vector<KnownBridge> bridges;
  bridges.push_back(KnownBridge("0246190AAAA00001", "127.0.0.1", "First", zubsdk_lib::Date(1000ULL),
                                zubsdk_lib::Date(2000ULL)));
  KnownBridges::store(bridges);
  EXPECT_EQ([YQDKnownBridges forgetBridge:@"0246190AAAA00001"], 0);
  EXPECT_EQ([[YQDKnownBridges getAll] count], 0u);
}

TEST_F(KnownBridgesTest, RemovalsAndNilRows) {
  ASSERT_EQ(zubsdk::BridgeConnectionPersistence::persist_username_for_bridge_id("storeduser", "0246190AAAA00001"), 0);
  EXPECT_EQ([YQDKnownBridges retrieveWhitelistEntry:nil], nil);
  EXPECT_EQ([YQDKnownBridges removeBridgeState:nil], -101);
  EXPECT_EQ([YQDKnownBridges removeWhitelistEntry:nil], -101);
  EXPECT_EQ(known_bridges_text([YQDKnownBridges retrieveWhitelistEntry:@"0246190AAAA00001"]), "storeduser");

  EXPECT_EQ([YQDKnownBridges removeBridgeState:@"0246190AAAA00001"], 0);  // nothing stored: still 0
  EXPECT_EQ([YQDKnownBridges removeWhitelistEntry:@"0246190aaaa00001"], 0);
  EXPECT_EQ([YQDKnownBridges retrieveWhitelistEntry:@"0246190AAAA00001"], nil);
  EXPECT_EQ([YQDKnownBridges removeWhitelistEntry:@"0246190AAAA00001"], 0);
}

}  // namespace
