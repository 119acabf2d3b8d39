// The bridge configuration objects from Objective-C: defaults, each class's
// values, child parts (cached, replaced by copies, removed), the typed time
// fields, the keep-alive chain of a part held alone, and the dispatch row.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#import "wrappers/objc/bridge/YQDBridgeBackup+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

namespace {

class BridgeConfigurationTest : public zub_test::ObjcTest {};

std::string configuration_text(id value) {
  return value == nil ? std::string("<nil>") : std::string([[value description] UTF8String]);
}

std::vector<std::string> configuration_keys(NSArray* keys) {
  std::vector<std::string> names;
  for (NSString* key in keys) {
    names.push_back([key UTF8String]);
  }
  return names;
}

NSDateComponents* configuration_date(NSInteger year, NSInteger month, NSInteger day) {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setYear:year];
  [components setMonth:month];
  [components setDay:day];
  [components setHour:12];
  return components;
}

TEST_F(BridgeConfigurationTest, InitGivesDefaultPartsNoVersionAndUnsetScalars) {
  YQDBridgeConfiguration* configuration = [[[YQDBridgeConfiguration alloc] init] autorelease];
  EXPECT_NE([configuration networkConfiguration], nil);
  EXPECT_NE([configuration portalConfiguration], nil);
  EXPECT_NE([[configuration portalConfiguration] portalState], nil);
  EXPECT_NE([configuration timeConfiguration], nil);
  EXPECT_NE([configuration systemSoftwareUpdate], nil);
  EXPECT_NE([[configuration systemSoftwareUpdate] bridgeSoftwareUpdate], nil);
  EXPECT_NE([[configuration systemSoftwareUpdate] autoInstall], nil);
  EXPECT_NE([configuration homekitAttributes], nil);
  EXPECT_NE([configuration internetServicesConfiguration], nil);
  EXPECT_NE([configuration backup], nil);
  EXPECT_EQ([[configuration backup] parent], configuration);
  EXPECT_EQ([configuration bridgeVersion], nil);
  for (NSString* key in @[
         @"linkButton", @"touchlink", @"reboot", @"factoryNew", @"replacesBridgeId", @"starterKitId", @"name",
         @"swVersion", @"modelId", @"uniqueId", @"manufacturerName"
       ]) {
    EXPECT_EQ([configuration valueForKey:key], nil) << [key UTF8String];
  }
  EXPECT_EQ([configuration domainType], 401);
  EXPECT_FALSE([[[configuration systemSoftwareUpdate] autoInstall] isSupported]);
  EXPECT_FALSE([[[[YQDSystemSoftwareUpdateAutoInstall alloc] init] autorelease] isSupported]);
}

TEST_F(BridgeConfigurationTest, EachPropertyReadsBackWhatWasSet) {
  YQDBridgeConfiguration* configuration = [[[YQDBridgeConfiguration alloc] init] autorelease];
  YQDBridgeNetworkConfiguration* network = [configuration networkConfiguration];
  YQDBridgePortalConfiguration* portal = [configuration portalConfiguration];
  YQDBridgeTimeConfiguration* time = [configuration timeConfiguration];
  YQDSystemSoftwareUpdate* update = [configuration systemSoftwareUpdate];
  YQDSystemSoftwareUpdateAutoInstall* auto_install = [update autoInstall];
  YQDBridgeHomekitAttributes* homekit = [configuration homekitAttributes];
  NSDate* changed = [NSDate dateWithTimeIntervalSince1970:1700000000];
  struct Row {
    id object;
    NSString* key;
    id value;
  };
  const Row rows[] = {
      {configuration, @"linkButton", @(YES)},
      {configuration, @"touchlink", @(YES)},
      {configuration, @"reboot", @(NO)},
      {configuration, @"replacesBridgeId", @"00AA11FFFEBB22CD"},
      {configuration, @"starterKitId", @"kit-1"},
      {configuration, @"name", @"Hall bridge"},
      {network, @"ipAddress", @"127.0.0.1"},
      {network, @"dhcp", @(NO)},
      {network, @"netmask", @"255.0.0.0"},
      {network, @"gateway", @"127.0.0.254"},
      {network, @"zigbeeChannel", @(15)},
      {portal, @"portalServices", @(YES)},
      {time, @"timeZone", @"Europe/Amsterdam"},
      {update, @"install", @(YES)},
      {update, @"checkForUpdate", @(NO)},
      {update, @"lastChange", changed},
      {update, @"updateState", @(YQDSystemSoftwareUpdateStateAllReadyToInstall)},
      {update, @"version", @(YQDSystemSoftwareUpdateVersionV2)},
      {auto_install, @"on", @(YES)},
      {auto_install, @"isSupported", @(YES)},
      {homekit, @"resetPairing", @(NO)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string([NSStringFromClass([row.object class]) UTF8String]) + "." + [row.key UTF8String]);
    [row.object setValue:row.value forKey:row.key];
    EXPECT_TRUE([[row.object valueForKey:row.key] isEqual:row.value])
        << configuration_text([row.object valueForKey:row.key]);
  }
  EXPECT_TRUE([[homekit resetpairing] isEqual:@(NO)]);
  // Written into the configuration's own core parts.
  EXPECT_EQ(std::string([configuration cppBridgeConfiguration]->get_network_configuration() -> get_gateway() -> get()),
            "127.0.0.254");

  // nil unsets.
  [network setIpAddress:nil];
  [configuration setTouchlink:nil];
  [update setLastChange:nil];
  EXPECT_EQ([network ipAddress], nil);
  EXPECT_EQ([configuration touchlink], nil);
  EXPECT_EQ([update lastChange], nil);
}

