#import "wrappers/objc/color/YQDColor+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

// The C++ state of a colour: the core colour, shared.
struct YQDColorImpl {
  std::shared_ptr<zubsdk::Color> color;
};

@implementation YQDColorRGB

@synthesize red = _red;
@synthesize green = _green;
@synthesize blue = _blue;

- (id)init {
  return [self initWithRed:0 green:0 blue:0];
}

- (id)initWithRed:(int)red green:(int)green blue:(int)blue {
  self = [super init];
  if (self != nil) {
    [self setRed:red];
    [self setGreen:green];
    [self setBlue:blue];
  }
  return self;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"red", @"green", @"blue" ]];
  return keys;
}

@end

@implementation YQDColorHSV

@synthesize hue = _hue;
@synthesize saturation = _saturation;
@synthesize value = _value;

- (id)init {
  return [self initWithHue:0 saturation:0 value:0];
}

- (id)initWithHue:(double)hue saturation:(double)saturation value:(double)value {
  self = [super init];
  if (self != nil) {
    [self setHue:hue];
    [self setSaturation:saturation];
    [self setValue:value];
  }
  return self;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"hue", @"saturation", @"value" ]];
  return keys;
}

@end

@implementation YQDColorHSL

@synthesize hue = _hue;
@synthesize saturation = _saturation;
@synthesize lightness = _lightness;

- (id)init {
  return [self initWithHue:0 saturation:0 lightness:0];
}

- (id)initWithHue:(double)hue saturation:(double)saturation lightness:(double)lightness {
  self = [super init];
  if (self != nil) {
    [self setHue:hue];
    [self setSaturation:saturation];
    [self setLightness:lightness];
  }
  return self;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"hue", @"saturation", @"lightness" ]];
  return keys;
}

@end

@implementation YQDColorXY

@synthesize x = _x;
@synthesize y = _y;

- (id)init {
  return [self initWithX:0 Y:0];
}

- (id)initWithX:(double)x Y:(double)y {
  self = [super init];
  if (self != nil) {
    [self setX:x];
    [self setY:y];
  }
  return self;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"x", @"y" ]];
  return keys;
}

@end

@implementation YQDColor

