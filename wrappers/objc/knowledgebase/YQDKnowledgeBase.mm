#import "wrappers/objc/knowledgebase/YQDKnowledgeBase+Private.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBaseValues+Private.h"

#include <memory>
#include <mutex>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

namespace {

// Takes a character array the core hands over (delete[]) and answers its text.
NSString* catalogue_owned_text(char* text) {
  std::unique_ptr<char[]> owned(text);
  return owned == nullptr ? nil : [YQDClipTypesWrapper wrapString:owned.get()];
}

}  // namespace

// ---------------------------------------------------------------------------

@implementation YQDKnowledgeBaseLibrary

@dynamic schemaVersion, version, cppKnowledgeBase;

+ (YQDKnowledgeBaseLibrary*)instance {
  static std::once_flag once;
  static YQDKnowledgeBaseLibrary* shared = nil;
  std::call_once(once, [] {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    shared = [[YQDKnowledgeBaseLibrary alloc] initWithCppKnowledgeBase:&zubsdk::KnowledgeBase::instance()];
    [pool drain];
  });
  return shared;
}

- (id)initWithCppKnowledgeBase:(zubsdk::KnowledgeBase*)knowledgeBase {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  [self setCppKnowledgeBase:knowledgeBase];
  return self;
}

- (zubsdk::KnowledgeBase*)cppKnowledgeBase {
  return static_cast<zubsdk::KnowledgeBase*>(_cppKnowledgeBase);
}

- (void)setCppKnowledgeBase:(zubsdk::KnowledgeBase*)knowledgeBase {
  _cppKnowledgeBase = knowledgeBase;
}

- (YQDKnowledgeBase*)getKnowledgeBase:(YQDKnowledgeBaseType)type {
  zubsdk::KnowledgeBase* catalogue = [self cppKnowledgeBase];
  if (catalogue == nullptr || type < YQDKnowledgeBaseTypeLights || type > YQDKnowledgeBaseTypeSensors) {
    return nil;
  }
  const zubsdk::IKnowledgeBase* part =
      catalogue->get_knowledge_base(static_cast<zubsdk::KnowledgeBaseType>(static_cast<int>(type)));
  return [YQDKnowledgeBase wrapKnowledgeBase:part ofType:type];
}

- (NSString*)schemaVersion {
  zubsdk::KnowledgeBase* catalogue = [self cppKnowledgeBase];
  return catalogue == nullptr ? nil : catalogue_owned_text(catalogue->get_schema_version());
}

- (NSString*)version {
  zubsdk::KnowledgeBase* catalogue = [self cppKnowledgeBase];
  return catalogue == nullptr ? nil : catalogue_owned_text(catalogue->get_version());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"schemaVersion"];
  [keys addObject:@"version"];
  return keys;
}

@end

// ---------------------------------------------------------------------------

@implementation YQDKnowledgeBase

@dynamic cppKnowledgeBase;

- (id)initWithCppKnowledgeBase:(const zubsdk::IKnowledgeBase*)knowledgeBase {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  [self setCppKnowledgeBase:knowledgeBase];
  return self;
}

- (const zubsdk::IKnowledgeBase*)cppKnowledgeBase {
  return static_cast<const zubsdk::IKnowledgeBase*>(_cppKnowledgeBase);
}

- (void)setCppKnowledgeBase:(const zubsdk::IKnowledgeBase*)knowledgeBase {
  _cppKnowledgeBase = knowledgeBase;
}

+ (YQDKnowledgeBase*)wrapKnowledgeBase:(const zubsdk::IKnowledgeBase*)knowledgeBase
                                ofType:(YQDKnowledgeBaseType)type {
  if (knowledgeBase == nullptr) {
    return nil;
  }
  switch (type) {
    case YQDKnowledgeBaseTypeLights:
      return [YQDLightsKnowledgeBase
          wrapLightsKnowledgeBase:dynamic_cast<const zubsdk::LightsKnowledgeBase*>(knowledgeBase)];
    case YQDKnowledgeBaseTypeImages:
      return [YQDImagesKnowledgeBase
          wrapImagesKnowledgeBase:dynamic_cast<const zubsdk::ImagesKnowledgeBase*>(knowledgeBase)];
    case YQDKnowledgeBaseTypeManufacturers:
      return [YQDManufacturersKnowledgeBase
          wrapManufacturersKnowledgeBase:dynamic_cast<const zubsdk::ManufacturersKnowledgeBase*>(knowledgeBase)];
    default:
      return nil;
  }
}

@end

@implementation YQDLightsKnowledgeBase

@dynamic gamuts, lights, cppLightsKnowledgeBase;

- (id)initWithCppLightsKnowledgeBase:(const zubsdk::LightsKnowledgeBase*)knowledgeBase {
  self = [super initWithCppKnowledgeBase:knowledgeBase];
  if (self == nil) {
    return nil;
  }
  [self setCppLightsKnowledgeBase:knowledgeBase];
  return self;
}