TEST_F(BridgeConfigurationTest, ReadOnlyValuesComeFromTheCore) {
  auto* core = new zubsdk::BridgeConfiguration();
  zubsdk::clip::String clip("1.50.0");
  zubsdk::clip::String firmware("1950207110");
  zubsdk::clip::String datastore("131");
  zubsdk::BridgeVersion version(nullptr, &clip, &firmware, &datastore);
  core->set_version(&version);
  const zubsdk::clip::ConnectionState connected(zubsdk::clip::CONNECTION_STATE_TYPE_CONNECTED);
  const zubsdk::clip::ConnectionState disconnected(zubsdk::clip::CONNECTION_STATE_TYPE_DISCONNECTED);
  zubsdk::BridgeInternetServicesConfiguration services(&connected, &disconnected, &connected, nullptr);
  core->set_internet_services_configuration(&services);
  zubsdk::clip::Boolean yes(true);
  zubsdk::clip::Boolean no(false);
  const zubsdk::clip::PortalConnectionState connecting(zubsdk::clip::PORTAL_CONNECTION_STATE_TYPE_CONNECTING);
  zubsdk::BridgePortalState portal_state(&yes, &no, &yes, &connecting);
  zubsdk::BridgePortalConfiguration portal;
  portal.set_portal_state(&portal_state);
  portal.set_portal_connection(&connecting);
  core->set_portal_configuration(&portal);
  zubsdk::clip::String mac("02:46:19:aa:bb:cc");
  zubsdk::BridgeNetworkConfiguration network;
  network.set_mac(&mac);
  core->set_network_configuration(&network);
  core->set_factory_new(&no);

  YQDBridgeConfiguration* configuration = [YQDBridgeConfiguration wrapBridgeConfiguration:core
                                                                               withParent:nil
                                                                               disposable:YES];
  YQDBridgeVersion* wrapped_version = [configuration bridgeVersion];
  ASSERT_NE(wrapped_version, nil);
  EXPECT_EQ(configuration_text([wrapped_version clipVersion]), "1.50.0");
  EXPECT_EQ(configuration_text([wrapped_version firmwareVersion]), "1950207110");
  EXPECT_EQ(configuration_text([wrapped_version datastoreVersion]), "131");
  EXPECT_EQ(
      configuration_keys([wrapped_version propertiesForDescription]),
      (std::vector<std::string>{"identifier", "domainType", "clipVersion", "firmwareVersion", "datastoreVersion"}));
  YQDBridgeInternetServicesConfiguration* internet = [configuration internetServicesConfiguration];
  EXPECT_EQ([internet internet], YQDConnectionStateConnected);
  EXPECT_EQ([internet remote_access], YQDConnectionStateDisconnected);
  EXPECT_EQ([internet time], YQDConnectionStateConnected);
  EXPECT_EQ([internet sw_update], YQDConnectionStateNoValue);
  YQDBridgePortalState* state = [[configuration portalConfiguration] portalState];
  EXPECT_TRUE([[state signedOn] boolValue]);
  EXPECT_FALSE([[state incoming] boolValue]);
  EXPECT_TRUE([[state outgoing] boolValue]);
  EXPECT_EQ([state communicationState], YQDPortalConnectionStateConnecting);
  EXPECT_EQ([[configuration portalConfiguration] portalConnectionState], YQDPortalConnectionStateConnecting);
  EXPECT_EQ(configuration_text([[configuration networkConfiguration] macAddress]), "02:46:19:aa:bb:cc");
  ASSERT_NE([configuration factoryNew], nil);
  EXPECT_FALSE([[configuration factoryNew] boolValue]);
}

