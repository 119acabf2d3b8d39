#include "src/domain/types/timepattern/TimePattern.h"

#include <cstdarg>
#include <cstdio>

namespace zubsdk {

bool TimePattern::is_equal(const ITimePattern& other) const {
  const auto* pattern = dynamic_cast<const TimePattern*>(&other);
  return pattern != nullptr && pattern->_type == _type;
}

char* TimePattern::format_text(const char* format, ...) {
  char* text = new char[TIME_PATTERN_TEXT_SIZE];
  va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(text, TIME_PATTERN_TEXT_SIZE, format, arguments);
  va_end(arguments);
  if (written < 0) {
    text[0] = '\0';  // an encoding failure leaves the array undefined; give an empty text instead
  }
  return text;
}

}  // namespace zubsdk
