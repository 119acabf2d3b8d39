/*
 * Checks that the whole version text is three numbers joined by dots.
 */
#include "support/Version.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Version, IsMajorMinorPatch) {
  EXPECT_TRUE(std::regex_match(zubsdk_lib::get_library_version(), std::regex(R"(\d+\.\d+\.\d+)")));
}
