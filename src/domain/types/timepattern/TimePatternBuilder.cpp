/*
 * Collects the parts of a time pattern through chained setters and turns them into one pattern
 * object in build(). The start, end and day interval setters store their fields and choose a base
 * type, so the last one called decides the form; the repeat and random setters just record
 * modifiers. build() then takes the modifiers through the STEPS table in the order days, count,
 * random, each step moving the type on or refusing with a logged warning, and constructs the class
 * of the final type.
 */
#include "src/domain/types/timepattern/TimePatternBuilder.h"

#include <cstddef>

#include "src/domain/types/timepattern/TimePatterns.h"
#include "src/domain/types/timepattern/Weekday.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using namespace zubsdk_lib;

// Logged when a modifier does not fit the current type. The refusal is not an error for the
// caller: build() goes on with the type unchanged.
constexpr char CANNOT_RECUR_ABSOLUTE[] = "TimePatternBuilder: Cannot recur a absolute time pattern";
constexpr char CANNOT_REPEAT_ABSOLUTE[] = "TimePatternBuilder: Cannot make an absolute time pattern recurring";
constexpr char CANNOT_RECUR_RANDOMIZED[] =
    "TimePatternBuilder: Cannot recur a randomized time pattern, can only randomize a recurring time pattern";
constexpr char CANNOT_REPEAT[] =
    "TimePatternBuilder: Cannot recur a number of times for current time pattern, please use repeats_on_<day> methods";
constexpr char CANNOT_RANDOMIZE[] = "TimePatternBuilder: Current pattern type is incompatible with random offset";
constexpr char TIMERS_CANNOT_RECUR_ON_DAYS[] =
    "TimePatternBuilder: Timers cannot recur on days, but repeat a number of times. Please use repeats_times(x).";

// What one modifier step does to the current type: change it to (or keep
// it as) next, or, with a warning, keep the type and drop the modifier.
struct Step {
  // On a refused step this repeats the current type, and apply() does not read it.
  TimePatternType next;
  // Null marks an accepted step. apply() tests this and not whether the type changes, so a step
  // that keeps the type can still be accepted silently.
  const char* warning;
};

constexpr Step to(TimePatternType next) { return Step{next, nullptr}; }
constexpr Step pattern_builder_warn(TimePatternType current, const char* warning) { return Step{current, warning}; }

// apply() picks a column through a pointer to member, so one function serves all three modifiers.
struct Steps {
  Step recurring;        // a weekday mask is set
  Step recurring_times;  // a repeat count is set
  Step randomized;       // a random offset is set
};

// One row per type, indexed by its number.
constexpr Steps STEPS[] = {
    // 0 absolute
    {pattern_builder_warn(PATTERN_TYPE_ABSOLUTE_TIME, CANNOT_RECUR_ABSOLUTE), pattern_builder_warn(PATTERN_TYPE_ABSOLUTE_TIME, CANNOT_REPEAT_ABSOLUTE),
     to(PATTERN_TYPE_RANDOMIZED_TIME)},
    // 1 truncated
    {to(PATTERN_TYPE_RECURRING_TIME), pattern_builder_warn(PATTERN_TYPE_TRUNCATED_TIME, CANNOT_REPEAT),
     pattern_builder_warn(PATTERN_TYPE_TRUNCATED_TIME, CANNOT_RANDOMIZE)},
    // 2 randomized
    {pattern_builder_warn(PATTERN_TYPE_RANDOMIZED_TIME, CANNOT_RECUR_RANDOMIZED), pattern_builder_warn(PATTERN_TYPE_RANDOMIZED_TIME, CANNOT_REPEAT),
     to(PATTERN_TYPE_RANDOMIZED_TIME)},
    // 3 recurring
    {to(PATTERN_TYPE_RECURRING_TIME), pattern_builder_warn(PATTERN_TYPE_RECURRING_TIME, CANNOT_REPEAT),
     to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME)},
    // 4 recurring randomized
    {to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME), pattern_builder_warn(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME, CANNOT_REPEAT),
     to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIME)},
    // 5 time interval
    {to(PATTERN_TYPE_RECURRING_TIME_INTERVAL), pattern_builder_warn(PATTERN_TYPE_TIME_INTERVAL, CANNOT_REPEAT),
     pattern_builder_warn(PATTERN_TYPE_TIME_INTERVAL, CANNOT_RANDOMIZE)},
    // 6 recurring time interval
    {to(PATTERN_TYPE_RECURRING_TIME_INTERVAL), pattern_builder_warn(PATTERN_TYPE_RECURRING_TIME_INTERVAL, CANNOT_REPEAT),
     pattern_builder_warn(PATTERN_TYPE_RECURRING_TIME_INTERVAL, CANNOT_RANDOMIZE)},
    // 7 day interval: the mask is part of the form
    {to(PATTERN_TYPE_DAY_INTERVAL), pattern_builder_warn(PATTERN_TYPE_DAY_INTERVAL, CANNOT_REPEAT),
     pattern_builder_warn(PATTERN_TYPE_DAY_INTERVAL, CANNOT_RANDOMIZE)},
    // 8 timer
    {pattern_builder_warn(PATTERN_TYPE_TIMER, TIMERS_CANNOT_RECUR_ON_DAYS), to(PATTERN_TYPE_RECURRING_TIMER),
     to(PATTERN_TYPE_RANDOMIZED_TIMER)},
    // 9 randomized timer
    {pattern_builder_warn(PATTERN_TYPE_RANDOMIZED_TIMER, TIMERS_CANNOT_RECUR_ON_DAYS),
     pattern_builder_warn(PATTERN_TYPE_RANDOMIZED_TIMER, CANNOT_RECUR_RANDOMIZED), to(PATTERN_TYPE_RANDOMIZED_TIMER)},
    // 10 recurring timer
    {to(PATTERN_TYPE_RECURRING_TIMER), to(PATTERN_TYPE_RECURRING_TIMER),
     to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER)},
    // 11 recurring randomized timer
    {pattern_builder_warn(PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER, TIMERS_CANNOT_RECUR_ON_DAYS),
     to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER), to(PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER)},
};

