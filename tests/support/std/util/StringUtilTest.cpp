/*
 * Pins down the edge cases of the string helpers with literal inputs and results. The two split
 * forms differ on purpose: splitting at one character keeps empty pieces, splitting at a list of
 * separators drops them. The separator search is also tested alone, because its position and
 * length decide where such a split cuts.
 */
#include "support/std/util/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zubsdk_lib {
namespace {

std::vector<std::string> as_list(const Vector<std::string>& pieces) {
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

using Texts = std::vector<std::string>;

TEST(StringUtilTest, ToUpperCaseChangesOnlyLetters) {
  EXPECT_EQ("024619FFFE-AB:CD", to_upper_case("024619fffe-ab:cd"));
  EXPECT_EQ("", to_upper_case(""));
}

TEST(StringUtilTest, SplitAtOneCharacterKeepsEmptyPieces) {
  const struct {
    std::string text;
    Texts pieces;
  } cases[] = {
      {"a,,b,", {"a", "", "b", ""}},
      {"abc", {"abc"}},
      {"", {""}},
      {",", {"", ""}},
      {"1.2.3", {"1.2.3"}},  // a different separator is just text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pieces, as_list(split(c.text, ',')));
  }
}

// In "1_r2" both "_" and "_r" match at index 1; the longer one wins, so the pieces are "1" and
// "2", not "1" and "r2". An empty separator matches nothing. Empty text still gives one empty
// piece, while ",,," gives none.
TEST(StringUtilTest, SplitAtSeveralSeparatorsDropsEmptyPiecesAndPrefersTheLongest) {
  const struct {
    std::string text;
    Texts separators;
    Texts pieces;
  } cases[] = {
      {",a,,b,", {","}, {"a", "b"}},
      {",,,", {","}, {}},
      {"1.2_r3", {".", "_r"}, {"1", "2", "3"}},
      {"1_r2", {"_", "_r"}, {"1", "2"}},
      {"1_2", {"_", "_r"}, {"1", "2"}},
      {"plain", {",", ""}, {"plain"}},
      {"", {","}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pieces, as_list(split(c.text, c.separators)));
  }
}

TEST(StringUtilTest, FindSeparatorFindsTheEarliestThenLongest) {
  // Starts at a value no separator here has, so that the later 0 shows a failed search writes the
  // length too.
  std::size_t length = 99;
  EXPECT_EQ(1u, find_separator("1_r2", 0, {"_", "_r"}, &length));
  EXPECT_EQ(2u, length);
  // Starting at index 2 skips the dot at 1 and finds the underscore at 3.
  EXPECT_EQ(3u, find_separator("a.b_c", 2, {"_", "."}, &length));
  EXPECT_EQ(1u, length);
  EXPECT_EQ(std::string::npos, find_separator("abc", 0, {"_", ""}, &length));
  EXPECT_EQ(0u, length);
  // A start beyond the end of the text is allowed and finds nothing.
  EXPECT_EQ(std::string::npos, find_separator("a_b", 5, {"_"}, &length));
}

TEST(StringUtilTest, ReplaceAllDoesNotRescanItsReplacement) {
  // Each of the three letters is replaced once, giving six; scanning the replacement again would
  // never end.
  EXPECT_EQ("aaaaaa", replace_all("aaa", "a", "aa"));
  EXPECT_EQ("x-y-z", replace_all("x, y, z", ", ", "-"));
  EXPECT_EQ("", replace_all("abab", "ab", ""));
  EXPECT_EQ("same", replace_all("same", "", "x"));
}

TEST(StringUtilTest, TrimRemovesOnlyTheEnds) {
  EXPECT_EQ("x y", trim("  x y  ", " "));
  EXPECT_EQ("", trim("   ", " "));
  // The second argument is a set of characters, not a substring: tab, space, CR and LF go in
  // whatever order they stand.
  EXPECT_EQ("value", trim("\t value\r\n", " \t\r\n"));
  EXPECT_EQ(" x ", trim(" x ", ""));
}

TEST(StringUtilTest, JoinAndMapVector) {
  EXPECT_EQ("a, b, c", join({"a", "b", "c"}, ", "));
  EXPECT_EQ("a", join({"a"}, ", "));
  EXPECT_EQ("", join({}, ", "));
  EXPECT_EQ((Texts{"A", "B2"}), map_vector({"a", "b2"}, [](const std::string& s) { return to_upper_case(s); }));
  EXPECT_TRUE(map_vector({}, [](const std::string& s) { return s; }).empty());
}

}  // namespace
}  // namespace zubsdk_lib
