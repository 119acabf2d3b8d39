/*
 * Produces random integers and random text from two separate generators: the integer path builds
 * its own on each call and shares nothing, while the text path runs on the process-wide C
 * generator under a mutex.
 */
#include "support/std/util/Random.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <utility>

namespace zubsdk_lib {

std::int32_t random_integer(std::int32_t minimum, std::int32_t maximum) {
  if (minimum > maximum) {
    // The distribution requires minimum <= maximum; reversed bounds would be undefined behaviour.
    std::swap(minimum, maximum);
  }
  std::random_device device("/dev/urandom");
  std::mt19937 generator(static_cast<std::mt19937::result_type>(device()));
  std::uniform_int_distribution<std::int32_t> distribution(minimum, maximum);
  return distribution(generator);
}

std::string random_alphanumeric_string(std::size_t length) {
  static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Minus one leaves out the terminating null, so the indices 0 to 61 cover just the characters.
  static constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;
  // The C generator is process-wide: seeding and drawing must not interleave
  // with another call.
  static std::mutex generator_mutex;  // guards srand/rand
  std::string text;
  text.reserve(length);
  std::lock_guard<std::mutex> lock(generator_mutex);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (std::size_t i = 0; i < length; ++i) {
    text.push_back(kAlphabet[std::rand() % kAlphabetSize]);
  }
  return text;
}

}  // namespace zubsdk_lib
