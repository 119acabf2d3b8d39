// JSONValidator answers whether a text is a JSON document the library will
// read: exactly one object or array (white space and comments allowed around
// and between tokens), nested at most MAX_NESTING_DEPTH deep. Ill-formed UTF-8
// inside strings does not make a text invalid: the parser replaces it.
// JSONWorker::parse gives a tree for exactly the texts that is_valid accepts.
// Stateless; never throws; safe on any thread.
#pragma once

#include <cstddef>
#include <string_view>

namespace zubsdk_lib {

class JSONValidator {
 public:
  // Longer texts are refused unread: a peer cannot make the library build a
  // tree of unbounded size.
  static constexpr std::size_t MAX_TEXT_LENGTH = 33554432;
  // Deeper documents are refused: trees are copied, written and destroyed
  // recursively, and no answer of a bridge comes close to this depth.
  static constexpr std::size_t MAX_NESTING_DEPTH = 512;

  // The validity check of a text: at most MAX_TEXT_LENGTH characters, and
  // with comments and white space stripped, one JSON object or array.
  static bool is_valid(std::string_view text);
  // The same for a NUL-terminated text; a null pointer is invalid.
  static bool is_valid(const char* text);

  // True when the text (usually the output of
  // JSONWorker::RemoveWhiteSpaceAndCommentsC) is one JSON object or array
  // with nothing after it. Does not look at the length.
  static bool isValidRoot(std::string_view text);
  static bool isValidRoot(const char* text);  // null is invalid
};

}  // namespace zubsdk_lib
