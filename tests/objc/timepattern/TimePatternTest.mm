// The Objective-C time patterns: the factory, each class's creator against
// the core text, the record conversions, refused values, live views of a
// schedule's pattern and orphanize, the wrap dispatch and the descriptions.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/types/timepattern/TimePattern.h"
#include "test_support/LogCapture.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

namespace {

class TimePatternTest : public zub_test::ObjcTest {};

NSDateComponents* pattern_time(NSInteger hour, NSInteger minute, NSInteger second) {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setHour:hour];
  [components setMinute:minute];
  [components setSecond:second];
  return components;
}

NSDateComponents* pattern_date(NSInteger year, NSInteger month, NSInteger day, NSInteger hour, NSInteger minute,
                               NSInteger second) {
  NSDateComponents* components = pattern_time(hour, minute, second);
  [components setYear:year];
  [components setMonth:month];
  [components setDay:day];
  return components;
}

NSDateComponents* pattern_day(NSInteger month, NSInteger day) {
  NSDateComponents* components = [[[NSDateComponents alloc] init] autorelease];
  [components setMonth:month];
  [components setDay:day];
  return components;
}

// The core text of the wrapped pattern; "<none>" without one.
std::string pattern_text(YQDTimePattern* pattern) {
  std::shared_ptr<zubsdk::ITimePattern> core = [pattern cppTimePattern];
  if (core == nullptr) {
    return "<none>";
  }
  std::unique_ptr<char[]> text(core->to_string());
  return text.get();
}

std::vector<std::string> pattern_keys(NSArray* keys) {
  std::vector<std::string> names;
  for (NSString* key in keys) {
    names.push_back([key UTF8String]);
  }
  return names;
}

TEST_F(TimePatternTest, FactoryReadsEachFormIntoItsClassAndPrintsItBack) {
  struct Row {
    const char* text;
    Class expected;
    int type;
  };
  const Row rows[] = {
      {"2017-03-01T14:05:09", [YQDAbsoluteTimePattern class], 0},
      {"T07:30:00", [YQDTruncatedTimePattern class], 1},
      {"2017-03-01T14:05:09A00:30:00", [YQDRandomizedTimePattern class], 2},
      {"W124/T07:30:00", [YQDRecurringTimePattern class], 3},
      {"W124/T07:30:00A00:15:00", [YQDRecurringRandomizedTimePattern class], 4},
      {"T22:00:00/T06:00:00", [YQDTimeIntervalPattern class], 5},
      {"W3/T08:00:00/T10:00:00", [YQDRecurringTimeIntervalPattern class], 6},
      {"W127/12-01-03-15", [YQDDayIntervalPattern class], 7},
      {"PT00:10:00", [YQDTimerPattern class], 8},
      {"PT00:10:00A00:01:00", [YQDRandomizedTimerPattern class], 9},
      {"R03/PT00:10:00", [YQDRecurringTimerPattern class], 10},
      {"R03/PT00:10:00A00:01:00", [YQDRecurringRandomizedTimerPattern class], 11},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    YQDTimePattern* pattern = [YQDTimePatternFactory patternByString:[NSString stringWithUTF8String:row.text]];
    ASSERT_NE(pattern, nil);
    EXPECT_EQ([pattern class], row.expected);
    EXPECT_EQ(static_cast<int>([pattern cppTimePattern]->get_type()), row.type);
    EXPECT_EQ(pattern_text(pattern), row.text);
    EXPECT_EQ([pattern parent], nil);
    EXPECT_EQ([pattern root], nil);
  }

  YQDTimePattern* weekly = [YQDTimePatternFactory patternByString:@"W127/T07:30:00"];
  ASSERT_TRUE([weekly isKindOfClass:[YQDRecurringTimePattern class]]);
  EXPECT_EQ([static_cast<YQDRecurringTimePattern*>(weekly) recurringDays], 127);
  NSDateComponents* start = [static_cast<YQDRecurringTimePattern*>(weekly) startTime];
  EXPECT_EQ([start hour], 7);
  EXPECT_EQ([start minute], 30);
  EXPECT_EQ([start second], 0);

  YQDTimePattern* timer = [YQDTimePatternFactory patternByString:@"PT00:10:00"];
  ASSERT_TRUE([timer isKindOfClass:[YQDTimerPattern class]]);
  EXPECT_EQ([[static_cast<YQDTimerPattern*>(timer) startTime] minute], 10);

  EXPECT_EQ([YQDTimePatternFactory patternByString:@"every tuesday"], nil);
  EXPECT_EQ([YQDTimePatternFactory patternByString:@""], nil);
  EXPECT_EQ([YQDTimePatternFactory patternByString:nil], nil);
}

