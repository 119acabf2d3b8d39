#include "support/json/JSONWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "support/json/JSONNode.h"
#include "support/json/Utf8.h"

namespace zubsdk_lib {

namespace {

// Doubles with an integral value are written as integers while every such
// value is still exact in a double.
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;  // 2^53

template <typename Integer>
void append_integer(Integer value, std::string* out) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out->append(buffer, result.ptr);
}

// Escapes of the control characters that JSON names; the others are \u00XX.
char short_escape(unsigned char c) {
  switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return 0;
  }
}

// Bytes a string cannot carry unchanged: control characters, the quote and
// the backslash (escaped), and every non-ASCII byte (checked as UTF-8).
struct CareTable {
  bool bytes[256] = {};
  constexpr CareTable() {
    for (int c = 0; c < 256; ++c) bytes[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  }
  constexpr bool operator[](unsigned char c) const { return bytes[c]; }
};
constexpr CareTable NEEDS_CARE;

// Whether any of the 8 bytes of word needs care: a control character, the
// quote, the backslash or a non-ASCII byte. Exact for the presence of such a
// byte (borrows only start at a byte that matches); which byte it is, the
// byte loop finds.
bool block_needs_care(std::uint64_t word) {
  constexpr std::uint64_t ONES = 0x0101010101010101ull;
  constexpr std::uint64_t HIGH = 0x8080808080808080ull;
  // Non-zero when some byte of w is below n (n at most 0x80).
  const auto has_byte_below = [](std::uint64_t w, std::uint64_t n) { return (w - ONES * n) & ~w & HIGH; };
  return ((word & HIGH) | has_byte_below(word, 0x20) | has_byte_below(word ^ (ONES * '"'), 1) |
          has_byte_below(word ^ (ONES * '\\'), 1)) != 0;
}

}  // namespace

std::size_t JSONWriter::format_double(double value, char (&buffer)[MAX_NUMBER_LENGTH]) {
  if (!std::isfinite(value)) {
    std::memcpy(buffer, "null", 4);
    return 4;
  }
  char* end = buffer + MAX_NUMBER_LENGTH;
  if (std::trunc(value) == value && std::fabs(value) < MAX_EXACT_INTEGER) {
    return std::to_chars(buffer, end, static_cast<std::int64_t>(value)).ptr - buffer;
  }
  // Without a precision, to_chars writes the shortest text that reads back
  // to exactly this double.
  return std::to_chars(buffer, end, value).ptr - buffer;
}

namespace {

// Whether literal is "-"? then "0" or a digit run not starting with 0, "."
// and a digit run ending in a non-zero digit, of at most 15 significant
// digits, with at most two zeros right after the point when the whole part
// is 0. Such a text is its value's shortest form as format_double writes it:
// - no two decimals of at most 15 significant digits read as one double, so
//   the shortest text that reads back has the literal's digits;
// - the value is not integral, and the fixed notation is no longer than the
//   exponent one (format_double takes the fixed one on a tie).
bool is_known_shortest(std::string_view literal) {
  constexpr std::size_t MAX_DIGITS = 15;       // every such decimal survives a double
  constexpr std::size_t MAX_LEADING_ZEROS = 2;  // "0.00d" is still written fixed
  std::size_t i = 0;
  if (i < literal.size() && literal[i] == '-') ++i;
  const auto is_digit = [&](std::size_t at) { return at < literal.size() && literal[at] >= '0' && literal[at] <= '9'; };
  const std::size_t whole_start = i;
  while (is_digit(i)) ++i;
  const std::size_t whole_digits = i - whole_start;
  if (whole_digits == 0 || (whole_digits > 1 && literal[whole_start] == '0')) return false;
  if (i >= literal.size() || literal[i] != '.') return false;
  ++i;
  const std::size_t fraction_start = i;
  while (is_digit(i)) ++i;
  if (i != literal.size() || i == fraction_start || literal[i - 1] == '0') return false;
  const bool whole_is_zero = literal[whole_start] == '0';
  std::size_t significant = i - fraction_start;
  if (whole_is_zero) {
    std::size_t zeros = 0;
    while (literal[fraction_start + zeros] == '0') ++zeros;
    if (zeros > MAX_LEADING_ZEROS) return false;
    significant -= zeros;
  } else {
    significant += whole_digits;
  }
  return significant <= MAX_DIGITS;
}

}  // namespace

