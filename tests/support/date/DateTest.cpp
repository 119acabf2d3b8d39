/*
 * Checks that Date reads an instant as UTC calendar fields, at fixed timestamps, at the range
 * limit, before 1970 and against the system clock. Calendar checks gather the seven getters into
 * one Fields value, so a single comparison covers the whole date and a failure prints it.
 */
#include "support/date/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "test_support/FixedTimezone.h"

namespace zubsdk_lib {
namespace {

// 2017-03-01T14:05:09.042Z
constexpr uint64_t MARCH_FIRST_2017_MS = 1488377109042;

struct Fields {
  int year, month, day, hours, minutes, seconds, milliseconds;
  bool operator==(const Fields& o) const {
    return year == o.year && month == o.month && day == o.day && hours == o.hours && minutes == o.minutes &&
           seconds == o.seconds && milliseconds == o.milliseconds;
  }
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
  return out << f.year << "-" << f.month << "-" << f.day << " " << f.hours << ":" << f.minutes << ":" << f.seconds
             << "." << f.milliseconds;
}

// The braces fill Fields by position and all seven members are int, so the getters must stay in
// member order: a swapped pair would still compile.
Fields fields_of(const Date& date) {
  return {date.get_year(),  date.get_month(),   date.get_day(),         date.get_hours(),
          date.get_minutes(), date.get_seconds(), date.get_milliseconds()};
}

Date::time_point microseconds(int64_t count) { return Date::time_point(std::chrono::microseconds(count)); }

// The process runs five hours east of UTC: field access must still be UTC.
using DateTest = zub_test::FixedTimezoneTest;

TEST_F(DateTest, MillisecondConstructionAndReading) {
  Date date(1500);
  EXPECT_EQ(date.get_time_ms(), 1500);
  EXPECT_EQ(date.get_milliseconds(), 500);
  EXPECT_EQ(date.get_time(), microseconds(1500000));
}

// Milliseconds beyond what the microsecond count can hold (a stored or
// received value far in the future) give the latest representable instant,
// never a wrapped date before 1970.
TEST_F(DateTest, MillisecondsBeyondTheRangeGiveTheLatestInstant) {
  const int64_t latest_ms = std::numeric_limits<int64_t>::max() / 1000;
  // 10^16 ms is 10^19 microseconds, just past the signed 64-bit limit of about 9.22 * 10^18; the
  // other two would turn negative if taken as signed.
  for (const uint64_t ms : {uint64_t{10000000000000000}, uint64_t{1} << 63, std::numeric_limits<uint64_t>::max()}) {
    EXPECT_EQ(Date(ms).get_time_ms(), latest_ms) << ms;
  }
  EXPECT_EQ(Date(static_cast<uint64_t>(latest_ms)).get_time_ms(), latest_ms);
}

TEST_F(DateTest, FieldsAreUtc) {
  EXPECT_EQ(fields_of(Date(MARCH_FIRST_2017_MS)), (Fields{2017, 3, 1, 14, 5, 9, 42}));
  EXPECT_EQ(fields_of(Date(uint64_t{0})), (Fields{1970, 1, 1, 0, 0, 0, 0}));
}

TEST_F(DateTest, InstantsBefore1970KeepTheirCalendarSecond) {
  // Fields have to round down, not toward zero: -1 microsecond lies in second -1 at 999 ms, while
  // truncation would give 1970-01-01 00:00:00.
  EXPECT_EQ(fields_of(Date(microseconds(-1))), (Fields{1969, 12, 31, 23, 59, 59, 999}));
  EXPECT_EQ(fields_of(Date(microseconds(-1000000))), (Fields{1969, 12, 31, 23, 59, 59, 0}));
}

TEST_F(DateTest, FieldSettersCarryOverflowAndDropSubseconds) {
  struct Case {
    const char* name;
    Fields start;
    std::function<void(Date&)> set;
    Fields expected;
  };
  // A value past its field's range moves the larger fields: minute 61 of 10:20 gives 11:01, and
  // day 32 of March gives 1 April. The leap day row carries too, since 29 February 2017 does not
  // exist and becomes 1 March.
  const Case cases[] = {
      {"hours", {2017, 3, 1, 10, 20, 30, 250}, [](Date& d) { d.set_hours(5); }, {2017, 3, 1, 5, 20, 30, 0}},
      {"hours carry", {2017, 3, 1, 10, 20, 30, 250}, [](Date& d) { d.set_hours(25); }, {2017, 3, 2, 1, 20, 30, 0}},
      {"minutes", {2017, 3, 1, 10, 20, 30, 250}, [](Date& d) { d.set_minutes(61); }, {2017, 3, 1, 11, 1, 30, 0}},
      {"seconds", {2017, 3, 1, 10, 20, 30, 250}, [](Date& d) { d.set_seconds(0); }, {2017, 3, 1, 10, 20, 0, 0}},
      {"day carry", {2017, 3, 10, 0, 0, 0, 0}, [](Date& d) { d.set_day(32); }, {2017, 4, 1, 0, 0, 0, 0}},
      {"month carry", {2017, 5, 10, 0, 0, 0, 0}, [](Date& d) { d.set_month(13); }, {2018, 1, 10, 0, 0, 0, 0}},
      {"year", {2017, 5, 10, 8, 0, 0, 999}, [](Date& d) { d.set_year(2020); }, {2020, 5, 10, 8, 0, 0, 0}},
      {"leap day", {2016, 2, 29, 0, 0, 0, 0}, [](Date& d) { d.set_year(2017); }, {2017, 3, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // std::tm counts years from 1900 and months from 0, and has nothing below a second, so the
    // milliseconds are set on the Date afterwards.
    std::tm start{};
    start.tm_year = c.start.year - 1900;
    start.tm_mon = c.start.month - 1;
    start.tm_mday = c.start.day;
    start.tm_hour = c.start.hours;
    start.tm_min = c.start.minutes;
    start.tm_sec = c.start.seconds;
    Date date(Date::to_time(start));
    date.set_milliseconds(c.start.milliseconds);
    ASSERT_EQ(fields_of(date), c.start) << c.name;
    c.set(date);
    EXPECT_EQ(fields_of(date), c.expected) << c.name;
  }
}

TEST_F(DateTest, SetMillisecondsKeepsMicrosecondsBelow) {
  // The count ends in 042 ms and 123 microseconds; only the 042 is replaced, unlike the calendar
  // setters, which reset the milliseconds.
  Date date(microseconds(1488377109042123));
  date.set_milliseconds(999);
  EXPECT_EQ(date.get_time(), microseconds(1488377109999123));
  date.set_milliseconds(0);
  EXPECT_EQ(date.get_time(), microseconds(1488377109000123));
}

TEST_F(DateTest, ComparisonsFollowTheInstant) {
  const Date early(1000);
  const Date late(2000);
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(early <= Date(1000));
  EXPECT_TRUE(late >= early);
  EXPECT_TRUE(early == Date(1000));
  EXPECT_FALSE(early == late);
}

TEST_F(DateTest, NowIsTheSystemClock) {
  const auto before = std::chrono::system_clock::now();
  const Date now;
  const auto after = std::chrono::system_clock::now();
  // The system clock can tick finer than a microsecond, so the bounds are rounded outward: with
  // before at 10.7 and now cut from 10.8 to 10, an unrounded lower bound would fail.
  EXPECT_GE(now.get_time(), std::chrono::floor<std::chrono::microseconds>(before));
  EXPECT_LE(now.get_time(), std::chrono::ceil<std::chrono::microseconds>(after));
}

}  // namespace
}  // namespace zubsdk_lib
