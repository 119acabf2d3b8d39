#include "support/date/DateFormatter.h"

#include <ctime>

#include "support/date/TimeConversion.h"

namespace zubsdk_lib {

namespace {

constexpr std::size_t FORMAT_BUFFER_SIZE = 50;
constexpr int YEAR_1970 = 70;  // as years since 1900

}  // namespace

DateFormatter::DateFormatter() : _format(DEFAULT_FORMAT) {}

DateFormatter::DateFormatter(std::string format) : _format(std::move(format)) {}

std::string DateFormatter::format_fields(const std::tm& fields) const {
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

bool DateFormatter::parse_fields(const std::string& text, std::tm* fields) const {
  *fields = std::tm{};
  return zubsdk_lib::parse_time(text.c_str(), _format.c_str(), fields);
}

std::unique_ptr<Date> DateFormatter::from_string(const std::string& text) const {
  std::tm fields;
  if (!parse_fields(text, &fields)) {
    return nullptr;
  }
  if (fields.tm_year < YEAR_1970) {
    return std::make_unique<Date>(uint64_t{0});
  }
  const std::time_t seconds = zubsdk_lib::timegm(&fields);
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
