#include <cstdint>
#include <string>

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

TEST(EnumNamesTest, ConnectionEventsHaveTheirNames) {
  const char* const words[] = {
      "NONE", "COULD_NOT_CONNECT", "CONNECTED", "NOT_AUTHENTICATED", "CONNECTION_LOST", "CONNECTION_RESTORED",
      "DISCONNECTED", "AUTHENTICATED", "LINK_BUTTON_NOT_PRESSED", "LOGIN_REQUIRED", "TOKEN_EXPIRED",
      "NO_BRIDGE_FOR_PORTAL_ACCOUNT", "BRIDGE_UNIQUE_ID_MISMATCH", "RATE_LIMIT_QUOTA_VIOLATION", "TOKEN_UNKNOWN",
      "TOKEN_BRIDGE_MISMATCH",
  };
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(std::string("CONNECTION_EVENT_") + words[value],
              EnumNames::lookup(static_cast<ConnectionEvent>(value)))
        << value;
  }
  for (const int value : {-1, 16, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<ConnectionEvent>(value))) << value;
  }
}

TEST(EnumNamesTest, ASecondObjectLeavesTheNamesAsTheyAre) {
  EnumNames again;
  again.init();
  EXPECT_STREQ("PATTERN_TYPE_TIMER", EnumNames::lookup(PATTERN_TYPE_TIMER));
}

}  // namespace
}  // namespace zubsdk
