/*
 * Runs chains of builder calls and checks the kind of pattern that comes out, its text and the
 * warning printed on the way. Most of the work is one table: each row's calls act on a fresh
 * builder, the test builds once more, and the result is compared with the row while standard
 * output is captured. Some rows build in the middle of the chain, because the builder remembers
 * the type it reached and answers later modifiers by that type. Separate tests cover the day bits,
 * building twice, and choosing a new base after a build. Every pattern that build returns belongs
 * to the caller, who must delete it.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/domain/types/timepattern/TimePatternBuilder.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "tests/src/domain/types/timepattern/TimePatternText.h"

namespace zubsdk {
namespace {

// These texts are compared with the printed output character by character, so a change of wording
// in the builder needs the same change here. This one is expected when days are put on a date, the
// next one when a repeat count is.
constexpr char ABSOLUTE_CANNOT_RECUR[] = "TimePatternBuilder: Cannot recur a absolute time pattern";
constexpr char ABSOLUTE_CANNOT_REPEAT[] = "TimePatternBuilder: Cannot make an absolute time pattern recurring";
// Expected in two situations: days on a date that already has a random offset, and a repeat count
// on a timer that already has one.
constexpr char RANDOMIZED_CANNOT_RECUR[] =
    "TimePatternBuilder: Cannot recur a randomized time pattern, can only randomize a recurring time pattern";
// Expected when a repeat count meets a time of day, an interval or a day interval, with or without
// days, and also when it meets a date with a random offset.
constexpr char CANNOT_REPEAT[] =
    "TimePatternBuilder: Cannot recur a number of times for current time pattern, please use repeats_on_<day> methods";
// Expected when an offset is given to a time of day without days, or to any interval. A time of
// day with days accepts the offset.
constexpr char CANNOT_RANDOMIZE[] = "TimePatternBuilder: Current pattern type is incompatible with random offset";
// Expected for days on a plain timer, on a randomized one and on a repeated randomized one. The
// row for a repeated timer without an offset expects no warning.
constexpr char TIMER_ON_DAYS[] =
    "TimePatternBuilder: Timers cannot recur on days, but repeat a number of times. Please use repeats_times(x).";

// Counts occurrences that do not overlap, since each search resumes behind the last match: "aa" is
// found twice in "aaaa". The part must not be empty, or the position would never advance and the
// loop would not end.
size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// A builder that has already built once: build keeps the type it reached.
TimePatternBuilder& built_once(TimePatternBuilder& builder) {
  // Only the effect on the builder is wanted, so the pattern is deleted at once. The early build
  // changes results: a timer given a count and then an offset becomes R03/PT00:10:00A00:01:00, but
  // one built with its offset first refuses a later count and stays PT00:10:00A00:01:00.
  delete builder.build();
  return builder;
}

// One row of the table: the calls to make and everything the final build must show for them.
struct BuildCase {
  // Becomes the last part of the test's name, so it must be unique in the table and consist of
  // letters, digits and underscores.
  const char* name;
  // Gets a new builder and leaves the final build to the test; it may build in between through
  // built_once.
  std::function<void(TimePatternBuilder&)> calls;
  TimePatternType type;
  const char* text;
  const char* warning;  // the one warning build logs, or null for none
};

// The rows are made on the first call and live until the program ends. In the texts, the number
// after W is the sum of the day bits: Monday to Friday is 64+32+16+8+4 = 124, and the weekend is
// 2+1 = 3. A refused modifier leaves the text as if it had not been called and is visible only
// through its warning.
const std::vector<BuildCase>& build_cases() {
  static const std::vector<BuildCase> cases = {
      {"NewBuilderIsMidnight", [](TimePatternBuilder&) {}, PATTERN_TYPE_TRUNCATED_TIME, "T00:00:00", nullptr},
      {"TimeOfDay", [](TimePatternBuilder& b) { b.start_at(7, 30, 0); }, PATTERN_TYPE_TRUNCATED_TIME, "T07:30:00",
       nullptr},
      {"TimeOfDayOnWeekdays", [](TimePatternBuilder& b) { b.start_at(7, 30, 0).repeats_on_weekdays(); },
       PATTERN_TYPE_RECURRING_TIME, "W124/T07:30:00", nullptr},
      {"TimeOfDayOnDaysAndRandom",
       [](TimePatternBuilder& b) { b.start_at(7, 30, 0).repeats_on_sunday().with_random_offset(0, 15, 0); },
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, "W1/T07:30:00A00:15:00", nullptr},
      {"TimeOfDayRandomWithoutDays", [](TimePatternBuilder& b) { b.start_at(7, 30, 0).with_random_offset(0, 15, 0); },
       PATTERN_TYPE_TRUNCATED_TIME, "T07:30:00", CANNOT_RANDOMIZE},
      {"TimeOfDayRepeatCount", [](TimePatternBuilder& b) { b.start_at(7, 30, 0).repeats_times(2); },
       PATTERN_TYPE_TRUNCATED_TIME, "T07:30:00", CANNOT_REPEAT},
      {"RecurringTimeRepeatCount",
       [](TimePatternBuilder& b) { b.start_at(7, 30, 0).repeats_on_monday().repeats_times(2); },
       PATTERN_TYPE_RECURRING_TIME, "W64/T07:30:00", CANNOT_REPEAT},
      {"RecurringRandomizedTimeRepeatCount",
       [](TimePatternBuilder& b) { built_once(b.start_at(7, 0, 0).repeats_on_monday().with_random_offset(0, 0, 5)).repeats_times(2); },
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, "W64/T07:00:00A00:00:05", CANNOT_REPEAT},
      {"Date", [](TimePatternBuilder& b) { b.start_at_date(1, 3, 2017, 14, 5, 9); }, PATTERN_TYPE_ABSOLUTE_TIME,
       "2017-03-01T14:05:09", nullptr},
      {"DateOnMonday", [](TimePatternBuilder& b) { b.start_at_date(1, 3, 2017, 14, 5, 9).repeats_on_monday(); },
       PATTERN_TYPE_ABSOLUTE_TIME, "2017-03-01T14:05:09", ABSOLUTE_CANNOT_RECUR},
      {"DateRepeatCount", [](TimePatternBuilder& b) { b.start_at_date(1, 3, 2017, 14, 5, 9).repeats_times(2); },
       PATTERN_TYPE_ABSOLUTE_TIME, "2017-03-01T14:05:09", ABSOLUTE_CANNOT_REPEAT},
      {"DateRandom", [](TimePatternBuilder& b) { b.start_at_date(1, 3, 2017, 14, 5, 9).with_random_offset(0, 30, 0); },
       PATTERN_TYPE_RANDOMIZED_TIME, "2017-03-01T14:05:09A00:30:00", nullptr},
      {"RandomizedDateOnMonday",
       [](TimePatternBuilder& b) {
         // The early build settles the type as a randomized date, so Monday is refused with the
         // randomized message. In the DateOnMonday row there is no offset and the absolute message
         // comes instead.
         built_once(b.start_at_date(1, 3, 2017, 14, 5, 9).with_random_offset(0, 30, 0)).repeats_on_monday();
       },
       PATTERN_TYPE_RANDOMIZED_TIME, "2017-03-01T14:05:09A00:30:00", RANDOMIZED_CANNOT_RECUR},
      {"RandomizedDateRepeatCount",
       [](TimePatternBuilder& b) {
         // The same chain with a count gets the general repeat message, unlike the plain date in
         // DateRepeatCount, which has a message of its own.
         built_once(b.start_at_date(1, 3, 2017, 14, 5, 9).with_random_offset(0, 30, 0)).repeats_times(4);
       },
       PATTERN_TYPE_RANDOMIZED_TIME, "2017-03-01T14:05:09A00:30:00", CANNOT_REPEAT},
      {"Interval", [](TimePatternBuilder& b) { b.start_at(22, 0, 0).end_at(6, 0, 0); }, PATTERN_TYPE_TIME_INTERVAL,
       "T22:00:00/T06:00:00", nullptr},
      {"EndThenStartIsTimeOfDay", [](TimePatternBuilder& b) { b.end_at(6, 0, 0).start_at(22, 0, 0); },
       PATTERN_TYPE_TRUNCATED_TIME, "T22:00:00", nullptr},
      {"IntervalOnWeekend", [](TimePatternBuilder& b) { b.start_at(8, 0, 0).end_at(10, 0, 0).repeats_on_weekend(); },
       PATTERN_TYPE_RECURRING_TIME_INTERVAL, "W3/T08:00:00/T10:00:00", nullptr},
      {"IntervalRepeatCount", [](TimePatternBuilder& b) { b.start_at(8, 0, 0).end_at(10, 0, 0).repeats_times(2); },
       PATTERN_TYPE_TIME_INTERVAL, "T08:00:00/T10:00:00", CANNOT_REPEAT},
      {"IntervalRandom", [](TimePatternBuilder& b) { b.start_at(8, 0, 0).end_at(10, 0, 0).with_random_offset(0, 1, 0); },
       PATTERN_TYPE_TIME_INTERVAL, "T08:00:00/T10:00:00", CANNOT_RANDOMIZE},
      {"RecurringIntervalRandom",
       [](TimePatternBuilder& b) { b.start_at(8, 0, 0).end_at(10, 0, 0).repeats_on_weekend().with_random_offset(0, 1, 0); },
       PATTERN_TYPE_RECURRING_TIME_INTERVAL, "W3/T08:00:00/T10:00:00", CANNOT_RANDOMIZE},
      {"RecurringIntervalRepeatCount",
       [](TimePatternBuilder& b) { b.start_at(8, 0, 0).end_at(10, 0, 0).repeats_on_weekend().repeats_times(2); },
       PATTERN_TYPE_RECURRING_TIME_INTERVAL, "W3/T08:00:00/T10:00:00", CANNOT_REPEAT},
      {"DayIntervalWithoutDays", [](TimePatternBuilder& b) { b.set_day_interval(12, 1, 3, 15); },
       PATTERN_TYPE_DAY_INTERVAL, "W0/12-01-03-15", nullptr},
      {"DayIntervalOnAllDays", [](TimePatternBuilder& b) { b.set_day_interval(12, 1, 3, 15).repeats_on_all_days(); },
       PATTERN_TYPE_DAY_INTERVAL, "W127/12-01-03-15", nullptr},
      {"DayIntervalRepeatCount", [](TimePatternBuilder& b) { b.set_day_interval(12, 1, 3, 15).repeats_times(2); },
       PATTERN_TYPE_DAY_INTERVAL, "W0/12-01-03-15", CANNOT_REPEAT},
      {"DayIntervalRandom", [](TimePatternBuilder& b) { b.set_day_interval(12, 1, 3, 15).with_random_offset(1, 0, 0); },
       PATTERN_TYPE_DAY_INTERVAL, "W0/12-01-03-15", CANNOT_RANDOMIZE},
      {"Timer", [](TimePatternBuilder& b) { b.start_after(0, 10, 0); }, PATTERN_TYPE_TIMER, "PT00:10:00", nullptr},
      {"TimerRepeated", [](TimePatternBuilder& b) { b.start_after(0, 10, 0).repeats_times(3); },
       PATTERN_TYPE_RECURRING_TIMER, "R03/PT00:10:00", nullptr},
      {"TimerRepeatCountZeroIsNoModifier", [](TimePatternBuilder& b) { b.start_after(0, 10, 0).repeats_times(0); },
       PATTERN_TYPE_TIMER, "PT00:10:00", nullptr},
      {"TimerLastRepeatCountWins", [](TimePatternBuilder& b) { b.start_after(0, 10, 0).repeats_times(3).repeats_times(0); },
       PATTERN_TYPE_TIMER, "PT00:10:00", nullptr},
      {"TimerRandom", [](TimePatternBuilder& b) { b.start_after(0, 10, 0).with_random_offset(0, 1, 0); },
       PATTERN_TYPE_RANDOMIZED_TIMER, "PT00:10:00A00:01:00", nullptr},
      {"TimerRepeatedAndRandom",
       [](TimePatternBuilder& b) { b.start_after(0, 10, 0).repeats_times(3).with_random_offset(0, 1, 0); },
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, "R03/PT00:10:00A00:01:00", nullptr},
      {"TimerOnDays", [](TimePatternBuilder& b) { b.start_after(0, 10, 0).repeats_on_tuesday(); }, PATTERN_TYPE_TIMER,
       "PT00:10:00", TIMER_ON_DAYS},
      {"RandomizedTimerOnDays",
       [](TimePatternBuilder& b) { built_once(b.start_after(0, 10, 0).with_random_offset(0, 1, 0)).repeats_on_friday(); },
       PATTERN_TYPE_RANDOMIZED_TIMER, "PT00:10:00A00:01:00", TIMER_ON_DAYS},
      {"RandomizedTimerRepeatCount",
       [](TimePatternBuilder& b) { built_once(b.start_after(0, 10, 0).with_random_offset(0, 1, 0)).repeats_times(2); },
       PATTERN_TYPE_RANDOMIZED_TIMER, "PT00:10:00A00:01:00", RANDOMIZED_CANNOT_RECUR},
      {"RecurringTimerOnDaysKeepsCount",
       [](TimePatternBuilder& b) { built_once(b.start_after(0, 10, 0).repeats_times(2)).repeats_on_thursday(); },
       PATTERN_TYPE_RECURRING_TIMER, "R02/PT00:10:00", nullptr},
      {"RecurringRandomizedTimerOnDays",
       [](TimePatternBuilder& b) {
         // Saturday changes nothing in the text, which keeps its count of 2 and its offset of 30
         // seconds. The single warning must come from the last build or call, as the chain before
         // it is valid.
         built_once(b.start_after(0, 10, 0).repeats_times(2).with_random_offset(0, 0, 30)).repeats_on_saturday();
       },
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, "R02/PT00:10:00A00:00:30", TIMER_ON_DAYS},
  };
  return cases;
}

class TimePatternBuilderTest : public testing::TestWithParam<BuildCase> {};

TEST_P(TimePatternBuilderTest, BuildsTextAndLogsWarning) {
  const BuildCase& c = GetParam();
  // Capturing starts before the builder exists, so warnings from the row's calls and from an early
  // build are counted along with those of the final build.
  testing::internal::CaptureStdout();
  TimePatternBuilder builder;
  c.calls(builder);
  const std::unique_ptr<ITimePattern> pattern(builder.build());
  // Capturing has to end before the first assertion. A failed ASSERT returns from the test at once
  // and would otherwise leave the output captured for the tests after it.
  const std::string printed = testing::internal::GetCapturedStdout();

  ASSERT_NE(nullptr, pattern);
  EXPECT_EQ(c.type, pattern->get_type());
  // One side is a std::string, so this compares characters and not pointers.
  EXPECT_EQ(c.text, text_of(*pattern));
  if (c.warning == nullptr) {
    EXPECT_EQ(0u, count_of(printed, "TimePatternBuilder")) << printed;
  } else {
    // Each message contains the builder's name once, so one hit means one warning. The next check
    // then makes sure it is the expected one, at warning level and with the line ending right
    // after it.
    EXPECT_EQ(1u, count_of(printed, "TimePatternBuilder")) << printed;
    EXPECT_EQ(1u, count_of(printed, std::string("<WARNING>: ") + c.warning + "\n")) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, TimePatternBuilderTest, testing::ValuesIn(build_cases()),
                         [](const testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// Checks the mask behind each day method directly, then that several calls add up. The groups
// follow from the single days: 0x7c is Monday to Friday, 0x03 is the weekend, and together they
// make 0x7f.
TEST(TimePatternBuilderDaysTest, EachDaySetsItsBitAndMasksOnlyGrow) {
  using Day = TimePatternBuilder& (TimePatternBuilder::*)();
  const struct {
    Day day;
    uint32_t bit;
  } days[] = {{&TimePatternBuilder::repeats_on_monday, 0x40},   {&TimePatternBuilder::repeats_on_tuesday, 0x20},
              {&TimePatternBuilder::repeats_on_wednesday, 0x10}, {&TimePatternBuilder::repeats_on_thursday, 0x08},
              {&TimePatternBuilder::repeats_on_friday, 0x04},    {&TimePatternBuilder::repeats_on_saturday, 0x02},
              {&TimePatternBuilder::repeats_on_sunday, 0x01},    {&TimePatternBuilder::repeats_on_weekdays, 0x7c},
              {&TimePatternBuilder::repeats_on_weekend, 0x03},   {&TimePatternBuilder::repeats_on_all_days, 0x7f}};
  for (const auto& d : days) {
    // A new builder for each method is needed because days accumulate; with a shared one, Tuesday
    // would give 0x60 instead of 0x20.
    TimePatternBuilder builder;
    (builder.start_at(1, 2, 3).*d.day)();
    const std::unique_ptr<ITimePattern> pattern(builder.build());
    // The mask can be read only from the recurring class, so the cast also proves that a time of
    // day with days was built as one.
    const auto* recurring = dynamic_cast<const RecurringTimePattern*>(pattern.get());
    ASSERT_NE(nullptr, recurring);
    EXPECT_EQ(d.bit, recurring->get_recurring_days());
  }

  TimePatternBuilder builder;
  // If a call replaced the mask instead of adding to it, the weekend at the end would leave W3. If
  // it toggled bits, Monday and the weekend would drop out of 127.
  builder.start_at(1, 2, 3).repeats_on_all_days().repeats_on_monday().repeats_on_weekend();
  EXPECT_EQ("W127/T01:02:03", text_of(*std::unique_ptr<ITimePattern>(builder.build())));
}

TEST(TimePatternBuilderRebuildTest, SecondBuildGivesAnEqualPattern) {
  TimePatternBuilder builder;
  builder.start_at(7, 0, 0).repeats_on_sunday().with_random_offset(0, 10, 0);
  const std::unique_ptr<ITimePattern> first(builder.build());
  // The builder starts this build from the type the first one reached, and must neither move on to
  // another type nor hand out the first object again, since each unique_ptr deletes its own.
  const std::unique_ptr<ITimePattern> second(builder.build());
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, second->get_type());
  EXPECT_TRUE(first->is_equal(*second));
  // Equality alone would also hold for two patterns that are wrong in the same way, so the text
  // pins the actual values.
  EXPECT_EQ("W1/T07:00:00A00:10:00", text_of(*second));
}

// A base setter chooses the form afresh; the modifiers given before it
// still apply, as nothing is reset.
TEST(TimePatternBuilderRebuildTest, NewBaseSetterChoosesTheFormAgain) {
  TimePatternBuilder builder;
  // This build brings the builder to the repeated timer form, which the next start_after has to
  // leave again; the pattern itself is not needed.
  delete builder.start_after(0, 5, 0).repeats_times(2).build();
  const std::unique_ptr<ITimePattern> timer(builder.start_after(0, 6, 0).build());
  EXPECT_EQ("R02/PT00:06:00", text_of(*timer));  // the count is still set
}

}  // namespace
}  // namespace zubsdk