TEST_F(BridgeConfigurationTest, APartIsCachedReplacedByACopyAndRemovedByNil) {
  YQDBridgeConfiguration* configuration = [[[YQDBridgeConfiguration alloc] init] autorelease];
  YQDBridgeNetworkConfiguration* first = [configuration networkConfiguration];
  EXPECT_EQ([configuration networkConfiguration], first) << "the same wrapper on every read";
  EXPECT_EQ([first parent], configuration);
  [first setIpAddress:@"127.0.0.2"];

  YQDBridgeNetworkConfiguration* given = [[[YQDBridgeNetworkConfiguration alloc] init] autorelease];
  [given setIpAddress:@"127.0.0.3"];
  [given setZigbeeChannel:@(20)];
  [configuration setNetworkConfiguration:given];
  YQDBridgeNetworkConfiguration* third = [configuration networkConfiguration];
  EXPECT_NE(third, first);
  EXPECT_NE(third, given);
  EXPECT_TRUE([third isEqual:given]);
  EXPECT_EQ(configuration_text([third ipAddress]), "127.0.0.3");
  [given setIpAddress:@"127.0.0.4"];
  EXPECT_EQ(configuration_text([[configuration networkConfiguration] ipAddress]), "127.0.0.3")
      << "the object set is not adopted";
  EXPECT_EQ([first parent], nil) << "the replaced wrapper was orphanized";
  EXPECT_EQ(configuration_text([first ipAddress]), "127.0.0.2");

  [configuration setNetworkConfiguration:nil];
  EXPECT_EQ([configuration networkConfiguration], nil);
  EXPECT_EQ([configuration cppBridgeConfiguration]->get_network_configuration(), nullptr);
  EXPECT_EQ([third parent], nil);
  EXPECT_EQ(configuration_text([third ipAddress]), "127.0.0.3") << "keeps its values";
  EXPECT_EQ([[third zigbeeChannel] intValue], 20);

  // The backup part the same way.
  YQDBridgeBackup* backup = [[[YQDBridgeBackup alloc] init] autorelease];
  [backup setStatus:YQDBridgeBackupStatusIdle];
  YQDBridgeBackup* old_backup = [configuration backup];
  [configuration setBackup:backup];
  EXPECT_EQ([[configuration backup] status], YQDBridgeBackupStatusIdle);
  EXPECT_NE([configuration backup], backup);
  EXPECT_EQ([old_backup parent], nil);
  [configuration setBackup:nil];
  EXPECT_EQ([configuration backup], nil);

  // The two rooted classes: a part taken from a software update set anew.
  YQDSystemSoftwareUpdate* update = [[[YQDSystemSoftwareUpdate alloc] init] autorelease];
  EXPECT_EQ([update root], update);
  EXPECT_EQ([[update autoInstall] root], update);
  [[update autoInstall] setOn:@(YES)];
  [configuration setSystemSoftwareUpdate:update];
  YQDSystemSoftwareUpdate* stored = [configuration systemSoftwareUpdate];
  EXPECT_EQ([stored root], configuration);
  EXPECT_EQ([[stored autoInstall] root], configuration);
  EXPECT_TRUE([[[stored autoInstall] on] boolValue]);
}

