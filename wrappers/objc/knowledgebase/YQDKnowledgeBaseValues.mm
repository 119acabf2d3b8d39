#import "wrappers/objc/knowledgebase/YQDKnowledgeBaseValues+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

struct YQDGamutColorImpl {
  zubsdk::GamutColor value;
};
struct YQDGamutImpl {
  zubsdk::Gamut value;
};
struct YQDImageImpl {
  zubsdk::Image value;
};
struct YQDManufacturerImpl {
  zubsdk::Manufacturer value;
};
struct YQDParameterRangeImpl {
  zubsdk::ParameterRange value;
};

namespace {

// Stores each wrapper under its key in vector order: a later element with an
// equal key replaces the earlier one.
template <typename Value, typename MakeWrapper>
NSMutableDictionary* catalogue_keyed_collection(const zubsdk_lib::Vector<Value>& vector, NSString* key,
                                                MakeWrapper make_wrapper) {
  NSMutableDictionary* dictionary = [NSMutableDictionary dictionary];
  for (const Value& element : vector) {
    YQDObject* wrapper = make_wrapper(&element);
    id wrapper_key = [wrapper valueForKey:key];
    if (wrapper_key != nil) {
      [dictionary setObject:wrapper forKey:wrapper_key];
    }
    [wrapper release];
  }
  return dictionary;
}

}  // namespace

@implementation YQDGamutColor

@dynamic identifier, x, y, cppGamutColor;

- (id)init {
  return [self initWithCppGamutColor:nullptr];
}

- (id)initWithCppGamutColor:(const zubsdk::GamutColor*)gamutColor {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDGamutColorImpl();
  if (gamutColor != nullptr) {
    _impl->value = *gamutColor;
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  [super dealloc];
}

+ (NSMutableDictionary*)wrapGamutColorCollectionWithVector:(zubsdk_lib::Vector<zubsdk::GamutColor>)vector {
  return catalogue_keyed_collection(vector, @"identifier", [](const zubsdk::GamutColor* element) {
    return [[YQDGamutColor alloc] initWithCppGamutColor:element];
  });
}

- (zubsdk::GamutColor)cppGamutColor {
  return _impl->value;
}

- (void)setCppGamutColor:(zubsdk::GamutColor)gamutColor {
  _impl->value = std::move(gamutColor);
}

- (NSString*)identifier {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_identifier()];
}

- (NSNumber*)x {
  return [NSNumber numberWithDouble:_impl->value.getX()];
}

- (NSNumber*)y {
  return [NSNumber numberWithDouble:_impl->value.getY()];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"identifier", @"x", @"y" ]];
  return keys;
}

@end

@implementation YQDGamut

@dynamic identifier, colorPoints, cppGamut;

- (id)init {
  return [self initWithCppGamut:nullptr];
}

- (id)initWithCppGamut:(const zubsdk::Gamut*)gamut {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDGamutImpl();
  if (gamut != nullptr) {
    _impl->value = *gamut;
  }
  return self;
}

- (void)dealloc {
  [_colorPoints release];
  delete _impl;
  [super dealloc];
}

+ (YQDGamut*)wrapGamut:(zubsdk::Gamut)gamut {
  return [[[YQDGamut alloc] initWithCppGamut:&gamut] autorelease];
}

+ (NSMutableDictionary*)wrapGamutCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Gamut>)vector {
  return catalogue_keyed_collection(vector, @"identifier", [](const zubsdk::Gamut* element) {
    return [[YQDGamut alloc] initWithCppGamut:element];
  });
}

- (zubsdk::Gamut)cppGamut {
  return _impl->value;
}

- (void)setCppGamut:(zubsdk::Gamut)gamut {
  _impl->value = std::move(gamut);
  // The corners belong to the value just replaced.
  [_colorPoints release];
  _colorPoints = nil;
}

- (NSString*)identifier {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_identifier()];
}

- (NSDictionary*)colorPoints {
  if (_colorPoints == nil) {
    _colorPoints = [[YQDGamutColor wrapGamutColorCollectionWithVector:_impl->value.get_color_points()] retain];
  }
  return _colorPoints;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"identifier", @"colorPoints" ]];
  return keys;
}

@end

@implementation YQDImage

@dynamic identifier, type, color, uri, version, cppImage;

- (id)init {
  return [self initWithCppImage:nullptr];
}

- (id)initWithCppImage:(const zubsdk::Image*)image {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDImageImpl();
  if (image != nullptr) {
    _impl->value = *image;
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  [super dealloc];
}

+ (NSMutableDictionary*)wrapImageCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Image>)vector {
  return catalogue_keyed_collection(vector, @"identifier", [](const zubsdk::Image* element) {
    return [[YQDImage alloc] initWithCppImage:element];
  });
}

- (zubsdk::Image)cppImage {
  return _impl->value;
}

- (void)setCppImage:(zubsdk::Image)image {
  _impl->value = std::move(image);
}

- (NSString*)identifier {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_identifier()];
}

- (NSString*)type {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_type()];
}

- (NSString*)color {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_color()];
}

- (NSString*)uri {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_uri()];
}

- (NSString*)version {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_version()];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"identifier", @"type", @"color", @"uri", @"version" ]];
  return keys;
}

@end

@implementation YQDManufacturer

@dynamic identifier, manufacturer, cppManufacturer;

- (id)init {
  return [self initWithCppManufacturer:nullptr];
}

