// The C++ side of YQDTimePattern.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/timepattern/YQDTimePattern.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/timepattern/ITimePattern.h"
#include "src/domain/types/timepattern/TimePatternRecords.h"
#include "src/domain/types/timepattern/TimePatterns.h"

// A class extension keeps the C++ types out of the public header, which only forward-declares the
// implementation struct, so a source that imports this one must be Objective-C++. Two pointers
// work together here: cppTimePattern reaches the pattern, and cppDomainObjectRoot holds the memory
// it lives in when the pattern belongs to another object.
@interface YQDTimePattern ()
// Copies of the stored shared pointers; the setters store a copy.
@property(nonatomic) std::shared_ptr<zubsdk::ITimePattern> cppTimePattern;
// Needed because the public root property is weak and a pattern wrapped with disposable NO is not
// owned by cppTimePattern: without this strong pointer the core data could go while the wrapper
// still points into it. It does not stop the owner from replacing or deleting its pattern;
// orphanize covers that case.
@property(nonatomic) std::shared_ptr<zubsdk::IDomainObject> cppDomainObjectRoot;

// cppDomainObjectRoot becomes what keeps root's core object alive (empty for
// a nil root).
- (id)initWithCppTimePattern:(std::shared_ptr<zubsdk::ITimePattern>)pattern
                  withParent:(YQDDomainObject*)parent
                     andRoot:(YQDDomainObject*)root;

// Empty for null; otherwise deletes the pattern at the last release only when
// disposable is YES (NO: the pattern stays owned by the object holding it).
+ (std::shared_ptr<zubsdk::ITimePattern>)cppSharedTimePatternPtr:(zubsdk::ITimePattern*)pattern
                                                      disposable:(BOOL)disposable;

// A new autoreleased wrapper of the subclass of the pattern's type; nil for
// null or a type outside 0-11.
+ (YQDTimePattern*)wrapTimePattern:(zubsdk::ITimePattern*)pattern
                        withParent:(YQDDomainObject*)parent
                           andRoot:(YQDDomainObject*)root
                        disposable:(BOOL)disposable;

// The record conversions. Wrapping sets exactly the record's fields;
// unwrapping reads them, an undefined component giving 0 (no range check).
+ (NSDateComponents*)wrapTimePatternDate:(zubsdk::TimePatternDate)date;
+ (zubsdk::TimePatternDate)unwrapTimePatternDate:(NSDateComponents*)components;
+ (NSDateComponents*)wrapTimePatternTime:(zubsdk::TimePatternTime)time;
+ (zubsdk::TimePatternTime)unwrapTimePatternTime:(NSDateComponents*)components;
// Since unwrapping checks no range, values must be checked before they reach the core pattern:
// components with only hour 7 and minute 30 unwrap to 07:30:00, but an hour of 24 would pass
// through as 24.
@end

@interface YQDAbsoluteTimePattern ()
- (id)initWithCppAbsoluteTimePattern:(std::shared_ptr<zubsdk::AbsoluteTimePattern>)pattern
                          withParent:(YQDDomainObject*)parent
                             andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::AbsoluteTimePattern>)cppAbsoluteTimePattern;
+ (YQDAbsoluteTimePattern*)wrapAbsoluteTimePattern:(zubsdk::AbsoluteTimePattern*)pattern
                                        withParent:(YQDDomainObject*)parent
                                           andRoot:(YQDDomainObject*)root
                                        disposable:(BOOL)disposable;
// The accessor also serves YQDRandomizedTimePattern, which inherits startDateTime. Pass disposable
// YES only for a pattern nobody else will delete; for one still held by a schedule it would be
// freed twice. Components left unset count as 0, which suits the year and the time fields, but a
// month or day of 0 is out of range and is refused by creators and setters.
@end

@interface YQDTruncatedTimePattern ()
- (id)initWithCppTruncatedTimePattern:(std::shared_ptr<zubsdk::TruncatedTimePattern>)pattern
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::TruncatedTimePattern>)cppTruncatedTimePattern;
+ (YQDTruncatedTimePattern*)wrapTruncatedTimePattern:(zubsdk::TruncatedTimePattern*)pattern
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable;
// Types 3 and 4 derive from this one, so the start time of "W124/T07:30:00" is read through
// cppTruncatedTimePattern, and a change to that accessor reaches all three classes.
@end

