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

#import "wrappers/objc/core/YQDBridgeResource.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#endif

@interface YQDTimeZones : YQDBridgeResource

// NSString names in the core's order; a new array on each call (empty when
// the bridge named none).
@property(nonatomic, readonly) NSArray* timeZones;

#ifdef __cplusplus
- (id)initWithCppTimeZones:(std::shared_ptr<zubsdk::TimeZones>)timeZones withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::TimeZones>)cppTimeZones;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDTimeZones*)wrapTimeZones:(zubsdk::TimeZones*)timeZones
                    withParent:(YQDDomainObject*)parent
                    disposable:(BOOL)disposable;
#endif

@end

@interface YQDWhitelistEntry : YQDBridgeResource

// The entry's identifier: a bridge credential, never shown in descriptions.
@property(nonatomic, readonly) NSString* userName;
@property(nonatomic, readonly) NSString* appName;
@property(nonatomic, readonly) NSString* deviceName;
@property(nonatomic, readonly) NSDate* creationDate;
@property(nonatomic, readonly) NSDate* lastUsedDate;

#ifdef __cplusplus
- (id)initWithCppWhitelistEntry:(std::shared_ptr<zubsdk::WhitelistEntry>)entry withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::WhitelistEntry>)cppWhitelistEntry;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDWhitelistEntry*)wrapWhitelistEntry:(zubsdk::WhitelistEntry*)entry
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;
#endif

@end
