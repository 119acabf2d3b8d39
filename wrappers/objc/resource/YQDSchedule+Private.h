// The C++ side of YQDSchedule.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDSchedule.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"

@interface YQDSchedule ()
- (id)initWithCppSchedule:(std::shared_ptr<zubsdk::Schedule>)schedule withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no schedule.
- (std::shared_ptr<zubsdk::Schedule>)cppSchedule;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDSchedule*)wrapSchedule:(zubsdk::Schedule*)schedule
                  withParent:(YQDDomainObject*)parent
                  disposable:(BOOL)disposable;
@end

@interface YQDTimer ()
- (id)initWithCppTimer:(std::shared_ptr<zubsdk::Timer>)timer withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no timer.
- (std::shared_ptr<zubsdk::Timer>)cppTimer;
+ (YQDTimer*)wrapTimer:(zubsdk::Timer*)timer withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;
@end
