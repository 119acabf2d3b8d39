#include "support/std/util/ToString.h"

#include <gtest/gtest.h>

#include <locale>

namespace zubsdk_lib {
namespace {

struct ToStringCase {
  double value;
  const char* text;
};

constexpr ToStringCase CASES[] = {
    {1667.0, "1667"}, {0.45981, "0.45981"}, {1e-5, "1e-05"}, {2700.5, "2700.5"}, {1234567.0, "1.23457e+06"},
};

// Numbers as a German or French desktop would write them: a decimal comma and
// thousands grouped with dots.
struct CommaNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// An application may set its own global locale; the texts must not follow it.
TEST(ToStringTest, TextsAreTheDefaultFormattingWhateverTheGlobalLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  for (const ToStringCase& c : CASES) {
    EXPECT_EQ(to_string<double>(c.value), c.text);
  }
  EXPECT_EQ(to_string<int>(1234567), "1234567");
  std::locale::global(previous);
}

}  // namespace
}  // namespace zubsdk_lib
