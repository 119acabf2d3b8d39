// The C++ side of YQDClipAction.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDClipAction.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/ClipAction.h"
#include "src/domain/types/clip/Array.h"

namespace zubsdk {
class ClipActionBuilder;
}

@interface YQDClipAction ()
// builder has collected its operations (borrowed for the call; it gets the
// user name when one is given). Answers a wrapper owning a copy of the first
// action built, or nil when the builder built none.
- (id)initWithBuilder:(zubsdk::ClipActionBuilder*)builder
        bridgeVersion:(YQDBridgeVersion*)version
             userName:(NSString*)userName;
- (id)initWithCppClipAction:(std::shared_ptr<zubsdk::ClipAction>)action withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no action.
- (std::shared_ptr<zubsdk::ClipAction>)cppClipAction;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDClipAction*)wrapClipAction:(zubsdk::ClipAction*)action
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable;
// nil for a null array; otherwise wrappers of copies of the actions, in
// order, each with parent. Every element owns its copy whatever disposable
// says (nobody else could free it), so the array never leaks.
+ (NSMutableArray*)wrapClipActionArray:(const zubsdk::clip::Array<zubsdk::ClipAction>*)actions
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable;
// Null for nil; otherwise a new array the caller owns with a copy of each
// element's core action, in order; unset until the first copy goes in (so
// @[] gives an unset array).
+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>>)unwrapClipActionArray:(NSArray*)actions;
@end
