// Lights, light states and light configurations: the values of a state, the
// colour mode the core keeps, the colour a state derives and takes, light
// arrays, and orphanize of a light with its children.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/clip/DoublePair.h"
#include "test_support/domain/ModelSamples.h"
#import "wrappers/objc/color/YQDColor+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"

namespace {

using zub_test::ModelSamples;

class LightTest : public zub_test::ObjcTest {};

YQDLightState* new_light_state() {
  return [[[YQDLightState alloc] init] autorelease];
}

TEST_F(LightTest, NumberPropertiesRoundTripAndNilRemoves) {
  YQDLightState* state = new_light_state();
  EXPECT_EQ([state lightMode], YQDLightModeHomeAutomation);
  EXPECT_EQ([state colorMode], YQDLightColorModeNoValue);
  NSArray* keys = @[
    @"on", @"brightness", @"brightnessIncrement", @"hue", @"hueIncrement", @"saturation", @"saturationIncrement",
    @"ct", @"ctIncrement", @"transitionTime"
  ];
  for (NSString* key in keys) {
    EXPECT_EQ([state valueForKey:key], nil) << [key UTF8String];
    [state setValue:@(1) forKey:key];
    EXPECT_EQ([[state valueForKey:key] intValue], 1) << [key UTF8String];
    [state setValue:nil forKey:key];
    EXPECT_EQ([state valueForKey:key], nil) << [key UTF8String];
  }
  [state setXyColorIncrement:[YQDNumberPair withValue1:@(0.01) value2:@(-0.02)]];
  EXPECT_DOUBLE_EQ([[[state xyColorIncrement] value2] doubleValue], -0.02);
  [state setAlert:YQDAlertModeLSelect];
  EXPECT_EQ([state alert], YQDAlertModeLSelect);
  [state setEffect:YQDLightEffectModeColorLoop];
  EXPECT_EQ([state effect], YQDLightEffectModeColorLoop);
  [state setEffect:YQDLightEffectModeNoValue];
  EXPECT_EQ([state cppLightState]->get_effect(), nullptr);
  EXPECT_EQ([state reachable], nil);
  EXPECT_EQ([[state propertiesForDescription] count], 19u);
}

TEST_F(LightTest, TheColourModeFollowsWrites) {
  YQDLightState* state = new_light_state();
  [state setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.4)]];
  EXPECT_EQ([state colorMode], YQDLightColorModeXY);
  [state setHue:@(1000)];
  EXPECT_EQ([state colorMode], YQDLightColorModeHueSaturation);
  [state setXyColor:[YQDNumberPair withValue1:@(0.31) value2:@(0.41)]];
  EXPECT_EQ([state colorMode], YQDLightColorModeXY);
  [state setCt:@(300)];
  EXPECT_EQ([state colorMode], YQDLightColorModeColorTemperature);
  [state setSaturation:@(100)];
  EXPECT_EQ([state colorMode], YQDLightColorModeHueSaturation);
}

// A value is converted once and kept: a second read answers the same
// object. A setter, a colour taken and a new core object drop what was
// kept; a value read before a setter stays usable until the pool drains.
TEST_F(LightTest, AStateKeepsWhatItReadUntilItChanges) {
  YQDLightState* state = new_light_state();
  [state setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.4)]];
  [state setBrightness:@(200)];
  YQDNumberPair* first = [state xyColor];
  EXPECT_EQ([state xyColor], first) << "the pair was converted again";
  EXPECT_EQ([state colorMode], YQDLightColorModeXY);

  @autoreleasepool {
    [state setHue:@(1000)];
    EXPECT_EQ([state colorMode], YQDLightColorModeHueSaturation) << "a kept value outlived a setter";
    EXPECT_DOUBLE_EQ([[first value1] doubleValue], 0.3) << "a value read before the setter went too early";
  }

  [state setXYWithColor:[YQDColor createWithX:0.2 Y:0.25 brightness:1.0]];
  EXPECT_NEAR([[[state xyColor] value1] doubleValue], 0.2, 1e-9);
  EXPECT_EQ([state colorMode], YQDLightColorModeXY);

  std::shared_ptr<zubsdk::LightState> other = std::make_shared<zubsdk::LightState>();
  zubsdk::clip::Integer brightness(12);
  other->set_brightness(&brightness);
  [state setCppDomainObject:other];
  EXPECT_EQ([[state brightness] intValue], 12);
  EXPECT_EQ([state xyColor], nil);
  EXPECT_EQ([state colorMode], YQDLightColorModeNoValue);
}

