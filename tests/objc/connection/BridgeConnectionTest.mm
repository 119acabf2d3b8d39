// The connection wrappers' frame against the simulator's core on loopback:
// wrapping by options type, the live options and what replacing them does,
// orphanize, and the weak link to the bridge object.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/resource/IBridgeResource.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

namespace {

using zub_test::ObjcBridgeSimulator;

std::string connection_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

class BridgeConnectionTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
  }

  YQDBridge* build_bridge(YQDBridgeConnectionType connection_types) {
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
    [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [builder setConnectionTypes:connection_types];
    return [builder build];
  }

  // The local connection of a new bridge, paired with the simulator's user
  // and connected.
  YQDBridgeConnection* connected_local(YQDBridge* bridge) {
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    EXPECT_EQ([connection connect], 0);
    EXPECT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    return connection;
  }

  static const char* core_user_name(YQDBridgeConnection* connection) {
    return [connection cppBridgeConnection]->get_connection_options()->get_user_name();
  }

  ObjcBridgeSimulator simulator;
};

TEST_F(BridgeConnectionTest, WrapPicksTheClassByTheOptionsType) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocalRemote);
  EXPECT_EQ([YQDBridgeConnection wrapBridgeConnection:nullptr withBridge:bridge disposable:NO], nil);
  zubsdk::IBridge* core = [bridge cppBridge].get();
  YQDBridgeConnection* local =
      [YQDBridgeConnection wrapBridgeConnection:core->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL)
                                     withBridge:bridge
                                     disposable:NO];
  YQDBridgeConnection* remote =
      [YQDBridgeConnection wrapBridgeConnection:core->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE)
                                     withBridge:bridge
                                     disposable:NO];
  EXPECT_TRUE([local isKindOfClass:[YQDLocalBridgeConnection class]]);
  EXPECT_TRUE([remote isKindOfClass:[YQDRemoteBridgeConnection class]]);
  EXPECT_NE([(YQDLocalBridgeConnection*)local cppLocalBridgeConnection], nullptr);
  EXPECT_NE([(YQDRemoteBridgeConnection*)remote cppRemoteBridgeConnection], nullptr);
  EXPECT_EQ([local cppBridge].get(), core);
  EXPECT_EQ([local getState], 0);
  EXPECT_FALSE([local isConnected]);
  EXPECT_FALSE([local isAuthenticated]);
}

TEST_F(BridgeConnectionTest, TheLiveOptionsReachTheNextRequestAndAnOrphanNoLonger) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
    YQDBridgeConnection* connection = connected_local(bridge);
    YQDBridgeConnectionOptions* live = [connection bridgeConnectionOptions];
    EXPECT_EQ([connection bridgeConnectionOptions], live);
    EXPECT_EQ([live bridgeConnection], connection);

    [live setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::OTHER_USER]];
    EXPECT_STREQ(core_user_name(connection), ObjcBridgeSimulator::OTHER_USER);
    std::shared_ptr<zubsdk::IDomainObject> group([YQDDomainObject cppSharedPtr:zub_test::make_group("1") disposable:YES]);
    YQDBridgeResource* resource =
        [[[YQDBridgeResource alloc] initWithCppBridgeResource:std::dynamic_pointer_cast<zubsdk::IBridgeResource>(group)
                                                   withParent:nil] autorelease];
    [resource setName:@"Den"];
    [bridge updateResource:resource allowedConnectionTypes:YQDBridgeConnectionTypeLocal completionHandler:nil];
    EXPECT_TRUE(simulator.wait_for(1, "PUT", std::string("/api/") + ObjcBridgeSimulator::OTHER_USER + "/groups/1"));

    [live orphanize];
    [live setUserName:@"orphan-user"];
    [live setReceiveTimeout:29];
    EXPECT_STREQ(core_user_name(connection), ObjcBridgeSimulator::OTHER_USER);
    EXPECT_NE([connection cppBridgeConnection]->get_connection_options()->get_receive_timeout(), 29);
    EXPECT_EQ([live bridgeConnection], nil);
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }
}