TEST_F(BridgeConfigurationTest, TimeFieldsTakeOnlyTheirOwnPatternKind) {
  YQDBridgeConfiguration* configuration = [[[YQDBridgeConfiguration alloc] init] autorelease];
  YQDBridgeTimeConfiguration* time = [configuration timeConfiguration];
  EXPECT_EQ([time time], nil);
  [time setTime:[YQDAbsoluteTimePattern patternWithStartDateTime:configuration_date(2024, 5, 6)]];
  YQDAbsoluteTimePattern* utc = [time time];
  ASSERT_NE(utc, nil);
  EXPECT_EQ([[utc startDateTime] year], 2024);
  EXPECT_EQ([utc parent], time);
  EXPECT_EQ([time time], utc) << "cached";
  [utc setStartDateTime:configuration_date(2025, 1, 2)];
  EXPECT_EQ([configuration cppBridgeConfiguration]->get_time_configuration() -> get_utc() -> get_start_date().year,
            2025u)
      << "a live view of the configuration's pattern";

  [time setTime:static_cast<YQDAbsoluteTimePattern*>([YQDTimePatternFactory patternByString:@"T07:30:00"])];
  EXPECT_EQ([time time], nil) << "a pattern of another kind clears the field";
  EXPECT_EQ([utc parent], nil);
  EXPECT_EQ([[utc startDateTime] year], 2025);

  YQDSystemSoftwareUpdateAutoInstall* auto_install = [[configuration systemSoftwareUpdate] autoInstall];
  [auto_install
      setUpdateTime:static_cast<YQDTruncatedTimePattern*>([YQDTimePatternFactory patternByString:@"T03:00:00"])];
  ASSERT_NE([auto_install updateTime], nil);
  EXPECT_EQ([[[auto_install updateTime] startTime] hour], 3);
  EXPECT_EQ([[auto_install updateTime] root], configuration);
  [auto_install
      setUpdateTime:static_cast<YQDTruncatedTimePattern*>([YQDTimePatternFactory patternByString:@"PT00:10:00"])];
  EXPECT_EQ([auto_install updateTime], nil);
}

TEST_F(BridgeConfigurationTest, DescriptionsListTheirKeys) {
  YQDBridgeConfiguration* configuration = [[[YQDBridgeConfiguration alloc] init] autorelease];
  EXPECT_EQ(configuration_keys([[configuration networkConfiguration] propertiesForDescription]),
            (std::vector<std::string>{"ipAddress", "macAddress", "dhcp", "netmask", "gateway", "zigbeeChannel"}));
  EXPECT_EQ(configuration_keys([[configuration internetServicesConfiguration] propertiesForDescription]),
            (std::vector<std::string>{"internet", "remote_access", "time", "sw_update"}));
  const std::vector<std::string> homekit =
      configuration_keys([[configuration homekitAttributes] propertiesForDescription]);
  ASSERT_FALSE(homekit.empty());
  EXPECT_EQ(homekit.back(), "resetpairing");
  const std::string description = configuration_text(configuration);
  EXPECT_NE(description.find("networkConfiguration = "), std::string::npos);
  EXPECT_NE(description.find("starterKitId = "), std::string::npos);
}

TEST_F(BridgeConfigurationTest, APartHeldAloneKeepsTheConfigurationsDataAlive) {
  YQDBridgePortalState* state = nil;
  YQDAbsoluteTimePattern* utc = nil;
  @autoreleasepool {
    auto* core = new zubsdk::BridgeConfiguration();
    zubsdk::clip::Boolean yes(true);
    zubsdk::BridgePortalState portal_state(&yes, nullptr, nullptr, nullptr);
    zubsdk::BridgePortalConfiguration portal;
    portal.set_portal_state(&portal_state);
    core->set_portal_configuration(&portal);
    YQDBridgeConfiguration* configuration = [YQDBridgeConfiguration wrapBridgeConfiguration:core
                                                                                 withParent:nil
                                                                                 disposable:YES];
    [[configuration timeConfiguration]
        setTime:[YQDAbsoluteTimePattern patternWithStartDateTime:configuration_date(2030, 3, 4)]];
    state = [[[configuration portalConfiguration] portalState] retain];
    utc = [[[configuration timeConfiguration] time] retain];
  }
  // The configuration and its other wrappers are gone; the two views still
  // read the core data they keep alive.
  EXPECT_EQ([state parent], nil);
  EXPECT_TRUE([[state signedOn] boolValue]);
  EXPECT_EQ([[utc startDateTime] year], 2030);
  [state release];
  [utc release];
}

TEST_F(BridgeConfigurationTest, DeviceConfigurationDispatchAnswersTheBridgeConfiguration) {
  zubsdk::BridgeConfiguration core;
  YQDDeviceConfiguration* wrapped = [YQDDeviceConfiguration wrapDeviceConfiguration:&core withParent:nil disposable:NO];
  ASSERT_NE(wrapped, nil);
  EXPECT_EQ([wrapped class], [YQDBridgeConfiguration class]);
  EXPECT_EQ([static_cast<YQDBridgeConfiguration*>(wrapped) cppBridgeConfiguration].get(), &core);
  EXPECT_EQ([YQDBridgeConfiguration wrapBridgeConfiguration:nullptr withParent:nil disposable:YES], nil);
}

}  // namespace
