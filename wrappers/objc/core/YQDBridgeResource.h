// YQDBridgeResource is the common base of the wrappers of a bridge's named
// resources (groups, scenes, rules, schedules and timers, resource links,
// whitelist entries, time zones, capabilities): a name beside the identifier
// every wrapper has. The name is read from and written to the wrapped core
// resource at each call; a write changes the core object in memory only.
//
// wrapBridgeResource:withParent:disposable: picks the wrapper class by the
// resource's own kind. A kind whose class is not part of the binding yet
// wraps to nil (the resource stays with the caller), and a collection leaves
// it out. Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/resource/IBridgeResource.h"
#include "support/std/UniqueVectorPtr.h"
#endif

@interface YQDBridgeResource : YQDDomainObject

// nil when the resource has no name; setting nil clears it.
@property(nonatomic, retain) NSString* name;

#ifdef __cplusplus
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
#endif

@end
