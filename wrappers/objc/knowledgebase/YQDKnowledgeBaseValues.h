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

#import "wrappers/objc/core/YQDObject.h"
#import "wrappers/objc/services/YQDDeviceInfo.h"

#ifdef __cplusplus
#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/GamutColor.h"
#include "src/knowledgebase/object/Image.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "src/knowledgebase/object/ParameterRange.h"
#include "support/std/Vector.h"
#endif

struct YQDGamutColorImpl;
struct YQDGamutImpl;
struct YQDImageImpl;
struct YQDManufacturerImpl;
struct YQDParameterRangeImpl;

@interface YQDGamutColor : YQDObject {
  struct YQDGamutColorImpl* _impl;
}
@property(nonatomic, readonly) NSString* identifier;
// CIE x and y as doubles.
@property(nonatomic, readonly) NSNumber* x;
@property(nonatomic, readonly) NSNumber* y;
#ifdef __cplusplus
- (id)initWithCppGamutColor:(const zubsdk::GamutColor*)gamutColor;
+ (NSMutableDictionary*)wrapGamutColorCollectionWithVector:(zubsdk_lib::Vector<zubsdk::GamutColor>)vector;
@property(nonatomic) zubsdk::GamutColor cppGamutColor;
#endif
@end

@interface YQDGamut : YQDObject {
  struct YQDGamutImpl* _impl;
  NSDictionary* _colorPoints;
}
@property(nonatomic, readonly) NSString* identifier;
// Corner identifier → YQDGamutColor.
@property(nonatomic, readonly) NSDictionary* colorPoints;
#ifdef __cplusplus
- (id)initWithCppGamut:(const zubsdk::Gamut*)gamut;
+ (YQDGamut*)wrapGamut:(zubsdk::Gamut)gamut;
+ (NSMutableDictionary*)wrapGamutCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Gamut>)vector;
@property(nonatomic) zubsdk::Gamut cppGamut;
#endif
@end

@interface YQDImage : YQDObject {
  struct YQDImageImpl* _impl;
}
@property(nonatomic, readonly) NSString* identifier;
@property(nonatomic, readonly) NSString* type;
@property(nonatomic, readonly) NSString* color;
@property(nonatomic, readonly) NSString* uri;
@property(nonatomic, readonly) NSString* version;
#ifdef __cplusplus
- (id)initWithCppImage:(const zubsdk::Image*)image;
+ (NSMutableDictionary*)wrapImageCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Image>)vector;
@property(nonatomic) zubsdk::Image cppImage;
#endif
@end

@interface YQDManufacturer : YQDObject {
  struct YQDManufacturerImpl* _impl;
}
@property(nonatomic, readonly) NSString* identifier;
// The manufacturer's name.
@property(nonatomic, readonly) NSString* manufacturer;
#ifdef __cplusplus
- (id)initWithCppManufacturer:(const zubsdk::Manufacturer*)manufacturer;
+ (YQDManufacturer*)wrapManufacturer:(zubsdk::Manufacturer)manufacturer;
+ (NSMutableDictionary*)wrapManufacturerCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Manufacturer>)vector;
@property(nonatomic) zubsdk::Manufacturer cppManufacturer;
#endif
@end

@interface YQDParameterRange : YQDObject {
  struct YQDParameterRangeImpl* _impl;
}
@property(nonatomic, readonly) NSString* name;
// Each value text read as an integer; a text that is not a number reads 0.
// Same order as valuesAsStrings.
@property(nonatomic, readonly) NSArray* valuesAsNumbers;
@property(nonatomic, readonly) NSArray* valuesAsStrings;
#ifdef __cplusplus
- (id)initWithCppParameterRange:(const zubsdk::ParameterRange*)parameterRange;
+ (NSMutableDictionary*)wrapParameterRangeCollectionWithVector:(zubsdk_lib::Vector<zubsdk::ParameterRange>)vector;
@property(nonatomic) zubsdk::ParameterRange cppParameterRange;
#endif
@end

// A light model's catalogue entry. Made by wrapDeviceInfo: of YQDDeviceInfo
// for a core LightInfo. When the inherited pointer holds a device entry that
// is not a light's, the three texts answer "" and the other three nil.
@interface YQDLightInfo : YQDDeviceInfo {
  NSString* _modelId;
  NSString* _lightType;
  NSString* _swVersion;
  YQDGamut* _gamut;
  NSDictionary* _images;
  NSDictionary* _parameterRanges;
}
@property(nonatomic, readonly) NSString* modelId;
@property(nonatomic, readonly) NSString* lightType;
@property(nonatomic, readonly) NSString* swVersion;
@property(nonatomic, readonly) YQDGamut* gamut;
// Image identifier → YQDImage.
@property(nonatomic, readonly) NSDictionary* images;
// Parameter name → YQDParameterRange.
@property(nonatomic, readonly) NSDictionary* parameterRanges;
#ifdef __cplusplus
// One YQDLightInfo per element, in order.
+ (NSMutableArray*)wrapLightInfoArrayWithVector:(zubsdk_lib::Vector<zubsdk::LightInfo>)vector;
#endif
@end
