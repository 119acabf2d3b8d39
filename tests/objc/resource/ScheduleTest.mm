// Schedules and timers: the cached times and action with orphanize on write,
// the status numbers, the timer's start time in the core, the description
// order and the rows of the wrap dispatch.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objc/support/ObjcTest.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/resource/YQDSchedule+Private.h"
#import "wrappers/objc/timepattern/YQDTimePattern+Private.h"

namespace {

class ScheduleTest : public zub_test::ObjcTest {
 protected:
  static YQDTimePattern* schedule_pattern(uint32_t hour) {
    auto pattern = std::make_shared<zubsdk::TruncatedTimePattern>(zubsdk::TimePatternTime{hour, 15, 0});
    return [[[YQDTruncatedTimePattern alloc] initWithCppTruncatedTimePattern:pattern withParent:nil andRoot:nil]
        autorelease];
  }

  static std::string schedule_pattern_text(const zubsdk::ITimePattern* pattern) {
    if (pattern == nullptr) {
      return "(none)";
    }
    const std::unique_ptr<char[]> text(pattern->to_string());
    return text.get();
  }
};

TEST_F(ScheduleTest, ANewScheduleHoldsNothing) {
  YQDSchedule* schedule = [[[YQDSchedule alloc] init] autorelease];
  EXPECT_EQ([schedule localTime], nil);
  EXPECT_EQ([schedule utcTime], nil);
  EXPECT_EQ([schedule action], nil);
  EXPECT_EQ([schedule scheduleDescription], nil);
  EXPECT_EQ([schedule creationTime], nil);
  EXPECT_EQ([schedule autoDelete], nil);
  EXPECT_EQ([schedule recycle], nil);
  EXPECT_EQ([schedule scheduleStatus], -1);
}

TEST_F(ScheduleTest, TimesAreCopiesAndOldWrappersKeepTheirValues) {
  YQDSchedule* schedule = [[[YQDSchedule alloc] init] autorelease];
  YQDTimePattern* seven = schedule_pattern(7);
  const std::string seven_text = schedule_pattern_text([seven cppTimePattern].get());
  [schedule setLocalTime:seven];
  YQDTimePattern* held = [[schedule localTime] retain];
  ASSERT_NE(held, nil);
  EXPECT_NE(held, seven);
  EXPECT_EQ(schedule_pattern_text([held cppTimePattern].get()), seven_text);
  std::static_pointer_cast<zubsdk::TruncatedTimePattern>([seven cppTimePattern])
      ->set_start_time(zubsdk::TimePatternTime{9, 0, 0});
  EXPECT_EQ(schedule_pattern_text([schedule cppSchedule]->get_local_time()), seven_text)
      << "changing the pattern passed in changes nothing";

  [schedule setLocalTime:schedule_pattern(20)];
  EXPECT_EQ(schedule_pattern_text([held cppTimePattern].get()), seven_text) << "the old wrapper keeps its value";
  EXPECT_EQ([held parent], nil);
  EXPECT_NE([schedule localTime], held);
  [held release];
  [schedule setLocalTime:nil];
  EXPECT_EQ([schedule localTime], nil);
  EXPECT_EQ([schedule cppSchedule]->get_local_time(), nullptr);

  YQDTimePattern* eight = schedule_pattern(8);
  [schedule setUTCTime:eight];
  EXPECT_EQ(schedule_pattern_text([schedule cppSchedule]->get_utc_time()),
            schedule_pattern_text([eight cppTimePattern].get()));
  EXPECT_NE([schedule utcTime], eight);
}

TEST_F(ScheduleTest, StatusNumbers) {
  YQDSchedule* schedule = [[[YQDSchedule alloc] init] autorelease];
  [schedule setScheduleStatus:2];
  ASSERT_NE([schedule cppSchedule]->get_status(), nullptr);
  EXPECT_EQ([schedule cppSchedule]->get_status()->get(), zubsdk::clip::SCHEDULE_STATUS_TYPE_DISABLED);
  EXPECT_EQ([schedule scheduleStatus], 2);
  [schedule setScheduleStatus:0];
  EXPECT_EQ([schedule scheduleStatus], 0);
  [schedule setScheduleStatus:-1];
  EXPECT_EQ([schedule cppSchedule]->get_status(), nullptr);
  EXPECT_EQ([schedule scheduleStatus], -1);
}

TEST_F(ScheduleTest, ATimersStartTimeIsWrittenToTheCore) {
  YQDTimer* timer = [[[YQDTimer alloc] init] autorelease];
  EXPECT_EQ([timer startTime], nil);
  NSDate* start = [NSDate dateWithTimeIntervalSince1970:1800000000];
  [timer setStartTime:start];
  ASSERT_NE([timer cppTimer]->get_start_time(), nullptr);
  ASSERT_NE([timer startTime], nil);
  EXPECT_EQ([[timer startTime] timeIntervalSince1970], 1800000000.0);
  [timer setStartTime:nil];
  EXPECT_EQ([timer startTime], nil);
}

TEST_F(ScheduleTest, DescriptionOrderAndWrapRows) {
  YQDTimer* timer = [[[YQDTimer alloc] init] autorelease];
  NSArray* keys = [timer propertiesForDescription];
  NSArray* tail = @[
    @"scheduleDescription", @"utcTime", @"localTime", @"action", @"scheduleStatus", @"autoDelete", @"recycle",
    @"creationTime", @"startTime"
  ];
  ASSERT_GE([keys count], [tail count]);
  EXPECT_TRUE(([[keys subarrayWithRange:NSMakeRange([keys count] - [tail count], [tail count])] isEqual:tail]));
  zubsdk::Schedule schedule;
  zubsdk::Timer core_timer;
  EXPECT_EQ([[YQDBridgeResource wrapBridgeResource:&schedule withParent:nil disposable:NO] class], [YQDSchedule class]);
  EXPECT_EQ([[YQDBridgeResource wrapBridgeResource:&core_timer withParent:nil disposable:NO] class], [YQDTimer class]);
}

}  // namespace
