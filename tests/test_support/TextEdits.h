// Seeded edits of short texts, for tests that hold a reader to a reference
// (a regular expression, say) on texts near the ones it reads. Each edit
// drops a character, inserts one of an alphabet, overwrites one with one of
// the alphabet, or doubles one. Single-threaded: the caller's engine.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace zub_test {

// A number from 0 to size - 1 (size > 0).
inline std::size_t random_below(std::mt19937& engine, std::size_t size) {
  return std::uniform_int_distribution<std::size_t>(0, size - 1)(engine);
}

// Makes edits random edits to text (fewer when it runs empty); alphabet is
// not empty.
inline void edit_text(std::string& text, int edits, const std::string& alphabet, std::mt19937& engine) {
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = random_below(engine, text.size());
    const char c = alphabet[random_below(engine, alphabet.size())];
    switch (random_below(engine, 4)) {
      case 0:
        text.erase(at, 1);
        break;
      case 1:
        text.insert(at, 1, c);
        break;
      case 2:
        text[at] = c;
        break;
      default:
        text.insert(at, 1, text[at]);
        break;
    }
  }
}

}  // namespace zub_test
