#include "src/Sdk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace zubsdk {

namespace {

bool is_version_separator(char c) { return c == '.' || c == '-' || c == '_' || c == ':' || c == 'r'; }

// Appends the number of the piece [first, last) when the whole piece converts
// in base 10 without overflow. The largest value is what the C converter
// answers on overflow, so it is refused as well.
void append_number(const char* first, const char* last, std::vector<std::uint64_t>* numbers) {
  constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  const char* c = first;
  for (; c != last && *c >= '0' && *c <= '9'; ++c) {
    const auto digit = static_cast<std::uint64_t>(*c - '0');
    if (value > (MAX - digit) / 10) {
      return;  // overflow
    }
    value = value * 10 + digit;
  }
  if (c == last) {
    if (value != MAX) {
      numbers->push_back(value);
    }
    return;
  }
  // Not plain digits: what the C converter takes as a whole number (leading
  // blanks, a plus sign) still counts.
  const std::string piece(first, last);
  errno = 0;
  char* end = nullptr;
  const unsigned long long converted = std::strtoull(piece.c_str(), &end, 10);
  if (end != piece.c_str() && *end == '\0' && errno != ERANGE && converted < MAX) {
    numbers->push_back(static_cast<std::uint64_t>(converted));
  }
}

}  // namespace

std::vector<std::uint64_t> parse_swversion(const char* version) {
  std::vector<std::uint64_t> numbers;
  if (version == nullptr) {
    return numbers;
  }
  const char* piece = version;
  for (const char* c = version;; ++c) {
    if (*c == '\0' || is_version_separator(*c)) {
      if (c != piece) {
        append_number(piece, c, &numbers);
      }
      if (*c == '\0') {
        break;
      }
      piece = c + 1;
    }
  }
  return numbers;
}

int compare_swversion(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end())) {
    return -1;
  }
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end())) {
    return 1;
  }
  return 0;
}

int compare_swversion(const char* a, const char* b) { return compare_swversion(parse_swversion(a), parse_swversion(b)); }

}  // namespace zubsdk
