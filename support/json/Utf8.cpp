#include "support/json/Utf8.h"

#include <cstdint>
#include <cstring>

namespace zubsdk_lib {
namespace utf8 {

namespace {

// The allowed range of the second byte after each kind of lead byte; the
// narrow ranges exclude overlong forms, surrogates and code points above
// U+10FFFF. Bytes three and four are always 0x80..0xBF.
struct LeadRule {
  std::size_t length;
  unsigned char second_min;
  unsigned char second_max;
};

LeadRule lead_rule(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};  // continuation byte, C0, C1 or F5..FF: never a lead
}

}  // namespace

std::size_t sequence_length(std::string_view text, std::size_t* invalid_length) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const LeadRule rule = lead_rule(bytes[0]);
  if (rule.length == 0) {
    *invalid_length = 1;
    return 0;
  }
  std::size_t i = 1;
  for (; i < rule.length && i < text.size(); ++i) {
    const unsigned char lo = i == 1 ? rule.second_min : 0x80;
    const unsigned char hi = i == 1 ? rule.second_max : 0xBF;
    if (bytes[i] < lo || bytes[i] > hi) break;
  }
  if (i == rule.length) return rule.length;
  *invalid_length = i;
  return 0;
}

bool is_valid(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    // Most text is ASCII: skip eight bytes at a time while no high bit is set.
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= n) break;
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    std::size_t invalid = 0;
    const std::size_t len = sequence_length(text.substr(i), &invalid);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string repair(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t invalid = 0;
    const std::size_t len = sequence_length(text.substr(i), &invalid);
    if (len != 0) {
      out.append(text.data() + i, len);
      i += len;
    } else {
      out.append(REPLACEMENT);
      i += invalid;
    }
  }
  return out;
}

}  // namespace utf8
}  // namespace zubsdk_lib
