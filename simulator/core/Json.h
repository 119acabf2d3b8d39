// The simulator's JSON value: nlohmann's, keeping members in the order they
// were added, so answers read the way a bridge writes them.
//
// Copying, comparing and writing such a value recurse once per level of
// nesting, so a body nested deep enough overflows the serving thread's
// stack. Every request body is therefore measured with body_nests_too_deep
// before anything parses it; deeper bodies are refused.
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

// Whether text opens more than limit objects or arrays inside one another.
// One linear pass that counts brackets outside strings (escapes inside
// strings honoured); it judges nothing else, so broken JSON is left to the
// parser.
inline bool body_nests_too_deep(std::string_view text, std::size_t limit = MAX_BODY_NESTING) {
  std::size_t depth = 0;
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
      if (++depth > limit) return true;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace zubsim