@interface YQDRandomizedTimePattern ()
- (id)initWithCppRandomizedTimePattern:(std::shared_ptr<zubsdk::RandomizedTimePattern>)pattern
                            withParent:(YQDDomainObject*)parent
                               andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RandomizedTimePattern>)cppRandomizedTimePattern;
+ (YQDRandomizedTimePattern*)wrapRandomizedTimePattern:(zubsdk::RandomizedTimePattern*)pattern
                                            withParent:(YQDDomainObject*)parent
                                               andRoot:(YQDDomainObject*)root
                                            disposable:(BOOL)disposable;
// Adds only the part after "A": in a text ending "T07:30:00A00:15:00" the 00:15:00 comes through
// this accessor, while the date and 07:30:00 come through the absolute one.
@end

@interface YQDRecurringTimePattern ()
- (id)initWithCppRecurringTimePattern:(std::shared_ptr<zubsdk::RecurringTimePattern>)pattern
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RecurringTimePattern>)cppRecurringTimePattern;
+ (YQDRecurringTimePattern*)wrapRecurringTimePattern:(zubsdk::RecurringTimePattern*)pattern
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable;
// Adds the weekday bits to the truncated pattern. Monday to Friday is 64 + 32 + 16 + 8 + 4 = 124,
// written "W124/"; with all seven days the sum is 127, the largest value accepted.
@end

@interface YQDRecurringRandomizedTimePattern ()
- (id)initWithCppRecurringRandomizedTimePattern:(std::shared_ptr<zubsdk::RecurringRandomizedTimePattern>)pattern
                                     withParent:(YQDDomainObject*)parent
                                        andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RecurringRandomizedTimePattern>)cppRecurringRandomizedTimePattern;
+ (YQDRecurringRandomizedTimePattern*)wrapRecurringRandomizedTimePattern:
                                          (zubsdk::RecurringRandomizedTimePattern*)pattern
                                                              withParent:(YQDDomainObject*)parent
                                                                 andRoot:(YQDDomainObject*)root
                                                              disposable:(BOOL)disposable;
// Three accessors serve one object here: startTime through the truncated class, recurringDays
// through the recurring class and randomElement through this one. YQDRandomizedTimePattern is not
// an ancestor, so its randomElement accessor cannot be used for this class.
@end

@interface YQDTimeIntervalPattern ()
- (id)initWithCppTimeIntervalPattern:(std::shared_ptr<zubsdk::TimeIntervalPattern>)pattern
                          withParent:(YQDDomainObject*)parent
                             andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::TimeIntervalPattern>)cppTimeIntervalPattern;
+ (YQDTimeIntervalPattern*)wrapTimeIntervalPattern:(zubsdk::TimeIntervalPattern*)pattern
                                        withParent:(YQDDomainObject*)parent
                                           andRoot:(YQDDomainObject*)root
                                        disposable:(BOOL)disposable;
// Derives straight from YQDTimePattern, so although it has a startTime too,
// cppTruncatedTimePattern does not apply to it. Both ends live in the same core pattern, as in
// "T22:00:00/T06:00:00".
@end

@interface YQDRecurringTimeIntervalPattern ()
- (id)initWithCppRecurringTimeIntervalPattern:(std::shared_ptr<zubsdk::RecurringTimeIntervalPattern>)pattern
                                   withParent:(YQDDomainObject*)parent
                                      andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RecurringTimeIntervalPattern>)cppRecurringTimeIntervalPattern;
+ (YQDRecurringTimeIntervalPattern*)wrapRecurringTimeIntervalPattern:(zubsdk::RecurringTimeIntervalPattern*)pattern
                                                          withParent:(YQDDomainObject*)parent
                                                             andRoot:(YQDDomainObject*)root
                                                          disposable:(BOOL)disposable;
// Start and end are inherited from the interval class; only the weekday bits belong here. Saturday
// and Sunday give 2 + 1 = 3, so a weekend night reads "W3/T22:00:00/T06:00:00".
@end

@interface YQDDayIntervalPattern ()
- (id)initWithCppDayIntervalPattern:(std::shared_ptr<zubsdk::DayIntervalPattern>)pattern
                         withParent:(YQDDomainObject*)parent
                            andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::DayIntervalPattern>)cppDayIntervalPattern;
