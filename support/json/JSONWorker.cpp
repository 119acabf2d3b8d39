#include "support/json/JSONWorker.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/json/JSONValidator.h"
#include "support/json/Utf8.h"

namespace zubsdk_lib {

namespace {

// Reads the text a character at a time for the parser while keeping where
// it is in a place the tree builder can see: the parser hands integers over
// as values only, and the builder needs the text to tell "-0" from "0". It
// costs time, so it is used only for texts that may hold a "-0".
class TrackedInput {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The moving position (shared by every copy) or a fixed end.
  static TrackedInput moving(const char** cursor) { return TrackedInput(cursor, nullptr); }
  static TrackedInput fixed(const char* at) { return TrackedInput(nullptr, at); }

  reference operator*() const { return **_cursor; }
  TrackedInput& operator++() {
    ++*_cursor;
    return *this;
  }
  TrackedInput operator++(int) {
    TrackedInput before = *this;
    ++*_cursor;
    return before;
  }
  bool operator==(const TrackedInput& other) const { return where() == other.where(); }
  bool operator!=(const TrackedInput& other) const { return where() != other.where(); }

 private:
  TrackedInput(const char** cursor, const char* at) : _cursor(cursor), _at(at) {}
  const char* where() const { return _cursor != nullptr ? *_cursor : _at; }

  const char** _cursor;
  const char* _at;
};

}  // namespace

// Builds the adapter's own tree straight from the parser's events, so that
// duplicate keys survive (a library object would keep only one of them) and
// no intermediate document is made.
//
// Each container gets its children's block once, at its exact size, when it
// closes: until then its children wait on one scratch stack shared by the
// whole parse (the innermost open container's children are always on top).
// A container with very many children (a peer's long array) moves them into
// a block of its own instead and grows that in place, so that it never
// needs the stack's copy and its block at the same time.
class JSONTreeBuilder {
 public:
  using json = nlohmann::json;
  using Kind = JSONNode::Kind;

  // begin and cursor: the text being parsed and the parser's position in it
  // (null when the text holds no "-0").
  JSONTreeBuilder(const char* begin, const char* const* cursor) : _begin(begin), _cursor(cursor) {
    // Room for a short text at once (an answer, a body), rather than a
    // move of the children every time they double from one.
    _open.reserve(FIRST_OPEN_ROOM);
    _stack.reserve(FIRST_STACK_ROOM);
  }
  JSONTreeBuilder(const JSONTreeBuilder&) = delete;
  JSONTreeBuilder& operator=(const JSONTreeBuilder&) = delete;
  // A parse that stopped after a key leaves its name unused.
  ~JSONTreeBuilder() { JSONNode::release_name(_key); }

  bool null() { return add(Kind::NUL) != nullptr; }
  bool boolean(bool value) {
    JSONNode* node = add(Kind::BOOL);
    if (node == nullptr) return false;
    node->_value.integer = value ? 1 : 0;
    return true;
  }
  bool number_integer(json::number_integer_t value) {
    JSONNode* node = add(Kind::INT64);
    if (node == nullptr) return false;
    node->_value.integer = value;
    if (value == 0 && written_with_minus()) node->set_kind(Kind::NEGATIVE_ZERO);
    return true;
  }
  bool number_unsigned(json::number_unsigned_t value) {
    if (value <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      return number_integer(static_cast<json::number_integer_t>(value));
    }
    JSONNode* node = add(Kind::UINT64);
    if (node == nullptr) return false;
    node->_value.unsigned_integer = value;
    return true;
  }
  bool number_float(json::number_float_t value, const json::string_t& literal) {
    JSONNode* node = add(Kind::DOUBLE);
    if (node == nullptr) return false;
    node->set_parsed_double(value, literal, &_literals);
    return true;
  }
  bool string(json::string_t& value) {
    JSONNode* node = add(Kind::STRING);
    if (node == nullptr) return false;
    node->set_string(value);
    return true;
  }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(Kind::OBJECT); }
  bool key(json::string_t& name) {
    // Named at once: the parser reuses the text for the value that follows.
    JSONNode::release_name(_key);
    _key = _names.share(name);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Kind::ARRAY); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  std::unique_ptr<JSONNode> take_root() { return std::move(_root); }

 private:
  // Children past this many leave the stack for a block of their own.
  static constexpr std::size_t MOST_STACKED_CHILDREN = 4096;
  static constexpr std::size_t FIRST_OPEN_ROOM = 8;
  static constexpr std::size_t FIRST_STACK_ROOM = 32;

  // A container not yet closed: the node itself (named, without children
  // while they are stacked), where its children begin on the stack, and
  // whether they moved to a block of its own.
  struct Open {
    JSONNode node;
    std::size_t first;
    bool own_block;
  };

