// UTF-8 checking and repair for the JSON code. Text from peers may carry
// broken byte sequences; the JSON tree keeps strings as UTF-8, so such
// sequences are replaced by U+FFFD (the replacement character) rather than
// refused. Stateless; safe on any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zubsdk_lib {
namespace utf8 {

// The replacement character U+FFFD, encoded.
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Looks at the sequence that starts at text[0] (text not empty, text[0] not
// ASCII). Returns its length (2 to 4) when it is a well-formed sequence, or 0
// when it is not; then *invalid_length is the number of bytes that one
// replacement character stands for (the maximal ill-formed prefix, at least 1).
std::size_t sequence_length(std::string_view text, std::size_t* invalid_length);

// True when the whole text is well-formed UTF-8.
bool is_valid(std::string_view text);

// The text with every ill-formed sequence replaced by U+FFFD.
std::string repair(std::string_view text);

}  // namespace utf8
}  // namespace zubsdk_lib
