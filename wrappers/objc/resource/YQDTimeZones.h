// The time-zone names a bridge knows (YQDTimeZones) and one application
// registered on a bridge (YQDWhitelistEntry). Both are read-only views of
// core bridge resources that come from the bridge state or a response; the
// application does not create them, so neither has an init of its own.
//
// An entry's userName is a bridge credential: the property answers it, but
// the description shows "<set>" (or "<none>") in its place, and in place of
// the identifier, which is the same text, because descriptions
// reach logs.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDTimeZones : YQDBridgeResource

// NSString names in the core's order; a new array on each call (empty when
// the bridge named none).
@property(nonatomic, readonly, nullable) NSArray<NSString*>* timeZones;
@end

@interface YQDWhitelistEntry : YQDBridgeResource

// The entry's identifier: a bridge credential, never shown in descriptions.
@property(nonatomic, readonly, nullable) NSString* userName;
@property(nonatomic, readonly, nullable) NSString* appName;
@property(nonatomic, readonly, nullable) NSString* deviceName;
@property(nonatomic, readonly, nullable) NSDate* creationDate;
@property(nonatomic, readonly, nullable) NSDate* lastUsedDate;
@end

NS_ASSUME_NONNULL_END
