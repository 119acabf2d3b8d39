// A Date is the one time value of the library: microseconds since
// 1970-01-01 00:00:00 UTC on the system clock. Its field getters and setters
// work in UTC; DateFormatter writes and reads it in UTC or local time.
//
// A Date is a plain value: copy it freely, but do not share one instance
// between threads without a lock. All calendar work goes through the
// mutex-guarded conversions of TimeConversion.h, so any thread may use its
// own Dates at the same time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace zubsdk_lib {

class Date {
 public:
  using time_point = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

  // Now, from the system clock.
  Date();
  // The instant milliseconds_since_epoch after 1970-01-01 00:00:00 UTC. A
  // count beyond what the microsecond count holds (about 292,000 years) gives
  // the latest representable instant.
  explicit Date(uint64_t milliseconds_since_epoch);
  explicit Date(time_point time);

  time_point get_time() const { return _time; }
  void set_time(time_point time) { _time = time; }
  // Milliseconds since 1970, truncated.
  int64_t get_time_ms() const { return _time.time_since_epoch().count() / 1000; }

  bool operator==(const Date& other) const { return _time == other._time; }
  bool operator!=(const Date& other) const { return _time != other._time; }
  bool operator<(const Date& other) const { return _time < other._time; }
  bool operator>(const Date& other) const { return _time > other._time; }
  bool operator<=(const Date& other) const { return _time <= other._time; }
  bool operator>=(const Date& other) const { return _time >= other._time; }

  // UTC calendar fields of the date's whole seconds.
  int get_hours() const;    // 0-23
  int get_minutes() const;  // 0-59
  int get_seconds() const;  // 0-60
  int get_day() const;      // 1-31
  int get_month() const;    // 1-12
  int get_year() const;     // e.g. 2017
  // The milliseconds within the second, 0-999.
  int get_milliseconds() const;

  // Replace one UTC calendar field. Out-of-range values carry into the next
  // field (a day of 32 in a 31-day month gives the next month's first day).
  // Each of these drops the sub-second part of the date.
  void set_hours(int hours);
  void set_minutes(int minutes);
  void set_seconds(int seconds);
  void set_day(int day);
  void set_month(int month);  // 1-12
  void set_year(int year);    // e.g. 2017

  // Replaces the milliseconds within the second (0-999), keeping everything
  // else, including the microseconds below the millisecond.
  void set_milliseconds(int milliseconds);

  // The broken-down UTC time of time's whole seconds, and back.
  static std::tm to_time_struct(time_point time);
  static time_point to_time(std::tm time);

 private:
  // Applies change to the broken-down UTC time and stores the whole seconds.
  template <typename Change>
  void change_fields(Change change);

  time_point _time;
};

}  // namespace zubsdk_lib
