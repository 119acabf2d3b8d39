// Robustness tests for the CLIP JSON parsers and serializers: a seeded
// mutator of JSON texts and a driver that runs every parser the provider
// makes, with every parse option, over a text and writes every object read
// with every serialize option. Nothing may crash, throw or hang; the
// sanitizer builds catch the rest. Each parser issue adds its fixtures and
// fuzz cases by calling fuzz_clip_texts with them.
//
// A mutator is seeded, so a failing case repeats exactly. Single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/json/JSONNode.h"

namespace zub_test {

class JsonMutator {
 public:
  explicit JsonMutator(uint32_t seed) : _random(seed) {}

  // One to four byte edits: erase a few bytes, insert a JSON piece or a
  // broken UTF-8 byte, overwrite a byte. The result is never empty.
  std::string mangle_bytes(const std::string& text);

  // The text cut at a random place.
  std::string truncate(const std::string& text);

  // The text read as JSON with one value (or member) replaced: null, "none",
  // -1, 2^63, a 100 KB string, [], {}, a deeply nested array, or a member
  // duplicated under its own key. A text that does not read is returned as
  // it is.
  std::string swap_value(const std::string& text);

  // One of the three, chosen at random.
  std::string mutate(const std::string& text);

  std::mt19937& random() { return _random; }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(_random() % n); }
  // A value to put in place of another; *duplicate asks for the member to be
  // doubled instead.
  zubsdk_lib::JSONNode replacement(bool* duplicate);
  // Replaces the countdown-th node below node (depth first); false when the
  // tree has fewer nodes.
  bool replace_nth(zubsdk_lib::JSONNode* node, std::size_t* countdown);

  std::mt19937 _random;
};

struct FuzzCounts {
  std::size_t documents = 0;       // texts tried
  std::size_t readable = 0;        // texts that read as JSON
  std::size_t parses = 0;          // parser calls
  std::size_t objects = 0;         // objects and errors read
  std::size_t serializations = 0;  // serializer calls
};

// Every parser type the provider knows (and a few it does not), made with
// and without a bridge version, with every parse option (and one outside the
// list) over node; every object read is written with every serialize option
// through the serializer its kind names.
void exercise_parsers_and_serializers(const zubsdk_lib::JSONNode& node, FuzzCounts* counts);

// For each seed text: the text itself, then rounds mutations of it, each
// through JSONWorker::parse and exercise_parsers_and_serializers.
FuzzCounts fuzz_clip_texts(const std::vector<std::string>& seeds, int rounds, uint32_t seed);

}  // namespace zub_test
