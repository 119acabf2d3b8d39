// The C++ side of YQDKnowledgeBaseValues.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/knowledgebase/YQDKnowledgeBaseValues.h"
#import "wrappers/objc/services/YQDDeviceInfo+Private.h"

#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/GamutColor.h"
#include "src/knowledgebase/object/Image.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "src/knowledgebase/object/ParameterRange.h"
#include "support/std/Vector.h"

// Connects the catalogue's value wrappers to their core C++ types, which the public header hides
// behind forward-declared structs. Initialisers take a pointer to one core value, while the
// collection methods take a whole vector by value and wrap its elements. Most collections become
// dictionaries, so a vector with identifiers A, B, A yields two entries and loses the order; light
// entries become an array, which keeps all three.
@interface YQDGamutColor ()
- (id)initWithCppGamutColor:(const zubsdk::GamutColor*)gamutColor;
+ (NSMutableDictionary*)wrapGamutColorCollectionWithVector:(zubsdk_lib::Vector<zubsdk::GamutColor>)vector;
@property(nonatomic) zubsdk::GamutColor cppGamutColor;
@end

@interface YQDGamut ()
- (id)initWithCppGamut:(const zubsdk::Gamut*)gamut;
+ (YQDGamut*)wrapGamut:(zubsdk::Gamut)gamut;
+ (NSMutableDictionary*)wrapGamutCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Gamut>)vector;
// Reading this yields a temporary copy, so changing a member of the result does not reach the
// wrapper; assign a whole gamut instead.
@property(nonatomic) zubsdk::Gamut cppGamut;
@end

@interface YQDImage ()
- (id)initWithCppImage:(const zubsdk::Image*)image;
+ (NSMutableDictionary*)wrapImageCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Image>)vector;
@property(nonatomic) zubsdk::Image cppImage;
@end

@interface YQDManufacturer ()
- (id)initWithCppManufacturer:(const zubsdk::Manufacturer*)manufacturer;
+ (YQDManufacturer*)wrapManufacturer:(zubsdk::Manufacturer)manufacturer;
+ (NSMutableDictionary*)wrapManufacturerCollectionWithVector:(zubsdk_lib::Vector<zubsdk::Manufacturer>)vector;
@property(nonatomic) zubsdk::Manufacturer cppManufacturer;
@end

@interface YQDParameterRange ()
- (id)initWithCppParameterRange:(const zubsdk::ParameterRange*)parameterRange;
+ (NSMutableDictionary*)wrapParameterRangeCollectionWithVector:(zubsdk_lib::Vector<zubsdk::ParameterRange>)vector;
// Ranges have no identifier property, so the collection is keyed by name and two ranges sharing a
// name collapse into one.
@property(nonatomic) zubsdk::ParameterRange cppParameterRange;
@end

@interface YQDLightInfo ()
// One YQDLightInfo per element, in order.
+ (NSMutableArray*)wrapLightInfoArrayWithVector:(zubsdk_lib::Vector<zubsdk::LightInfo>)vector;
@end
