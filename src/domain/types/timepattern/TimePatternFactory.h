// TimePatternFactory reads a bridge time text (a schedule's time, the
// bridge's automatic-update time, a text from a language binding) into the
// matching time pattern.
//
// Threads: any, concurrently. The forms are read from their expression texts
// once per process, on the first call, and only read afterwards.
#pragma once

#include "src/domain/types/timepattern/ITimePattern.h"

namespace zubsdk {

class TimePatternFactory {
 public:
  // A new pattern owned by the caller, or null when text is null or has none
  // of the twelve forms. The whole text must match: surrounding blanks, a
  // one-digit hour or a three-digit repeat count give null. Numbers are not
  // range-checked (a month of 99 is read as 99). Nothing is logged.
  static ITimePattern* from_string(const char* text);
};

}  // namespace zubsdk
