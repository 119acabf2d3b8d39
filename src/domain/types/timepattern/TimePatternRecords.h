// The plain values a time pattern is made of: a time of day (or a duration),
// a date with its time, and a month-and-day. Every field is an unsigned
// 32-bit number that is stored and written as given: nothing checks it
// against a calendar or a clock, so an hour of 25 survives a round trip.
#pragma once

#include <cstdint>

namespace zubsdk {

struct TimePatternTime {
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t seconds = 0;

  bool is_equal(const TimePatternTime& other) const {
    return hour == other.hour && minute == other.minute && seconds == other.seconds;
  }
  bool operator==(const TimePatternTime& other) const { return is_equal(other); }
  bool operator!=(const TimePatternTime& other) const { return !is_equal(other); }
};

struct TimePatternDate {
  uint32_t year = 0;
  uint32_t month = 0;
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t seconds = 0;

  // True when all six fields are equal.
  bool is_equal(const TimePatternDate& other) const {
    return year == other.year && month == other.month && day == other.day && hour == other.hour &&
           minute == other.minute && seconds == other.seconds;
  }
  bool operator==(const TimePatternDate& other) const { return is_equal(other); }
  bool operator!=(const TimePatternDate& other) const { return !is_equal(other); }
};

struct TimePatternDay {
  uint32_t month = 0;
  uint32_t day = 0;

  bool is_equal(const TimePatternDay& other) const { return month == other.month && day == other.day; }
  bool operator==(const TimePatternDay& other) const { return is_equal(other); }
  bool operator!=(const TimePatternDay& other) const { return !is_equal(other); }
};

}  // namespace zubsdk
