// Devices and their cached children: loading, replacing and removing the
// state and the configuration, the software-update record, the kind
// dispatch and collections, and the device-search status.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/device/CoreBridgeDevice.h"
#include "objc/support/ObjcTest.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/types/clip/Array.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#import "wrappers/objc/sensor/YQDSensor+Private.h"
#import "wrappers/objc/device/YQDDeviceSearchStatus+Private.h"
#import "wrappers/objc/device/YQDDeviceSoftwareUpdate+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"

namespace {

using zub_test::ModelSamples;

class DeviceTest : public zub_test::ObjcTest {};

std::string device_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

// A wrapper of a new light state with the given brightness, owned outright.
YQDLightState* state_with_brightness(int brightness) {
  YQDLightState* state = [[[YQDLightState alloc] init] autorelease];
  [state setBrightness:@(brightness)];
  return state;
}

// A wrapper of a new sensor state, a state of another kind for a light.
YQDDeviceState* sensor_state() {
  std::shared_ptr<zubsdk::IDeviceState> core(ModelSamples::sensor_state().release());
  return [[[YQDDeviceState alloc] initWithCppDeviceState:core withParent:nil] autorelease];
}

TEST_F(DeviceTest, TheStateAppearsWithoutReloadOnceTheCoreDeviceHasOne) {
  YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
  EXPECT_EQ([light deviceState], nil);
  EXPECT_EQ([light deviceConfiguration], nil);
  EXPECT_EQ([light lightType], 0);
  std::unique_ptr<zubsdk::LightState> state = ModelSamples::light_state(9);
  ASSERT_EQ([light cppLightPoint]->set_state(state.get()), zubsdk::RETURN_CODE_SUCCESS);
  YQDLightState* loaded = [light lightState];
  ASSERT_NE(loaded, nil);
  EXPECT_EQ([loaded parent], light);
  EXPECT_EQ([[loaded brightness] intValue], 10);
  EXPECT_EQ([light deviceState], loaded) << "cached";
  EXPECT_EQ([loaded cppLightState].get(), [light cppLightPoint]->get_state()) << "a view, not a copy";
}

TEST_F(DeviceTest, SetDeviceStateStoresACopyAndOrphansTheOldWrapper) {
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(3);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  YQDLightState* old = [[light lightState] retain];
  ASSERT_NE(old, nil);
  EXPECT_EQ([[old brightness] intValue], 4);

  YQDLightState* given = state_with_brightness(200);
  EXPECT_EQ([light setLightState:given], 0);
  YQDLightState* now = [light lightState];
  ASSERT_NE(now, nil);
  EXPECT_NE(now, given) << "the argument is not cached";
  EXPECT_EQ([[now brightness] intValue], 200);
  [given setBrightness:@(1)];
  EXPECT_EQ([[now brightness] intValue], 200) << "later changes of the argument do not reach the device";
  EXPECT_EQ(core->get_state()->get_brightness()->get(), 200);

  EXPECT_EQ([old parent], nil);
  EXPECT_EQ([[old brightness] intValue], 4) << "the old wrapper keeps its values";
  EXPECT_NE([old cppLightState].get(), core->get_state());
  [old release];
}

// The core refuses a state of another kind and keeps its own; the old
// wrapper is orphanized anyway and the cache then views the kept state.
TEST_F(DeviceTest, AStateOfAnotherKindAnswersTheCoreRefusalAndTheOldValuesStay) {
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(3);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  YQDLightState* old = [light lightState];
  ASSERT_NE(old, nil);
  EXPECT_EQ([light setDeviceState:sensor_state()], static_cast<int>(zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE));
  EXPECT_EQ([old parent], nil) << "orphanized anyway";
  YQDLightState* kept = [light lightState];
  ASSERT_NE(kept, nil);
  EXPECT_NE(kept, old);
  EXPECT_EQ([kept cppLightState].get(), core->get_state());
  EXPECT_EQ([[kept brightness] intValue], 4);
}

TEST_F(DeviceTest, NilRemovesTheStateAndClearsTheCache) {
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(3);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  YQDLightState* old = [light lightState];
  EXPECT_EQ([light setDeviceState:nil], 0);
  EXPECT_EQ(core->get_state(), nullptr);
  EXPECT_EQ([light deviceState], nil);
  EXPECT_EQ([[old brightness] intValue], 4);
}

TEST_F(DeviceTest, TheConfigurationIsReplacedRefusedAndRemovedTheSameWay) {
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(3);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  YQDLightConfiguration* old = [light lightConfiguration];
  ASSERT_NE(old, nil);
  EXPECT_EQ(device_text([old name]), "Light 3");
  EXPECT_EQ(device_text([old modelId]), ModelSamples::LIGHT_MODEL_ID);

  YQDLightConfiguration* given = [[[YQDLightConfiguration alloc] init] autorelease];
  [given setName:@"Desk"];
  [given setModelId:@"ZQA202"];
  [light setDeviceConfiguration:given];
  YQDLightConfiguration* now = [light lightConfiguration];
  EXPECT_NE(now, given);
  EXPECT_EQ(device_text([now name]), "Desk");
  [given setName:@"Elsewhere"];
  EXPECT_EQ(device_text([now name]), "Desk");
  EXPECT_EQ([old parent], nil);
  EXPECT_EQ(device_text([old name]), "Light 3");

  // A configuration of another kind: the core keeps its own.
  std::shared_ptr<zubsdk::DeviceConfiguration> sensor_configuration(
      ModelSamples::sensor_configuration().release());
  YQDDeviceConfiguration* other = [[[YQDDeviceConfiguration alloc]
      initWithCppDeviceConfiguration:sensor_configuration
                          withParent:nil] autorelease];
  [light setDeviceConfiguration:other];
  EXPECT_EQ(device_text([[light lightConfiguration] name]), "Desk");
  EXPECT_EQ([now parent], nil);

  [light setDeviceConfiguration:nil];
  EXPECT_EQ(core->get_configuration(), nullptr);
  EXPECT_EQ([light deviceConfiguration], nil);
}

TEST_F(DeviceTest, ConfigurationTextsReadAndWriteTheCore) {
  YQDLightConfiguration* configuration = [[[YQDLightConfiguration alloc] init] autorelease];
  NSArray* keys = @[ @"name", @"swVersion", @"modelId", @"uniqueId", @"manufacturerName" ];
  for (NSString* key in keys) {
    EXPECT_EQ([configuration valueForKey:key], nil) << [key UTF8String];
    [configuration setValue:[key stringByAppendingString:@"-1"] forKey:key];
  }
  std::shared_ptr<zubsdk::LightConfiguration> core = [configuration cppLightConfiguration];
  EXPECT_EQ(std::string(core->get_name()->get()), "name-1");
  EXPECT_EQ(std::string(core->get_sw_version()->get()), "swVersion-1");
  EXPECT_EQ(std::string(core->get_model_id()->get()), "modelId-1");
  EXPECT_EQ(std::string(core->get_unique_id()->get()), "uniqueId-1");
  EXPECT_EQ(std::string(core->get_manufacturer_name()->get()), "manufacturerName-1");
  [configuration setUniqueId:nil];
  EXPECT_EQ(core->get_unique_id(), nullptr);
  EXPECT_EQ([configuration luminaireUniqueId], nil);
}

TEST_F(DeviceTest, TheSoftwareUpdateRoundTripsEveryStateAndClearsItsDate) {
  YQDDeviceSoftwareUpdate* update = [[[YQDDeviceSoftwareUpdate alloc] init] autorelease];
  EXPECT_EQ([update root], update);
  EXPECT_EQ([update updateState], YQDDeviceSoftwareUpdateStateUnknown);
  for (int state = YQDDeviceSoftwareUpdateStateNoValue; state <= YQDDeviceSoftwareUpdateStateError; ++state) {
    [update setUpdateState:state];
    EXPECT_EQ([update updateState], state);
  }
  NSDate* date = [NSDate dateWithTimeIntervalSince1970:1700000000];
  [update setLastInstall:date];
  EXPECT_TRUE([[update lastInstall] isEqualToDate:date]);
  [update setLastInstall:nil];
  EXPECT_EQ([update lastInstall], nil);
  EXPECT_EQ([update cppDeviceSoftwareUpdate]->get_last_install(), nullptr);

  // A device's record is a view under the device, which is also its root.
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(1);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  YQDDeviceSoftwareUpdate* own = [light deviceSoftwareUpdate];
  ASSERT_NE(own, nil);
  EXPECT_EQ([own parent], light);
  EXPECT_EQ([own root], light);
  EXPECT_EQ([own updateState], YQDDeviceSoftwareUpdateStateNoUpdates);
  EXPECT_EQ([own cppDeviceSoftwareUpdate].get(), core->get_device_software_update());
}

TEST_F(DeviceTest, KindDispatchAndCollectionsLeaveOutNullMembersAndTheBridge) {
  std::unique_ptr<zubsdk::IDevice> bridge = zub_test::make_core_bridge_device();
  EXPECT_EQ([YQDDevice wrapDevice:bridge.get() withParent:nil disposable:NO], nil);
  EXPECT_EQ([YQDDevice wrapDevice:nullptr withParent:nil disposable:NO], nil);
  std::unique_ptr<zubsdk::LightPoint> first = ModelSamples::light_point(1);
  std::unique_ptr<zubsdk::LightPoint> second = ModelSamples::light_point(2);

  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> list;
  list.push_back(first->clone());
  list.push_back(nullptr);
  list.push_back(bridge->clone());
  list.push_back(second->clone());
  YQDLightPoint* parent = [[[YQDLightPoint alloc] init] autorelease];
  NSArray* wrapped = [YQDDevice wrapDeviceCollectionWithUniqueVectorPtr:list withParent:parent];
  ASSERT_EQ([wrapped count], 2u);
  EXPECT_EQ(device_text([[wrapped objectAtIndex:0] identifier]), "1");
  EXPECT_EQ(device_text([[wrapped objectAtIndex:1] identifier]), "2");
  EXPECT_EQ([[wrapped objectAtIndex:0] parent], parent);
  EXPECT_NE([[wrapped objectAtIndex:1] cppDevice].get(), list[3]) << "a copy the wrapper owns";
  EXPECT_EQ(list.size(), 4u);

  zubsdk::clip::Array<zubsdk::IDevice> array;
  array.add(second.get());
  array.add(bridge.get());
  array.add(first.get());
  NSArray* cloned = [YQDDevice wrapDeviceCollectionAndClone:&array withParent:nil disposable:YES];
  ASSERT_EQ([cloned count], 2u);
  EXPECT_EQ(device_text([[cloned objectAtIndex:0] identifier]), "2");
  EXPECT_EQ(device_text([[cloned objectAtIndex:1] identifier]), "1");
  EXPECT_EQ([YQDDevice wrapDeviceCollectionAndClone:nullptr withParent:nil disposable:YES], nil);

  // A plain sensor state has no class (states have no fallback); a plain
  // sensor configuration gets the sensor configurations' base class.
  EXPECT_EQ([YQDDeviceState wrapDeviceState:ModelSamples::sensor_state().get() withParent:nil disposable:NO], nil);
  std::unique_ptr<zubsdk::SensorConfiguration> sensor_configuration = ModelSamples::sensor_configuration();
  EXPECT_EQ([[YQDDeviceConfiguration wrapDeviceConfiguration:sensor_configuration.get()
                                                  withParent:nil
                                                  disposable:NO] class],
            [YQDSensorConfiguration class]);
  zubsdk::DeviceConfiguration plain;
  EXPECT_EQ([YQDDeviceConfiguration wrapDeviceConfiguration:&plain withParent:nil disposable:NO], nil);
}

TEST_F(DeviceTest, FoundDevicesAreBuiltOnceAndAnEmptyListIsAnEmptyArray) {
  zubsdk::DeviceSearchStatus empty;
  YQDDeviceSearchStatus* none = [YQDDeviceSearchStatus wrapDeviceSearchStatus:&empty withParent:nil disposable:NO];
  NSArray* first = [none foundDevicesInfo];
  ASSERT_NE(first, nil);
  EXPECT_EQ([first count], 0u);
  EXPECT_EQ([none foundDevicesInfo], first) << "the same array";
  EXPECT_EQ([none active], nil);
  EXPECT_EQ([none lastScan], nil);

  zubsdk::clip::String id_one("7");
  zubsdk::clip::String name_one("Hall");
  zubsdk::clip::String id_two("12");
  zubsdk::DeviceSearchStatus::DeviceInfoList found;
  found.push_back(zubsdk::DeviceSearchStatus::DeviceInfo(zubsdk::DOMAIN_TYPE_LIGHT, &id_one, &name_one));
  found.push_back(zubsdk::DeviceSearchStatus::DeviceInfo(zubsdk::DOMAIN_TYPE_SENSOR, &id_two, nullptr));
  zubsdk::clip::Boolean active(true);
  zubsdk::DeviceSearchStatus searching(&active, nullptr, found);
  YQDDeviceSearchStatus* status = [YQDDeviceSearchStatus wrapDeviceSearchStatus:&searching
                                                                     withParent:nil
                                                                     disposable:NO];
  EXPECT_TRUE([[status active] boolValue]);
  NSArray* infos = [status foundDevicesInfo];
  ASSERT_EQ([infos count], 2u);
  YQDDeviceSearchDeviceInfo* light = [infos objectAtIndex:0];
  EXPECT_EQ(device_text([light identifier]), "7");
  EXPECT_EQ(device_text([light name]), "Hall");
  EXPECT_EQ([light domainType], 202);
  EXPECT_EQ([[infos objectAtIndex:1] name], nil);
  EXPECT_EQ([[infos objectAtIndex:1] domainType], 203);
  EXPECT_EQ([status foundDevicesInfo], infos);
}

TEST_F(DeviceTest, DescriptionsListTheirKeys) {
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(2);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  NSArray* keys = [light propertiesForDescription];
  EXPECT_TRUE(([keys isEqual:@[
    @"identifier", @"domainType", @"name", @"deviceState", @"deviceConfiguration", @"deviceSoftwareUpdate",
    @"lightType", @"lightState", @"lightConfiguration"
  ]]));
  EXPECT_NE([[light description] rangeOfString:@"lightType = 5; "].location, static_cast<NSUInteger>(NSNotFound));
}

}  // namespace
