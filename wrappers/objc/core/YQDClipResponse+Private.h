// The C++ side of YQDClipResponse.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDClipResponse.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/ClipResponse.h"
#include "support/std/UniqueVectorPtr.h"

@interface YQDClipResponse ()
// No parent.
- (id)initWithCppClipResponse:(std::shared_ptr<zubsdk::ClipResponse>)response;
// Empty when the wrapped object is no response.
- (std::shared_ptr<zubsdk::ClipResponse>)cppClipResponse;

// nil for null; otherwise a new autoreleased wrapper holding response under
// the disposable rule of YQDDomainObject.
+ (YQDClipResponse*)wrapClipResponse:(zubsdk::ClipResponse*)response disposable:(BOOL)disposable;

// Wrappers of deep copies of the list's responses, in order, each owning its
// copy; null elements are left out. The list stays with the caller. Never nil.
+ (NSMutableArray*)wrapClipResponseVector:(const zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>&)responses;
@end
