// A schedule of a bridge: a command (a CLIP action) the bridge runs at a
// time given as a time pattern (YQDSchedule), and a schedule with a start
// time (YQDTimer). Plain properties read and write the core schedule at each
// call, in memory only; nothing reaches the bridge until the schedule is
// created or updated.
//
// localTime, utcTime and action are cached child wrappers that view the core
// schedule's own children (parent the schedule, not disposable). A setter
// stores a copy of what it is given and answers a wrapper of that copy
// afterwards; nil removes the value. Before a setter or a fetch lets the core
// replace a child, the cached wrapper is orphanized: a wrapper the
// application kept stays valid with its old values and parent nil.
//
// Schedule status numbers: -1 no status, 0 unset, 1 enabled, 2 disabled, 3
// errors. A timer's startTime is written to and read from the core timer.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDClipAction;
@class YQDTimePattern;

@interface YQDSchedule : YQDBridgeResource {
  YQDTimePattern* _localTime;
  YQDTimePattern* _utcTime;
  YQDClipAction* _action;
}

@property(nonatomic, retain, nullable) NSString* scheduleDescription;
@property(nonatomic, retain, nullable) YQDTimePattern* localTime;
@property(nonatomic, retain, nullable) YQDTimePattern* utcTime;
@property(nonatomic, retain, nullable) YQDClipAction* action;
@property(nonatomic) int scheduleStatus;
@property(nonatomic, readonly, nullable) NSDate* creationTime;
@property(nonatomic, retain, nullable) NSNumber* autoDelete;
@property(nonatomic, retain, nullable) NSNumber* recycle;

// A new empty schedule (no times, no action, no status), owned outright, no
// parent.
- (id)init;
// The same as setUtcTime:.
- (void)setUTCTime:(nullable YQDTimePattern*)utcTime;
@end

@interface YQDTimer : YQDSchedule

// The core timer's start time; writing stores it there (nil removes it).
@property(nonatomic, retain, nullable) NSDate* startTime;

// A new empty timer, owned outright, no parent.
- (id)init;
@end

NS_ASSUME_NONNULL_END
