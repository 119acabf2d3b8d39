// Connection options, the OAuth token pair, queue options and the backup
// part: defaults, what each property reads and writes, and descriptions that
// never show a secret.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/support/ObjcTest.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#import "wrappers/objc/bridge/YQDBridgeBackup+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDOAuthTokenPair+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/services/YQDQueueOptions+Private.h"

namespace {

class ConnectionOptionsTest : public zub_test::ObjcTest {};

std::string options_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

YQDRemoteBridgeConnectionOptions* remote_options() {
  return [YQDRemoteBridgeConnectionOptions optionsWithUniqueId:@"00aa11fffebb22cc"
                                                   accountGuid:@"guid"
                                                   callbackUrl:@"cb://x"
                                                         appId:@"app-id"
                                                       appName:@"app"
                                                      deviceId:@"device-id"
                                                    deviceName:@"device"
                                                      clientId:@"client"
                                                  clientSecret:@"secret-7f3a"];
}

TEST_F(ConnectionOptionsTest, NewOptionsAnswerTheirKindsDefaults) {
  YQDBridgeConnectionOptions* local = [YQDLocalBridgeConnectionOptions optionsWithIpAddress:@"127.0.0.1"
                                                                                    appName:@"app"
                                                                                 deviceName:@"device"];
  YQDBridgeConnectionOptions* remote = remote_options();
  const struct {
    YQDBridgeConnectionOptions* options;
    int type;
    int receive;
    int request;
  } rows[] = {{local, 1, 8, 8}, {remote, 2, 30, 30}};
  for (const auto& row : rows) {
    EXPECT_EQ([row.options connectionType], row.type);
    EXPECT_EQ([row.options receiveTimeout], row.receive);
    EXPECT_EQ([row.options requestTimeout], row.request);
    EXPECT_EQ([row.options maximumRetryCount], 3);
    EXPECT_TRUE([row.options enableQueue]);
    EXPECT_FALSE([row.options fastConnectionModeEnabled]);
    EXPECT_EQ([row.options userName], nil);
    EXPECT_EQ([row.options bridgeConnection], nil);
    EXPECT_EQ([row.options cppBridgeConnection], nullptr);
  }
  EXPECT_EQ(options_text([(YQDLocalBridgeConnectionOptions*)local ipAddress]), "127.0.0.1");
  EXPECT_EQ(options_text([(YQDRemoteBridgeConnectionOptions*)remote clientSecret]), "secret-7f3a");
}

TEST_F(ConnectionOptionsTest, PropertiesReadAndWriteTheCoreOptions) {
  YQDLocalBridgeConnectionOptions* options = [YQDLocalBridgeConnectionOptions optionsWithIpAddress:@"10.0.0.1"
                                                                                           appName:@"a"
                                                                                        deviceName:@"d"];
  [options setUserName:@"user-1"];
  EXPECT_EQ(options_text([options userName]), "user-1");
  EXPECT_NE(options_text([options connectionString]).find("user-1"), std::string::npos);
  [options setUserName:nil];
  EXPECT_EQ([options userName], nil);
  [options setUserName:@""];
  EXPECT_EQ([options userName], nil);

  [options setEnableQueue:NO];
  EXPECT_FALSE([options enableQueue]);
  EXPECT_FALSE([options isEnableQueue]);
  [options setReceiveTimeout:11];
  [options setRequestTimeout:12];
  [options setMaximumRetryCount:1];
  [options setIpAddress:@"10.0.0.2"];
  auto core = [options cppLocalBridgeConnectionOptions];
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->get_receive_timeout(), 11);
  EXPECT_EQ(core->get_request_timeout(), 12);
  EXPECT_EQ(core->get_max_retry_count(), 1);
  EXPECT_STREQ(core->get_ip_address(), "10.0.0.2");

  [options enableFastConnectionMode:@"00aa11fffebb22cc"];
  EXPECT_TRUE([options fastConnectionModeEnabled]);
  EXPECT_EQ(options_text([options fastConnectionUniqueId]), "00AA11FFFEBB22CC");
  [options disableFastConnectionMode];
  EXPECT_FALSE([options fastConnectionModeEnabled]);
  EXPECT_EQ(options_text([options fastConnectionUniqueId]), "");
}

