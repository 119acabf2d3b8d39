#include <cstdint>

#include <gtest/gtest.h>

#include "src/EnumNames.h"

namespace zubsdk {
namespace {

TEST(EnumNamesTest, TimePatternTypesHaveTheirNames) {
  const struct {
    int value;
    const char* name;
  } names[] = {
      {0, "PATTERN_TYPE_ABSOLUTE_TIME"},
      {1, "PATTERN_TYPE_TRUNCATED_TIME"},
      {2, "PATTERN_TYPE_RANDOMIZED_TIME"},
      {3, "PATTERN_TYPE_RECURRING_TIME"},
      {4, "PATTERN_TYPE_RECURRING_RANDOMIZED_TIME"},
      {5, "PATTERN_TYPE_TIME_INTERVAL"},
      {6, "PATTERN_TYPE_RECURRING_TIME_INTERVAL"},
      {7, "PATTERN_TYPE_DAY_INTERVAL"},
      {8, "PATTERN_TYPE_TIMER"},
      {9, "PATTERN_TYPE_RANDOMIZED_TIMER"},
      {10, "PATTERN_TYPE_RECURRING_TIMER"},
      {11, "PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER"},
  };
  for (const auto& n : names) {
    EXPECT_STREQ(n.name, EnumNames::lookup(static_cast<TimePatternType>(n.value))) << n.value;
  }
}

TEST(EnumNamesTest, ValuesOutsideTheTableHaveNoName) {
  for (const int value : {-1, 12, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<TimePatternType>(value))) << value;
  }
}

TEST(EnumNamesTest, ASecondObjectLeavesTheNamesAsTheyAre) {
  EnumNames again;
  again.init();
  EXPECT_STREQ("PATTERN_TYPE_TIMER", EnumNames::lookup(PATTERN_TYPE_TIMER));
}

}  // namespace
}  // namespace zubsdk
