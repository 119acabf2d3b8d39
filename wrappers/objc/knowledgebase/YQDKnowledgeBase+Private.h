// The C++ side of YQDKnowledgeBase.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/knowledgebase/YQDKnowledgeBase.h"

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"

// Gives Objective-C++ code typed access to the catalogue pointers that the public header declares
// as void pointers, which keeps C++ types out of plain Objective-C callers. A core part goes in
// through a wrap method or initialiser and is read back through the typed property. Nothing here
// takes ownership, so the core catalogue must outlive each wrapper.
@interface YQDKnowledgeBaseLibrary ()
- (id)initWithCppKnowledgeBase:(zubsdk::KnowledgeBase*)knowledgeBase;
@property(nonatomic) zubsdk::KnowledgeBase* cppKnowledgeBase;
@end

@interface YQDKnowledgeBase ()
- (id)initWithCppKnowledgeBase:(const zubsdk::IKnowledgeBase*)knowledgeBase;
// Stored apart from the subclasses' own typed pointers: a void pointer must be cast back to the
// exact type it came from, since base and derived addresses may differ.
@property(nonatomic) const zubsdk::IKnowledgeBase* cppKnowledgeBase;

// nil for a null part or a type without wrapper class (3 and others).
+ (YQDKnowledgeBase*)wrapKnowledgeBase:(const zubsdk::IKnowledgeBase*)knowledgeBase
                                ofType:(YQDKnowledgeBaseType)type;
@end

@interface YQDLightsKnowledgeBase ()
- (id)initWithCppLightsKnowledgeBase:(const zubsdk::LightsKnowledgeBase*)knowledgeBase;
+ (YQDLightsKnowledgeBase*)wrapLightsKnowledgeBase:(const zubsdk::LightsKnowledgeBase*)knowledgeBase;
@property(nonatomic) const zubsdk::LightsKnowledgeBase* cppLightsKnowledgeBase;
@end

@interface YQDImagesKnowledgeBase ()
- (id)initWithCppImagesKnowledgeBase:(const zubsdk::ImagesKnowledgeBase*)knowledgeBase;
+ (YQDImagesKnowledgeBase*)wrapImagesKnowledgeBase:(const zubsdk::ImagesKnowledgeBase*)knowledgeBase;
// The images dictionary is cached separately, so a new pointer leaves it stale unless the setter
// clears it.
@property(nonatomic) const zubsdk::ImagesKnowledgeBase* cppImagesKnowledgeBase;
@end

@interface YQDManufacturersKnowledgeBase ()
- (id)initWithCppManufacturersKnowledgeBase:(const zubsdk::ManufacturersKnowledgeBase*)knowledgeBase;
+ (YQDManufacturersKnowledgeBase*)wrapManufacturersKnowledgeBase:
    (const zubsdk::ManufacturersKnowledgeBase*)knowledgeBase;
@property(nonatomic) const zubsdk::ManufacturersKnowledgeBase* cppManufacturersKnowledgeBase;
@end