+ (YQDLightsKnowledgeBase*)wrapLightsKnowledgeBase:(const zubsdk::LightsKnowledgeBase*)knowledgeBase {
  return [[[YQDLightsKnowledgeBase alloc] initWithCppLightsKnowledgeBase:knowledgeBase] autorelease];
}

- (void)dealloc {
  [_gamuts release];
  [_lights release];
  [super dealloc];
}

- (const zubsdk::LightsKnowledgeBase*)cppLightsKnowledgeBase {
  return static_cast<const zubsdk::LightsKnowledgeBase*>(_cppLightsKnowledgeBase);
}

- (void)setCppLightsKnowledgeBase:(const zubsdk::LightsKnowledgeBase*)knowledgeBase {
  _cppLightsKnowledgeBase = knowledgeBase;
}

- (NSDictionary*)gamuts {
  if (_gamuts == nil) {
    const zubsdk::LightsKnowledgeBase* part = [self cppLightsKnowledgeBase];
    _gamuts = part == nullptr ? [[NSDictionary alloc] init]
                              : [[YQDGamut wrapGamutCollectionWithVector:part->get_gamuts()] retain];
  }
  return _gamuts;
}

- (NSArray*)lights {
  if (_lights == nil) {
    const zubsdk::LightsKnowledgeBase* part = [self cppLightsKnowledgeBase];
    _lights = part == nullptr ? [[NSArray alloc] init]
                              : [[YQDLightInfo wrapLightInfoArrayWithVector:part->get_lights()] retain];
  }
  return _lights;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"gamuts"];
  [keys addObject:@"lights"];
  return keys;
}

@end

@implementation YQDImagesKnowledgeBase

@dynamic images, cppImagesKnowledgeBase;

- (id)initWithCppImagesKnowledgeBase:(const zubsdk::ImagesKnowledgeBase*)knowledgeBase {
  self = [super initWithCppKnowledgeBase:knowledgeBase];
  if (self == nil) {
    return nil;
  }
  [self setCppImagesKnowledgeBase:knowledgeBase];
  return self;
}

+ (YQDImagesKnowledgeBase*)wrapImagesKnowledgeBase:(const zubsdk::ImagesKnowledgeBase*)knowledgeBase {
  return [[[YQDImagesKnowledgeBase alloc] initWithCppImagesKnowledgeBase:knowledgeBase] autorelease];
}

- (void)dealloc {
  [_images release];
  [super dealloc];
}

- (const zubsdk::ImagesKnowledgeBase*)cppImagesKnowledgeBase {
  return static_cast<const zubsdk::ImagesKnowledgeBase*>(_cppImagesKnowledgeBase);
}

- (void)setCppImagesKnowledgeBase:(const zubsdk::ImagesKnowledgeBase*)knowledgeBase {
  _cppImagesKnowledgeBase = knowledgeBase;
}

- (NSDictionary*)images {
  if (_images == nil) {
    const zubsdk::ImagesKnowledgeBase* part = [self cppImagesKnowledgeBase];
    _images = part == nullptr ? [[NSDictionary alloc] init]
                              : [[YQDImage wrapImageCollectionWithVector:part->get_images()] retain];
  }
  return _images;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"images"];
  return keys;
}

@end

@implementation YQDManufacturersKnowledgeBase

@dynamic manufacturers, cppManufacturersKnowledgeBase;

- (id)initWithCppManufacturersKnowledgeBase:(const zubsdk::ManufacturersKnowledgeBase*)knowledgeBase {
  self = [super initWithCppKnowledgeBase:knowledgeBase];
  if (self == nil) {
    return nil;
  }
  [self setCppManufacturersKnowledgeBase:knowledgeBase];
  return self;
}

+ (YQDManufacturersKnowledgeBase*)wrapManufacturersKnowledgeBase:
    (const zubsdk::ManufacturersKnowledgeBase*)knowledgeBase {
  return [[[YQDManufacturersKnowledgeBase alloc] initWithCppManufacturersKnowledgeBase:knowledgeBase] autorelease];
}

- (void)dealloc {
  [_manufacturers release];
  [super dealloc];
}

- (const zubsdk::ManufacturersKnowledgeBase*)cppManufacturersKnowledgeBase {
  return static_cast<const zubsdk::ManufacturersKnowledgeBase*>(_cppManufacturersKnowledgeBase);
}

- (void)setCppManufacturersKnowledgeBase:(const zubsdk::ManufacturersKnowledgeBase*)knowledgeBase {
  _cppManufacturersKnowledgeBase = knowledgeBase;
}

- (NSDictionary*)manufacturers {
  if (_manufacturers == nil) {
    const zubsdk::ManufacturersKnowledgeBase* part = [self cppManufacturersKnowledgeBase];
    _manufacturers = part == nullptr
                         ? [[NSDictionary alloc] init]
                         : [[YQDManufacturer wrapManufacturerCollectionWithVector:part->get_manufacturers()] retain];
  }
  return _manufacturers;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"manufacturers"];
  return keys;
}

@end