- (id)init {
  self = [super init];
  if (self != nil) {
    _impl = new YQDColorImpl();
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

// Stores a new core colour, made by make from the UTF-8 model id and
// version (null for nil); answers self.
- (id)holdNewColor:(zubsdk::Color* (^)(const char* model, const char* version))make
             model:(NSString*)model
         swVersion:(NSString*)swVersion {
  @autoreleasepool {
    // The core colour keeps its own copies of the two texts.
    _impl->color.reset(make([YQDClipTypesWrapper unwrapString:model], [YQDClipTypesWrapper unwrapString:swVersion]));
  }
  return self;
}

- (id)initWithRGB:(YQDColorRGB*)rgb model:(NSString*)model swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  const zubsdk::Color::ColorRGB value = [YQDColor unwrapColorRGB:rgb];
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(value, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithHSV:(YQDColorHSV*)hsv model:(NSString*)model swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  const zubsdk::Color::ColorHSV value = [YQDColor unwrapColorHSV:hsv];
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(value, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithHSL:(YQDColorHSL*)hsl model:(NSString*)model swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  const zubsdk::Color::ColorHSL value = [YQDColor unwrapColorHSL:hsl];
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(value, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithXY:(YQDColorXY*)xy brightness:(double)brightness model:(NSString*)model swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  const zubsdk::Color::ColorXY value = [YQDColor unwrapColorXY:xy];
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(value, brightness, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithCTKelvin:(double)kelvin
            brightness:(double)brightness
                 model:(NSString*)model
             swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(kelvin, brightness, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithCTMired:(int)mired brightness:(double)brightness model:(NSString*)model swVersion:(NSString*)swVersion {
  self = [self init];
  if (self == nil) {
    return nil;
  }
  return [self holdNewColor:^(const char* model_id, const char* version) {
    return new zubsdk::Color(mired, brightness, model_id, version);
  }
                      model:model
                  swVersion:swVersion];
}

- (id)initWithCppColor:(zubsdk::Color*)color {
  self = [self init];
  if (self != nil) {
    _impl->color.reset(color);
  }
  return self;
}

+ (YQDColor*)createWithRed:(int)red green:(int)green blue:(int)blue {
  YQDColorRGB* rgb = [[[YQDColorRGB alloc] initWithRed:red green:green blue:blue] autorelease];
  return [[[YQDColor alloc] initWithRGB:rgb model:nil swVersion:nil] autorelease];
}

+ (YQDColor*)createWithHue:(double)hue saturation:(double)saturation value:(double)value {
  YQDColorHSV* hsv = [[[YQDColorHSV alloc] initWithHue:hue saturation:saturation value:value] autorelease];
  return [[[YQDColor alloc] initWithHSV:hsv model:nil swVersion:nil] autorelease];
}

+ (YQDColor*)createWithHue:(double)hue saturation:(double)saturation lightness:(double)lightness {
  YQDColorHSL* hsl = [[[YQDColorHSL alloc] initWithHue:hue saturation:saturation lightness:lightness] autorelease];
  return [[[YQDColor alloc] initWithHSL:hsl model:nil swVersion:nil] autorelease];
}

+ (YQDColor*)createWithX:(double)x Y:(double)y brightness:(double)brightness {
  YQDColorXY* xy = [[[YQDColorXY alloc] initWithX:x Y:y] autorelease];
  return [[[YQDColor alloc] initWithXY:xy brightness:brightness model:nil swVersion:nil] autorelease];
}

+ (YQDColor*)createWithCTKelvin:(double)kelvin brightness:(double)brightness {
  return [[[YQDColor alloc] initWithCTKelvin:kelvin brightness:brightness model:nil swVersion:nil] autorelease];
}

+ (YQDColor*)createWithCTMired:(double)mired brightness:(double)brightness {
  return [[[YQDColor alloc] initWithCTMired:static_cast<int>(mired) brightness:brightness model:nil swVersion:nil]
      autorelease];
}

+ (YQDColor*)wrapColor:(zubsdk::Color*)color {
  return [[[YQDColor alloc] initWithCppColor:color] autorelease];
}

- (zubsdk::Color*)cppColor {
  return _impl == nullptr ? nullptr : _impl->color.get();
}

- (std::shared_ptr<zubsdk::Color>)cppColorSmart {
  return _impl == nullptr ? nullptr : _impl->color;
}

- (void)setCppColorSmart:(std::shared_ptr<zubsdk::Color>)color {
  if (_impl != nullptr) {
    _impl->color = std::move(color);
  }
}

- (YQDColorRGB*)rgb {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? nil : [YQDColor wrapColorRGB:color->get_rgb()];
}

- (YQDColorHSV*)hsv {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? nil : [YQDColor wrapColorHSV:color->get_hsv()];
}

- (YQDColorHSL*)hsl {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? nil : [YQDColor wrapColorHSL:color->get_hsl()];
}

- (YQDColorXY*)xy {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? nil : [YQDColor wrapColorXY:color->get_xy()];
}

- (double)brightness {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? 0.0 : color->get_brightness();
}

- (double)ctKelvin {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? 0.0 : color->get_ct_kelvin();
}

- (double)ctMired {
  zubsdk::Color* color = [self cppColor];
  return color == nullptr ? 0.0 : static_cast<double>(color->get_ct_mired());
}

+ (YQDColorRGB*)wrapColorRGB:(zubsdk::Color::ColorRGB)rgb {
  return [[[YQDColorRGB alloc] initWithRed:rgb.red green:rgb.green blue:rgb.blue] autorelease];
}

+ (zubsdk::Color::ColorRGB)unwrapColorRGB:(YQDColorRGB*)rgb {
  zubsdk::Color::ColorRGB value;
  if (rgb != nil) {
    value.red = [rgb red];
    value.green = [rgb green];
    value.blue = [rgb blue];
  }
  return value;
}

+ (YQDColorHSV*)wrapColorHSV:(zubsdk::Color::ColorHSV)hsv {
  return [[[YQDColorHSV alloc] initWithHue:hsv.hue saturation:hsv.saturation value:hsv.value] autorelease];
}

+ (zubsdk::Color::ColorHSV)unwrapColorHSV:(YQDColorHSV*)hsv {
  zubsdk::Color::ColorHSV value;
  if (hsv != nil) {
    value.hue = [hsv hue];
    value.saturation = [hsv saturation];
    value.value = [hsv value];
  }
  return value;
}

+ (YQDColorHSL*)wrapColorHSL:(zubsdk::Color::ColorHSL)hsl {
  return [[[YQDColorHSL alloc] initWithHue:hsl.hue saturation:hsl.saturation lightness:hsl.lightness] autorelease];
}

+ (zubsdk::Color::ColorHSL)unwrapColorHSL:(YQDColorHSL*)hsl {
  zubsdk::Color::ColorHSL value;
  if (hsl != nil) {
    value.hue = [hsl hue];
    value.saturation = [hsl saturation];
    value.lightness = [hsl lightness];
  }
  return value;
}

+ (YQDColorXY*)wrapColorXY:(zubsdk::Color::ColorXY)xy {
  return [[[YQDColorXY alloc] initWithX:xy.x Y:xy.y] autorelease];
}

+ (zubsdk::Color::ColorXY)unwrapColorXY:(YQDColorXY*)xy {
  zubsdk::Color::ColorXY value;
  if (xy != nil) {
    value.x = [xy x];
    value.y = [xy y];
  }
  return value;
}

@end
