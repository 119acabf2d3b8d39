// YQDColor is one colour for one light model: made from RGB, HSV, HSL, CIE xy
// with brightness, or a colour temperature (kelvin or mired) with
// brightness, and read back in any of them, always within the gamut of the
// model given when it was made (nil model or version: the default gamut).
// All colour mathematics is the core colour's; the binding neither scales
// nor rounds, except that createWithCTMired:brightness: cuts its mired value
// toward zero. Making a colour reads the device catalogue.
//
// The four value classes carry one colour in one model. They do not check
// their numbers; the core limits them when it reads them, and a nil value
// object counts as all zeros. Their properties are atomic, so a read never
// sees half of a value being written on another thread.
//
// Every reader asks the core colour anew; the object readers answer a new
// value object on each call. A colour without a core colour (a bare init, or
// wrapColor: of null) answers nil from its object readers and 0 from its
// numbers. YQDColor itself takes no lock: one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDColorRGB : YQDObject {
  int _red;
  int _green;
  int _blue;
}
// 0 to 255.
@property int red;
@property int green;
@property int blue;
- (id)initWithRed:(int)red green:(int)green blue:(int)blue;
@end

@interface YQDColorHSV : YQDObject {
  double _hue;
  double _saturation;
  double _value;
}
// hue a fraction of a full turn; saturation and value 0 to 1.
@property double hue;
@property double saturation;
@property double value;
- (id)initWithHue:(double)hue saturation:(double)saturation value:(double)value;
@end

@interface YQDColorHSL : YQDObject {
  double _hue;
  double _saturation;
  double _lightness;
}
@property double hue;
@property double saturation;
@property double lightness;
- (id)initWithHue:(double)hue saturation:(double)saturation lightness:(double)lightness;
@end

@interface YQDColorXY : YQDObject {
  double _x;
  double _y;
}
@property double x;
@property double y;
- (id)initWithX:(double)x Y:(double)y;
@end

struct YQDColorImpl;

@interface YQDColor : YQDObject {
  struct YQDColorImpl* _impl;
}

@property(nonatomic, readonly, nullable) YQDColorRGB* rgb;
@property(nonatomic, readonly, nullable) YQDColorHSV* hsv;
@property(nonatomic, readonly, nullable) YQDColorHSL* hsl;
@property(nonatomic, readonly, nullable) YQDColorXY* xy;
// 0 to 1.
@property(nonatomic, readonly) double brightness;
@property(nonatomic, readonly) double ctKelvin;
@property(nonatomic, readonly) double ctMired;

- (id)initWithRGB:(nullable YQDColorRGB*)rgb model:(nullable NSString*)model swVersion:(nullable NSString*)swVersion;
- (id)initWithHSV:(nullable YQDColorHSV*)hsv model:(nullable NSString*)model swVersion:(nullable NSString*)swVersion;
- (id)initWithHSL:(nullable YQDColorHSL*)hsl model:(nullable NSString*)model swVersion:(nullable NSString*)swVersion;
- (id)initWithXY:(nullable YQDColorXY*)xy
      brightness:(double)brightness
           model:(nullable NSString*)model
       swVersion:(nullable NSString*)swVersion;
- (id)initWithCTKelvin:(double)kelvin
            brightness:(double)brightness
                 model:(nullable NSString*)model
             swVersion:(nullable NSString*)swVersion;
- (id)initWithCTMired:(int)mired
           brightness:(double)brightness
                model:(nullable NSString*)model
            swVersion:(nullable NSString*)swVersion;

// The same with the default gamut.
+ (nullable YQDColor*)createWithRed:(int)red green:(int)green blue:(int)blue;
+ (nullable YQDColor*)createWithHue:(double)hue saturation:(double)saturation value:(double)value;
+ (nullable YQDColor*)createWithHue:(double)hue saturation:(double)saturation lightness:(double)lightness;
+ (nullable YQDColor*)createWithX:(double)x Y:(double)y brightness:(double)brightness;
+ (nullable YQDColor*)createWithCTKelvin:(double)kelvin brightness:(double)brightness;
// mired is cut toward zero to a whole number.
+ (nullable YQDColor*)createWithCTMired:(double)mired brightness:(double)brightness;
@end

NS_ASSUME_NONNULL_END
