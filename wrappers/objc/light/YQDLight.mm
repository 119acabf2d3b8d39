// YQDLightPoint, YQDLightState and YQDLightConfiguration.
#import "wrappers/objc/light/YQDLightPoint.h"
#import "wrappers/objc/device/YQDCompoundDevice.h"

#include <algorithm>
#include <memory>
#include <utility>

#import "wrappers/objc/color/YQDColor.h"
#import "wrappers/objc/core/YQDClipTypesWrapper.h"
#import "wrappers/objc/core/YQDEnumerationWrappers.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

using zubsdk::LightState;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

// The full brightness of the bridge's scale, which the core's colour
// conversions of a light state use both ways.
constexpr double YQD_LIGHT_BRIGHTNESS_SCALE = 255.0;

NSNumber* yqd_light_integer(YQDDomainObject* state, const zubsdk::clip::Integer* (LightState::*getter)() const) {
  return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(state, getter)];
}

void yqd_set_light_integer(YQDDomainObject* state, LightState* (LightState::*setter)(const zubsdk::clip::Integer*),
                           NSNumber* number) {
  std::unique_ptr<zubsdk::clip::Integer> value = [YQDClipTypesWrapper unwrapClipInteger:number];
  set_core_value<LightState>(state, setter, value.get());
}

YQDNumberPair* yqd_light_pair(YQDDomainObject* state, const zubsdk::clip::DoublePair* (LightState::*getter)() const) {
  return [YQDClipTypesWrapper wrapClipDoublePair:core_value<LightState>(state, getter)];
}

void yqd_set_light_pair(YQDDomainObject* state, LightState* (LightState::*setter)(const zubsdk::clip::DoublePair*),
                        YQDNumberPair* pair) {
  std::unique_ptr<zubsdk::clip::DoublePair> value = [YQDClipTypesWrapper unwrapClipDoublePair:pair];
  set_core_value<LightState>(state, setter, value.get());
}

}  // namespace

@implementation YQDLightState

@dynamic on, brightness, brightnessIncrement, hue, hueIncrement, saturation, saturationIncrement, ct, ctIncrement,
    xyColor, xyColorIncrement, transitionTime;

- (id)init {
  return [self initWithCppLightState:std::make_shared<LightState>() withParent:nil];
}

- (id)initWithCppLightState:(std::shared_ptr<LightState>)state withParent:(YQDDomainObject*)parent {
  return [self initWithCppDeviceState:std::static_pointer_cast<zubsdk::IDeviceState>(state) withParent:parent];
}

- (std::shared_ptr<LightState>)cppLightState {
  return zubsdk_ios::core_view<LightState>(self);
}

- (NSNumber*)on {
  return [YQDClipTypesWrapper wrapClipBool:core_value<LightState>(self, &LightState::is_on)];
}

- (void)setOn:(NSNumber*)on {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:on];
  set_core_value<LightState>(self, &LightState::set_on, value.get());
}

- (NSNumber*)brightness {
  return yqd_light_integer(self, &LightState::get_brightness);
}

- (void)setBrightness:(NSNumber*)brightness {
  yqd_set_light_integer(self, &LightState::set_brightness, brightness);
}

- (NSNumber*)brightnessIncrement {
  return yqd_light_integer(self, &LightState::get_brightness_increment);
}

- (void)setBrightnessIncrement:(NSNumber*)increment {
  yqd_set_light_integer(self, &LightState::set_brightness_increment, increment);
}

- (NSNumber*)hue {
  return yqd_light_integer(self, &LightState::get_hue);
}

- (void)setHue:(NSNumber*)hue {
  yqd_set_light_integer(self, &LightState::set_hue, hue);
}

- (NSNumber*)hueIncrement {
  return yqd_light_integer(self, &LightState::get_hue_increment);
}

- (void)setHueIncrement:(NSNumber*)increment {
  yqd_set_light_integer(self, &LightState::set_hue_increment, increment);
}

- (NSNumber*)saturation {
  return yqd_light_integer(self, &LightState::get_saturation);
}

- (void)setSaturation:(NSNumber*)saturation {
  yqd_set_light_integer(self, &LightState::set_saturation, saturation);
}

- (NSNumber*)saturationIncrement {
  return yqd_light_integer(self, &LightState::get_saturation_increment);
}

- (void)setSaturationIncrement:(NSNumber*)increment {
  yqd_set_light_integer(self, &LightState::set_saturation_increment, increment);
}

- (NSNumber*)ct {
  return yqd_light_integer(self, &LightState::get_ct);
}

- (void)setCt:(NSNumber*)ct {
  yqd_set_light_integer(self, &LightState::set_ct, ct);
}

- (NSNumber*)ctIncrement {
  return yqd_light_integer(self, &LightState::get_ct_increment);
}

- (void)setCtIncrement:(NSNumber*)increment {
  yqd_set_light_integer(self, &LightState::set_ct_increment, increment);
}

- (YQDNumberPair*)xyColor {
  return yqd_light_pair(self, &LightState::get_xy);
}

