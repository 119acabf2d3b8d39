// The twelve time-pattern classes. Each adds its fields to those of its base,
// takes the base's fields first in its constructor, and writes its bridge
// text with to_string (examples beside each class). Getters return copies;
// setters replace the field. No field is range-checked.
//
//   TimePattern
//   ├── AbsoluteTimePattern ── RandomizedTimePattern
//   ├── TruncatedTimePattern ── RecurringTimePattern ── RecurringRandomizedTimePattern
//   ├── TimeIntervalPattern ── RecurringTimeIntervalPattern
//   ├── DayIntervalPattern
//   └── TimerPattern ─┬─ RandomizedTimerPattern
//                     └─ RecurringTimerPattern ── RecurringRandomizedTimerPattern
//
// A weekday mask holds the bits of Weekday.h. Like every ITimePattern, a
// pattern equals only a pattern of exactly its own class with equal fields.
#pragma once

#include <cstdint>

#include "src/domain/types/timepattern/TimePattern.h"
#include "src/domain/types/timepattern/TimePatternRecords.h"

namespace zubsdk {

// "2017-03-01T14:05:09": a date and time of day.
class AbsoluteTimePattern : public TimePattern {
 public:
  explicit AbsoluteTimePattern(const TimePatternDate& start_date)
      : AbsoluteTimePattern(PATTERN_TYPE_ABSOLUTE_TIME, start_date) {}

  char* to_string() const override;
  AbsoluteTimePattern* clone() const override { return new AbsoluteTimePattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternDate get_start_date() const { return _start_date; }
  void set_start_date(const TimePatternDate& start_date) { _start_date = start_date; }

 protected:
  AbsoluteTimePattern(TimePatternType type, const TimePatternDate& start_date)
      : TimePattern(type), _start_date(start_date) {}

 private:
  TimePatternDate _start_date;
};

// "2017-03-01T14:05:09A00:30:00": a date and time, randomly delayed by up to
// the random element.
class RandomizedTimePattern : public AbsoluteTimePattern {
 public:
  RandomizedTimePattern(const TimePatternDate& start_date, const TimePatternTime& random_element)
      : AbsoluteTimePattern(PATTERN_TYPE_RANDOMIZED_TIME, start_date), _random_element(random_element) {}

  char* to_string() const override;
  RandomizedTimePattern* clone() const override { return new RandomizedTimePattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_random_element() const { return _random_element; }
  void set_random_element(const TimePatternTime& random_element) { _random_element = random_element; }

 private:
  TimePatternTime _random_element;
};

// "T07:30:00": a time of day.
class TruncatedTimePattern : public TimePattern {
 public:
  TruncatedTimePattern() : TruncatedTimePattern(TimePatternTime{}) {}
  explicit TruncatedTimePattern(const TimePatternTime& start_time)
      : TruncatedTimePattern(PATTERN_TYPE_TRUNCATED_TIME, start_time) {}

  char* to_string() const override;
  TruncatedTimePattern* clone() const override { return new TruncatedTimePattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_start_time() const { return _start_time; }
  void set_start_time(const TimePatternTime& start_time) { _start_time = start_time; }

 protected:
  TruncatedTimePattern(TimePatternType type, const TimePatternTime& start_time)
      : TimePattern(type), _start_time(start_time) {}

 private:
  TimePatternTime _start_time;
};

// "W124/T07:30:00": a time of day on the days of the mask.
class RecurringTimePattern : public TruncatedTimePattern {
 public:
  RecurringTimePattern(const TimePatternTime& start_time, uint32_t recurring_days)
      : RecurringTimePattern(PATTERN_TYPE_RECURRING_TIME, start_time, recurring_days) {}

  char* to_string() const override;
  RecurringTimePattern* clone() const override { return new RecurringTimePattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  uint32_t get_recurring_days() const { return _recurring_days; }
  void set_recurring_days(uint32_t recurring_days) { _recurring_days = recurring_days; }

 protected:
  RecurringTimePattern(TimePatternType type, const TimePatternTime& start_time, uint32_t recurring_days)
      : TruncatedTimePattern(type, start_time), _recurring_days(recurring_days) {}

 private:
  uint32_t _recurring_days;
};

// "W124/T07:30:00A00:15:00": a recurring time randomly delayed by up to the
// random element.
class RecurringRandomizedTimePattern : public RecurringTimePattern {
 public:
  RecurringRandomizedTimePattern(const TimePatternTime& start_time, uint32_t recurring_days,
                                 const TimePatternTime& random_element)
      : RecurringTimePattern(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, start_time, recurring_days),
        _random_element(random_element) {}

  char* to_string() const override;
  RecurringRandomizedTimePattern* clone() const override { return new RecurringRandomizedTimePattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_random_element() const { return _random_element; }
  void set_random_element(const TimePatternTime& random_element) { _random_element = random_element; }

 private:
  TimePatternTime _random_element;
};

// "T22:00:00/T06:00:00": from a time of day to another.
class TimeIntervalPattern : public TimePattern {
 public:
  TimeIntervalPattern(const TimePatternTime& start_time, const TimePatternTime& end_time)
      : TimeIntervalPattern(PATTERN_TYPE_TIME_INTERVAL, start_time, end_time) {}

