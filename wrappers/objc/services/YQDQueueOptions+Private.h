// The C++ side of YQDQueueOptions.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/services/YQDQueueOptions.h"

#include <memory>

#include "src/queue/QueueOptions.h"

@interface YQDQueueOptions ()
// The owned core value; the setter replaces it (null is kept as null, and
// the properties then answer NO and 0).
@property(nonatomic) std::shared_ptr<zubsdk::QueueOptions> cppQueueOptions;
@end