TEST_F(BridgeConnectionTest, OptionsOfTheOtherTypeOrWhileConnectedLeaveTheConnectionsOwn) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* before = [[connection bridgeConnectionOptions] retain];
    const std::string address = connection_text([(YQDLocalBridgeConnectionOptions*)before ipAddress]);

    // Another type, while disconnected: refused; the old wrapper is an orphan.
    YQDRemoteBridgeConnectionOptions* remote =
        [YQDRemoteBridgeConnectionOptions optionsWithUniqueId:@"00AA11FFFEBB22CC" accountGuid:@"g" callbackUrl:@"c"
                                                        appId:@"a" appName:@"n" deviceId:@"d" deviceName:@"dn"
                                                     clientId:nil clientSecret:nil];
    [connection setBridgeConnectionOptions:remote];
    YQDBridgeConnectionOptions* after_remote = [connection bridgeConnectionOptions];
    EXPECT_NE(after_remote, remote);
    EXPECT_EQ([after_remote connectionType], 1);
    EXPECT_EQ(connection_text([(YQDLocalBridgeConnectionOptions*)after_remote ipAddress]), address);
    EXPECT_EQ([before bridgeConnection], nil);
    [before release];

    // The same type while disconnected: the connection takes a copy; the
    // property wraps the connection's own options, not the argument.
    YQDLocalBridgeConnectionOptions* replacement =
        [YQDLocalBridgeConnectionOptions optionsWithIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]
                                                      appName:@"app"
                                                   deviceName:@"device"];
    [replacement setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    [connection setBridgeConnectionOptions:replacement];
    YQDBridgeConnectionOptions* taken = [connection bridgeConnectionOptions];
    EXPECT_NE(taken, replacement);
    EXPECT_NE([taken cppBridgeConnectionOptions].get(), [replacement cppBridgeConnectionOptions].get());
    EXPECT_EQ(connection_text([taken userName]), ObjcBridgeSimulator::USER);

    // While connected: refused.
    zub_test::shorten_connection_timings([taken cppBridgeConnectionOptions].get());
    ASSERT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    YQDLocalBridgeConnectionOptions* elsewhere = [YQDLocalBridgeConnectionOptions optionsWithIpAddress:@"127.0.0.9"
                                                                                              appName:@"x"
                                                                                           deviceName:@"y"];
    [connection setBridgeConnectionOptions:elsewhere];
    EXPECT_EQ(connection_text([(YQDLocalBridgeConnectionOptions*)[connection bridgeConnectionOptions] ipAddress]),
              simulator.host());

    // nil: a new wrapper of the same options.
    YQDBridgeConnectionOptions* cached = [connection bridgeConnectionOptions];
    [connection setBridgeConnectionOptions:nil];
    YQDBridgeConnectionOptions* rewrapped = [connection bridgeConnectionOptions];
    EXPECT_NE(rewrapped, cached);
    EXPECT_EQ(connection_text([rewrapped userName]), ObjcBridgeSimulator::USER);
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }
}

TEST_F(BridgeConnectionTest, OrphanizeLeavesAConnectionTheBridgeHolds) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
  YQDLocalBridgeConnection* connection = (YQDLocalBridgeConnection*)[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
  zubsdk::IBridgeConnection* core = [connection cppBridgeConnection].get();
  [connection orphanize];
  // Still a view: the bridge deletes the connection, once, when it goes.
  EXPECT_EQ([connection cppBridgeConnection].get(), core);
  EXPECT_EQ([bridge cppBridge]->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL), core);
}

TEST_F(BridgeConnectionTest, AConnectionKeptAfterItsBridgeObjectKeepsTheCoreBridgeButNotTheBridgeObject) {
  YQDBridgeConnection* kept = nil;
  YQDBridgeConnectionOptions* options = nil;
  @autoreleasepool {
    YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
    kept = [[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal] retain];
    options = [[kept bridgeConnectionOptions] retain];
    EXPECT_EQ([kept bridge], bridge);
  }
  EXPECT_EQ([kept bridge], nil);
  EXPECT_NE([kept cppBridge], nullptr);
  // The bridge object let the connection go: the options are a detached copy.
  EXPECT_EQ([options bridgeConnection], nil);
  EXPECT_EQ([options connectionType], 1);
  [options release];
  [kept release];
}

}  // namespace
