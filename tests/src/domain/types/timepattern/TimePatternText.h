// The text a pattern writes, as a string the tests can compare and print.
#pragma once

#include <memory>
#include <string>

#include "src/domain/types/timepattern/ITimePattern.h"

namespace zubsdk {

inline std::string text_of(const ITimePattern& pattern) {
  const std::unique_ptr<char[]> text(pattern.to_string());
  return text.get();
}

}  // namespace zubsdk
