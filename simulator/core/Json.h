// The simulator's JSON value: nlohmann's, keeping members in the order they
// were added, so answers read the way a bridge writes them.
//
// Copying, comparing and writing such a value recurse once per level of
// nesting, so a body nested deep enough overflows the serving thread's
// stack; and a value costs far more parsed than as text (a body of empty
// arrays, "[[],[],...]", about 22 times). Every request body is therefore
// measured with body_too_costly before anything parses it; bodies nested
// deeper, or holding more values, are refused.
#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zubsim {

using Json = nlohmann::ordered_json;

// The deepest nesting of objects and arrays a request body may have. A
// bridge's own documents nest a handful of levels (a rule's action body
// inside its action list inside the rule inside the collection); 64 leaves
// ample room for any body a client means, while a value that deep costs
// only a few kilobytes of stack to copy or write.
constexpr std::size_t MAX_BODY_NESTING = 64;

// The most values (objects, arrays, members and elements) a request body may
// hold. The largest bodies a client means (a scene's light states for every
// light of a bridge, a rule's conditions and actions) hold a few hundred;
// 10000 of the costliest kind take well under a megabyte parsed.
constexpr std::size_t MAX_BODY_VALUES = 10000;

// Whether text opens more than max_depth objects or arrays inside one
// another, or would hold more than max_values values once parsed. One
// linear pass outside strings (escapes inside strings honoured): brackets
// give the depth, and the values are counted as the objects and arrays
// opened plus the commas plus one (every value but the first of its object
// or array follows a comma), which is never fewer than valid JSON holds. It
// judges nothing else, so broken JSON is left to the parser.
inline bool body_too_costly(std::string_view text, std::size_t max_depth = MAX_BODY_NESTING,
                            std::size_t max_values = MAX_BODY_VALUES) {
  std::size_t depth = 0;
  std::size_t values = 1;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > max_depth || ++values > max_values) return true;
    } else if (c == ',') {
      if (++values > max_values) return true;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace zubsim