+ (YQDDayIntervalPattern*)wrapDayIntervalPattern:(zubsdk::DayIntervalPattern*)pattern
                                      withParent:(YQDDomainObject*)parent
                                         andRoot:(YQDDomainObject*)root
                                      disposable:(BOOL)disposable;
+ (NSDateComponents*)wrapTimePatternDay:(zubsdk::TimePatternDay)day;
+ (zubsdk::TimePatternDay)unwrapTimePatternDay:(NSDateComponents*)components;
// The day conversions sit here because a day record has only month and day, unlike the date and
// time records of the base class. June 1 to August 31 on every weekday is "W127/06-01-08-31".
// Neither field may be 0, so a day with its month left unset is refused by the creator. The
// weekday bits are this class's own, not inherited from a recurring class.
@end

@interface YQDTimerPattern ()
- (id)initWithCppTimerPattern:(std::shared_ptr<zubsdk::TimerPattern>)pattern
                   withParent:(YQDDomainObject*)parent
                      andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::TimerPattern>)cppTimerPattern;
+ (YQDTimerPattern*)wrapTimerPattern:(zubsdk::TimerPattern*)pattern
                          withParent:(YQDDomainObject*)parent
                             andRoot:(YQDDomainObject*)root
                          disposable:(BOOL)disposable;
// The startTime of a timer is a countdown length, not a time of day: "PT00:05:00" means five
// minutes from the start. The class is therefore separate from the truncated pattern, and its
// three subclasses read their countdown through cppTimerPattern.
@end

@interface YQDRandomizedTimerPattern ()
- (id)initWithCppRandomizedTimerPattern:(std::shared_ptr<zubsdk::RandomizedTimerPattern>)pattern
                             withParent:(YQDDomainObject*)parent
                                andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RandomizedTimerPattern>)cppRandomizedTimerPattern;
+ (YQDRandomizedTimerPattern*)wrapRandomizedTimerPattern:(zubsdk::RandomizedTimerPattern*)pattern
                                              withParent:(YQDDomainObject*)parent
                                                 andRoot:(YQDDomainObject*)root
                                              disposable:(BOOL)disposable;
// Adds the random element to the countdown, as in "PT00:05:00A00:01:00". The recurring timers do
// not derive from this class, so a type 11 pattern must not be passed to its wrap method.
@end

@interface YQDRecurringTimerPattern ()
- (id)initWithCppRecurringTimerPattern:(std::shared_ptr<zubsdk::RecurringTimerPattern>)pattern
                            withParent:(YQDDomainObject*)parent
                               andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RecurringTimerPattern>)cppRecurringTimerPattern;
+ (YQDRecurringTimerPattern*)wrapRecurringTimerPattern:(zubsdk::RecurringTimerPattern*)pattern
                                            withParent:(YQDDomainObject*)parent
                                               andRoot:(YQDDomainObject*)root
                                            disposable:(BOOL)disposable;
// Adds the repetition count: 5 gives "R05/PT00:05:00", and 0 gives "R/PT00:05:00", with no number
// at all. The field is two digits wide, which is why counts stop at 99; "%.2u" would print 100
// with three digits.
@end

@interface YQDRecurringRandomizedTimerPattern ()
- (id)initWithCppRecurringRandomizedTimerPattern:(std::shared_ptr<zubsdk::RecurringRandomizedTimerPattern>)pattern
                                      withParent:(YQDDomainObject*)parent
                                         andRoot:(YQDDomainObject*)root;
- (std::shared_ptr<zubsdk::RecurringRandomizedTimerPattern>)cppRecurringRandomizedTimerPattern;
+ (YQDRecurringRandomizedTimerPattern*)wrapRecurringRandomizedTimerPattern:
                                           (zubsdk::RecurringRandomizedTimerPattern*)pattern
                                                                withParent:(YQDDomainObject*)parent
                                                                   andRoot:(YQDDomainObject*)root
                                                                disposable:(BOOL)disposable;
// The end of the timer chain: countdown from the timer class, count from the recurring timer,
// random element from here, as in "R05/PT00:01:00A00:00:30". Its type, 11, is also the highest
// that wrapTimePattern accepts, so a further pattern type needs that range widened as well as its
// own wrapper class, or wrapping it gives nil.
@end
