// The Objective-C time patterns: YQDTimePattern and its twelve subclasses,
// one per core pattern class and derived as the core classes are, so a
// subclass reads its inherited properties through its superclass's accessor.
//
// A pattern wrapper is a live view of one core pattern: reading a property
// reads the core pattern, setting one writes it at once. A pattern wrapped
// from an object that owns it (a schedule's time, a bridge configuration's
// time) is a view of that object's own pattern, and keeps the owner's core
// data alive through cppDomainObjectRoot while the wrapper lives; orphanize
// turns it into the owner of a private copy. A creator makes a wrapper that
// owns a new core pattern; YQDTimePatternFactory's result owns the pattern it
// read.
//
// Times, dates and days cross as NSDateComponents carrying only the fields of
// the core record. A component left undefined counts as 0. A creator or a
// setter refuses a value its field of the bridge text cannot hold (year
// 0-9999, month 1-12, day 1-31, hour 0-23, minute and second 0-59, weekday
// bits 0-127, repetition counts 0-99): the creator answers nil, the setter
// leaves the pattern unchanged, and both log an error naming the field. Weekday
// bits: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4, Saturday 2,
// Sunday 1. A repetition count of 0 means no count.
//
// No locks: a pattern is used by one thread at a time, like the object that
// holds it.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDomainObject.h"
#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

struct YQDTimePatternImpl;

@interface YQDTimePattern : YQDObject {
  __weak YQDDomainObject* _parent;
  __weak YQDDomainObject* _root;
  struct YQDTimePatternImpl* _impl;
}

// The wrapper of the object that holds the pattern (a schedule), or nil.
@property(nonatomic, weak, nullable) YQDDomainObject* parent;
// The wrapper of the root object whose core object owns the pattern, or nil.
@property(nonatomic, weak, nullable) YQDDomainObject* root;

// Takes a private copy of the core pattern: the wrapper no longer affects
// the object that held it and stays valid when that object replaces or
// deletes its pattern. parent becomes nil; root is kept.
- (void)orphanize;

- (NSMutableArray<NSString*>*)propertiesForDescription;
@end

// "%.4u-%.2u-%.2uT%.2u:%.2u:%.2u", type 0.
@interface YQDAbsoluteTimePattern : YQDTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* startDateTime;
- (id)initWithStartDateTime:(nullable NSDateComponents*)startDateTime;
+ (nullable YQDAbsoluteTimePattern*)patternWithStartDateTime:(nullable NSDateComponents*)startDateTime;
@end

// "T%.2u:%.2u:%.2u", type 1.
@interface YQDTruncatedTimePattern : YQDTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* startTime;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime;
+ (nullable YQDTruncatedTimePattern*)patternWithStartTime:(nullable NSDateComponents*)startTime;
@end

// The absolute text followed by "A%.2u:%.2u:%.2u", type 2. The inherited
// creator makes this class with a zero random element.
@interface YQDRandomizedTimePattern : YQDAbsoluteTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* randomElement;
- (id)initWithStartDateTime:(nullable NSDateComponents*)startDateTime
              randomElement:(nullable NSDateComponents*)randomElement;
+ (nullable YQDRandomizedTimePattern*)patternWithStartDateTime:(nullable NSDateComponents*)startDateTime
                                                 randomElement:(nullable NSDateComponents*)randomElement;
@end

