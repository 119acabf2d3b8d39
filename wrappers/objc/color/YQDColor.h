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

@property(nonatomic, readonly) YQDColorRGB* rgb;
@property(nonatomic, readonly) YQDColorHSV* hsv;
@property(nonatomic, readonly) YQDColorHSL* hsl;
@property(nonatomic, readonly) YQDColorXY* xy;
// 0 to 1.
@property(nonatomic, readonly) double brightness;
@property(nonatomic, readonly) double ctKelvin;
@property(nonatomic, readonly) double ctMired;

- (id)initWithRGB:(YQDColorRGB*)rgb model:(NSString*)model swVersion:(NSString*)swVersion;
- (id)initWithHSV:(YQDColorHSV*)hsv model:(NSString*)model swVersion:(NSString*)swVersion;
- (id)initWithHSL:(YQDColorHSL*)hsl model:(NSString*)model swVersion:(NSString*)swVersion;
- (id)initWithXY:(YQDColorXY*)xy brightness:(double)brightness model:(NSString*)model swVersion:(NSString*)swVersion;
- (id)initWithCTKelvin:(double)kelvin
            brightness:(double)brightness
                 model:(NSString*)model
             swVersion:(NSString*)swVersion;
- (id)initWithCTMired:(int)mired brightness:(double)brightness model:(NSString*)model swVersion:(NSString*)swVersion;

// The same with the default gamut.
+ (YQDColor*)createWithRed:(int)red green:(int)green blue:(int)blue;
+ (YQDColor*)createWithHue:(double)hue saturation:(double)saturation value:(double)value;
+ (YQDColor*)createWithHue:(double)hue saturation:(double)saturation lightness:(double)lightness;
+ (YQDColor*)createWithX:(double)x Y:(double)y brightness:(double)brightness;
+ (YQDColor*)createWithCTKelvin:(double)kelvin brightness:(double)brightness;
// mired is cut toward zero to a whole number.
+ (YQDColor*)createWithCTMired:(double)mired brightness:(double)brightness;
@end
