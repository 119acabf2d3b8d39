// A bridge time text (when a schedule runs, how a timer counts down, when the
// bridge installs updates) as one of twelve pattern forms. Read one with
// TimePatternFactory::from_string, compose one with TimePatternBuilder, or
// construct one of the classes in TimePatterns.h directly.
//
// Patterns are plain values owned by one model object at a time; they have no
// lock of their own and follow their owner's.
#pragma once

#include "src/domain/types/timepattern/TimePatternType.h"

namespace zubsdk {

class ITimePattern {
 public:
  virtual ~ITimePattern() = default;

  // The pattern's bridge text in a new array of TIME_PATTERN_TEXT_SIZE
  // characters, always terminated. The caller owns it and releases it with
  // delete[]. A text longer than TIME_PATTERN_TEXT_SIZE - 1 characters (only
  // possible with fields of many digits) is cut to its first characters.
  virtual char* to_string() const = 0;

  virtual TimePatternType get_type() const = 0;

  // A new pattern of the same class and content; the caller owns it.
  virtual ITimePattern* clone() const = 0;

  // True only when other is of exactly this pattern's class and all its
  // fields are equal; symmetric.
  virtual bool is_equal(const ITimePattern& other) const = 0;
};

// The size of the array to_string returns, terminator included.
inline constexpr unsigned TIME_PATTERN_TEXT_SIZE = 30;

}  // namespace zubsdk