TEST_F(ConnectionOptionsTest, TheAliasWritersWriteTheSameValues) {
  YQDRemoteBridgeConnectionOptions* by_property = remote_options();
  YQDRemoteBridgeConnectionOptions* by_alias = remote_options();
  [by_property setUniqueId:@"0011223344556677"];
  [by_property setAccountGuid:@"guid-2"];
  [by_property setCallbackUrl:@"cb://y"];
  [by_alias setUniqueBridgeId:@"0011223344556677"];
  [by_alias accountGuid:@"guid-2"];
  [by_alias callbackUrl:@"cb://y"];
  EXPECT_TRUE(*[by_property cppRemoteBridgeConnectionOptions] == *[by_alias cppRemoteBridgeConnectionOptions]);
  EXPECT_EQ(options_text([by_alias uniqueId]), options_text([by_property uniqueId]));
  EXPECT_EQ(options_text([by_alias accountGuid]), "guid-2");
  EXPECT_EQ(options_text([by_alias callbackUrl]), "cb://y");
  EXPECT_TRUE([by_alias hasUniqueId]);
  [by_alias setUniqueBridgeId:nil];
  EXPECT_FALSE([by_alias hasUniqueId]);
}

TEST_F(ConnectionOptionsTest, WrapPicksTheKindAndOrphanizeDetachesToACopy) {
  EXPECT_EQ([YQDBridgeConnectionOptions wrapBridgeConnectionOptions:nullptr withBridgeConnection:nil disposable:NO],
            nil);
  zubsdk::LocalBridgeConnectionOptions local("127.0.0.1", "app", "device");
  YQDBridgeConnectionOptions* view =
      [YQDBridgeConnectionOptions wrapBridgeConnectionOptions:&local withBridgeConnection:nil disposable:NO];
  EXPECT_TRUE([view isKindOfClass:[YQDLocalBridgeConnectionOptions class]]);
  [view setReceiveTimeout:5];
  EXPECT_EQ(local.get_receive_timeout(), 5);
  [view orphanize];
  [view setReceiveTimeout:6];
  EXPECT_EQ(local.get_receive_timeout(), 5);
  EXPECT_EQ([view receiveTimeout], 6);

  auto* remote = new zubsdk::RemoteBridgeConnectionOptions("id", "g", "c", "a", "n", "d", "dn", nullptr, nullptr);
  YQDBridgeConnectionOptions* owned =
      [YQDBridgeConnectionOptions wrapBridgeConnectionOptions:remote withBridgeConnection:nil disposable:YES];
  EXPECT_TRUE([owned isKindOfClass:[YQDRemoteBridgeConnectionOptions class]]);
  EXPECT_EQ([owned cppBridgeConnectionOptions].get(), remote);
}

TEST_F(ConnectionOptionsTest, DescriptionsShowThatASecretIsSetNeverItsText) {
  YQDRemoteBridgeConnectionOptions* remote = remote_options();
  [remote setUserName:@"whitelisted-user-91"];
  const std::string remote_text = options_text([remote description]);
  EXPECT_NE(remote_text.find("userName = <set>; "), std::string::npos) << remote_text;
  EXPECT_NE(remote_text.find("clientSecret = <set>; "), std::string::npos) << remote_text;
  EXPECT_NE(remote_text.find("connectionString = <set>; "), std::string::npos) << remote_text;
  EXPECT_EQ(remote_text.find("whitelisted-user-91"), std::string::npos) << remote_text;
  EXPECT_EQ(remote_text.find("secret-7f3a"), std::string::npos) << remote_text;
  EXPECT_NE(remote_text.find("clientId = client; "), std::string::npos) << remote_text;
  EXPECT_EQ(options_text([remote userName]), "whitelisted-user-91");

  YQDLocalBridgeConnectionOptions* local = [YQDLocalBridgeConnectionOptions optionsWithIpAddress:@"127.0.0.1"
                                                                                         appName:@"app"
                                                                                      deviceName:@"device"];
  EXPECT_NE(options_text([local description]).find("userName = <none>; "), std::string::npos);

  YQDOAuthTokenPair* pair = [[[YQDOAuthTokenPair alloc] initWithAccessToken:@"access-55e1"
                                                                refreshToken:@"refresh-08c4"] autorelease];
  const std::string pair_text = options_text([pair description]);
  EXPECT_NE(pair_text.find("accessToken = <set>; refreshToken = <set>; "), std::string::npos) << pair_text;
  EXPECT_EQ(pair_text.find("access-55e1"), std::string::npos) << pair_text;
  EXPECT_EQ(pair_text.find("refresh-08c4"), std::string::npos) << pair_text;
  EXPECT_EQ(options_text([pair accessToken]), "access-55e1");
}