- (void)setXyColor:(YQDNumberPair*)xy {
  yqd_set_light_pair(self, &LightState::set_xy, xy);
}

- (YQDNumberPair*)xyColorIncrement {
  return yqd_light_pair(self, &LightState::get_xy_increment);
}

- (void)setXyColorIncrement:(YQDNumberPair*)increment {
  yqd_set_light_pair(self, &LightState::set_xy_increment, increment);
}

- (NSNumber*)transitionTime {
  return yqd_light_integer(self, &LightState::get_transition_time);
}

- (void)setTransitionTime:(NSNumber*)transitionTime {
  yqd_set_light_integer(self, &LightState::set_transition_time, transitionTime);
}

- (NSNumber*)reachable {
  return [YQDClipTypesWrapper wrapClipBool:core_value<LightState>(self, &LightState::is_reachable)];
}

- (int)alert {
  return [YQDAlertModeWrapper wrapClipAlertMode:core_value<LightState>(self, &LightState::get_alert)];
}

- (void)setAlert:(int)alert {
  std::unique_ptr<zubsdk::clip::Alert> value =
      [YQDAlertModeWrapper unwrapClipAlertMode:static_cast<YQDAlertMode>(alert)];
  set_core_value<LightState>(self, &LightState::set_alert, value.get());
}

- (int)effect {
  return [YQDLightEffectModeWrapper wrapLightEffectMode:core_value<LightState>(self, &LightState::get_effect)];
}

- (void)setEffect:(int)effect {
  std::unique_ptr<zubsdk::clip::Effect> value =
      [YQDLightEffectModeWrapper unwrapLightEffectMode:static_cast<YQDLightEffectMode>(effect)];
  set_core_value<LightState>(self, &LightState::set_effect, value.get());
}

- (int)colorMode {
  return [YQDLightColorModeWrapper wrapLightColorMode:core_value<LightState>(self, &LightState::get_colormode)];
}

- (int)lightMode {
  return [YQDLightModeWrapper wrapClipLightMode:core_value<LightState>(self, &LightState::get_light_mode)];
}

- (YQDColor*)color {
  YQDNumberPair* xy = [self xyColor];
  if (xy == nil || [xy value1] == nil || [xy value2] == nil) {
    return nil;
  }
  // The state's brightness is on the bridge's scale; the colour's runs from
  // 0 to 1 (set_xyb_with_color multiplies by the same scale).
  NSNumber* brightness = [self brightness];
  const double colour_brightness =
      brightness == nil ? 1.0
                        : std::min(1.0, std::max(0.0, [brightness doubleValue] / YQD_LIGHT_BRIGHTNESS_SCALE));
  NSString* model = nil;
  NSString* version = nil;
  YQDDomainObject* parent = [self parent];
  if ([parent isKindOfClass:[YQDLightPoint class]]) {
    YQDLightConfiguration* configuration = [static_cast<YQDLightPoint*>(parent) lightConfiguration];
    model = [configuration modelId];
    version = [configuration swVersion];
  }
  YQDColorXY* point =
      [[[YQDColorXY alloc] initWithX:[[xy value1] doubleValue] Y:[[xy value2] doubleValue]] autorelease];
  return [[[YQDColor alloc] initWithXY:point brightness:colour_brightness model:model swVersion:version] autorelease];
}

- (void)setXYWithColor:(YQDColor*)color {
  if (color == nil) {
    return;
  }
  std::shared_ptr<LightState> state = [self cppLightState];
  if (state != nullptr) {
    state->set_xy_with_color([color cppColor]);
  }
}

- (void)setXYBWithColor:(YQDColor*)color {
  if (color == nil) {
    return;
  }
  std::shared_ptr<LightState> state = [self cppLightState];
  if (state != nullptr) {
    state->set_xyb_with_color([color cppColor]);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"brightness", @"hue", @"saturation", @"ct", @"xyColor", @"brightnessIncrement", @"hueIncrement",
    @"saturationIncrement", @"ctIncrement", @"xyColorIncrement", @"alert", @"effect", @"colorMode", @"lightMode",
    @"transitionTime", @"reachable", @"on"
  ]];
  return keys;
}

+ (YQDLightState*)wrapLightState:(LightState*)state withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (state == nullptr) {
    return nil;
  }
  std::shared_ptr<LightState> held = zubsdk_ios::shared_core(state, disposable);
  return [[[YQDLightState alloc] initWithCppLightState:held withParent:parent] autorelease];
}

@end

@implementation YQDLightConfiguration

- (id)init {
  return [self initWithCppLightConfiguration:std::make_shared<zubsdk::LightConfiguration>() withParent:nil];
}

- (id)initWithCppLightConfiguration:(std::shared_ptr<zubsdk::LightConfiguration>)configuration
                         withParent:(YQDDomainObject*)parent {
  return [self initWithCppDeviceConfiguration:std::static_pointer_cast<zubsdk::DeviceConfiguration>(configuration)
                                   withParent:parent];
}