// The colour's brightness is the state's divided by 255 and kept within 0 to
// 1 (the scale setXYBWithColor: multiplies by); the colour mode is not
// consulted; a pair lacking a number gives no colour.
TEST_F(LightTest, TheColourOfAState) {
  struct Row {
    const char* name;
    std::function<void(YQDLightState*)> prepare;
    bool has_color;
    double brightness;
    double x;
    double y;
  };
  const std::vector<Row> rows = {
      {"no brightness", [](YQDLightState* s) { [s setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.3)]]; },
       true, 1.0, 0.3, 0.3},
      {"brightness 127",
       [](YQDLightState* s) {
         [s setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.3)]];
         [s setBrightness:@(127)];
       },
       true, 127.0 / 255.0, 0.3, 0.3},
      {"brightness 254",
       [](YQDLightState* s) {
         [s setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.3)]];
         [s setBrightness:@(254)];
       },
       true, 254.0 / 255.0, 0.3, 0.3},
      {"brightness past the scale",
       [](YQDLightState* s) {
         [s setXyColor:[YQDNumberPair withValue1:@(0.3) value2:@(0.3)]];
         [s setBrightness:@(400)];
       },
       true, 1.0, 0.3, 0.3},
      {"no xy", [](YQDLightState* s) { [s setBrightness:@(100)]; }, false, 0, 0, 0},
      {"one-number xy",
       [](YQDLightState* s) {
         zubsdk::clip::Double x(0.3);
         zubsdk::clip::DoublePair half(zubsdk_lib::Vector<zubsdk::clip::Double*>{&x, nullptr});
         [s cppLightState]->set_xy(&half);
       },
       false, 0, 0, 0},
      {"ct mode with xy",
       [](YQDLightState* s) {
         [s setXyColor:[YQDNumberPair withValue1:@(0.45) value2:@(0.38)]];
         [s setCt:@(400)];
         ASSERT_EQ([s colorMode], YQDLightColorModeColorTemperature);
       },
       true, 1.0, 0.45, 0.38},
  };
  for (const Row& row : rows) {
    YQDLightState* state = new_light_state();
    row.prepare(state);
    YQDColor* color = [state color];
    if (!row.has_color) {
      EXPECT_EQ(color, nil) << row.name;
      continue;
    }
    ASSERT_NE(color, nil) << row.name;
    EXPECT_NEAR([color brightness], row.brightness, 1e-9) << row.name;
    EXPECT_NEAR([[color xy] x], row.x, 1e-9) << row.name;
    EXPECT_NEAR([[color xy] y], row.y, 1e-9) << row.name;
    EXPECT_NE([state color], color) << "built anew on every call";
  }
}

// The same xy point: kept by the default gamut of a state of no light, moved
// into the gamut of the sample model for a light's own state.
TEST_F(LightTest, TheColourUsesTheGamutOfTheLightsModel) {
  YQDLightState* alone = new_light_state();
  [alone setXyColor:[YQDNumberPair withValue1:@(0.2) value2:@(0.6)]];
  EXPECT_NEAR([[[alone color] xy] x], 0.2, 1e-9);
  EXPECT_NEAR([[[alone color] xy] y], 0.6, 1e-9);

  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(1);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  ASSERT_TRUE([[[light lightConfiguration] modelId] isEqualToString:@(ModelSamples::LIGHT_MODEL_ID)]);
  YQDLightState* own = [light lightState];
  [own setXyColor:[YQDNumberPair withValue1:@(0.2) value2:@(0.6)]];
  YQDColorXY* moved = [[own color] xy];
  EXPECT_GT(std::abs([moved x] - 0.2) + std::abs([moved y] - 0.6), 0.01) << "moved into the model's gamut";
}

TEST_F(LightTest, TakingAColourSetsXyAndBrightnessAndRemovesTheOtherColours) {
  YQDLightState* state = new_light_state();
  [state setHue:@(1000)];
  [state setSaturation:@(200)];
  [state setCt:@(300)];
  YQDColor* color = [YQDColor createWithX:0.35 Y:0.4 brightness:0.5];
  [state setXYBWithColor:color];
  EXPECT_EQ([[state brightness] intValue], 127);
  EXPECT_EQ([state hue], nil);
  EXPECT_EQ([state saturation], nil);
  EXPECT_EQ([state ct], nil);
  EXPECT_EQ([state colorMode], YQDLightColorModeXY);
  EXPECT_NEAR([[[state xyColor] value1] doubleValue], 0.35, 1e-9);
  EXPECT_NEAR([[[state xyColor] value2] doubleValue], 0.4, 1e-9);
  EXPECT_NEAR([[state color] brightness], 0.5, 1.0 / 255.0) << "read back on the same scale";

  [state setXYWithColor:[YQDColor createWithX:0.3 Y:0.3 brightness:0.1]];
  EXPECT_EQ([[state brightness] intValue], 127) << "the brightness stays";
  EXPECT_NEAR([[[state xyColor] value1] doubleValue], 0.3, 1e-9);
  [state setXYWithColor:nil];
  [state setXYBWithColor:nil];
  EXPECT_NEAR([[[state xyColor] value1] doubleValue], 0.3, 1e-9);
  EXPECT_EQ([[state brightness] intValue], 127);
}

