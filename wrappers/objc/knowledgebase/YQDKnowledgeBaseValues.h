// The catalogue's entries as value objects: each embeds its own copy of one
// core catalogue value, made when it is initialised or set, and depends on
// nothing afterwards. A new object holds an empty value (empty texts, empty
// lists). Setters replace the value as a whole by a copy; getters of the
// embedded value answer a copy. Derived values (dictionaries, numbers) are
// built on first read and kept. Used from one thread at a time.
//
// Collection wrappers make a dictionary keyed by each wrapper's identifier
// (`name` for parameter ranges); of equal keys the later element wins.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDeviceInfo.h"
#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

struct YQDGamutColorImpl;
struct YQDGamutImpl;
struct YQDImageImpl;
struct YQDManufacturerImpl;
struct YQDParameterRangeImpl;

@interface YQDGamutColor : YQDObject {
  struct YQDGamutColorImpl* _impl;
}
@property(nonatomic, readonly, nullable) NSString* identifier;
// CIE x and y as doubles.
@property(nonatomic, readonly, nullable) NSNumber* x;
@property(nonatomic, readonly, nullable) NSNumber* y;
@end

@interface YQDGamut : YQDObject {
  struct YQDGamutImpl* _impl;
  NSDictionary<NSString*, YQDGamutColor*>* _colorPoints;
}
@property(nonatomic, readonly, nullable) NSString* identifier;
// Corner identifier → YQDGamutColor.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDGamutColor*>* colorPoints;
@end

@interface YQDImage : YQDObject {
  struct YQDImageImpl* _impl;
}
@property(nonatomic, readonly, nullable) NSString* identifier;
@property(nonatomic, readonly, nullable) NSString* type;
@property(nonatomic, readonly, nullable) NSString* color;
@property(nonatomic, readonly, nullable) NSString* uri;
@property(nonatomic, readonly, nullable) NSString* version;
@end

@interface YQDManufacturer : YQDObject {
  struct YQDManufacturerImpl* _impl;
}
@property(nonatomic, readonly, nullable) NSString* identifier;
// The manufacturer's name.
@property(nonatomic, readonly, nullable) NSString* manufacturer;
@end

@interface YQDParameterRange : YQDObject {
  struct YQDParameterRangeImpl* _impl;
}
@property(nonatomic, readonly, nullable) NSString* name;
// Each value text read as an integer; a text that is not a number reads 0.
// Same order as valuesAsStrings.
@property(nonatomic, readonly, nullable) NSArray<NSNumber*>* valuesAsNumbers;
@property(nonatomic, readonly, nullable) NSArray<NSString*>* valuesAsStrings;
@end

// A light model's catalogue entry. Made by wrapDeviceInfo: of YQDDeviceInfo
// for a core LightInfo. When the inherited pointer holds a device entry that
// is not a light's, the three texts answer "" and the other three nil.
@interface YQDLightInfo : YQDDeviceInfo {
  NSString* _modelId;
  NSString* _lightType;
  NSString* _swVersion;
  YQDGamut* _gamut;
  NSDictionary<NSString*, YQDImage*>* _images;
  NSDictionary<NSString*, YQDParameterRange*>* _parameterRanges;
}
@property(nonatomic, readonly, nullable) NSString* modelId;
@property(nonatomic, readonly, nullable) NSString* lightType;
@property(nonatomic, readonly, nullable) NSString* swVersion;
@property(nonatomic, readonly, nullable) YQDGamut* gamut;
// Image identifier → YQDImage.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDImage*>* images;
// Parameter name → YQDParameterRange.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDParameterRange*>* parameterRanges;
@end

NS_ASSUME_NONNULL_END
