// YQDLightPoint, YQDLightState and YQDLightConfiguration.
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"

#include <algorithm>
#include <memory>
#include <utility>

#import "wrappers/objc/color/YQDColor+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

using zubsdk::LightState;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

// The full brightness of the bridge's scale, which the core's colour
// conversions of a light state use both ways.
constexpr double YQD_LIGHT_BRIGHTNESS_SCALE = 255.0;

void yqd_set_light_integer(YQDDomainObject* state, LightState* (LightState::*setter)(const zubsdk::clip::Integer*),
                           NSNumber* number) {
  std::unique_ptr<zubsdk::clip::Integer> value = [YQDClipTypesWrapper unwrapClipInteger:number];
  set_core_value<LightState>(state, setter, value.get());
}

void yqd_set_light_pair(YQDDomainObject* state, LightState* (LightState::*setter)(const zubsdk::clip::DoublePair*),
                        YQDNumberPair* pair) {
  std::unique_ptr<zubsdk::clip::DoublePair> value = [YQDClipTypesWrapper unwrapClipDoublePair:pair];
  set_core_value<LightState>(state, setter, value.get());
}

// The values of a light state wrapper, converted on their first read.
enum YQDLightObjectSlot : unsigned {
  YQD_LIGHT_ON,
  YQD_LIGHT_BRIGHTNESS,
  YQD_LIGHT_BRIGHTNESS_INCREMENT,
  YQD_LIGHT_HUE,
  YQD_LIGHT_HUE_INCREMENT,
  YQD_LIGHT_SATURATION,
  YQD_LIGHT_SATURATION_INCREMENT,
  YQD_LIGHT_CT,
  YQD_LIGHT_CT_INCREMENT,
  YQD_LIGHT_XY,
  YQD_LIGHT_XY_INCREMENT,
  YQD_LIGHT_TRANSITION_TIME,
  YQD_LIGHT_REACHABLE,
  YQD_LIGHT_OBJECT_SLOTS
};

enum YQDLightNumberSlot : unsigned {
  YQD_LIGHT_ALERT,
  YQD_LIGHT_EFFECT,
  YQD_LIGHT_COLOR_MODE,
  YQD_LIGHT_LIGHT_MODE,
  YQD_LIGHT_NUMBER_SLOTS
};

}  // namespace

// The kept values: each object retained; a bit per slot says it was read
// (nil and 0 are values too).
struct YQDLightStateValues {
  uint32_t known_objects = 0;
  uint32_t known_numbers = 0;
  id objects[YQD_LIGHT_OBJECT_SLOTS] = {};
  int numbers[YQD_LIGHT_NUMBER_SLOTS] = {};

  // Drops every value. A dropped object lives until the current pool
  // drains, as a value read before the change did when nothing was kept.
  void forget(bool now) {
    for (id& object : objects) {
      if (now) {
        [object release];
      } else {
        [object autorelease];
      }
      object = nil;
    }
    known_objects = 0;
    known_numbers = 0;
  }
};

namespace {

template <typename Convert>
id yqd_kept_object(YQDLightStateValues*& values, YQDLightObjectSlot slot, Convert convert) {
  if (values != nullptr && (values->known_objects & (1u << slot)) != 0) {
    return values->objects[slot];
  }
  id value = convert();
  if (values == nullptr) {
    values = new YQDLightStateValues();
  }
  values->objects[slot] = [value retain];
  values->known_objects |= 1u << slot;
  return value;
}

template <typename Convert>
int yqd_kept_number(YQDLightStateValues*& values, YQDLightNumberSlot slot, Convert convert) {
  if (values != nullptr && (values->known_numbers & (1u << slot)) != 0) {
    return values->numbers[slot];
  }
  const int value = convert();
  if (values == nullptr) {
    values = new YQDLightStateValues();
  }
  values->numbers[slot] = value;
  values->known_numbers |= 1u << slot;
  return value;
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

- (void)dealloc {
  if (_values != nullptr) {
    _values->forget(true);
    delete _values;
    _values = nullptr;
  }
  [super dealloc];
}

// Drops the kept values: the core state changed, or the wrapper now holds
// another one.
- (void)forgetValues {
  if (_values != nullptr) {
    _values->forget(false);
  }
}

- (void)setCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object {
  [self forgetValues];
  [super setCppDomainObject:std::move(object)];
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [self forgetValues];
  [super orphanize:parent root:root];
}

- (std::shared_ptr<LightState>)cppLightState {
  return zubsdk_ios::core_view<LightState>(self);
}

- (NSNumber*)on {
  return yqd_kept_object(_values, YQD_LIGHT_ON, [self] {
    return [YQDClipTypesWrapper wrapClipBool:core_value<LightState>(self, &LightState::is_on)];
  });
}

- (void)setOn:(NSNumber*)on {
  [self forgetValues];
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:on];
  set_core_value<LightState>(self, &LightState::set_on, value.get());
}

- (NSNumber*)brightness {
  return yqd_kept_object(_values, YQD_LIGHT_BRIGHTNESS, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_brightness)];
  });
}

- (void)setBrightness:(NSNumber*)brightness {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_brightness, brightness);
}

- (NSNumber*)brightnessIncrement {
  return yqd_kept_object(_values, YQD_LIGHT_BRIGHTNESS_INCREMENT, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_brightness_increment)];
  });
}