  // A new child of the innermost open container, named when that is an
  // object. The pointer is valid until the next event. Null at the top
  // level, where only a container may stand.
  JSONNode* add(Kind kind) {
    if (_open.empty()) return nullptr;
    Open& parent = _open.back();
    JSONNode* child = nullptr;
    if (parent.own_block) {
      child = &parent.node.append_child();
    } else {
      if (_stack.size() - parent.first >= MOST_STACKED_CHILDREN) {
        give_own_block(&parent);
        child = &parent.node.append_child();
      } else {
        child = &_stack.emplace_back();
      }
    }
    child->set_kind(kind);
    if (parent.node.kind() == Kind::OBJECT) take_key(child);
    return child;
  }

  // Gives node (unnamed) the name of the last key, which is used up.
  void take_key(JSONNode* node) {
    node->set_name_box(_key);
    _key = nullptr;
  }

  // Moves parent's stacked children into a block of its own.
  void give_own_block(Open* parent) {
    parent->node.adopt_children(_stack.data() + parent->first, _stack.size() - parent->first,
                                2 * MOST_STACKED_CHILDREN);
    _stack.resize(parent->first);
    parent->own_block = true;
  }

  bool open(Kind kind) {
    if (_open.size() >= JSONValidator::MAX_NESTING_DEPTH) return false;
    if (_open.empty() && _root != nullptr) return false;
    JSONNode node;
    node.set_kind(kind);
    if (!_open.empty() && _open.back().node.kind() == Kind::OBJECT) take_key(&node);
    _open.push_back(Open{std::move(node), _stack.size(), false});
    return true;
  }

  bool close() {
    Open& closing = _open.back();
    if (closing.own_block) {
      closing.node.shrink_children();
    } else if (_stack.size() > closing.first) {
      closing.node.adopt_children(_stack.data() + closing.first, _stack.size() - closing.first, 0);
      _stack.resize(closing.first);
    }
    JSONNode done = std::move(closing.node);
    _open.pop_back();
    if (_open.empty()) {
      _root = std::make_unique<JSONNode>(std::move(done));
      return true;
    }
    // The finished container takes its place among its parent's children;
    // its name came with it.
    Open& parent = _open.back();
    if (!parent.own_block && _stack.size() - parent.first >= MOST_STACKED_CHILDREN) give_own_block(&parent);
    if (parent.own_block) {
      parent.node.append_child() = std::move(done);
    } else {
      _stack.push_back(std::move(done));
    }
    return true;
  }

  // For the integer 0 just read: whether its text is "-0". The parser has
  // read one character past the number (a number is never last in a
  // document that parses), so the text ends two before the position.
  bool written_with_minus() const {
    if (_cursor == nullptr) return false;  // the text holds no "-0"
    const char* after = *_cursor;
    return after - _begin >= 3 && after[-2] == '0' && after[-3] == '-';
  }

  const char* _begin;
  const char* const* _cursor;
  std::unique_ptr<JSONNode> _root;
  std::vector<Open> _open;        // containers not yet closed, outermost first
  std::vector<JSONNode> _stack;   // children of open containers, innermost last
  JSONNode::Name* _key = nullptr;  // name of the next member of an object (one reference), or null
  JSONNode::LiteralPool _literals;
  JSONNode::NameCache _names;
};

namespace {

// Whether the text may hold the integer "-0": a "-0" where a number can
// start (after a bracket, comma, colon, blank or comment) and that is not
// followed by more of a number. Strings may give a false alarm ("a -0 b"),
// which only costs time; a peer's ids ("…:c7:10-0b") do not.
bool may_hold_negative_zero(std::string_view text) {
  for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
    const char before = at > 0 ? text[at - 1] : ' ';
    const bool number_start = before == '[' || before == ',' || before == ':' || before == '/' ||
                              before == ' ' || before == '\t' || before == '\n' || before == '\r' ||
                              before == '\0';  // a line comment may end at NUL
    const char next = at + 2 < text.size() ? text[at + 2] : '\0';
    const bool more = (next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E';
    if (number_start && !more) return true;
  }
  return false;
}

template <typename Input>
std::unique_ptr<JSONNode> build(Input first, Input last, JSONTreeBuilder* builder) {
  if (!nlohmann::json::sax_parse(first, last, builder, nlohmann::json::input_format_t::json, true, true)) {
    return nullptr;
  }
  return builder->take_root();
}

std::unique_ptr<JSONNode> build(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (!may_hold_negative_zero(text)) {
    // The parser reads plain pointers fastest; nothing needs its position.
    JSONTreeBuilder builder(begin, nullptr);
    return build(begin, end, &builder);
  }
  const char* cursor = begin;
  JSONTreeBuilder builder(begin, &cursor);
  return build(TrackedInput::moving(&cursor), TrackedInput::fixed(end), &builder);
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