TEST_F(TimePatternTest, EachCreatorGivesTheTextTheFactoryReadsBackEqual) {
  struct Row {
    const char* expected_text;
    std::function<YQDTimePattern*()> create;
  };
  const std::vector<Row> rows = {
      {"2024-02-29T23:59:58",
       [] { return [YQDAbsoluteTimePattern patternWithStartDateTime:pattern_date(2024, 2, 29, 23, 59, 58)]; }},
      {"T07:30:05", [] { return [YQDTruncatedTimePattern patternWithStartTime:pattern_time(7, 30, 5)]; }},
      {"0001-12-31T00:00:00A00:30:00",
       [] {
         return [YQDRandomizedTimePattern patternWithStartDateTime:pattern_date(1, 12, 31, 0, 0, 0)
                                                     randomElement:pattern_time(0, 30, 0)];
       }},
      {"W65/T06:15:00",
       [] { return [YQDRecurringTimePattern patternWithStartTime:pattern_time(6, 15, 0) recurringDays:65]; }},
      {"W127/T21:00:00A00:15:59",
       [] {
         return [YQDRecurringRandomizedTimePattern patternWithStartTime:pattern_time(21, 0, 0)
                                                          recurringDays:127
                                                          randomElement:pattern_time(0, 15, 59)];
       }},
      {"T22:00:00/T06:00:00",
       [] { return [YQDTimeIntervalPattern patternWithStartTime:pattern_time(22, 0, 0) endTime:pattern_time(6, 0, 0)]; }},
      {"W3/T08:00:00/T10:00:00",
       [] {
         return [YQDRecurringTimeIntervalPattern patternWithStartTime:pattern_time(8, 0, 0)
                                                              endTime:pattern_time(10, 0, 0)
                                                        recurringDays:3];
       }},
      {"W124/01-01-03-15",
       [] {
         return [YQDDayIntervalPattern patternWithStartDay:pattern_day(1, 1) endDay:pattern_day(3, 15) recurringDays:124];
       }},
      {"PT01:00:00", [] { return [YQDTimerPattern patternWithStartTime:pattern_time(1, 0, 0)]; }},
      {"PT00:00:30A00:00:10",
       [] {
         return [YQDRandomizedTimerPattern patternWithStartTime:pattern_time(0, 0, 30) randomElement:pattern_time(0, 0, 10)];
       }},
      {"R99/PT00:10:00",
       [] { return [YQDRecurringTimerPattern patternWithStartTime:pattern_time(0, 10, 0) recurringTimes:99]; }},
      {"R/PT00:10:00",
       [] { return [YQDRecurringTimerPattern patternWithStartTime:pattern_time(0, 10, 0) recurringTimes:0]; }},
      {"R05/PT00:01:00A00:00:30",
       [] {
         return [YQDRecurringRandomizedTimerPattern patternWithStartTime:pattern_time(0, 1, 0)
                                                          recurringTimes:5
                                                           randomElement:pattern_time(0, 0, 30)];
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected_text);
    YQDTimePattern* made = row.create();
    ASSERT_NE(made, nil);
    EXPECT_EQ([made parent], nil);
    EXPECT_EQ([made root], nil);
    const std::string text = pattern_text(made);
    EXPECT_EQ(text, row.expected_text);
    YQDTimePattern* read = [YQDTimePatternFactory patternByString:[NSString stringWithUTF8String:text.c_str()]];
    ASSERT_NE(read, nil);
    EXPECT_EQ([read class], [made class]);
    EXPECT_TRUE([read cppTimePattern]->is_equal(*[made cppTimePattern]));
  }
}

TEST_F(TimePatternTest, InheritedCreatorsMakeTheSubclassesOwnKind) {
  YQDTimePattern* randomized = [[[YQDRandomizedTimePattern alloc]
      initWithStartDateTime:pattern_date(2020, 5, 6, 7, 8, 9)] autorelease];
  ASSERT_NE(randomized, nil);
  EXPECT_EQ(pattern_text(randomized), "2020-05-06T07:08:09A00:00:00");
  // Read through the absolute part.
  EXPECT_EQ([[static_cast<YQDRandomizedTimePattern*>(randomized) startDateTime] year], 2020);

  EXPECT_EQ(pattern_text([YQDRecurringRandomizedTimePattern patternWithStartTime:pattern_time(1, 2, 3)]),
            "W0/T01:02:03A00:00:00");
  EXPECT_EQ(pattern_text([YQDRecurringTimeIntervalPattern patternWithStartTime:pattern_time(1, 0, 0)
                                                                       endTime:pattern_time(2, 0, 0)]),
            "W0/T01:00:00/T02:00:00");
  EXPECT_EQ(pattern_text([YQDRecurringRandomizedTimerPattern patternWithStartTime:pattern_time(0, 5, 0)]),
            "R/PT00:05:00A00:00:00");
}

TEST_F(TimePatternTest, DayIntervalRecurringDaysRoundTripThroughTheCoreText) {
  YQDDayIntervalPattern* days = [YQDDayIntervalPattern patternWithStartDay:pattern_day(12, 24)
                                                                    endDay:pattern_day(12, 26)
                                                             recurringDays:6];
  ASSERT_NE(days, nil);
  EXPECT_EQ([[days startDay] month], 12);
  EXPECT_EQ([[days startDay] day], 24);
  EXPECT_EQ([days recurringDays], 6);
  EXPECT_EQ(pattern_text(days), "W6/12-24-12-26");

  [days setRecurringDays:96];
  EXPECT_EQ(pattern_text(days), "W96/12-24-12-26") << "the bits reach the core pattern";
  YQDTimePattern* read = [YQDTimePatternFactory patternByString:@"W96/12-24-12-26"];
  ASSERT_TRUE([read isKindOfClass:[YQDDayIntervalPattern class]]);
  EXPECT_EQ([static_cast<YQDDayIntervalPattern*>(read) recurringDays], 96);
}

TEST_F(TimePatternTest, UndefinedComponentsCountAsZero) {
  NSDateComponents* hour_only = [[[NSDateComponents alloc] init] autorelease];
  [hour_only setHour:7];
  EXPECT_EQ(pattern_text([YQDTruncatedTimePattern patternWithStartTime:hour_only]), "T07:00:00");

  NSDateComponents* date_only = pattern_day(3, 4);
  [date_only setYear:2021];
  EXPECT_EQ(pattern_text([YQDAbsoluteTimePattern patternWithStartDateTime:date_only]), "2021-03-04T00:00:00");

  NSDateComponents* nothing = [[[NSDateComponents alloc] init] autorelease];
  const zubsdk::TimePatternTime time = [YQDTimePattern unwrapTimePatternTime:nothing];
  EXPECT_EQ(time, zubsdk::TimePatternTime{});
  const zubsdk::TimePatternDate date = [YQDTimePattern unwrapTimePatternDate:nothing];
  EXPECT_EQ(date, zubsdk::TimePatternDate{});
  const zubsdk::TimePatternDay day = [YQDDayIntervalPattern unwrapTimePatternDay:nothing];
  EXPECT_EQ(day, zubsdk::TimePatternDay{});

  YQDTimerPattern* timer = [YQDTimerPattern patternWithStartTime:pattern_time(0, 10, 0)];
  [timer setStartTime:hour_only];
  EXPECT_EQ(pattern_text(timer), "PT07:00:00");
}

TEST_F(TimePatternTest, ValuesTheTextCannotHoldAreRefusedWithALine) {
  struct Row {
    const char* what;
    std::function<YQDTimePattern*()> create;
    const char* line;
  };
  const std::vector<Row> rows = {
      {"hour 24", [] { return [YQDTruncatedTimePattern patternWithStartTime:pattern_time(24, 0, 0)]; },
       "YQDTruncatedTimePattern: startTime.hour 24 is outside 0-23"},
      {"month 13",
       [] { return [YQDAbsoluteTimePattern patternWithStartDateTime:pattern_date(2020, 13, 1, 0, 0, 0)]; },
       "YQDAbsoluteTimePattern: startDateTime.month 13 is outside 1-12"},
      {"year 10000",
       [] { return [YQDAbsoluteTimePattern patternWithStartDateTime:pattern_date(10000, 1, 1, 0, 0, 0)]; },
       "startDateTime.year 10000 is outside 0-9999"},
      {"day 32", [] { return [YQDDayIntervalPattern patternWithStartDay:pattern_day(1, 1) endDay:pattern_day(1, 32) recurringDays:1]; },
       "YQDDayIntervalPattern: endDay.day 32 is outside 1-31"},
      {"negative minute", [] { return [YQDTimerPattern patternWithStartTime:pattern_time(0, -1, 0)]; },
       "startTime.minute -1 is outside 0-59"},
      {"second 60",
       [] {
         return [YQDRandomizedTimerPattern patternWithStartTime:pattern_time(0, 1, 0) randomElement:pattern_time(0, 0, 60)];
       },
       "YQDRandomizedTimerPattern: randomElement.second 60 is outside 0-59"},
      {"weekday bits 128",
       [] { return [YQDRecurringTimePattern patternWithStartTime:pattern_time(1, 0, 0) recurringDays:128]; },
       "YQDRecurringTimePattern: recurringDays 128 is outside 0-127"},
      {"count 100",
       [] { return [YQDRecurringTimerPattern patternWithStartTime:pattern_time(0, 1, 0) recurringTimes:100]; },
       "YQDRecurringTimerPattern: recurringTimes 100 is outside 0-99"},
      {"undefined month", [] { return [YQDDayIntervalPattern patternWithStartDay:[[[NSDateComponents alloc] init] autorelease] endDay:pattern_day(1, 2) recurringDays:0]; },
       "startDay.month 0 is outside 1-12"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    EXPECT_EQ(row.create(), nil);
    EXPECT_EQ(capture.count_containing(row.line), 1u);
  }
}

TEST_F(TimePatternTest, ASetterLeavesThePatternUnchangedOnARefusedValue) {
  YQDTruncatedTimePattern* truncated = [YQDTruncatedTimePattern patternWithStartTime:pattern_time(7, 30, 0)];
  YQDAbsoluteTimePattern* absolute = [YQDAbsoluteTimePattern patternWithStartDateTime:pattern_date(2020, 1, 2, 3, 4, 5)];
  YQDRecurringTimePattern* weekly = [YQDRecurringTimePattern patternWithStartTime:pattern_time(1, 0, 0) recurringDays:3];
  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    [truncated setStartTime:pattern_time(24, 0, 0)];
    [absolute setStartDateTime:pattern_date(2020, 13, 2, 3, 4, 5)];
    [weekly setRecurringDays:-1];
    EXPECT_EQ(capture.count_containing("YQDTruncatedTimePattern: startTime.hour 24 is outside 0-23"), 1u);
    EXPECT_EQ(capture.count_containing("YQDAbsoluteTimePattern: startDateTime.month 13 is outside 1-12"), 1u);
    EXPECT_EQ(capture.count_containing("YQDRecurringTimePattern: recurringDays -1 is outside 0-127"), 1u);
  }
  EXPECT_EQ(pattern_text(truncated), "T07:30:00");
  EXPECT_EQ(pattern_text(absolute), "2020-01-02T03:04:05");
  EXPECT_EQ(pattern_text(weekly), "W3/T01:00:00");

  [truncated setStartTime:pattern_time(23, 59, 59)];
  EXPECT_EQ(pattern_text(truncated), "T23:59:59");
}

// A schedule's local time seen through a pattern wrapper whose root is the
// schedule's wrapper.
class SchedulePatternTest : public TimePatternTest {
 protected:
  void SetUp() override {
    TimePatternTest::SetUp();
    auto* schedule = new zubsdk::Schedule();
    zubsdk::TruncatedTimePattern local(zubsdk::TimePatternTime{7, 0, 0});
    schedule->set_local_time(&local);
    _schedule = schedule;
    _schedule_wrapper =
        [[YQDDomainObject alloc] initWithCppDomainObject:[YQDDomainObject cppSharedPtr:schedule disposable:YES]];
  }
  void TearDown() override {
    [_schedule_wrapper release];
    TimePatternTest::TearDown();
  }
  YQDTruncatedTimePattern* local_time_view() {
    YQDTimePattern* view =
        [YQDTimePattern wrapTimePattern:const_cast<zubsdk::ITimePattern*>(_schedule->get_local_time())
                             withParent:_schedule_wrapper
                                andRoot:_schedule_wrapper
                             disposable:NO];
    EXPECT_TRUE([view isKindOfClass:[YQDTruncatedTimePattern class]]);
    return static_cast<YQDTruncatedTimePattern*>(view);
  }
  std::string schedule_local_text() {
    std::unique_ptr<char[]> text(_schedule->get_local_time()->to_string());
    return text.get();
  }

  zubsdk::Schedule* _schedule = nullptr;  // owned by _schedule_wrapper
  YQDDomainObject* _schedule_wrapper = nil;
};

TEST_F(SchedulePatternTest, AViewChangesTheSchedulesTimeAndAnOrphanDoesNot) {
  YQDTruncatedTimePattern* view = local_time_view();
  EXPECT_EQ([view parent], _schedule_wrapper);
  EXPECT_EQ([view root], _schedule_wrapper);
  [view setStartTime:pattern_time(8, 15, 0)];
  EXPECT_EQ(schedule_local_text(), "T08:15:00");

  [view orphanize];
  EXPECT_EQ([view parent], nil);
  EXPECT_EQ([view root], _schedule_wrapper) << "root is kept";
  EXPECT_EQ([view cppDomainObjectRoot], nullptr);
  [view setStartTime:pattern_time(9, 0, 0)];
  EXPECT_EQ(schedule_local_text(), "T08:15:00");
  EXPECT_EQ([[view startTime] hour], 9);

  // The schedule replaces its pattern: the orphan stays valid.
  _schedule->set_local_time(nullptr);
  EXPECT_EQ(pattern_text(view), "T09:00:00");
}

TEST_F(SchedulePatternTest, AViewKeepsTheSchedulesDataAliveAfterItsWrapperIsGone) {
  YQDTruncatedTimePattern* view = [local_time_view() retain];
  [_schedule_wrapper release];
  _schedule_wrapper = nil;
  EXPECT_EQ([view root], nil);
  EXPECT_EQ([[view startTime] hour], 7) << "read from the schedule kept alive by the view";
  [view setStartTime:pattern_time(6, 0, 0)];
  EXPECT_EQ(schedule_local_text(), "T06:00:00");
  [view release];
}

// A pattern whose type number no wrapper class has.
class UnknownTypePattern : public zubsdk::TimePattern {
 public:
  UnknownTypePattern() : zubsdk::TimePattern(static_cast<zubsdk::TimePatternType>(12)) {}
  char* to_string() const override { return format_text("X"); }
  zubsdk::ITimePattern* clone() const override { return new UnknownTypePattern(); }
};

TEST_F(TimePatternTest, WrapAnswersNilForNullAndForATypeOutsideTheTwelve) {
  UnknownTypePattern unknown;
  EXPECT_EQ([YQDTimePattern wrapTimePattern:&unknown withParent:nil andRoot:nil disposable:NO], nil);
  EXPECT_EQ([YQDTimePattern wrapTimePattern:nullptr withParent:nil andRoot:nil disposable:YES], nil);
  EXPECT_EQ([YQDAbsoluteTimePattern wrapAbsoluteTimePattern:nullptr withParent:nil andRoot:nil disposable:YES], nil);

  // The class accessors answer the pattern viewed as their own core class.
  YQDTimePattern* randomized = [YQDTimePatternFactory patternByString:@"2017-03-01T14:05:09A00:30:00"];
  EXPECT_NE([static_cast<YQDRandomizedTimePattern*>(randomized) cppAbsoluteTimePattern], nullptr);
  YQDRecurringTimerPattern* holding_a_plain_timer = [[[YQDRecurringTimerPattern alloc]
      initWithCppTimePattern:std::make_shared<zubsdk::TimerPattern>(zubsdk::TimePatternTime{0, 10, 0})
                  withParent:nil
                     andRoot:nil] autorelease];
  EXPECT_EQ([holding_a_plain_timer cppRecurringTimerPattern], nullptr);
  EXPECT_NE([holding_a_plain_timer cppTimerPattern], nullptr);
  EXPECT_EQ([holding_a_plain_timer recurringTimes], 0);
}

TEST_F(TimePatternTest, EachClassListsItsDescriptionKeys) {
  struct Row {
    Class type;
    std::vector<std::string> keys;
  };
  const std::vector<Row> rows = {
      {[YQDAbsoluteTimePattern class], {"startDateTime"}},
      {[YQDTruncatedTimePattern class], {"startTime"}},
      {[YQDRandomizedTimePattern class], {"startDateTime", "randomElement"}},
      {[YQDRecurringTimePattern class], {"startTime", "recurringDays"}},
      {[YQDRecurringRandomizedTimePattern class], {"startTime", "recurringDays", "randomElement"}},
      {[YQDTimeIntervalPattern class], {"startTime", "endTime"}},
      {[YQDRecurringTimeIntervalPattern class], {"startTime", "endTime", "recurringDays"}},
      {[YQDDayIntervalPattern class], {"startDay", "endDay"}},
      {[YQDTimerPattern class], {"startTime"}},
      {[YQDRandomizedTimerPattern class], {"startTime", "randomElement"}},
      {[YQDRecurringTimerPattern class], {"startTime", "recurringTimes"}},
      {[YQDRecurringRandomizedTimerPattern class], {"startTime", "recurringTimes", "randomElement"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE([NSStringFromClass(row.type) UTF8String]);
    YQDTimePattern* pattern = [[[row.type alloc] init] autorelease];
    EXPECT_EQ(pattern_keys([pattern propertiesForDescription]), row.keys);
  }

  YQDTimePattern* interval = [YQDTimePatternFactory patternByString:@"T22:00:00/T06:00:00"];
  const std::string description = [[interval description] UTF8String];
  EXPECT_NE(description.find("startTime = "), std::string::npos);
  EXPECT_NE(description.find("endTime = "), std::string::npos);
}

}  // namespace
