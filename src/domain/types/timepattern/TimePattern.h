// TimePattern is the common base of the twelve pattern classes: it holds the
// pattern's type and compares it, and gives the classes the bounded
// formatting that every to_string uses.
#pragma once

#include "src/domain/types/timepattern/ITimePattern.h"

// Lets GCC and Clang check each to_string's arguments against its format.
#if defined(__GNUC__)
#define ZUB_TIME_PATTERN_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define ZUB_TIME_PATTERN_PRINTF_FORMAT
#endif

namespace zubsdk {

class TimePattern : public ITimePattern {
 public:
  TimePatternType get_type() const override { return _type; }

  // True when other is a TimePattern of the same type. Each derived class
  // first compares its own fields, then asks its base, so the type is
  // compared last.
  bool is_equal(const ITimePattern& other) const override;

 protected:
  explicit TimePattern(TimePatternType type) : _type(type) {}
  TimePattern(const TimePattern&) = default;
  TimePattern& operator=(const TimePattern&) = default;

  // Formats into a new array of TIME_PATTERN_TEXT_SIZE characters (caller
  // owns, delete[]), cutting what does not fit and always terminating.
  static char* format_text(const char* format, ...) ZUB_TIME_PATTERN_PRINTF_FORMAT;

 private:
  TimePatternType _type;
};

}  // namespace zubsdk