TEST_F(ConnectionOptionsTest, TheTokenPairHoldsItsOwnCopy) {
  YQDOAuthTokenPair* empty = [[[YQDOAuthTokenPair alloc] initWithAccessToken:nil refreshToken:nil] autorelease];
  EXPECT_EQ(options_text([empty accessToken]), "");
  EXPECT_EQ(options_text([empty refreshToken]), "");
  EXPECT_NE(options_text([empty description]).find("accessToken = <none>; "), std::string::npos);

  zubsdk::OAuthTokenPair core("a1", "r1");
  YQDOAuthTokenPair* pair = [[[YQDOAuthTokenPair alloc] initWithCppOAuthTokenPair:&core] autorelease];
  core.set_access_token("changed");
  EXPECT_EQ(options_text([pair accessToken]), "a1");
  [pair setRefreshToken:@"r2"];
  EXPECT_STREQ([pair cppOAuthTokenPair].get_refresh_token(), "r2");
  [pair setCppOAuthTokenPair:zubsdk::OAuthTokenPair("a3", "r3")];
  EXPECT_EQ(options_text([pair accessToken]), "a3");
}

TEST_F(ConnectionOptionsTest, QueueOptionsDefaultsAndProperties) {
  YQDQueueOptions* options = [[[YQDQueueOptions alloc] init] autorelease];
  EXPECT_TRUE([options optimizerEnabled]);
  EXPECT_FALSE([options ignoreSendingTooFast]);
  EXPECT_TRUE([options waitForResponse]);
  EXPECT_EQ([options cacheType], 1);
  YQDQueueOptions* given = [[[YQDQueueOptions alloc] initWithOptimizerEnabled:NO ignoreSendingTooFast:YES
                                                              waitForResponse:NO] autorelease];
  EXPECT_FALSE([given optimizerEnabled]);
  EXPECT_TRUE([given ignoreSendingTooFast]);
  EXPECT_FALSE([given waitForResponse]);
  EXPECT_EQ([given cacheType], 1);
  [given setCacheType:YQDQueueCacheTypeDirect];
  [given setWaitForResponse:YES];
  EXPECT_EQ([given cppQueueOptions]->get_cache_type(), zubsdk::QUEUE_CACHE_TYPE_DIRECT);
  EXPECT_TRUE([given cppQueueOptions]->get_wait_for_repsonse());
}

TEST_F(ConnectionOptionsTest, TheBackupPartStartsAbsentAndRoundTripsItsStatus) {
  YQDBridgeBackup* backup = [[[YQDBridgeBackup alloc] init] autorelease];
  EXPECT_EQ([backup status], YQDBridgeBackupStatusNoValue);
  EXPECT_EQ([backup errorCode], YQDBridgeBackupErrorCodeNoValue);
  EXPECT_EQ([backup domainType], 440);
  [backup setStatus:YQDBridgeBackupStatusPrepareRestore];
  EXPECT_EQ([backup status], YQDBridgeBackupStatusPrepareRestore);
  ASSERT_NE([backup cppBridgeBackup]->get_status(), nullptr);

  const zubsdk::clip::BridgeBackupErrorCode code = zubsdk::clip::BridgeBackupErrorCode::EXPORT_FAILED;
  auto* core = new zubsdk::BridgeBackup(nullptr, &code);
  YQDBridgeBackup* wrapped = [YQDBridgeBackup wrapBridgeBackup:core withParent:nil disposable:YES];
  EXPECT_EQ([wrapped errorCode], YQDBridgeBackupErrorCodeExportFailed);
  EXPECT_EQ([YQDBridgeBackup wrapBridgeBackup:nullptr withParent:nil disposable:YES], nil);
}

}  // namespace
