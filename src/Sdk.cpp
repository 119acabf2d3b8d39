#include "src/Sdk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace zubsdk {

namespace {

bool is_version_separator(char c) { return c == '.' || c == '-' || c == '_' || c == ':' || c == 'r'; }

// Appends the piece's number when the whole piece converts without overflow.
// The largest value is what the C converter answers on overflow, so it is
// refused as well.
void append_number(const std::string& piece, std::vector<std::uint64_t>* numbers) {
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(piece.c_str(), &end, 10);
  if (end == piece.c_str() || *end != '\0' || errno == ERANGE ||
      value >= std::numeric_limits<std::uint64_t>::max()) {
    return;
  }
  numbers->push_back(static_cast<std::uint64_t>(value));
}

}  // namespace

std::vector<std::uint64_t> parse_swversion(const char* version) {
  std::vector<std::uint64_t> numbers;
  if (version == nullptr) {
    return numbers;
  }
  std::string piece;
  for (const char* c = version;; ++c) {
    if (*c == '\0' || is_version_separator(*c)) {
      if (!piece.empty()) {
        append_number(piece, &numbers);
        piece.clear();
      }
      if (*c == '\0') {
        break;
      }
    } else {
      piece.push_back(*c);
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
