// The C++ side of YQDTimeZones.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDTimeZones.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <memory>

#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"

@interface YQDTimeZones ()
- (id)initWithCppTimeZones:(std::shared_ptr<zubsdk::TimeZones>)timeZones withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::TimeZones>)cppTimeZones;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDTimeZones*)wrapTimeZones:(zubsdk::TimeZones*)timeZones
                    withParent:(YQDDomainObject*)parent
                    disposable:(BOOL)disposable;
@end

@interface YQDWhitelistEntry ()
- (id)initWithCppWhitelistEntry:(std::shared_ptr<zubsdk::WhitelistEntry>)entry withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::WhitelistEntry>)cppWhitelistEntry;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDWhitelistEntry*)wrapWhitelistEntry:(zubsdk::WhitelistEntry*)entry
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;
@end
