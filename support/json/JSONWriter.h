// JSONWriter turns a JSONNode tree into compact JSON text: no white space,
// members in the tree's order, integers as integers and doubles in the
// shortest form that reads back to the same value. It never fails: ill-formed
// UTF-8 is written as U+FFFD and non-finite numbers as null. Stateless; safe
// on any thread for trees that are not being changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zubsdk_lib {

class JSONNode;

class JSONWriter {
 public:
  // The node (without its own name) as compact text.
  static std::string write(const JSONNode& node);

  // Appends the compact text of node to *out.
  static void append(const JSONNode& node, std::string* out);

  // Appends the text of a number node (integer, or shortest exact double;
  // "null" for NaN and infinities) to *out.
  static void append_number(const JSONNode& number, std::string* out);

  // Room for the text of any double format_double writes.
  static constexpr std::size_t MAX_NUMBER_LENGTH = 32;
  // Writes a double as append_number does into buffer (not terminated);
  // returns the number of characters.
  static std::size_t format_double(double value, char (&buffer)[MAX_NUMBER_LENGTH]);
  // True when format_double writes value as exactly literal, the text value
  // was read from. A plain decimal fraction of at most 15 significant digits,
  // without trailing zeros or an exponent, is known to be its value's
  // shortest form without writing the value.
  static bool writes_as(double value, std::string_view literal);

  // Appends text as a quoted, escaped JSON string to *out.
  static void append_string(std::string_view text, std::string* out);
};

}  // namespace zubsdk_lib
