/*
 * Checks what the time pattern classes write as text, which type they report, and how cloning,
 * equality and setters behave. One shared table pairs sample patterns with their expected type and
 * text. It feeds the parameterised text and clone tests, and the test that compares patterns of
 * different classes with each other. The remaining tests build their own patterns, to change
 * single fields, to check that a clone is detached from its source, or to push the text past its
 * size limit.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/domain/types/timepattern/TimePatterns.h"
#include "tests/src/domain/types/timepattern/TimePatternText.h"
#include "test_support/DynamicType.h"

namespace zubsdk {
namespace {

using TimePatternPattern = std::shared_ptr<const ITimePattern>;

// The pattern is held by shared_ptr, so copying a row, as the test parameter machinery does,
// shares the pattern instead of duplicating it. The tests therefore only read it.
struct TextCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  TimePatternPattern pattern;
  TimePatternType type;
  const char* text;
};

// One row per class, plus the padding and width cases of the writer.
const std::vector<TextCase>& text_cases() {
  // Built once, on the first call, so the callers see the same pattern objects. The rows pin the
  // writer's formats: times and dates are padded to at least two digits but not range checked (25,
  // 61, 100 gives "T25:61:100"), years are padded to four, and day masks are not padded. A timer
  // count of 3 gives "R03", 100 gives "R100", and 0 leaves the number out, giving "R/".
  static const std::vector<TextCase> cases = {
      {"Absolute", std::make_shared<AbsoluteTimePattern>(TimePatternDate{2017, 3, 1, 14, 5, 9}),
       PATTERN_TYPE_ABSOLUTE_TIME, "2017-03-01T14:05:09"},
      {"AbsoluteShortYearIsPadded", std::make_shared<AbsoluteTimePattern>(TimePatternDate{987, 1, 2, 3, 4, 5}),
       PATTERN_TYPE_ABSOLUTE_TIME, "0987-01-02T03:04:05"},
      {"Randomized",
       std::make_shared<RandomizedTimePattern>(TimePatternDate{2017, 3, 1, 14, 5, 9}, TimePatternTime{0, 30, 0}),
       PATTERN_TYPE_RANDOMIZED_TIME, "2017-03-01T14:05:09A00:30:00"},
      {"Truncated", std::make_shared<TruncatedTimePattern>(TimePatternTime{7, 5, 9}), PATTERN_TYPE_TRUNCATED_TIME,
       "T07:05:09"},
      {"TruncatedDefaultIsMidnight", std::make_shared<TruncatedTimePattern>(), PATTERN_TYPE_TRUNCATED_TIME,
       "T00:00:00"},
      {"TruncatedOutOfRangeKept", std::make_shared<TruncatedTimePattern>(TimePatternTime{25, 61, 100}),
       PATTERN_TYPE_TRUNCATED_TIME, "T25:61:100"},
      {"Recurring", std::make_shared<RecurringTimePattern>(TimePatternTime{7, 30, 0}, 124u),
       PATTERN_TYPE_RECURRING_TIME, "W124/T07:30:00"},
      {"RecurringMaskZero", std::make_shared<RecurringTimePattern>(TimePatternTime{7, 30, 0}, 0u),
       PATTERN_TYPE_RECURRING_TIME, "W0/T07:30:00"},
      {"RecurringMaskBeyondWeek", std::make_shared<RecurringTimePattern>(TimePatternTime{7, 30, 0}, 1000u),
       PATTERN_TYPE_RECURRING_TIME, "W1000/T07:30:00"},
      {"RecurringRandomized",
       std::make_shared<RecurringRandomizedTimePattern>(TimePatternTime{7, 30, 0}, 124u, TimePatternTime{0, 15, 0}),
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, "W124/T07:30:00A00:15:00"},
      {"TimeInterval", std::make_shared<TimeIntervalPattern>(TimePatternTime{22, 0, 0}, TimePatternTime{6, 0, 0}),
       PATTERN_TYPE_TIME_INTERVAL, "T22:00:00/T06:00:00"},
      {"RecurringTimeInterval",
       std::make_shared<RecurringTimeIntervalPattern>(TimePatternTime{8, 0, 0}, TimePatternTime{10, 0, 0}, 3u),
       PATTERN_TYPE_RECURRING_TIME_INTERVAL, "W3/T08:00:00/T10:00:00"},
      {"DayInterval", std::make_shared<DayIntervalPattern>(TimePatternDay{12, 1}, TimePatternDay{3, 15}, 127u),
       PATTERN_TYPE_DAY_INTERVAL, "W127/12-01-03-15"},
      {"Timer", std::make_shared<TimerPattern>(TimePatternTime{0, 10, 0}), PATTERN_TYPE_TIMER, "PT00:10:00"},
      {"RandomizedTimer",
       std::make_shared<RandomizedTimerPattern>(TimePatternTime{0, 10, 0}, TimePatternTime{0, 1, 0}),
       PATTERN_TYPE_RANDOMIZED_TIMER, "PT00:10:00A00:01:00"},
      {"RecurringTimer", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 3u),
       PATTERN_TYPE_RECURRING_TIMER, "R03/PT00:10:00"},
      {"RecurringTimerWithoutLimit", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 0u),
       PATTERN_TYPE_RECURRING_TIMER, "R/PT00:10:00"},
      {"RecurringTimerThreeDigitCount", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 100u),
       PATTERN_TYPE_RECURRING_TIMER, "R100/PT00:10:00"},
      {"RecurringRandomizedTimer",
       std::make_shared<RecurringRandomizedTimerPattern>(TimePatternTime{0, 10, 0}, 5u, TimePatternTime{0, 1, 0}),
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, "R05/PT00:10:00A00:01:00"},
      {"RecurringRandomizedTimerWithoutLimit",
       std::make_shared<RecurringRandomizedTimerPattern>(TimePatternTime{1, 2, 3}, 0u, TimePatternTime{4, 5, 6}),
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, "R/PT01:02:03A04:05:06"},
  };
  return cases;
}

class TimePatternTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TimePatternTextTest, WritesBridgeTextAndType) {
  const TextCase& c = GetParam();
  // text_of returns a std::string, so this compares characters and not pointers.
  EXPECT_EQ(c.text, text_of(*c.pattern));
  EXPECT_EQ(c.type, c.pattern->get_type());
}

TEST_P(TimePatternTextTest, CloneHasSameClassTextAndEquality) {
  const TextCase& c = GetParam();
  // The caller owns what clone() returns; the unique_ptr frees it even if an assertion below ends
  // the test early.
  const std::unique_ptr<ITimePattern> copy(c.pattern->clone());
  // An ASSERT, because the checks below dereference the copy.
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(c.pattern.get(), copy.get());
  // The copy is held through the interface, so only its dynamic type shows whether a derived
  // pattern was cloned as its base class, which would lose the derived fields.
  EXPECT_EQ(zub_test::dynamic_type(*c.pattern), zub_test::dynamic_type(*copy));
  EXPECT_EQ(c.text, text_of(*copy));
  // Equality is asked from both sides because each call runs the implementation of the object on
  // its left.
  EXPECT_TRUE(c.pattern->is_equal(*copy));
  EXPECT_TRUE(copy->is_equal(*c.pattern));
}

// The last argument names each instance after its row instead of its index, for example
// AllClasses/TimePatternTextTest.WritesBridgeTextAndType/Timer.
INSTANTIATE_TEST_SUITE_P(AllClasses, TimePatternTextTest, testing::ValuesIn(text_cases()),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Patterns of different classes are never equal, in either direction, even
// when one derives from the other and their shared fields agree.
TEST(TimePatternEqualityTest, DifferentClassesAreNeverEqual) {
  const std::vector<TextCase>& cases = text_cases();
  for (const TextCase& a : cases) {
    for (const TextCase& b : cases) {
      // The loops visit each pair in both orders, so one check here covers both directions. Rows
      // of the same class are skipped, since they say nothing about comparing across classes.
      if (zub_test::dynamic_type(*a.pattern) != zub_test::dynamic_type(*b.pattern)) {
        EXPECT_FALSE(a.pattern->is_equal(*b.pattern)) << a.name << " vs " << b.name;
      }
    }
  }
}

TEST(TimePatternEqualityTest, RecurringAndRecurringRandomizedWithSameTimeAndMaskDiffer) {
  const RecurringTimePattern recurring(TimePatternTime{7, 30, 0}, 124);
  // The time and mask match those above and the random element is left at its default, so the
  // class is what sets the two apart.
  const RecurringRandomizedTimePattern randomized(TimePatternTime{7, 30, 0}, 124, TimePatternTime{});
  EXPECT_FALSE(recurring.is_equal(randomized));
  EXPECT_FALSE(randomized.is_equal(recurring));
}

// Each comparison moves a single field by one, such as the end month from 3 to 4 or the mask from
// 127 to 126. An equality that ignored that field would answer true and fail here.
TEST(TimePatternEqualityTest, EachFieldTakesPart) {
  const DayIntervalPattern day_interval(TimePatternDay{12, 1}, TimePatternDay{3, 15}, 127);
  EXPECT_FALSE(day_interval.is_equal(DayIntervalPattern(TimePatternDay{12, 1}, TimePatternDay{4, 15}, 127)));
  EXPECT_FALSE(day_interval.is_equal(DayIntervalPattern(TimePatternDay{12, 2}, TimePatternDay{3, 15}, 127)));
  EXPECT_FALSE(day_interval.is_equal(DayIntervalPattern(TimePatternDay{12, 1}, TimePatternDay{3, 15}, 126)));

  const RecurringRandomizedTimerPattern timer(TimePatternTime{0, 10, 0}, 5, TimePatternTime{0, 1, 0});
  EXPECT_FALSE(timer.is_equal(RecurringRandomizedTimerPattern(TimePatternTime{0, 10, 1}, 5, TimePatternTime{0, 1, 0})));
  EXPECT_FALSE(timer.is_equal(RecurringRandomizedTimerPattern(TimePatternTime{0, 10, 0}, 6, TimePatternTime{0, 1, 0})));
  EXPECT_FALSE(timer.is_equal(RecurringRandomizedTimerPattern(TimePatternTime{0, 10, 0}, 5, TimePatternTime{0, 1, 1})));

  const RandomizedTimePattern randomized(TimePatternDate{2017, 3, 1, 14, 5, 9}, TimePatternTime{0, 30, 0});
  EXPECT_FALSE(randomized.is_equal(RandomizedTimePattern(TimePatternDate{2017, 3, 1, 14, 5, 8}, TimePatternTime{0, 30, 0})));

  const RecurringTimeIntervalPattern interval(TimePatternTime{8, 0, 0}, TimePatternTime{10, 0, 0}, 3);
  EXPECT_FALSE(interval.is_equal(RecurringTimeIntervalPattern(TimePatternTime{8, 0, 0}, TimePatternTime{10, 0, 1}, 3)));
}

TEST(TimePatternSetterTest, SettersReplaceFieldsAndChangeText) {
  RecurringRandomizedTimerPattern pattern(TimePatternTime{0, 10, 0}, 3, TimePatternTime{0, 1, 0});
  pattern.set_start_time(TimePatternTime{1, 2, 3});
  // Zero removes the limit, so the text starts with "R/" where the count of 3 gave "R03/".
  pattern.set_recurring_times(0);
  pattern.set_random_element(TimePatternTime{4, 5, 6});
  // The extra parentheses keep the commas inside the braces from being read as separators of macro
  // arguments.
  EXPECT_EQ((TimePatternTime{1, 2, 3}), pattern.get_start_time());
  EXPECT_EQ(0u, pattern.get_recurring_times());
  EXPECT_EQ((TimePatternTime{4, 5, 6}), pattern.get_random_element());
  EXPECT_EQ("R/PT01:02:03A04:05:06", text_of(pattern));

  // The starting values differ from those set below, so a setter without effect would leave part
  // of "W1/01-01-02-02" in the text.
  DayIntervalPattern days(TimePatternDay{1, 1}, TimePatternDay{2, 2}, 1);
  days.set_start_day(TimePatternDay{12, 24});
  days.set_end_day(TimePatternDay{12, 26});
  days.set_recurring_days(3);
  EXPECT_EQ("W3/12-24-12-26", text_of(days));
}

TEST(TimePatternCloneTest, CloneIsIndependentOfItsSource) {
  AbsoluteTimePattern source(TimePatternDate{2017, 3, 1, 14, 5, 9});
  const std::unique_ptr<AbsoluteTimePattern> copy(source.clone());
  // Changed only after cloning: if the copy shared its date with the source, its text would now
  // show 2018.
  source.set_start_date(TimePatternDate{2018, 1, 1, 0, 0, 0});
  EXPECT_EQ("2017-03-01T14:05:09", text_of(*copy));
  EXPECT_FALSE(copy->is_equal(source));
}

// Fields of many digits cannot overflow the array: the text is cut to fit
// and stays terminated.
TEST(TimePatternTextLimitTest, OverlongTextIsCutToFitTheArray) {
  // Ten digits in each field would make a text of 78 characters, far more than the array holds.
  const RecurringRandomizedTimePattern widest(TimePatternTime{4294967295u, 4294967295u, 4294967295u}, 4294967295u,
                                              TimePatternTime{4294967295u, 4294967295u, 4294967295u});
  // to_string() hands over an array that the caller must release with delete[], which
  // unique_ptr<char[]> does.
  const std::unique_ptr<char[]> text(widest.to_string());
  // The cut text fills the array up to the last place, which is kept for the terminator. The
  // expected text below has 29 characters, so the size is 30.
  ASSERT_EQ(TIME_PATTERN_TEXT_SIZE - 1, std::strlen(text.get()));
  EXPECT_EQ("W4294967295/T4294967295:42949", std::string(text.get()));

  // The cut can also fall inside a padded field: minute 3 would be written "03", but only its "0"
  // still fits.
  const RandomizedTimePattern date(TimePatternDate{4294967295u, 4294967295u, 1, 2, 3, 4}, TimePatternTime{1, 2, 3});
  const std::unique_ptr<char[]> date_text(date.to_string());
  EXPECT_EQ("4294967295-4294967295-01T02:0", std::string(date_text.get()));
}

TEST(TimePatternRecordsTest, DateEqualityComparesAllSixFields) {
  const TimePatternDate date{2017, 3, 1, 14, 5, 9};
  // The equal case comes first, because a comparison that answered false for everything would pass
  // the loop below.
  EXPECT_TRUE(date.is_equal(TimePatternDate{2017, 3, 1, 14, 5, 9}));
  // Each entry differs from the date in one field, going from year to second, so a field left out
  // of the comparison makes its own entry fail.
  const TimePatternDate differing[] = {{2016, 3, 1, 14, 5, 9}, {2017, 4, 1, 14, 5, 9}, {2017, 3, 2, 14, 5, 9},
                                       {2017, 3, 1, 15, 5, 9}, {2017, 3, 1, 14, 6, 9}, {2017, 3, 1, 14, 5, 10}};
  for (const TimePatternDate& other : differing) {
    EXPECT_FALSE(date.is_equal(other));
  }
}

}  // namespace
}  // namespace zubsdk
