// TimePatternBuilder composes a time pattern step by step. The last base
// setter called (start_at, start_after, end_at, start_at_date,
// set_day_interval) chooses the form; weekdays, a repeat count and a random
// offset then modify it when build runs. A modifier that does not fit the
// form is logged as a warning (component core) and dropped, so build still
// gives a pattern of the chosen form:
//
//   TimePatternBuilder().start_at(7, 30, 0).repeats_on_weekdays().build()   // W124/T07:30:00
//   TimePatternBuilder().start_after(0, 10, 0).repeats_times(3).build()     // R03/PT00:10:00
//
// The weekday mask only grows and there is no reset; the form changes that
// build makes stay for a later build. A builder belongs to one caller.
#pragma once

#include <cstdint>

#include "src/domain/types/timepattern/ITimePattern.h"
#include "src/domain/types/timepattern/TimePatternRecords.h"
#include "src/domain/types/timepattern/TimePatternType.h"

namespace zubsdk {

class TimePatternBuilder {
 public:
  TimePatternBuilder() = default;

  // Base setters; each chooses the form.
  TimePatternBuilder& start_at(uint32_t hour, uint32_t minute, uint32_t seconds);     // a time of day
  TimePatternBuilder& start_after(uint32_t hour, uint32_t minute, uint32_t seconds);  // a countdown
  // An interval ending here, from the start time given before (or midnight).
  TimePatternBuilder& end_at(uint32_t hour, uint32_t minute, uint32_t seconds);
  TimePatternBuilder& start_at_date(uint32_t day, uint32_t month, uint32_t year, uint32_t hour, uint32_t minute,
                                    uint32_t seconds);
  TimePatternBuilder& set_day_interval(uint32_t start_month, uint32_t start_day, uint32_t end_month,
                                       uint32_t end_day);

  // Modifiers: each ORs its days into the weekday mask.
  TimePatternBuilder& repeats_on_monday();
  TimePatternBuilder& repeats_on_tuesday();
  TimePatternBuilder& repeats_on_wednesday();
  TimePatternBuilder& repeats_on_thursday();
  TimePatternBuilder& repeats_on_friday();
  TimePatternBuilder& repeats_on_saturday();
  TimePatternBuilder& repeats_on_sunday();
  TimePatternBuilder& repeats_on_weekdays();
  TimePatternBuilder& repeats_on_weekend();
  TimePatternBuilder& repeats_on_all_days();
  // Replaces the repeat count of a countdown; 0 means no count.
  TimePatternBuilder& repeats_times(uint32_t count);
  TimePatternBuilder& with_random_offset(uint32_t hour, uint32_t minute, uint32_t seconds);

  // A new pattern owned by the caller. Null only if the form were unknown,
  // which the setters cannot cause (logged as an error).
  ITimePattern* build();

 private:
  TimePatternBuilder& add_days(uint32_t days);

  // The three modifier steps of build, in this order.
  void make_type_recurring();
  void make_type_recurring_times();
  void make_type_randomized();

  TimePatternType _type = PATTERN_TYPE_TRUNCATED_TIME;
  TimePatternTime _start_time;  // time of day, countdown or interval start
  TimePatternTime _end_time;
  TimePatternDate _start_date;
  TimePatternDay _start_day;
  TimePatternDay _end_day;
  uint32_t _recurring_days = 0;
  uint32_t _recurring_times = 0;
  TimePatternTime _random_element;
  bool _is_random = false;
};

}  // namespace zubsdk