  char* to_string() const override;
  TimeIntervalPattern* clone() const override { return new TimeIntervalPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_start_time() const { return _start_time; }
  void set_start_time(const TimePatternTime& start_time) { _start_time = start_time; }
  TimePatternTime get_end_time() const { return _end_time; }
  void set_end_time(const TimePatternTime& end_time) { _end_time = end_time; }

 protected:
  TimeIntervalPattern(TimePatternType type, const TimePatternTime& start_time, const TimePatternTime& end_time)
      : TimePattern(type), _start_time(start_time), _end_time(end_time) {}

 private:
  TimePatternTime _start_time;
  TimePatternTime _end_time;
};

// "W3/T08:00:00/T10:00:00": a time interval on the days of the mask.
class RecurringTimeIntervalPattern : public TimeIntervalPattern {
 public:
  RecurringTimeIntervalPattern(const TimePatternTime& start_time, const TimePatternTime& end_time,
                               uint32_t recurring_days)
      : TimeIntervalPattern(PATTERN_TYPE_RECURRING_TIME_INTERVAL, start_time, end_time),
        _recurring_days(recurring_days) {}

  char* to_string() const override;
  RecurringTimeIntervalPattern* clone() const override { return new RecurringTimeIntervalPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  uint32_t get_recurring_days() const { return _recurring_days; }
  void set_recurring_days(uint32_t recurring_days) { _recurring_days = recurring_days; }

 private:
  uint32_t _recurring_days;
};

// "W127/12-01-03-15": the days of the mask from one month-and-day to another.
// The constructor takes the mask last, unlike the field order.
class DayIntervalPattern : public TimePattern {
 public:
  DayIntervalPattern(const TimePatternDay& start_day, const TimePatternDay& end_day, uint32_t recurring_days)
      : TimePattern(PATTERN_TYPE_DAY_INTERVAL),
        _recurring_days(recurring_days),
        _start_day(start_day),
        _end_day(end_day) {}

  char* to_string() const override;
  DayIntervalPattern* clone() const override { return new DayIntervalPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  uint32_t get_recurring_days() const { return _recurring_days; }
  void set_recurring_days(uint32_t recurring_days) { _recurring_days = recurring_days; }
  TimePatternDay get_start_day() const { return _start_day; }
  void set_start_day(const TimePatternDay& start_day) { _start_day = start_day; }
  TimePatternDay get_end_day() const { return _end_day; }
  void set_end_day(const TimePatternDay& end_day) { _end_day = end_day; }

 private:
  uint32_t _recurring_days;
  TimePatternDay _start_day;
  TimePatternDay _end_day;
};

// "PT00:10:00": a countdown; the start time is its duration.
class TimerPattern : public TimePattern {
 public:
  explicit TimerPattern(const TimePatternTime& start_time) : TimerPattern(PATTERN_TYPE_TIMER, start_time) {}

  char* to_string() const override;
  TimerPattern* clone() const override { return new TimerPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_start_time() const { return _start_time; }
  void set_start_time(const TimePatternTime& start_time) { _start_time = start_time; }

 protected:
  TimerPattern(TimePatternType type, const TimePatternTime& start_time) : TimePattern(type), _start_time(start_time) {}

 private:
  TimePatternTime _start_time;
};

// "PT00:10:00A00:01:00": a countdown lengthened randomly by up to the random
// element.
class RandomizedTimerPattern : public TimerPattern {
 public:
  RandomizedTimerPattern(const TimePatternTime& start_time, const TimePatternTime& random_element)
      : TimerPattern(PATTERN_TYPE_RANDOMIZED_TIMER, start_time), _random_element(random_element) {}

  char* to_string() const override;
  RandomizedTimerPattern* clone() const override { return new RandomizedTimerPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_random_element() const { return _random_element; }
  void set_random_element(const TimePatternTime& random_element) { _random_element = random_element; }

 private:
  TimePatternTime _random_element;
};

// "R03/PT00:10:00": a countdown run recurring_times times, or "R/PT00:10:00"
// without limit when the count is 0. Counts above 99 are written in full,
// but the bridge and TimePatternFactory read at most two digits.
class RecurringTimerPattern : public TimerPattern {
 public:
  RecurringTimerPattern(const TimePatternTime& start_time, uint32_t recurring_times)
      : RecurringTimerPattern(PATTERN_TYPE_RECURRING_TIMER, start_time, recurring_times) {}

  char* to_string() const override;
  RecurringTimerPattern* clone() const override { return new RecurringTimerPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  uint32_t get_recurring_times() const { return _recurring_times; }
  void set_recurring_times(uint32_t recurring_times) { _recurring_times = recurring_times; }

 protected:
  RecurringTimerPattern(TimePatternType type, const TimePatternTime& start_time, uint32_t recurring_times)
      : TimerPattern(type, start_time), _recurring_times(recurring_times) {}

 private:
  uint32_t _recurring_times;
};

// "R03/PT00:10:00A00:01:00": a recurring countdown lengthened randomly.
class RecurringRandomizedTimerPattern : public RecurringTimerPattern {
 public:
  RecurringRandomizedTimerPattern(const TimePatternTime& start_time, uint32_t recurring_times,
                                  const TimePatternTime& random_element)
      : RecurringTimerPattern(PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, start_time, recurring_times),
        _random_element(random_element) {}

  char* to_string() const override;
  RecurringRandomizedTimerPattern* clone() const override { return new RecurringRandomizedTimerPattern(*this); }
  bool is_equal(const ITimePattern& other) const override;

  TimePatternTime get_random_element() const { return _random_element; }
  void set_random_element(const TimePatternTime& random_element) { _random_element = random_element; }

 private:
  TimePatternTime _random_element;
};

}  // namespace zubsdk
