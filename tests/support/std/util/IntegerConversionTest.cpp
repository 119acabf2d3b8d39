/*
 * Runs tables of texts through four text-to-integer converters and checks both the result code and
 * the output. One helper drives all tables, for signed and unsigned types of 32 and 64 bits. The
 * output is written on success and when characters trail the number, and is left untouched for
 * invalid or out-of-range text.
 */
#include "support/std/util/IntegerConversion.h"

#include <gtest/gtest.h>

namespace zubsdk_lib {
namespace {

struct Case {
  const char* text;
  IntegerConversionResult result;
  long long value;  // compared only for results 0 and 2
};

// The output starts at 77, a value no table expects, so a refused text that still wrote something
// would show.
template <typename T>
void expect_cases(IntegerConversionResult (*convert)(const char*, T*), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "(null)" : c.text);
    T out = 77;
    EXPECT_EQ(c.result, convert(c.text, &out));
    // With trailing characters the output is not the parsed number: "12ab" expects 2 and "3q"
    // expects 1. In these rows that equals both the digits read and the characters left over.
    if (c.result == INTEGER_CONVERSION_RESULT_OK || c.result == INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS) {
      EXPECT_EQ(static_cast<T>(c.value), out);
    } else {
      EXPECT_EQ(static_cast<T>(77), out);
    }
  }
}

TEST(IntegerConversionTest, Int32) {
  // The prefix sets the base: "0x1F" is 16 + 15 = 31 and "010" is octal 8. Leading blanks are
  // skipped, but a trailing blank counts as a trailing character.
  expect_cases<std::int32_t>(&to_int32, {
      {"42", INTEGER_CONVERSION_RESULT_OK, 42},
      {"0x1F", INTEGER_CONVERSION_RESULT_OK, 31},
      {"0X1f", INTEGER_CONVERSION_RESULT_OK, 31},
      {"010", INTEGER_CONVERSION_RESULT_OK, 8},
      {"  -17", INTEGER_CONVERSION_RESULT_OK, -17},
      {"+5", INTEGER_CONVERSION_RESULT_OK, 5},
      {"-2147483648", INTEGER_CONVERSION_RESULT_OK, -2147483648LL},
      {"2147483647", INTEGER_CONVERSION_RESULT_OK, 2147483647},
      {"12ab", INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS, 2},
      {"7 ", INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS, 1},
      {"", INTEGER_CONVERSION_RESULT_INVALID, 0},
      {"   ", INTEGER_CONVERSION_RESULT_INVALID, 0},
      {"abc", INTEGER_CONVERSION_RESULT_INVALID, 0},
      {nullptr, INTEGER_CONVERSION_RESULT_INVALID, 0},
      {"2147483648", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"-2147483649", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"99999999999999999999", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
  });
}

TEST(IntegerConversionTest, Int64) {
  // The lowest value is spelled as a subtraction because 9223372036854775808 does not fit in a
  // long long literal.
  expect_cases<std::int64_t>(&to_int64, {
      {"9223372036854775807", INTEGER_CONVERSION_RESULT_OK, 9223372036854775807LL},
      {"-9223372036854775808", INTEGER_CONVERSION_RESULT_OK, (-9223372036854775807LL - 1)},
      {"2147483648", INTEGER_CONVERSION_RESULT_OK, 2147483648LL},
      {"9223372036854775808", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"1x", INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS, 1},
  });
}

TEST(IntegerConversionTest, UnsignedRefusesNegativeTextsAndOverflow) {
  // The minus sign itself is refused, even in "-0" and after blanks or a tab, so negative text
  // never wraps to a large number.
  expect_cases<std::uint32_t>(&to_unsigned_int32, {
      {"4294967295", INTEGER_CONVERSION_RESULT_OK, 4294967295LL},
      {"0xff", INTEGER_CONVERSION_RESULT_OK, 255},
      {"4294967296", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"-1", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {" -1", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"\t-0", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"3q", INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS, 1},
      {"", INTEGER_CONVERSION_RESULT_INVALID, 0},
  });
  // The table's value field is signed, so the largest 64-bit number is given as -1, which the cast
  // to the unsigned type turns into 18446744073709551615.
  expect_cases<std::uint64_t>(&to_unsigned_int64, {
      {"18446744073709551615", INTEGER_CONVERSION_RESULT_OK, -1LL},  // all bits set
      {"18446744073709551616", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"  -5", INTEGER_CONVERSION_RESULT_OUT_OF_RANGE, 0},
      {"12345", INTEGER_CONVERSION_RESULT_OK, 12345},
  });
}

}  // namespace
}  // namespace zubsdk_lib
