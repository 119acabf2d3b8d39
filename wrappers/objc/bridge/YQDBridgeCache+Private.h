// The C++ side of YQDBridgeCache.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/bridge/YQDBridgeCache.h"

#include <memory>

#include "src/domain/object/IDomainObject.h"

@interface YQDBridgeCache ()
// The owning pointer of the core bridge at that address while anything still
// holds it; empty otherwise.
- (std::shared_ptr<zubsdk::IDomainObject>)ownerOfCppBridge:(void*)cppBridge;
@end
