// YQDLightState wraps a light's state: on, brightness, colour (hue and
// saturation, xy, colour temperature), increments, alert, effect and
// transition time. Every value lives in the core state; an absent value
// reads nil (an enumeration: its wrapper's no-value number) and writing nil
// removes it. Writes change the core state in memory only; the core itself
// keeps the colour mode in step (hue or saturation: hue and saturation; xy:
// xy; ct: colour temperature).
//
// A value is converted on its first read and kept by the wrapper; every
// setter, setXYWithColor:, setXYBWithColor:, orphanize and a new core object
// drop what was kept, so a read after them converts again. A value read
// stays valid while the state lives; one a setter or orphanize dropped lives
// until the current autorelease pool drains. The core state is read through
// this wrapper only: another wrapper of the same core state (none that the
// binding hands out) would not see this one's kept values change.
//
// A light's own cached lightState views the light's core state; a state made
// with init owns a new core state (light mode home automation, nothing else).
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDClipTypesWrapper.h"
#import "YQDDevice.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDColor;

struct YQDLightStateValues;

@interface YQDLightState : YQDDeviceState {
  struct YQDLightStateValues* _values;  // the values read so far; null before the first read
}

@property(nonatomic, retain, nullable) NSNumber* on;
// On the bridge's scale, 0 to 254.
@property(nonatomic, retain, nullable) NSNumber* brightness;
@property(nonatomic, retain, nullable) NSNumber* brightnessIncrement;
@property(nonatomic, retain, nullable) NSNumber* hue;
@property(nonatomic, retain, nullable) NSNumber* hueIncrement;
@property(nonatomic, retain, nullable) NSNumber* saturation;
@property(nonatomic, retain, nullable) NSNumber* saturationIncrement;
@property(nonatomic, retain, nullable) NSNumber* ct;
@property(nonatomic, retain, nullable) NSNumber* ctIncrement;
@property(nonatomic, retain, nullable) YQDNumberPair* xyColor;
@property(nonatomic, retain, nullable) YQDNumberPair* xyColorIncrement;
@property(nonatomic, retain, nullable) NSNumber* transitionTime;
@property(nonatomic, readonly, nullable) NSNumber* reachable;
// YQDAlertMode, YQDLightEffectMode, YQDLightColorMode, YQDLightMode numbers.
@property(nonatomic) int alert;
@property(nonatomic) int effect;
@property(nonatomic, readonly) int colorMode;
@property(nonatomic, readonly) int lightMode;

// A new colour from the state's xy pair and brightness, within the gamut of
// the model of the light the state belongs to (the default gamut for a state
// of no light, or of a light without configuration or model id). The
// brightness is the state's, on the bridge's scale, divided by 255 and kept
// within 0 to 1; 1 when the state has none. nil when the xy pair is absent or
// lacks a number. The colour mode is not consulted. Built anew on each call.
@property(nonatomic, readonly, nullable) YQDColor* color;

// A new state: light mode home automation, every other value absent.
- (id)init;

// Takes the colour's xy point (colour mode xy; hue, saturation and ct
// removed). nil changes nothing.
- (void)setXYWithColor:(nullable YQDColor*)color;
// The same, after setting the brightness to the colour's brightness times
// 255, cut to a whole number.
- (void)setXYBWithColor:(nullable YQDColor*)color;
@end

NS_ASSUME_NONNULL_END