- (void)setBrightnessIncrement:(NSNumber*)increment {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_brightness_increment, increment);
}

- (NSNumber*)hue {
  return yqd_kept_object(_values, YQD_LIGHT_HUE, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_hue)];
  });
}

- (void)setHue:(NSNumber*)hue {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_hue, hue);
}

- (NSNumber*)hueIncrement {
  return yqd_kept_object(_values, YQD_LIGHT_HUE_INCREMENT, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_hue_increment)];
  });
}

- (void)setHueIncrement:(NSNumber*)increment {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_hue_increment, increment);
}

- (NSNumber*)saturation {
  return yqd_kept_object(_values, YQD_LIGHT_SATURATION, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_saturation)];
  });
}

- (void)setSaturation:(NSNumber*)saturation {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_saturation, saturation);
}

- (NSNumber*)saturationIncrement {
  return yqd_kept_object(_values, YQD_LIGHT_SATURATION_INCREMENT, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_saturation_increment)];
  });
}

- (void)setSaturationIncrement:(NSNumber*)increment {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_saturation_increment, increment);
}

- (NSNumber*)ct {
  return yqd_kept_object(_values, YQD_LIGHT_CT, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_ct)];
  });
}

- (void)setCt:(NSNumber*)ct {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_ct, ct);
}

- (NSNumber*)ctIncrement {
  return yqd_kept_object(_values, YQD_LIGHT_CT_INCREMENT, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_ct_increment)];
  });
}

- (void)setCtIncrement:(NSNumber*)increment {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_ct_increment, increment);
}

- (YQDNumberPair*)xyColor {
  return yqd_kept_object(_values, YQD_LIGHT_XY, [self] {
    return [YQDClipTypesWrapper wrapClipDoublePair:core_value<LightState>(self, &LightState::get_xy)];
  });
}

- (void)setXyColor:(YQDNumberPair*)xy {
  [self forgetValues];
  yqd_set_light_pair(self, &LightState::set_xy, xy);
}

- (YQDNumberPair*)xyColorIncrement {
  return yqd_kept_object(_values, YQD_LIGHT_XY_INCREMENT, [self] {
    return [YQDClipTypesWrapper wrapClipDoublePair:core_value<LightState>(self, &LightState::get_xy_increment)];
  });
}

- (void)setXyColorIncrement:(YQDNumberPair*)increment {
  [self forgetValues];
  yqd_set_light_pair(self, &LightState::set_xy_increment, increment);
}

- (NSNumber*)transitionTime {
  return yqd_kept_object(_values, YQD_LIGHT_TRANSITION_TIME, [self] {
    return [YQDClipTypesWrapper wrapClipInteger:core_value<LightState>(self, &LightState::get_transition_time)];
  });
}

- (void)setTransitionTime:(NSNumber*)transitionTime {
  [self forgetValues];
  yqd_set_light_integer(self, &LightState::set_transition_time, transitionTime);
}

- (NSNumber*)reachable {
  return yqd_kept_object(_values, YQD_LIGHT_REACHABLE, [self] {
    return [YQDClipTypesWrapper wrapClipBool:core_value<LightState>(self, &LightState::is_reachable)];
  });
}

- (int)alert {
  return yqd_kept_number(_values, YQD_LIGHT_ALERT, [self] {
    return static_cast<int>([YQDAlertModeWrapper wrapClipAlertMode:core_value<LightState>(self, &LightState::get_alert)]);
  });
}

- (void)setAlert:(int)alert {
  [self forgetValues];
  std::unique_ptr<zubsdk::clip::Alert> value =
      [YQDAlertModeWrapper unwrapClipAlertMode:static_cast<YQDAlertMode>(alert)];
  set_core_value<LightState>(self, &LightState::set_alert, value.get());
}

- (int)effect {
  return yqd_kept_number(_values, YQD_LIGHT_EFFECT, [self] {
    return static_cast<int>(
        [YQDLightEffectModeWrapper wrapLightEffectMode:core_value<LightState>(self, &LightState::get_effect)]);
  });
}

- (void)setEffect:(int)effect {
  [self forgetValues];
  std::unique_ptr<zubsdk::clip::Effect> value =
      [YQDLightEffectModeWrapper unwrapLightEffectMode:static_cast<YQDLightEffectMode>(effect)];
  set_core_value<LightState>(self, &LightState::set_effect, value.get());
}

- (int)colorMode {
  return yqd_kept_number(_values, YQD_LIGHT_COLOR_MODE, [self] {
    return static_cast<int>(
        [YQDLightColorModeWrapper wrapLightColorMode:core_value<LightState>(self, &LightState::get_colormode)]);
  });
}

- (int)lightMode {
  return yqd_kept_number(_values, YQD_LIGHT_LIGHT_MODE, [self] {
    return static_cast<int>(
        [YQDLightModeWrapper wrapClipLightMode:core_value<LightState>(self, &LightState::get_light_mode)]);
  });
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
  [self forgetValues];
  std::shared_ptr<LightState> state = [self cppLightState];
  if (state != nullptr) {
    state->set_xy_with_color([color cppColor]);
  }
}

- (void)setXYBWithColor:(YQDColor*)color {
  if (color == nil) {
    return;
  }
  [self forgetValues];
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