- (id)initWithCppManufacturer:(const zubsdk::Manufacturer*)manufacturer {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDManufacturerImpl();
  if (manufacturer != nullptr) {
    _impl->value = *manufacturer;
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  [super dealloc];
}

+ (YQDManufacturer*)wrapManufacturer:(zubsdk::Manufacturer)manufacturer {
  return [[[YQDManufacturer alloc] initWithCppManufacturer:&manufacturer] autorelease];
}

+ (NSMutableDictionary*)wrapManufacturerCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Manufacturer>)vector {
  return catalogue_keyed_collection(vector, @"identifier", [](const zubsdk::Manufacturer* element) {
    return [[YQDManufacturer alloc] initWithCppManufacturer:element];
  });
}

- (zubsdk::Manufacturer)cppManufacturer {
  return _impl->value;
}

- (void)setCppManufacturer:(zubsdk::Manufacturer)manufacturer {
  _impl->value = std::move(manufacturer);
}

- (NSString*)identifier {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_identifier()];
}

- (NSString*)manufacturer {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_name()];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"identifier", @"manufacturer" ]];
  return keys;
}

@end

@implementation YQDParameterRange

@dynamic name, valuesAsNumbers, valuesAsStrings, cppParameterRange;

- (id)init {
  return [self initWithCppParameterRange:nullptr];
}

- (id)initWithCppParameterRange:(const zubsdk::ParameterRange*)parameterRange {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDParameterRangeImpl();
  if (parameterRange != nullptr) {
    _impl->value = *parameterRange;
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  [super dealloc];
}

+ (NSMutableDictionary*)wrapParameterRangeCollectionWithVector:(zubsdk_lib::Vector<zubsdk::ParameterRange>)vector {
  return catalogue_keyed_collection(vector, @"name", [](const zubsdk::ParameterRange* element) {
    return [[YQDParameterRange alloc] initWithCppParameterRange:element];
  });
}

- (zubsdk::ParameterRange)cppParameterRange {
  return _impl->value;
}

- (void)setCppParameterRange:(zubsdk::ParameterRange)parameterRange {
  _impl->value = std::move(parameterRange);
}

- (NSString*)name {
  return [YQDClipTypesWrapper wrapString:_impl->value.get_param_name()];
}

- (NSArray*)valuesAsNumbers {
  return [YQDClipTypesWrapper wrapIntArrayWithVector:_impl->value.get_values_as_int()];
}

- (NSArray*)valuesAsStrings {
  return [YQDClipTypesWrapper wrapStringArrayWithVector:_impl->value.get_values_as_string()];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"name", @"valuesAsNumbers", @"valuesAsStrings" ]];
  return keys;
}

@end

@implementation YQDLightInfo

@dynamic modelId, lightType, swVersion, gamut, images, parameterRanges;

- (void)dealloc {
  [_modelId release];
  [_lightType release];
  [_swVersion release];
  [_gamut release];
  [_images release];
  [_parameterRanges release];
  [super dealloc];
}

+ (NSMutableArray*)wrapLightInfoArrayWithVector:(zubsdk_lib::Vector<zubsdk::LightInfo>)vector {
  NSMutableArray* list = [NSMutableArray arrayWithCapacity:vector.size()];
  for (const zubsdk::LightInfo& element : vector) {
    YQDDeviceInfo* wrapper = [YQDDeviceInfo wrapDeviceInfo:&element];
    if (wrapper != nil) {
      [list addObject:wrapper];
    }
  }
  return list;
}

// The entry as a light's, or null when the object holds another kind.
- (const zubsdk::LightInfo*)coreLightInfoOrNull {
  return dynamic_cast<const zubsdk::LightInfo*>([self cppDeviceInfo].get());
}

// Reads one text of a light entry into its cache; "" for other entries.
- (NSString*)lightText:(NSString**)cache reader:(const char* (zubsdk::LightInfo::*)() const)reader {
  if (*cache == nil) {
    const zubsdk::LightInfo* info = [self coreLightInfoOrNull];
    *cache = [(info == nullptr ? @"" : [YQDClipTypesWrapper wrapString:(info->*reader)()]) retain];
  }
  return *cache;
}

- (NSString*)modelId {
  return [self lightText:&_modelId reader:&zubsdk::LightInfo::get_model_id];
}

- (NSString*)lightType {
  return [self lightText:&_lightType reader:&zubsdk::LightInfo::get_light_type];
}

- (NSString*)swVersion {
  return [self lightText:&_swVersion reader:&zubsdk::LightInfo::get_sw_version];
}

- (YQDGamut*)gamut {
  const zubsdk::LightInfo* info = [self coreLightInfoOrNull];
  if (_gamut == nil && info != nullptr) {
    _gamut = [[YQDGamut wrapGamut:info->get_gamut()] retain];
  }
  return _gamut;
}

- (NSDictionary*)images {
  const zubsdk::LightInfo* info = [self coreLightInfoOrNull];
  if (_images == nil && info != nullptr) {
    _images = [[YQDImage wrapImageCollectionWithVector:info->get_images()] retain];
  }
  return _images;
}

- (NSDictionary*)parameterRanges {
  const zubsdk::LightInfo* info = [self coreLightInfoOrNull];
  if (_parameterRanges == nil && info != nullptr) {
    _parameterRanges = [[YQDParameterRange wrapParameterRangeCollectionWithVector:info->get_param_ranges()] retain];
  }
  return _parameterRanges;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"modelId", @"lightType", @"swVersion", @"gamut", @"images", @"parameterRanges" ]];
  return keys;
}

@end