TEST_F(LightTest, LightArraysBothWays) {
  EXPECT_EQ([YQDLightPoint unwrapLightArray:nil], nullptr);
  auto empty = [YQDLightPoint unwrapLightArray:@[]];
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(*empty == zubsdk::clip::None());

  std::shared_ptr<zubsdk::IDevice> sensor(ModelSamples::presence_sensor().release());
  YQDDevice* sensor_wrapper = [[[YQDDevice alloc] initWithCppDevice:sensor withParent:nil] autorelease];
  std::unique_ptr<zubsdk::LightPoint> core = ModelSamples::light_point(4);
  YQDLightPoint* light = [YQDLightPoint wrapLightPoint:core.get() withParent:nil disposable:NO];
  auto lights = [YQDLightPoint unwrapLightArray:@[ sensor_wrapper, @"not a device", light ]];
  ASSERT_NE(lights, nullptr);
  EXPECT_FALSE(*lights == zubsdk::clip::None());
  ASSERT_EQ(lights->elements().size(), 1u);
  EXPECT_NE(lights->elements()[0], core.get()) << "a copy";
  EXPECT_EQ(std::string(lights->elements()[0]->get_identifier()->get()), "4");
  auto only_sensor = [YQDLightPoint unwrapLightArray:@[ sensor_wrapper ]];
  EXPECT_TRUE(*only_sensor == zubsdk::clip::None());

  // Wrapping views the array's own lights.
  NSArray* wrapped = [YQDLightPoint wrapLightArray:lights.get() withParent:light disposable:NO];
  ASSERT_EQ([wrapped count], 1u);
  EXPECT_EQ([[wrapped objectAtIndex:0] cppDevice].get(),
            static_cast<zubsdk::IDevice*>(lights->elements()[0]));
  EXPECT_EQ([[wrapped objectAtIndex:0] parent], light);
  EXPECT_EQ([YQDLightPoint wrapLightArray:nullptr withParent:nil disposable:NO], nil);
}

// After orphanize the light owns a copy; its state wrapper (the one held
// before, too) follows that copy, so an edit reaches the copy and never the
// object the light came from.
TEST_F(LightTest, AfterOrphanizeEditsOfTheStateReachTheLightsCopyOnly) {
  std::unique_ptr<zubsdk::LightPoint> model_light = ModelSamples::light_point(6);
  YQDLightState* state = nil;
  @autoreleasepool {
    YQDLightPoint* light = [YQDLightPoint wrapLightPoint:model_light.get() withParent:nil disposable:NO];
    state = [[light lightState] retain];
    YQDLightConfiguration* configuration = [light lightConfiguration];
    [light orphanize];
    std::shared_ptr<zubsdk::LightPoint> copy = [light cppLightPoint];
    ASSERT_NE(copy.get(), model_light.get());
    EXPECT_EQ([light lightState], state);
    EXPECT_EQ([state parent], light);
    EXPECT_EQ([state root], light);
    EXPECT_EQ([state cppLightState].get(), copy->get_state());
    EXPECT_EQ([configuration cppLightConfiguration].get(), copy->get_configuration());

    [state setBrightness:@(33)];
    [configuration setName:@"Moved"];
    EXPECT_EQ(copy->get_state()->get_brightness()->get(), 33);
    EXPECT_EQ(model_light->get_state()->get_brightness()->get(), 7);
    EXPECT_EQ(std::string(copy->get_configuration()->get_name()->get()), "Moved");
    EXPECT_EQ(std::string(model_light->get_configuration()->get_name()->get()), "Light 6");
  }
  // The state keeps the light's copy alive after the light wrapper is gone.
  EXPECT_EQ([state parent], nil);
  EXPECT_EQ([[state brightness] intValue], 33);
  [state release];
}

TEST_F(LightTest, ALightOfItsOwnAndItsType) {
  YQDLightPoint* light = [[[YQDLightPoint alloc] init] autorelease];
  EXPECT_EQ([light lightType], 0);
  EXPECT_EQ([light lightState], nil);
  EXPECT_EQ([light lightInfo], nil);
  YQDLightState* state = new_light_state();
  [state setOn:@(YES)];
  EXPECT_EQ([light setLightState:state], 0);
  EXPECT_TRUE([[[light lightState] on] boolValue]);
  EXPECT_EQ([light lightType], 0) << "fixed when the core light was built";
  std::unique_ptr<zubsdk::LightPoint> sample = ModelSamples::light_point(2);
  EXPECT_EQ([[YQDLightPoint wrapLightPoint:sample.get() withParent:nil disposable:NO] lightType], 5);
  EXPECT_EQ([YQDLightPoint wrapLightPoint:nullptr withParent:nil disposable:NO], nil);
  EXPECT_EQ([YQDLightState wrapLightState:nullptr withParent:nil disposable:NO], nil);
  EXPECT_EQ([YQDLightConfiguration wrapLightConfiguration:nullptr withParent:nil disposable:NO], nil);
}

}  // namespace
