#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "src/Sdk.h"

using zubsdk::compare_swversion;
using zubsdk::parse_swversion;

namespace {

struct ParseCase {
  const char* text;
  std::vector<std::uint64_t> numbers;
};

TEST(SwVersionTest, ParseCutsAtEverySeparatorAndKeepsWholeNumbersOnly) {
  const ParseCase cases[] = {
      {"5.105.0.21169", {5, 105, 0, 21169}},
      {"1.2r3", {1, 2, 3}},
      {"1.29.0_r21169", {1, 29, 0, 21169}},
      {"2-0:7", {2, 0, 7}},
      {"..1..2..", {1, 2}},            // empty pieces dropped
      {"66013452", {66013452}},
      {"01.2", {1, 2}},                // base 10, leading zeros kept out of the value
      {"08.09", {8, 9}},               // not octal
      {"abc", {}},
      {"1.beta.3", {1, 3}},            // pieces that are not numbers are skipped
      {"1.0x10", {1}},                 // a piece must be consumed whole
      {"+7. 8", {7, 8}},               // as the C converter reads a whole piece
      {"", {}},
      {nullptr, {}},
      {"18446744073709551614", {18446744073709551614ULL}},
      {"1.18446744073709551615", {1}},  // the maximum counts as overflow
      {"1.99999999999999999999", {1}},  // overflow
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parse_swversion(c.text), c.numbers) << (c.text == nullptr ? "(null)" : c.text);
  }
}

struct CompareCase {
  const char* a;
  const char* b;
  int expected;
};

TEST(SwVersionTest, CompareOrdersNumberListsWithPrefixOlder) {
  const CompareCase cases[] = {
      {"1.10", "1.9", 1},
      {"1.0", "1.0.1", -1},
      {"a", "b", 0},
      {"01.2", "1.2", 0},
      {"1.2", "1.2.0", -1},  // a proper prefix is older
      {"", "0", -1},         // no numbers is older than any number
      {nullptr, "", 0},
      {"5.127.1.26420", "5.105.0.21169", 1},
      {"1.2r3", "1.2.3", 0},
      {"66023861", "66013452", 1},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(compare_swversion(c.a, c.b), c.expected)
        << (c.a == nullptr ? "(null)" : c.a) << " vs " << (c.b == nullptr ? "(null)" : c.b);
    EXPECT_EQ(compare_swversion(c.b, c.a), -c.expected) << "antisymmetric";
  }
}

}  // namespace
