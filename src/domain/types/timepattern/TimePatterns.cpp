/*
 * Writes each time pattern as its bridge text and compares patterns field by field. Both jobs
 * follow the class hierarchy: a derived class usually formats its base's text and adds its own
 * part, and its comparison checks its own fields before handing over to the base's. The texts have
 * the shapes TimePatternFactory reads, so field order, separators and zero padding must stay in
 * step with its expressions.
 */
#include "src/domain/types/timepattern/TimePatterns.h"

#include <memory>

namespace zubsdk {

namespace {

using Text = std::unique_ptr<char[]>;

// other as a Pattern (or a class derived from it), or null.
template <typename Pattern>
const Pattern* as(const ITimePattern& other) {
  // The pointer form of dynamic_cast gives null on a mismatch instead of throwing. It also accepts
  // derived classes, so an AbsoluteTimePattern comparing itself with a RandomizedTimePattern gets
  // past this cast; telling those two apart is left to the chain that ends in
  // TimePattern::is_equal.
  return dynamic_cast<const Pattern*>(&other);
}

}  // namespace

char* AbsoluteTimePattern::to_string() const {
  // The precisions are minimum widths: month 3 becomes 03, but 123 would be written in full, and
  // the factory, which takes exactly two digits there, would not read it back.
  return format_text("%.4u-%.2u-%.2uT%.2u:%.2u:%.2u", _start_date.year, _start_date.month, _start_date.day,
                     _start_date.hour, _start_date.minute, _start_date.seconds);
}

bool AbsoluteTimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<AbsoluteTimePattern>(other);
  // The null test must come first, since the field comparison dereferences the pointer.
  return pattern != nullptr && pattern->_start_date == _start_date && TimePattern::is_equal(other);
}

char* RandomizedTimePattern::to_string() const {
  // The qualified call bypasses virtual dispatch; a plain to_string() would call this override
  // again without end. Text releases the base's array with delete[] once the longer text has been
  // built.
  const Text base(AbsoluteTimePattern::to_string());
  // A zero random element is still written, as A00:00:00, so the text keeps its randomized form
  // when read back.
  return format_text("%sA%.2u:%.2u:%.2u", base.get(), _random_element.hour, _random_element.minute,
                     _random_element.seconds);
}

bool RandomizedTimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RandomizedTimePattern>(other);
  return pattern != nullptr && pattern->_random_element == _random_element && AbsoluteTimePattern::is_equal(other);
}

char* TruncatedTimePattern::to_string() const {
  return format_text("T%.2u:%.2u:%.2u", _start_time.hour, _start_time.minute, _start_time.seconds);
}

bool TruncatedTimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<TruncatedTimePattern>(other);
  return pattern != nullptr && pattern->_start_time == _start_time && TimePattern::is_equal(other);
}

char* RecurringTimePattern::to_string() const {
  const TimePatternTime time = get_start_time();
  // The mask is written without padding, so 3 gives W3. A pattern read from the short form "W124/"
  // comes back as "W124/T00:00:00".
  return format_text("W%u/T%.2u:%.2u:%.2u", _recurring_days, time.hour, time.minute, time.seconds);
}

bool RecurringTimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RecurringTimePattern>(other);
  return pattern != nullptr && pattern->_recurring_days == _recurring_days && TruncatedTimePattern::is_equal(other);
}

char* RecurringRandomizedTimePattern::to_string() const {
  const Text base(RecurringTimePattern::to_string());
  return format_text("%sA%.2u:%.2u:%.2u", base.get(), _random_element.hour, _random_element.minute,
                     _random_element.seconds);
}

bool RecurringRandomizedTimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RecurringRandomizedTimePattern>(other);
  return pattern != nullptr && pattern->_random_element == _random_element && RecurringTimePattern::is_equal(other);
}

char* TimeIntervalPattern::to_string() const {
  // The two times are not ordered or compared, so an interval past midnight such as
  // T22:00:00/T06:00:00 is written as it stands.
  return format_text("T%.2u:%.2u:%.2u/T%.2u:%.2u:%.2u", _start_time.hour, _start_time.minute, _start_time.seconds,
                     _end_time.hour, _end_time.minute, _end_time.seconds);
}

bool TimeIntervalPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<TimeIntervalPattern>(other);
  return pattern != nullptr && pattern->_start_time == _start_time && pattern->_end_time == _end_time &&
         TimePattern::is_equal(other);
}

char* RecurringTimeIntervalPattern::to_string() const {
  const Text base(TimeIntervalPattern::to_string());
  // Here the addition goes in front: mask 3 and base T08:00:00/T10:00:00 give
  // W3/T08:00:00/T10:00:00.
  return format_text("W%u/%s", _recurring_days, base.get());
}

bool RecurringTimeIntervalPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RecurringTimeIntervalPattern>(other);
  return pattern != nullptr && pattern->_recurring_days == _recurring_days && TimeIntervalPattern::is_equal(other);
}

char* DayIntervalPattern::to_string() const {
  // Month comes before day in both pairs: 12-01-03-15 runs from 1 December to 15 March.
  return format_text("W%u/%.2u-%.2u-%.2u-%.2u", _recurring_days, _start_day.month, _start_day.day, _end_day.month,
                     _end_day.day);
}

bool DayIntervalPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<DayIntervalPattern>(other);
  return pattern != nullptr && pattern->_recurring_days == _recurring_days && pattern->_start_day == _start_day &&
         pattern->_end_day == _end_day && TimePattern::is_equal(other);
}

char* TimerPattern::to_string() const {
  // The leading P is all that separates a countdown's text from a time of day.
  return format_text("PT%.2u:%.2u:%.2u", _start_time.hour, _start_time.minute, _start_time.seconds);
}

bool TimerPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<TimerPattern>(other);
  return pattern != nullptr && pattern->_start_time == _start_time && TimePattern::is_equal(other);
}

char* RandomizedTimerPattern::to_string() const {
  const Text base(TimerPattern::to_string());
  return format_text("%sA%.2u:%.2u:%.2u", base.get(), _random_element.hour, _random_element.minute,
                     _random_element.seconds);
}

bool RandomizedTimerPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RandomizedTimerPattern>(other);
  return pattern != nullptr && pattern->_random_element == _random_element && TimerPattern::is_equal(other);
}

char* RecurringTimerPattern::to_string() const {
  const Text base(TimerPattern::to_string());
  // The factory reads the empty count back as 0, so this form survives a round trip; a count of 3
  // takes the other branch and gives R03.
  if (_recurring_times == 0) {
    return format_text("R/%s", base.get());  // repeats without limit
  }
  return format_text("R%.2u/%s", _recurring_times, base.get());
}

bool RecurringTimerPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RecurringTimerPattern>(other);
  return pattern != nullptr && pattern->_recurring_times == _recurring_times && TimerPattern::is_equal(other);
}

char* RecurringRandomizedTimerPattern::to_string() const {
  // The base has already settled the repeat prefix, so a count of 0 gives R/PT00:10:00A00:01:00.
  const Text base(RecurringTimerPattern::to_string());
  return format_text("%sA%.2u:%.2u:%.2u", base.get(), _random_element.hour, _random_element.minute,
                     _random_element.seconds);
}

bool RecurringRandomizedTimerPattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = as<RecurringRandomizedTimerPattern>(other);
  return pattern != nullptr && pattern->_random_element == _random_element && RecurringTimerPattern::is_equal(other);
}

}  // namespace zubsdk