// Twelve rows, so types 0 to 11 are known. A new type needs its row at the index equal to its
// number.
constexpr std::size_t TYPE_COUNT = sizeof(STEPS) / sizeof(STEPS[0]);

bool is_known(TimePatternType type) { return type >= 0 && static_cast<std::size_t>(type) < TYPE_COUNT; }

// Applies one column of STEPS to type. missing_text names the step in the
// error logged for a type without a row.
void apply(TimePatternType& type, Step Steps::*column, const char* missing_text) {
  // The type stays as it is, so build() meets the same unknown type later and returns null.
  if (!is_known(type)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << missing_text << static_cast<int64_t>(type)
             << log::endl;
    return;
  }
  // For a timer (8), the recurring_times column gives 10, while the recurring column gives a
  // warning and the type stays 8.
  const Step& step = STEPS[type].*column;
  if (step.warning != nullptr) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << step.warning << log::endl;
    return;
  }
  type = step.next;
}

}  // namespace

// Replaces a type chosen by an earlier call. For an interval, call this before end_at(): the other
// order ends with the truncated type and leaves the end time unused.
TimePatternBuilder& TimePatternBuilder::start_at(uint32_t hour, uint32_t minute, uint32_t seconds) {
  _start_time = TimePatternTime{hour, minute, seconds};
  _type = PATTERN_TYPE_TRUNCATED_TIME;
  return *this;
}

// Stores into the same _start_time as start_at(); the type alone tells a countdown from a time of
// day.
TimePatternBuilder& TimePatternBuilder::start_after(uint32_t hour, uint32_t minute, uint32_t seconds) {
  _start_time = TimePatternTime{hour, minute, seconds};
  _type = PATTERN_TYPE_TIMER;
  return *this;
}

// Sets just the end; the interval's start is whatever _start_time holds at build().
TimePatternBuilder& TimePatternBuilder::end_at(uint32_t hour, uint32_t minute, uint32_t seconds) {
  _end_time = TimePatternTime{hour, minute, seconds};
  _type = PATTERN_TYPE_TIME_INTERVAL;
  return *this;
}

// The arguments come day first but the struct is filled year first. All are uint32_t, so the
// compiler would not notice a swap.
TimePatternBuilder& TimePatternBuilder::start_at_date(uint32_t day, uint32_t month, uint32_t year, uint32_t hour,
                                                      uint32_t minute, uint32_t seconds) {
  _start_date = TimePatternDate{year, month, day, hour, minute, seconds};
  _type = PATTERN_TYPE_ABSOLUTE_TIME;
  return *this;
}

// Month comes before day here, unlike in start_at_date(). The weekday mask is separate: with no
// day added, the pattern is built with mask 0.
TimePatternBuilder& TimePatternBuilder::set_day_interval(uint32_t start_month, uint32_t start_day, uint32_t end_month,
                                                         uint32_t end_day) {
  _start_day = TimePatternDay{start_month, start_day};
  _end_day = TimePatternDay{end_month, end_day};
  _type = PATTERN_TYPE_DAY_INTERVAL;
  return *this;
}

// Days accumulate: Monday then Tuesday keeps both, and repeating a day changes nothing. The type
// is left alone until build(), so days may be added before or after the start is set.
TimePatternBuilder& TimePatternBuilder::add_days(uint32_t days) {
  _recurring_days |= days;
  return *this;
}

