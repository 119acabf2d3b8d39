// The simulator's JSON value: nlohmann's, keeping members in the order they
// were added, so answers read the way a bridge writes them.
//
// What parsing a request body costs is bounded before anything parses it:
// - copying, comparing and writing a value recurse once per level of
//   nesting, so a body nested deep enough overflows the serving thread's
//   stack;
// - a value costs far more parsed than as text (a body of empty arrays,
//   "[[],[],...]", about 22 times);
// - the parser holds each string three times while it reads it (two
//   buffers of its own and the value), so a body that is one long string
//   took four times its length.
// Every body is therefore measured (measure_json) first: bodies nested
// deeper than MAX_BODY_NESTING or holding more than MAX_BODY_VALUES values
// are refused, and a body's strings are cut to MAX_PARSED_TEXT
// (cut_long_texts) or the body refused, as its reader chooses.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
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

// The longest string (in bytes as sent) a body's parse reads whole. The API
// stores no text longer than 256 characters, so a string cut to this is
// refused just as it was.
constexpr std::size_t MAX_PARSED_TEXT = 64 * 1024;

// What parsing a JSON text would build, measured without parsing it.
struct JsonExtent {
  std::size_t depth = 0;         // objects and arrays open inside one another at the most
  std::size_t values = 0;        // never fewer than the values it holds
  std::size_t longest_text = 0;  // the longest string, in bytes as sent
};

// One linear pass over text, outside strings for depth and values (escapes
// inside strings honoured). Values are counted as the objects and arrays
// opened plus the commas plus one: every value but the first of its object
// or array follows a comma. It judges nothing else, so broken JSON is left
// to the parser.
inline JsonExtent measure_json(std::string_view text) {
  JsonExtent extent;
  extent.values = text.empty() ? 0 : 1;
  std::size_t depth = 0;
  std::size_t string_start = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
        extent.longest_text = std::max(extent.longest_text, at - string_start);
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
      string_start = at + 1;
    } else if (c == '{' || c == '[') {
      extent.depth = std::max(extent.depth, ++depth);
      ++extent.values;
    } else if (c == ',') {
      ++extent.values;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  if (in_string) extent.longest_text = std::max(extent.longest_text, text.size() - string_start);
  return extent;
}

// Whether a body of this extent is refused before it is parsed.
inline bool too_costly_to_parse(const JsonExtent& extent) {
  return extent.depth > MAX_BODY_NESTING || extent.values > MAX_BODY_VALUES;
}

// Cuts every string of the JSON text *text longer than keep bytes to at
// most keep, in place: at the start of a character (never inside a UTF-8
// sequence or an escape), so the text stays as valid as it was.
inline void cut_long_texts(std::string* text, std::size_t keep = MAX_PARSED_TEXT) {
  std::string& body = *text;
  std::size_t kept = 0;    // bytes written back
  std::size_t length = 0;  // of the string under way, kept so far
  bool in_string = false;
  bool cutting = false;
  bool after_backslash = false;
  std::size_t hex_left = 0;  // digits of a "\u" escape still to come
  for (const char c : body) {
    bool keep_char = true;
    if (!in_string) {
      in_string = c == '"';
      cutting = false;
      length = 0;
    } else if (!after_backslash && hex_left == 0 && c == '"') {
      in_string = false;
    } else {
      const bool starts_character =
          !after_backslash && hex_left == 0 && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      cutting = cutting || (starts_character && length >= keep);
      keep_char = !cutting;
      length += keep_char ? 1 : 0;
      if (after_backslash) {
        after_backslash = false;
        hex_left = c == 'u' ? 4 : 0;
      } else if (hex_left > 0) {
        --hex_left;
      } else {
        after_backslash = c == '\\';
      }
    }
    if (keep_char) body[kept++] = c;
  }
  body.resize(kept);
}

}  // namespace zubsim
