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

#import "YQDDomainObject.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDBridgeResource : YQDDomainObject

// nil when the resource has no name; setting nil clears it.
@property(nonatomic, retain, nullable) NSString* name;
@end

NS_ASSUME_NONNULL_END
