// identifier_key turns an optional identifier into a hashable text with the
// equality of clip::is_equal: absent, unset and each set text give distinct
// keys, and two identifiers give the same key exactly when is_equal holds
// (texts hold no NUL byte: they are built from C strings).
#pragma once

#include <string>

#include "src/domain/types/clip/String.h"

namespace zubsdk {

inline std::string identifier_key(const clip::String* identifier) {
  if (identifier == nullptr) {
    return std::string(1, 'A');
  }
  const char* text = identifier->get();
  if (text == nullptr) {
    return std::string(1, 'U');
  }
  std::string key;
  key.reserve(1 + std::char_traits<char>::length(text));
  key.push_back('S');
  key.append(text);
  return key;
}

}  // namespace zubsdk
