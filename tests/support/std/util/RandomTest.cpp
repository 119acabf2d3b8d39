/*
 * Checks the random helpers by properties that must hold whatever values come out: range, length
 * and alphabet.
 */
#include "support/std/util/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zubsdk_lib {
namespace {

TEST(RandomTest, RandomIntegerStaysInTheClosedRangeAndReachesBothEnds) {
  std::set<std::int32_t> seen;
  // With an even draw from three values, one of them stays out of all 400 draws with probability
  // (2/3)^400, so a set of size 3 is practically certain.
  for (int i = 0; i < 400; ++i) {
    const std::int32_t value = random_integer(-1, 1);
    ASSERT_GE(value, -1);
    ASSERT_LE(value, 1);
    seen.insert(value);
  }
  EXPECT_EQ(3u, seen.size());
  EXPECT_EQ(5, random_integer(5, 5));
  const std::int32_t swapped = random_integer(10, 3);
  EXPECT_GE(swapped, 3);
  EXPECT_LE(swapped, 10);
}

TEST(RandomTest, RandomAlphanumericStringHasTheLengthAndAlphabetFromManyThreads) {
  std::vector<std::string> texts(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < texts.size(); ++t) {
    // Each thread writes only its own element of a vector that is already full size, so no lock is
    // needed; t is copied because the loop changes it.
    threads.emplace_back([&texts, t] { texts[t] = random_alphanumeric_string(32); });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  for (const std::string& text : texts) {
    ASSERT_EQ(32u, text.size());
    for (char c : text) {
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
  }
  EXPECT_EQ("", random_alphanumeric_string(0));
}

}  // namespace
}  // namespace zubsdk_lib
