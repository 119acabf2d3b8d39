// The C++ side of YQDDomainObject.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDDomainObject.h"

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/clip/Array.h"

@interface YQDDomainObject ()
// Copies of the stored shared pointers; the setters store a copy.
@property(nonatomic) std::shared_ptr<zubsdk::IDomainObject> cppDomainObject;
@property(nonatomic) std::shared_ptr<zubsdk::IDomainObject> cppDomainObjectRoot;

- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object;
- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object withParent:(YQDDomainObject*)parent;
- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object
                   withParent:(YQDDomainObject*)parent
                      andRoot:(YQDDomainObject*)root;

// What a holder of a core object that lives inside this wrapper's core object
// keeps to keep it alive: the core object itself when this wrapper owns it,
// else a pointer sharing ownership with this wrapper's own keep-alive pointer
// (so the chain reaches the wrapper that owns the data). Empty when neither
// exists.
- (std::shared_ptr<zubsdk::IDomainObject>)cppKeepAlive;

// Empty for null; otherwise deletes the object at the last release only when
// disposable is YES.
+ (std::shared_ptr<zubsdk::IDomainObject>)cppSharedPtr:(zubsdk::IDomainObject*)object disposable:(BOOL)disposable;

// A new autoreleased wrapper of the class that fits the object, holding it
// under the disposable rule; nil for null or an object without a wrapper, in
// which case the object stays with the caller.
+ (YQDDomainObject*)wrapDomainObject:(zubsdk::IDomainObject*)object
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable;

// Wrappers of the array's elements in order, skipping null elements and those
// without a wrapper; nil for a null array. The wrappers view the array's own
// elements: pass NO while the array stays with its owner.
+ (NSMutableArray*)wrapDomainObjectArray:(const zubsdk::clip::Array<zubsdk::IDomainObject>*)array
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;

// Deep copies of the wrapped core objects in a new array the caller owns;
// null for nil. An array with no copy in it (@[] included) stays unset.
+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::IDomainObject>>)unwrapDomainObjectArray:(NSArray*)list;
@end