bool JSONWriter::writes_as(double value, std::string_view literal) {
  if (is_known_shortest(literal)) return true;
  char shortest[MAX_NUMBER_LENGTH];
  return literal == std::string_view(shortest, format_double(value, shortest));
}

void JSONWriter::append_number(const JSONNode& number, std::string* out) {
  using Kind = JSONNode::Kind;
  double real = 0.0;
  switch (number.kind()) {
    case Kind::INT64:
      append_integer(number._value.integer, out);
      return;
    case Kind::UINT64:
      append_integer(number._value.unsigned_integer, out);
      return;
    case Kind::NEGATIVE_ZERO:
      out->push_back('0');
      return;
    case Kind::DOUBLE:
      real = number._value.real;
      break;
    case Kind::INLINE_TEXT:
    case Kind::SHARED_TEXT:
      real = number.text_value();
      break;
    default:
      return;
  }
  char buffer[MAX_NUMBER_LENGTH];
  out->append(buffer, format_double(real, buffer));
}

void JSONWriter::append_string(std::string_view text, std::string* out) {
  static constexpr char HEX[] = "0123456789abcdef";
  out->push_back('"');
  std::size_t run_start = 0;  // start of the bytes copied unchanged
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain text goes by whole blocks of 8 bytes, then byte by byte up to
    // the byte that needs care: a block that needs care holds one.
    std::uint64_t block = 0;
    while (text.size() - i >= sizeof block) {
      std::memcpy(&block, text.data() + i, sizeof block);
      if (block_needs_care(block)) {
        break;
      }
      i += sizeof block;
    }
    while (i < text.size() && !NEEDS_CARE[static_cast<unsigned char>(text[i])]) {
      ++i;
    }
    if (i == text.size()) {
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      std::size_t invalid = 0;
      const std::size_t len = utf8::sequence_length(text.substr(i), &invalid);
      if (len != 0) {
        i += len;
        continue;
      }
      out->append(text.data() + run_start, i - run_start);
      out->append(utf8::REPLACEMENT);
      i += invalid;
      run_start = i;
      continue;
    }
    out->append(text.data() + run_start, i - run_start);
    out->push_back('\\');
    if (const char e = short_escape(c)) {
      out->push_back(e);
    } else {
      out->append("u00");
      out->push_back(HEX[c >> 4]);
      out->push_back(HEX[c & 0xF]);
    }
    ++i;
    run_start = i;
  }
  out->append(text.data() + run_start, text.size() - run_start);
  out->push_back('"');
}

void JSONWriter::append(const JSONNode& node, std::string* out) {
  switch (node.get_type()) {
    case JSON_NODE_TYPE_NULL:
      out->append("null");
      return;
    case JSON_NODE_TYPE_BOOL:
      out->append(node.as_bool() ? "true" : "false");
      return;
    case JSON_NODE_TYPE_NUMBER:
      append_number(node, out);
      return;
    case JSON_NODE_TYPE_STRING:
      append_string(node.string_value(), out);
      return;
    case JSON_NODE_TYPE_ARRAY:
    case JSON_NODE_TYPE_OBJECT:
      break;
  }
  const bool object = node.is_object();
  out->push_back(object ? '{' : '[');
  bool first = true;
  for (const JSONNode& child : node) {
    if (!first) out->push_back(',');
    first = false;
    if (object) {
      append_string(child.get_name(), out);
      out->push_back(':');
    }
    append(child, out);
  }
  out->push_back(object ? '}' : ']');
}

std::string JSONWriter::write(const JSONNode& node) {
  std::string out;
  append(node, &out);
  return out;
}

}  // namespace zubsdk_lib
