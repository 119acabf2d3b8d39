// A DateFormatter writes a Date as text and reads it back with one
// strftime/strptime-style format, in UTC or in the process's local time.
// The default format is the bridge's date form, "%Y-%m-%dT%H:%M:%S"
// (2017-03-01T14:05:09). Whole seconds only: formats see no sub-second part.
//
// A plain value; any thread may use its own formatter.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/date/Date.h"
#include "support/date/Timezone.h"

namespace zubsdk_lib {

class DateFormatter {
 public:
  static constexpr const char DEFAULT_FORMAT[] = "%Y-%m-%dT%H:%M:%S";

  DateFormatter();
  explicit DateFormatter(std::string format);

  const std::string& get_format() const { return _format; }
  void set_format(const std::string& format) { _format = format; }

  // The date in UTC. A result longer than 49 characters does not fit and
  // gives an empty text.
  std::string to_string(const Date& date) const;
  // The date in UTC when timezone is UTC, otherwise in local time.
  std::string to_string(const Date& date, const Timezone& timezone) const;

  // Reads text as UTC. Returns null when the text does not match the format
  // or names an instant that cannot be represented. A matched text with a
  // year before 1970 gives 1970-01-01 00:00:00 UTC. Text after the matched
  // part is ignored.
  std::unique_ptr<Date> from_string(const std::string& text) const;
  // Reads text as UTC when timezone is UTC, otherwise as local time (with
  // the platform's daylight-saving rules). Null when the text does not match
  // or the conversion fails.
  std::unique_ptr<Date> from_string(const std::string& text, const Timezone& timezone) const;

 private:
  // Whether the format is DEFAULT_FORMAT, which is read and written without
  // the C library.
  bool is_default_format() const { return _format == std::string_view(DEFAULT_FORMAT); }
  std::string format_fields(const std::tm& fields) const;
  // Fills fields (starting from all zero) from text; false on no match.
  // plain_form, when given, tells whether the default form's own reader
  // matched (the fields are then in their ranges).
  bool parse_fields(const std::string& text, std::tm* fields, bool* plain_form = nullptr) const;

  std::string _format;
};

}  // namespace zubsdk_lib
