// The C++ side of YQDResourceLink.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDResourceLink.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"

#include <memory>

#include "src/domain/object/resource/ResourceLink.h"
#include "wrappers/objc/core/ResourceLinkBuilder.h"

@interface YQDResourceLink ()
- (id)initWithCppResourceLink:(std::shared_ptr<zubsdk::ResourceLink>)resourceLink withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no resource link.
- (std::shared_ptr<zubsdk::ResourceLink>)cppResourceLink;
// nil for null; otherwise a new autoreleased wrapper under the disposable rule.
+ (YQDResourceLink*)wrapResourceLink:(zubsdk::ResourceLink*)resourceLink
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable;
@end

@interface YQDResourceLinkBuilder ()
// The builder owns the core builder: setting one takes ownership of it and
// deletes the one it replaces; dealloc deletes the one held.
@property(nonatomic) zubsdk::ResourceLinkBuilder* cppResourceLinkBuilder;
@end
