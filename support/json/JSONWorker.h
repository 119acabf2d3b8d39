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
  // them would change what the text says, one blank is kept: two tokens
  // would join (1 2, tr/**/ue), a lone '/' would start a comment with what
  // follows (/ *x*/), a byte-order mark after white space would move to the
  // start. So the result is valid exactly when the text is, and reads as the
  // same tree. Comments end as the parser ends them (a line comment at a line
  // break or NUL byte); an unterminated comment is kept as it stands.
  static std::string RemoveWhiteSpaceAndCommentsC(std::string_view text);
  // The same for a NUL-terminated text; a null pointer gives "".
  static std::string RemoveWhiteSpaceAndCommentsC(const char* text);
};

}  // namespace zubsdk_lib