- (std::shared_ptr<zubsdk::LightConfiguration>)cppLightConfiguration {
  return zubsdk_ios::core_view<zubsdk::LightConfiguration>(self);
}

- (NSString*)luminaireUniqueId {
  using zubsdk::LightConfiguration;
  return [YQDClipTypesWrapper
      wrapClipString:core_value<LightConfiguration>(self, &LightConfiguration::get_luminaire_unique_id)];
}

+ (YQDLightConfiguration*)wrapLightConfiguration:(zubsdk::LightConfiguration*)configuration
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable {
  if (configuration == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::LightConfiguration> held = zubsdk_ios::shared_core(configuration, disposable);
  return [[[YQDLightConfiguration alloc] initWithCppLightConfiguration:held withParent:parent] autorelease];
}

@end

@implementation YQDLightPoint

- (id)init {
  return [self initWithCppLightPoint:std::make_shared<zubsdk::LightPoint>() withParent:nil];
}

- (id)initWithCppLightPoint:(std::shared_ptr<zubsdk::LightPoint>)light withParent:(YQDDomainObject*)parent {
  return [self initWithCppDevice:std::static_pointer_cast<zubsdk::IDevice>(light) withParent:parent];
}

- (std::shared_ptr<zubsdk::LightPoint>)cppLightPoint {
  return zubsdk_ios::core_view<zubsdk::LightPoint>(self);
}

- (YQDLightInfo*)lightInfo {
  return static_cast<YQDLightInfo*>(static_cast<id>([self deviceInfo]));
}

- (YQDLightState*)lightState {
  YQDDeviceState* state = [self deviceState];
  return [state isKindOfClass:[YQDLightState class]] ? static_cast<YQDLightState*>(state) : nil;
}

- (int)setLightState:(YQDLightState*)state {
  return [self setDeviceState:state];
}

- (YQDLightConfiguration*)lightConfiguration {
  YQDDeviceConfiguration* configuration = [self deviceConfiguration];
  return [configuration isKindOfClass:[YQDLightConfiguration class]]
             ? static_cast<YQDLightConfiguration*>(configuration)
             : nil;
}

- (int)lightType {
  std::shared_ptr<zubsdk::LightPoint> light = [self cppLightPoint];
  return light == nullptr ? 0 : static_cast<int>(light->get_light_type());
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  std::shared_ptr<zubsdk::LightPoint> copy = [self cppLightPoint];
  // The cached children follow the light into its copy: they view the copy's
  // own state and configuration, so edits through them reach the copy.
  [self repointChild:_deviceState
              toCore:copy == nullptr ? nullptr : const_cast<zubsdk::LightState*>(copy->get_state())];
  [self repointChild:_deviceConfiguration
              toCore:copy == nullptr ? nullptr : const_cast<zubsdk::LightConfiguration*>(copy->get_configuration())];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"lightType", @"lightState", @"lightConfiguration" ]];
  return keys;
}

+ (YQDLightPoint*)wrapLightPoint:(zubsdk::LightPoint*)light
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable {
  if (light == nullptr) {
    return nil;
  }
  if (light->is_of_type(zubsdk::DOMAIN_TYPE_COMPOUND_LIGHT)) {
    return [YQDCompoundLight wrapCompoundLight:dynamic_cast<zubsdk::CompoundLight*>(light)
                                    withParent:parent
                                    disposable:disposable];
  }
  std::shared_ptr<zubsdk::LightPoint> held = zubsdk_ios::shared_core(light, disposable);
  return [[[YQDLightPoint alloc] initWithCppLightPoint:held withParent:parent] autorelease];
}

+ (NSArray*)wrapLightArray:(const zubsdk::clip::Array<zubsdk::LightPoint>*)lights
                withParent:(YQDDomainObject*)parent
                disposable:(BOOL)disposable {
  if (lights == nullptr) {
    return nil;
  }
  NSMutableArray* wrappers = [NSMutableArray array];
  for (zubsdk::LightPoint* light : lights->elements()) {
    YQDDevice* wrapper = [YQDDevice wrapDevice:light withParent:parent disposable:disposable];
    if (wrapper != nil) {
      [wrappers addObject:wrapper];
    }
  }
  return wrappers;
}

+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::LightPoint>>)unwrapLightArray:(NSArray*)list {
  if (list == nil) {
    return nullptr;
  }
  auto lights = std::make_unique<zubsdk::clip::Array<zubsdk::LightPoint>>();
  const NSUInteger count = [list count];
  for (NSUInteger i = 0; i < count; ++i) {
    id element = [list objectAtIndex:i];
    if (![element isKindOfClass:[YQDDevice class]]) {
      continue;
    }
    const auto* light = dynamic_cast<const zubsdk::LightPoint*>([static_cast<YQDDevice*>(element) cppDevice].get());
    // add() appends a copy and clears the none flag; null is ignored.
    lights->add(light);
  }
  return lights;
}

@end