// "W%u/T%.2u:%.2u:%.2u", type 3. The inherited creator makes this class with
// no weekday bits.
@interface YQDRecurringTimePattern : YQDTruncatedTimePattern
@property(nonatomic) int recurringDays;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime recurringDays:(int)recurringDays;
+ (nullable YQDRecurringTimePattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                            recurringDays:(int)recurringDays;
@end

// The recurring text followed by "A%.2u:%.2u:%.2u", type 4. Inherited
// creators make this class with a zero random element.
@interface YQDRecurringRandomizedTimePattern : YQDRecurringTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* randomElement;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime
          recurringDays:(int)recurringDays
          randomElement:(nullable NSDateComponents*)randomElement;
+ (nullable YQDRecurringRandomizedTimePattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                                      recurringDays:(int)recurringDays
                                                      randomElement:(nullable NSDateComponents*)randomElement;
@end

// "T%.2u:%.2u:%.2u/T%.2u:%.2u:%.2u", type 5.
@interface YQDTimeIntervalPattern : YQDTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* startTime;
@property(nonatomic, strong, nullable) NSDateComponents* endTime;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime endTime:(nullable NSDateComponents*)endTime;
+ (nullable YQDTimeIntervalPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                                 endTime:(nullable NSDateComponents*)endTime;
@end

// "W%u/" followed by the interval text, type 6. The inherited creator makes
// this class with no weekday bits.
@interface YQDRecurringTimeIntervalPattern : YQDTimeIntervalPattern
@property(nonatomic) int recurringDays;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime
                endTime:(nullable NSDateComponents*)endTime
          recurringDays:(int)recurringDays;
+ (nullable YQDRecurringTimeIntervalPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                                          endTime:(nullable NSDateComponents*)endTime
                                                    recurringDays:(int)recurringDays;
@end

// "W%u/%.2u-%.2u-%.2u-%.2u" (weekday bits, start month and day, end month and
// day), type 7. Days cross as NSDateComponents with month and day.
@interface YQDDayIntervalPattern : YQDTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* startDay;
@property(nonatomic, strong, nullable) NSDateComponents* endDay;
// Read from and written to the core pattern, like the other recurring days.
@property(nonatomic) int recurringDays;
- (id)initWithStartDay:(nullable NSDateComponents*)startDay
                endDay:(nullable NSDateComponents*)endDay
         recurringDays:(int)recurringDays;
+ (nullable YQDDayIntervalPattern*)patternWithStartDay:(nullable NSDateComponents*)startDay
                                                endDay:(nullable NSDateComponents*)endDay
                                         recurringDays:(int)recurringDays;
@end

// "PT%.2u:%.2u:%.2u" (the countdown), type 8.
@interface YQDTimerPattern : YQDTimePattern
@property(nonatomic, strong, nullable) NSDateComponents* startTime;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime;
+ (nullable YQDTimerPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime;
@end

// The timer text followed by "A%.2u:%.2u:%.2u", type 9. The inherited
// creator makes this class with a zero random element.
@interface YQDRandomizedTimerPattern : YQDTimerPattern
@property(nonatomic, strong, nullable) NSDateComponents* randomElement;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime randomElement:(nullable NSDateComponents*)randomElement;
+ (nullable YQDRandomizedTimerPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                              randomElement:(nullable NSDateComponents*)randomElement;
@end

// "R%.2u/" followed by the timer text, or "R/" and the timer text for a count
// of 0, type 10. The inherited creator makes this class with no count.
@interface YQDRecurringTimerPattern : YQDTimerPattern
@property(nonatomic) int recurringTimes;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime recurringTimes:(int)recurringTimes;
+ (nullable YQDRecurringTimerPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                            recurringTimes:(int)recurringTimes;
@end

// The recurring-timer text followed by "A%.2u:%.2u:%.2u", type 11. Inherited
// creators make this class with a zero random element.
@interface YQDRecurringRandomizedTimerPattern : YQDRecurringTimerPattern
@property(nonatomic, strong, nullable) NSDateComponents* randomElement;
- (id)initWithStartTime:(nullable NSDateComponents*)startTime
         recurringTimes:(int)recurringTimes
          randomElement:(nullable NSDateComponents*)randomElement;
+ (nullable YQDRecurringRandomizedTimerPattern*)patternWithStartTime:(nullable NSDateComponents*)startTime
                                                      recurringTimes:(int)recurringTimes
                                                       randomElement:(nullable NSDateComponents*)randomElement;
@end

// Reads a bridge time text into the pattern wrapper of its form.
// Class methods only.
@interface YQDTimePatternFactory : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// A new autoreleased wrapper that owns the pattern read (parent and root
// nil); nil for nil, a text without a UTF-8 form, or a text of no pattern
// form.
+ (nullable YQDTimePattern*)patternByString:(nullable NSString*)text;
@end

NS_ASSUME_NONNULL_END
