// The C++ side of YQDBridgeResource.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDBridgeResource.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/resource/IBridgeResource.h"
#include "support/std/UniqueVectorPtr.h"

@interface YQDBridgeResource ()
- (id)initWithCppBridgeResource:(std::shared_ptr<zubsdk::IBridgeResource>)resource
                     withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no bridge resource.
- (std::shared_ptr<zubsdk::IBridgeResource>)cppBridgeResource;

// nil for null and for a kind without a wrapper class; otherwise the kind's
// wrapper with parent and flag as given.
+ (YQDBridgeResource*)wrapBridgeResource:(zubsdk::IBridgeResource*)resource
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;

// Wrappers of deep copies of the list's resources, in order, each owning its
// copy and hanging under parent; null elements and kinds without a wrapper
// class are left out. The list stays with the caller. Never nil.
+ (NSMutableArray*)wrapBridgeResourceCollectionWithVector:
                       (const zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource>&)resources
                                               withParent:(YQDDomainObject*)parent;
@end
