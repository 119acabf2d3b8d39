// JSONWorker turns texts into JSONNode trees and prepares texts for the
// validity check. Stateless; never throws; safe on any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/json/JSONNode.h"

namespace zubsdk_lib {

class JSONWorker {
 public:
  // Parses text into a new tree owned by the caller; the root is unnamed.
  // Returns null for every text that JSONValidator::is_valid refuses: too
  // long, not exactly one object or array, nested too deep, or broken JSON.
  // Comments (// and /* */) are skipped. Ill-formed UTF-8 inside strings is
  // replaced by U+FFFD. Objects keep duplicate keys in document order.
  static std::unique_ptr<JSONNode> parse(std::string_view text);
  // The same for a NUL-terminated text; a null pointer gives null.
  static std::unique_ptr<JSONNode> parse(const char* text);

  // The text without white space and comments outside strings. Where removing
  // them would join two tokens (1 2, tr/**/ue) one blank is kept, so the
  // result is valid exactly when the text is. An unterminated comment is kept.
  static std::string RemoveWhiteSpaceAndCommentsC(std::string_view text);
  // The same for a NUL-terminated text; a null pointer gives "".
  static std::string RemoveWhiteSpaceAndCommentsC(const char* text);
};

}  // namespace zubsdk_lib