TimePatternBuilder& TimePatternBuilder::repeats_on_monday() { return add_days(WEEKDAY_MONDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_tuesday() { return add_days(WEEKDAY_TUESDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_wednesday() { return add_days(WEEKDAY_WEDNESDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_thursday() { return add_days(WEEKDAY_THURSDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_friday() { return add_days(WEEKDAY_FRIDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_saturday() { return add_days(WEEKDAY_SATURDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_sunday() { return add_days(WEEKDAY_SUNDAY); }
TimePatternBuilder& TimePatternBuilder::repeats_on_weekdays() { return add_days(WEEKDAY_WORKDAYS); }
TimePatternBuilder& TimePatternBuilder::repeats_on_weekend() { return add_days(WEEKDAY_WEEKEND); }
TimePatternBuilder& TimePatternBuilder::repeats_on_all_days() { return add_days(WEEKDAY_ALL); }

// Replaces an earlier count instead of adding to it. A count of 0 means no repeat, as build() then
// skips the step.
TimePatternBuilder& TimePatternBuilder::repeats_times(uint32_t count) {
  _recurring_times = count;
  return *this;
}

// The flag records the request, not the offset, so an offset of 0:0:0 still asks for a randomized
// form.
TimePatternBuilder& TimePatternBuilder::with_random_offset(uint32_t hour, uint32_t minute, uint32_t seconds) {
  _random_element = TimePatternTime{hour, minute, seconds};
  _is_random = true;
  return *this;
}

// A truncated time goes from 1 to 3 and a time interval from 5 to 6.
void TimePatternBuilder::make_type_recurring() {
  apply(_type, &Steps::recurring,
        "TimePatternBuilder: internal method make_type_recurring() is missing implementation for type ");
}

// Types 8, 10 and 11 accept a count: 8 becomes 10, the other two stay. The rest log a warning.
void TimePatternBuilder::make_type_recurring_times() {
  apply(_type, &Steps::recurring_times,
        "TimePatternBuilder: internal method make_type_recurring_times() is missing implementation for type ");
}

// Moves 0 to 2, 3 to 4, 8 to 9 and 10 to 11. A truncated time without weekdays refuses the offset.
void TimePatternBuilder::make_type_randomized() {
  apply(_type, &Steps::randomized,
        "TimePatternBuilder: internal method make_type_randomized() is missing implementation for type ");
}

// The steps write to _type, so a second build() starts from the type the first one left: a timer
// already randomized to 9 refuses a count added afterwards.
ITimePattern* TimePatternBuilder::build() {
  if (_recurring_days != 0) {
    make_type_recurring();
  }
  if (_recurring_times != 0) {
    make_type_recurring_times();
  }
  // Must come last, because randomized forms refuse modifiers that plain ones accept. A timer with
  // count 3 and an offset goes 8, 10, 11; randomizing first would give 9, which refuses the count.
  // Likewise start_at() with days goes 1, 3, 4, but type 1 would refuse the offset.
  if (_is_random) {
    make_type_randomized();
  }

  using Make = ITimePattern* (*)(const TimePatternBuilder&);
  // The pattern of each type from the builder's fields, indexed by type.
  static constexpr Make MAKE[] = {
      [](const TimePatternBuilder& b) -> ITimePattern* { return new AbsoluteTimePattern(b._start_date); },
      [](const TimePatternBuilder& b) -> ITimePattern* { return new TruncatedTimePattern(b._start_time); },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RandomizedTimePattern(b._start_date, b._random_element);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RecurringTimePattern(b._start_time, b._recurring_days);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RecurringRandomizedTimePattern(b._start_time, b._recurring_days, b._random_element);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* { return new TimeIntervalPattern(b._start_time, b._end_time); },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RecurringTimeIntervalPattern(b._start_time, b._end_time, b._recurring_days);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new DayIntervalPattern(b._start_day, b._end_day, b._recurring_days);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* { return new TimerPattern(b._start_time); },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RandomizedTimerPattern(b._start_time, b._random_element);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RecurringTimerPattern(b._start_time, b._recurring_times);
      },
      [](const TimePatternBuilder& b) -> ITimePattern* {
        return new RecurringRandomizedTimerPattern(b._start_time, b._recurring_times, b._random_element);
      },
  };
  // Checks the number of entries, not their order: each entry must stand at its type's number, or
  // a type would build another type's class.
  static_assert(sizeof(MAKE) / sizeof(MAKE[0]) == TYPE_COUNT, "one constructor per type");

  if (!is_known(_type)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "TimePatternBuilder: build() encountered a unknown time pattern type, please file a bug report"
             << log::endl;
    // Callers must be ready for null.
    return nullptr;
  }
  // The new pattern belongs to the caller. The builder keeps its fields, so modifiers set earlier
  // still apply to a later build().
  return MAKE[_type](*this);
}

}  // namespace zubsdk
