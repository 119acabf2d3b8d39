// JSONWriter turns a JSONNode tree into compact JSON text: no white space,
// members in the tree's order, integers as integers and doubles in the
// shortest form that reads back to the same value. It never fails: ill-formed
// UTF-8 is written as U+FFFD and non-finite numbers as null. Stateless; safe
// on any thread for trees that are not being changed.
#pragma once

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

  // Appends text as a quoted, escaped JSON string to *out.
  static void append_string(std::string_view text, std::string* out);
};

}  // namespace zubsdk_lib
