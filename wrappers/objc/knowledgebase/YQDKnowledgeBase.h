// The device catalogue from Objective-C: YQDKnowledgeBaseLibrary is the one
// process-wide entry point; it hands out a view of one catalogue part on every
// call (lights with their gamuts, images, manufacturers), whose properties
// present the part's entries as value objects (YQDKnowledgeBaseValues.h).
//
// Pointers: the library and the part views hold plain pointers into the
// process-wide core catalogue, which lives until the process ends; they never
// free them. The lists a part view answers are built on first read and kept.
//
// Threads: `instance` may be called from any thread. Every other class here
// fills its caches without a lock and is used from one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

// The core's catalogue part numbers.
typedef NS_ENUM(NSInteger, YQDKnowledgeBaseType) {
  YQDKnowledgeBaseTypeLights = 0,
  YQDKnowledgeBaseTypeImages = 1,
  YQDKnowledgeBaseTypeManufacturers = 2,
  // The core has a sensors part, but no wrapper class: answers nil.
  YQDKnowledgeBaseTypeSensors = 3,
};

@class YQDGamut;
@class YQDImage;
@class YQDKnowledgeBase;
@class YQDLightInfo;
@class YQDManufacturer;

@interface YQDKnowledgeBaseLibrary : YQDObject {
  void* _cppKnowledgeBase;  // zubsdk::KnowledgeBase*, borrowed for the process's life
}

// The one shared object, made on the first call from any thread. Its first
// use builds the core catalogue; without a storage location the core logs
// one error for its database and still loads the built-in catalogue.
+ (YQDKnowledgeBaseLibrary*)instance;
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// A new view of the part of that type on every call; nil for type 3, for a
// type outside 0 to 3 and when the catalogue did not load.
- (nullable YQDKnowledgeBase*)getKnowledgeBase:(YQDKnowledgeBaseType)type;

// The catalogue's "schemaVersion" and "version"; nil when it did not load.
@property(nonatomic, readonly, nullable) NSString* schemaVersion;
@property(nonatomic, readonly, nullable) NSString* version;
@end

// A view of one catalogue part. A view made by hand with a null pointer
// answers empty dictionaries and arrays.
@interface YQDKnowledgeBase : YQDObject {
  const void* _cppKnowledgeBase;  // const zubsdk::IKnowledgeBase*, borrowed
}
@end

@interface YQDLightsKnowledgeBase : YQDKnowledgeBase {
  const void* _cppLightsKnowledgeBase;  // const zubsdk::LightsKnowledgeBase*, borrowed
  NSDictionary<NSString*, YQDGamut*>* _gamuts;
  NSArray<YQDLightInfo*>* _lights;
}

// Gamut identifier → YQDGamut; of equal identifiers the later entry wins.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDGamut*>* gamuts;
// YQDLightInfo objects in catalogue order.
@property(nonatomic, readonly, nullable) NSArray<YQDLightInfo*>* lights;
@end

@interface YQDImagesKnowledgeBase : YQDKnowledgeBase {
  const void* _cppImagesKnowledgeBase;  // const zubsdk::ImagesKnowledgeBase*, borrowed
  NSDictionary<NSString*, YQDImage*>* _images;
}

// Image identifier → YQDImage; of equal identifiers the later entry wins.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDImage*>* images;
@end

@interface YQDManufacturersKnowledgeBase : YQDKnowledgeBase {
  const void* _cppManufacturersKnowledgeBase;  // const zubsdk::ManufacturersKnowledgeBase*, borrowed
  NSDictionary<NSString*, YQDManufacturer*>* _manufacturers;
}

// Manufacturer identifier → YQDManufacturer; the later entry wins.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDManufacturer*>* manufacturers;
@end

NS_ASSUME_NONNULL_END
