#include "support/json/JSONWorker.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/json/JSONValidator.h"
#include "support/json/Utf8.h"

namespace zubsdk_lib {

// Builds the adapter's own tree straight from the parser's events, so that
// duplicate keys survive (a library object would keep only one of them) and
// no intermediate document is made.
class JSONTreeBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return add(JSON_NODE_TYPE_NULL) != nullptr; }
  bool boolean(bool value) {
    JSONNode* node = add(JSON_NODE_TYPE_BOOL);
    if (node == nullptr) return false;
    node->_integer = value ? 1 : 0;
    return true;
  }
  bool number_integer(json::number_integer_t value) {
    JSONNode* node = add(JSON_NODE_TYPE_NUMBER);
    if (node == nullptr) return false;
    node->_is_integer = true;
    node->_integer = value;
    return true;
  }
  bool number_unsigned(json::number_unsigned_t value) {
    if (value <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      return number_integer(static_cast<json::number_integer_t>(value));
    }
    // Beyond the signed range: a double, keeping the digits as written.
    JSONNode* node = add(JSON_NODE_TYPE_NUMBER);
    if (node == nullptr) return false;
    node->_double = static_cast<double>(value);
    node->_text = std::to_string(value);
    return true;
  }
  bool number_float(json::number_float_t value, const json::string_t& literal) {
    JSONNode* node = add(JSON_NODE_TYPE_NUMBER);
    if (node == nullptr) return false;
    node->_double = value;
    node->_text = literal;
    return true;
  }
  bool string(json::string_t& value) {
    JSONNode* node = add(JSON_NODE_TYPE_STRING);
    if (node == nullptr) return false;
    node->_text = std::move(value);
    return true;
  }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(JSON_NODE_TYPE_OBJECT); }
  bool key(json::string_t& name) {
    _key = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(JSON_NODE_TYPE_ARRAY); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  std::unique_ptr<JSONNode> take_root() { return std::move(_root); }

 private:
  // A new child of the innermost open container; the root only when it is
  // an object or array. Null refuses the event and so ends the parse.
  JSONNode* add(JSONNodeType type) {
    if (_open.empty()) {
      if (_root != nullptr) return nullptr;
      if (type != JSON_NODE_TYPE_OBJECT && type != JSON_NODE_TYPE_ARRAY) return nullptr;
      _root = std::make_unique<JSONNode>(type);
      return _root.get();
    }
    JSONNode* parent = _open.back();
    // Pointers to the open containers stay valid: only the innermost one
    // grows, and it is the last child of each container above it.
    JSONNode& child = parent->_children.emplace_back();
    child._type = type;
    if (parent->_type == JSON_NODE_TYPE_OBJECT) child._name = std::move(_key);
    return &child;
  }

  bool open(JSONNodeType type) {
    if (_open.size() >= JSONValidator::MAX_NESTING_DEPTH) return false;
    JSONNode* node = add(type);
    if (node == nullptr) return false;
    _open.push_back(node);
    return true;
  }

  bool close() {
    _open.pop_back();
    return true;
  }

  std::unique_ptr<JSONNode> _root;
  std::vector<JSONNode*> _open;  // containers not yet closed, outermost first
  std::string _key;              // name for the next member of an object
};

namespace {

std::unique_ptr<JSONNode> build(std::string_view text) {
  JSONTreeBuilder builder;
  if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                 nlohmann::json::input_format_t::json, true, true)) {
    return nullptr;
  }
  return builder.take_root();
}

bool is_word_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '-' || c == '+';
}

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether dropping white space or a comment between the last character kept
// and the next one would change what the text says, so one blank must stay:
// two tokens would become one (1 2, tr ue), a lone '/' would start a comment
// with the '*' or '/' after it, or a byte-order mark read after white space
// (refused there) would move to the start (where it is skipped).
bool needs_blank(const std::string& out, char next) {
  if (out.empty()) return next == '\xEF';
  const char last = out.back();
  if (is_word_char(last) && is_word_char(next)) return true;
  return last == '/' && (next == '*' || next == '/');
}

}  // namespace

std::unique_ptr<JSONNode> JSONWorker::parse(std::string_view text) {
  if (text.size() > JSONValidator::MAX_TEXT_LENGTH) return nullptr;
  try {
    if (auto root = build(text)) return root;
    // The parser refuses ill-formed UTF-8; a peer's broken name should not
    // lose the whole answer, so such text is read again with it replaced.
    if (utf8::is_valid(text)) return nullptr;
    return build(utf8::repair(text));
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<JSONNode> JSONWorker::parse(const char* text) {
  return text != nullptr ? parse(std::string_view(text)) : nullptr;
}

std::string JSONWorker::RemoveWhiteSpaceAndCommentsC(const char* text) {
  return text != nullptr ? RemoveWhiteSpaceAndCommentsC(std::string_view(text)) : std::string();
}

std::string JSONWorker::RemoveWhiteSpaceAndCommentsC(std::string_view text) {
  // Comments end where the parser ends them: a line comment at a line break
  // or a NUL byte (both part of it), a block comment at the first */ unless
  // a NUL byte comes first (then it is unterminated).
  std::string out;
  out.reserve(text.size());
  bool gap = false;  // white space or a comment was dropped since the last output
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (is_white_space(c)) {
      gap = true;
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      i += 2;
      while (i < n && text[i] != '\n' && text[i] != '\r' && text[i] != '\0') ++i;
      i = i < n ? i + 1 : n;
      gap = true;
      continue;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const std::size_t close = text.find("*/", i + 2);
      if (close != std::string_view::npos &&
          text.substr(i + 2, close - (i + 2)).find('\0') == std::string_view::npos) {
        i = close + 2;
        gap = true;
        continue;
      }
      // Unterminated: the rest is kept as it stands, so the text stays as
      // invalid as it was.
      if (gap && needs_blank(out, c)) out.push_back(' ');
      out.append(text.data() + i, n - i);
      break;
    }
    if (gap && needs_blank(out, c)) out.push_back(' ');
    gap = false;
    if (c != '"') {
      out.push_back(c);
      ++i;
      continue;
    }
    // A string is copied whole, comment and blank characters included.
    std::size_t end = i + 1;
    while (end < n && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    end = end < n ? end + 1 : n;
    out.append(text.data() + i, end - i);
    i = end;
  }
  return out;
}

}  // namespace zubsdk_lib
