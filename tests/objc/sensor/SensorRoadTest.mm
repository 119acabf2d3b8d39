// Sensors of a connected bridge from Objective-C, against the bundled bridge
// simulator over real HTTP: the small model's four sensors come out as their
// kinds' classes with their states, and a presence configuration update
// sends what the request log shows.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objc/support/ObjcConnectedBridge.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

constexpr std::chrono::milliseconds SENSOR_ROAD_WAIT{10000};
constexpr YQDBridgeConnectionType SENSOR_ROAD_LOCAL = YQDBridgeConnectionTypeLocal;
constexpr const char* SENSOR_ROAD_USER = "e2eUser7d21";

class SensorRoadTest : public zub_test::ObjcConnectedBridge {
 protected:
  YQDSensor* sensor(const char* sensor_id) const {
    zubsdk::IDevice* copy = core_sensor_copy(sensor_id);
    YQDDevice* wrapper = [YQDDevice wrapDevice:copy withParent:nil disposable:YES];
    if (wrapper == nil) {
      delete copy;
      return nil;
    }
    return [wrapper isKindOfClass:[YQDSensor class]] ? static_cast<YQDSensor*>(wrapper) : nil;
  }
};

TEST_F(SensorRoadTest, TheSmallModelsSensorsComeOutAsTheirKinds) {
  YQDSensor* daylight = sensor("1");
  ASSERT_EQ([daylight class], [YQDDaylightSensor class]);
  ASSERT_EQ([[daylight sensorState] class], [YQDDaylightSensorState class]);
  EXPECT_TRUE([[static_cast<YQDDaylightSensorState*>([daylight sensorState]) daylight] boolValue]);
  ASSERT_EQ([[daylight sensorConfiguration] class], [YQDDaylightSensorConfiguration class]);
  YQDDaylightSensorConfiguration* daylight_configuration =
      static_cast<YQDDaylightSensorConfiguration*>([daylight sensorConfiguration]);
  EXPECT_EQ([[daylight_configuration sunriseOffset] intValue], 30);
  EXPECT_EQ([[daylight_configuration sunsetOffset] intValue], -30);
  EXPECT_TRUE([[daylight_configuration configured] boolValue]);

  YQDSensor* wall_switch = sensor("2");
  ASSERT_EQ([wall_switch class], [YQDSwitch class]);
  EXPECT_EQ([wall_switch subType], 1);
  ASSERT_EQ([[wall_switch sensorState] class], [YQDSwitchState class]);
  EXPECT_EQ([static_cast<YQDSwitchState*>([wall_switch sensorState]) buttonEvent], 1002);
  EXPECT_EQ([[[wall_switch sensorConfiguration] battery] intValue], 90);

  YQDSensor* motion = sensor("3");
  ASSERT_EQ([motion class], [YQDPresenceSensor class]);
  ASSERT_EQ([[motion sensorState] class], [YQDPresenceSensorState class]);
  EXPECT_FALSE([[static_cast<YQDPresenceSensorState*>([motion sensorState]) presence] boolValue]);
  ASSERT_EQ([[motion sensorConfiguration] class], [YQDPresenceSensorConfiguration class]);
  EXPECT_EQ([[static_cast<YQDPresenceSensorConfiguration*>([motion sensorConfiguration]) maximumSensitivity] intValue],
            2);

  YQDSensor* temperature = sensor("4");
  ASSERT_EQ([temperature class], [YQDTemperatureSensor class]);
  ASSERT_EQ([[temperature sensorState] class], [YQDTemperatureSensorState class]);
  EXPECT_EQ([[static_cast<YQDTemperatureSensorState*>([temperature sensorState]) temperature] intValue], 2150);
  EXPECT_NE([[temperature sensorState] lastUpdated], nil);
}

TEST_F(SensorRoadTest, APresenceConfigurationUpdateSendsItsValues) {
  YQDSensor* motion = sensor("3");
  ASSERT_EQ([motion class], [YQDPresenceSensor class]);
  YQDPresenceSensorConfiguration* wish = [[[YQDPresenceSensorConfiguration alloc] init] autorelease];
  [wish setSensitivity:@(1)];
  [wish setLedIndication:@(YES)];

  zub_test::RecordedCompletion recorded;
  [motion updateConfiguration:wish allowedConnectionTypes:SENSOR_ROAD_LOCAL completionHandler:recorded.block()];
  ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !recorded.calls().empty(); }, SENSOR_ROAD_WAIT));
  zubsdk_ios::drain_main();
  ASSERT_EQ(recorded.calls().size(), 1u);
  EXPECT_EQ(recorded.calls()[0].code, 0) << [[recorded.calls()[0].errors description] UTF8String];

  // A sensor's configuration goes to the sensor's own path, inside "config".
  const std::vector<zubsim::SimRequest> sent =
      requests("PUT", std::string("/api/") + SENSOR_ROAD_USER + "/sensors/3");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.find("{\"config\":{"), 0u) << sent[0].body;
  EXPECT_NE(sent[0].body.find("\"sensitivity\":1"), std::string::npos) << sent[0].body;
  EXPECT_NE(sent[0].body.find("\"ledindication\":true"), std::string::npos) << sent[0].body;
}

}  // namespace
