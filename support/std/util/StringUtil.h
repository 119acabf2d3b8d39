// Text helpers on byte strings: upper-casing, splitting, searching for one of
// several separators, replacing, trimming, joining and mapping.
//
// Threads: any; no state is kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/std/Vector.h"

namespace zubsdk_lib {

// A copy with every byte passed through the C library's toupper.
std::string to_upper_case(const std::string& text);

// The pieces between the separator characters, empty pieces included: "a,,b,"
// gives "a", "", "b", "". A text without the separator (even an empty one)
// gives one element, the whole text.
Vector<std::string> split(const std::string& text, char separator);

// The earliest occurrence at or after start of any non-empty separator; where
// several begin at that offset the longest wins. Returns the offset and sets
// length to the separator's length, or returns std::string::npos and sets
// length to 0.
std::size_t find_separator(const std::string& text, std::size_t start, const std::vector<std::string>& separators,
                           std::size_t* length);

// The non-empty pieces between occurrences of any of the separators (longest
// match first). A text containing no separator gives one element, the whole
// text, even when it is empty.
Vector<std::string> split(const std::string& text, const std::vector<std::string>& separators);

// Every occurrence of search replaced, left to right; the scan resumes after
// each inserted replacement. An empty search text changes nothing.
std::string replace_all(std::string text, const std::string& search, const std::string& replacement);

// text without leading and trailing bytes that occur in characters.
std::string trim(const std::string& text, const std::string& characters);

// The texts with separator between neighbours; an empty list gives "".
std::string join(const std::vector<std::string>& texts, const std::string& separator);

// function applied to each text, in order.
std::vector<std::string> map_vector(const std::vector<std::string>& texts,
                                    const std::function<std::string(const std::string&)>& function);

}  // namespace zubsdk_lib
