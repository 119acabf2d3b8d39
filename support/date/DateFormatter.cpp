#include "support/date/DateFormatter.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "support/date/TimeConversion.h"

namespace zubsdk_lib {

namespace {

constexpr std::size_t FORMAT_BUFFER_SIZE = 50;
constexpr int YEAR_1970 = 70;  // as years since 1900

// The default format is written and read here without strftime and
// strptime: nearly every date a bridge sends or a snapshot holds is in it,
// and the C library's reader takes the process-wide time lock. Only the
// plain form is taken: a year of four digits and the other fields of two,
// each in its range, with the format's own separators. Every other text and
// date goes to the C library, so both give the same result.
//
// The positions of "YYYY-MM-DDTHH:MM:SS": a digit where the mask has 'd'.
constexpr char DEFAULT_FORM_MASK[] = "dddd-dd-ddTdd:dd:dd";
constexpr std::size_t DEFAULT_FORM_LENGTH = sizeof DEFAULT_FORM_MASK - 1;

int two_digits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }

void put_two_digits(int value, char* at) {
  at[0] = static_cast<char>('0' + value / 10);
  at[1] = static_cast<char>('0' + value % 10);
}

// Reads the plain default form at the start of text into fields, as
// strptime does (the fields it sets; text after the form is ignored).
// False when text does not start with it: the caller then asks strptime.
bool read_default_form(const char* text, std::tm* fields) {
  for (std::size_t i = 0; i < DEFAULT_FORM_LENGTH; ++i) {
    const char c = text[i];  // the terminating zero ends a short text
    if (DEFAULT_FORM_MASK[i] == 'd' ? (c < '0' || c > '9') : c != DEFAULT_FORM_MASK[i]) {
      return false;
    }
  }
  const int year = two_digits(text) * 100 + two_digits(text + 2);
  const int month = two_digits(text + 5);
  const int day = two_digits(text + 8);
  const int hour = two_digits(text + 11);
  const int minute = two_digits(text + 14);
  const int second = two_digits(text + 17);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return false;
  }
  fields->tm_year = year - 1900;
  fields->tm_mon = month - 1;
  fields->tm_mday = day;
  fields->tm_hour = hour;
  fields->tm_min = minute;
  fields->tm_sec = second;
  return true;
}

// The seconds since 1970 of fields that read_default_form filled, in UTC:
// what timegm answers for them, without its lock. The fields are in their
// ranges; a day past the end of its month (February 30) runs on into the
// next, as timegm carries it. Days are counted in 400-year eras of 146097
// days, from years that begin in March, so that a leap day ends its year.
std::time_t plain_form_seconds(const std::tm& fields) {
  constexpr std::int64_t DAYS_PER_ERA = 146097;
  constexpr std::int64_t DAYS_BEFORE_1970 = 719468;  // from 0000-03-01
  constexpr std::int64_t SECONDS_PER_DAY = 86400;
  const int month = fields.tm_mon + 1;
  const int year = fields.tm_year + 1900 - (month <= 2 ? 1 : 0);
  const int era = year / 400;  // asked only for years from 1970, so never negative
  const int year_of_era = year - era * 400;
  const int day_of_year = (153 * ((month + 9) % 12) + 2) / 5 + fields.tm_mday - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  const std::int64_t days = era * DAYS_PER_ERA + day_of_era - DAYS_BEFORE_1970;
  return static_cast<std::time_t>(days * SECONDS_PER_DAY + fields.tm_hour * 3600 + fields.tm_min * 60 +
                                  fields.tm_sec);
}

// Writes fields in the default form when its year has four digits and
// every field is in its range; false otherwise (strftime then writes it).
bool write_default_form(const std::tm& fields, std::string* text) {
  const int year = fields.tm_year + 1900;
  if (year < 1000 || year > 9999 || fields.tm_mon < 0 || fields.tm_mon > 11 || fields.tm_mday < 1 ||
      fields.tm_mday > 31 || fields.tm_hour < 0 || fields.tm_hour > 23 || fields.tm_min < 0 || fields.tm_min > 59 ||
      fields.tm_sec < 0 || fields.tm_sec > 60) {
    return false;
  }
  char form[DEFAULT_FORM_LENGTH];
  std::copy(DEFAULT_FORM_MASK, DEFAULT_FORM_MASK + DEFAULT_FORM_LENGTH, form);
  put_two_digits(year / 100, form);
  put_two_digits(year % 100, form + 2);
  put_two_digits(fields.tm_mon + 1, form + 5);
  put_two_digits(fields.tm_mday, form + 8);
  put_two_digits(fields.tm_hour, form + 11);
  put_two_digits(fields.tm_min, form + 14);
  put_two_digits(fields.tm_sec, form + 17);
  text->assign(form, DEFAULT_FORM_LENGTH);
  return true;
}

}  // namespace

DateFormatter::DateFormatter() : _format(DEFAULT_FORMAT) {}

DateFormatter::DateFormatter(std::string format) : _format(std::move(format)) {}

std::string DateFormatter::format_fields(const std::tm& fields) const {
  std::string text;
  if (is_default_format() && write_default_form(fields, &text)) {
    return text;
  }
  char buffer[FORMAT_BUFFER_SIZE];
  const std::size_t length = std::strftime(buffer, sizeof buffer, _format.c_str(), &fields);
  return std::string(buffer, length);
}

std::string DateFormatter::to_string(const Date& date) const {
  return format_fields(Date::to_time_struct(date.get_time()));
}

std::string DateFormatter::to_string(const Date& date, const Timezone& timezone) const {
  if (timezone.is_utc()) {
    return to_string(date);
  }
  const auto seconds = std::chrono::floor<std::chrono::seconds>(date.get_time()).time_since_epoch().count();
  return format_fields(zubsdk_lib::localtime(static_cast<std::time_t>(seconds)));
}

bool DateFormatter::parse_fields(const std::string& text, std::tm* fields, bool* plain_form) const {
  *fields = std::tm{};
  const bool plain = is_default_format() && read_default_form(text.c_str(), fields);
  if (plain_form != nullptr) {
    *plain_form = plain;
  }
  return plain || zubsdk_lib::parse_time(text.c_str(), _format.c_str(), fields);
}

std::unique_ptr<Date> DateFormatter::from_string(const std::string& text) const {
  std::tm fields;
  bool plain = false;
  if (!parse_fields(text, &fields, &plain)) {
    return nullptr;
  }
  if (fields.tm_year < YEAR_1970) {
    return std::make_unique<Date>(uint64_t{0});
  }
  const std::time_t seconds = plain ? plain_form_seconds(fields) : zubsdk_lib::timegm(&fields);
  if (seconds == -1) {
    return nullptr;
  }
  return std::make_unique<Date>(Date::time_point(std::chrono::seconds(seconds)));
}

std::unique_ptr<Date> DateFormatter::from_string(const std::string& text, const Timezone& timezone) const {
  if (timezone.is_utc()) {
    return from_string(text);
  }
  std::tm fields;
  if (!parse_fields(text, &fields)) {
    return nullptr;
  }
  fields.tm_isdst = -1;
  const std::time_t seconds = zubsdk_lib::mktime(&fields);
  if (seconds == -1) {
    return nullptr;
  }
  return std::make_unique<Date>(Date::time_point(std::chrono::seconds(seconds)));
}

}  // namespace zubsdk_lib
