// A rule on a bridge: conditions the bridge watches and actions it carries
// out when they all hold, with its status, owner, counters and dates.
// YQDRule wraps a core Rule; plain properties read and write the core rule at
// each call, in memory only; nothing reaches the bridge until the rule is
// created or updated.
//
// conditions and actions are cached arrays of wrappers of copies (parent the
// rule): changing an element changes only that copy, and a change reaches
// the rule only through setConditions: or setActions:. A getter answers the
// cache, loading it first when it is empty; a load keeps the cache when the
// core rule has no list. Every mutator and every fetch orphanizes the cached
// wrappers and loads the lists afresh, so elements the application kept stay
// usable with their old values.
//
// Rule status numbers: -1 no status, 0 unset, 1 enabled, 2 disabled, 3 loop
// error, 4 resource deleted, 5 errors; other numbers pass unchecked.
//
// A rule made by init belongs to no bridge state. Used on one thread at a
// time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDClipAction;
@class YQDClipCondition;

@interface YQDRule : YQDBridgeResource {
  NSArray<YQDClipCondition*>* _conditions;
  NSArray<YQDClipAction*>* _actions;
}

@property(nonatomic, retain, nullable) NSString* owner;
@property(nonatomic, readonly, nullable) NSDate* created;
// YQDClipCondition objects; nil when the core rule has no condition list.
// Setting nil removes the list; elements without core condition are left
// out.
@property(nonatomic, retain, nullable) NSArray<YQDClipCondition*>* conditions;
// YQDClipAction objects, as conditions.
@property(nonatomic, retain, nullable) NSArray<YQDClipAction*>* actions;
@property(nonatomic) int ruleStatus;
@property(nonatomic, readonly, nullable) NSDate* lastTriggered;
@property(nonatomic, readonly, nullable) NSNumber* timesTriggered;
@property(nonatomic, retain, nullable) NSNumber* recycle;

// A new empty rule (no identifier, no status, no lists), owned outright, no
// parent.
- (id)init;
// Appends a copy of the condition; nil only makes sure a list exists.
- (void)addCondition:(nullable YQDClipCondition*)condition;
// Appends a copy of the action; nil only makes sure a list exists.
- (void)addAction:(nullable YQDClipAction*)action;
@end

// Rule status numbers and the core's rule status: class methods of the
// binding (YQDRule+Private.h); no instances are made.
@interface YQDRuleStatusWrapper : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
