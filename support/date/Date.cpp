/*
 * Holds a single microsecond count and works out calendar fields on demand. Getters break the
 * count down through to_time_struct; the setters from hours to year go through change_fields,
 * which converts back with to_time. Both directions work on whole seconds, so only the millisecond
 * methods deal with the part below.
 */
#include "support/date/Date.h"

#include <limits>

#include "support/date/TimeConversion.h"

namespace zubsdk_lib {

namespace {

constexpr int64_t MICROSECONDS_PER_SECOND = 1000000;
// The most milliseconds whose microsecond count still fits the signed 64 bits.
constexpr uint64_t MAX_MILLISECONDS = static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / 1000);

// Whole seconds rounded towards the past, so that an instant before 1970
// keeps its true calendar second (-1 µs is 23:59:59.999999, not 00:00:00).
int64_t whole_seconds(Date::time_point time) {
  // Division truncates towards zero: -1 gives 0 with remainder -1, corrected to -1, while -1000000
  // has no remainder and stays -1.
  const int64_t count = time.time_since_epoch().count();
  const int64_t seconds = count / MICROSECONDS_PER_SECOND;
  return count % MICROSECONDS_PER_SECOND < 0 ? seconds - 1 : seconds;
}

}  // namespace

Date::Date() : _time(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now())) {}

// The limit is checked before the cast and the multiplication, so neither can overflow.
Date::Date(uint64_t milliseconds_since_epoch)
    : _time(std::chrono::microseconds(milliseconds_since_epoch <= MAX_MILLISECONDS
                                          ? static_cast<int64_t>(milliseconds_since_epoch) * 1000
                                          : std::numeric_limits<int64_t>::max())) {}

Date::Date(time_point time) : _time(time) {}

int Date::get_hours() const { return to_time_struct(_time).tm_hour; }
int Date::get_minutes() const { return to_time_struct(_time).tm_min; }
int Date::get_seconds() const { return to_time_struct(_time).tm_sec; }
int Date::get_day() const { return to_time_struct(_time).tm_mday; }
// std::tm counts months from 0 and years from 1900, so 2017 is held as 117; the setters reverse
// this.
int Date::get_month() const { return to_time_struct(_time).tm_mon + 1; }
int Date::get_year() const { return to_time_struct(_time).tm_year + 1900; }

int Date::get_milliseconds() const {
  const int64_t count = _time.time_since_epoch().count();
  // Flooring keeps this non-negative before 1970: for -1 µs, -1 + 1000000 = 999999, which gives
  // 999.
  return static_cast<int>((count - whole_seconds(_time) * MICROSECONDS_PER_SECOND) / 1000);
}

template <typename Change>
void Date::change_fields(Change change) {
  // The other fields stay as they are, so the order of setters matters: set_month(2) on 31 January
  // 2017 makes 31 February, which carries to 3 March.
  std::tm fields = to_time_struct(_time);
  change(fields);
  _time = to_time(fields);
}

void Date::set_hours(int hours) {
  change_fields([hours](std::tm& fields) { fields.tm_hour = hours; });
}
void Date::set_minutes(int minutes) {
  change_fields([minutes](std::tm& fields) { fields.tm_min = minutes; });
}
void Date::set_seconds(int seconds) {
  change_fields([seconds](std::tm& fields) { fields.tm_sec = seconds; });
}
void Date::set_day(int day) {
  change_fields([day](std::tm& fields) { fields.tm_mday = day; });
}
void Date::set_month(int month) {
  change_fields([month](std::tm& fields) { fields.tm_mon = month - 1; });
}
void Date::set_year(int year) {
  change_fields([year](std::tm& fields) { fields.tm_year = year - 1900; });
}

void Date::set_milliseconds(int milliseconds) {
  // Adds only the difference: setting 500 on .234567 adds 266000 µs and gives .500567.
  _time += std::chrono::microseconds(static_cast<int64_t>(milliseconds - get_milliseconds()) * 1000);
}

std::tm Date::to_time_struct(time_point time) { return zubsdk_lib::gmtime(static_cast<std::time_t>(whole_seconds(time))); }

Date::time_point Date::to_time(std::tm time) {
  return time_point(std::chrono::seconds(zubsdk_lib::timegm(&time)));
}

}  // namespace zubsdk_lib
