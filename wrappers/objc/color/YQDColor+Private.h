// The C++ side of YQDColor.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/color/YQDColor.h"

#include <memory>

#include "src/utilities/Color.h"

@interface YQDColor ()
// Takes over color (deleted when the last holder of cppColorSmart lets go);
// null gives a colour without a core colour.
- (id)initWithCppColor:(zubsdk::Color*)color;
+ (YQDColor*)wrapColor:(zubsdk::Color*)color;

// The core colour, still owned by the receiver; null when it has none.
- (zubsdk::Color*)cppColor;
- (std::shared_ptr<zubsdk::Color>)cppColorSmart;
// Shares ownership of color and lets go of the one held before.
- (void)setCppColorSmart:(std::shared_ptr<zubsdk::Color>)color;

+ (YQDColorRGB*)wrapColorRGB:(zubsdk::Color::ColorRGB)rgb;
+ (zubsdk::Color::ColorRGB)unwrapColorRGB:(YQDColorRGB*)rgb;
+ (YQDColorHSV*)wrapColorHSV:(zubsdk::Color::ColorHSV)hsv;
+ (zubsdk::Color::ColorHSV)unwrapColorHSV:(YQDColorHSV*)hsv;
+ (YQDColorHSL*)wrapColorHSL:(zubsdk::Color::ColorHSL)hsl;
+ (zubsdk::Color::ColorHSL)unwrapColorHSL:(YQDColorHSL*)hsl;
+ (YQDColorXY*)wrapColorXY:(zubsdk::Color::ColorXY)xy;
+ (zubsdk::Color::ColorXY)unwrapColorXY:(YQDColorXY*)xy;
@end
