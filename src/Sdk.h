// Helpers of the SDK shared by its subsystems.
//
// Software versions: bridges and lights report versions in several styles
// ("5.105.0.21169", "1.2r3", "66013452", "01.2"). They are compared as lists
// of numbers, so "1.10" is newer than "1.9" and "01.2" equals "1.2".
//
// Threads: any; the functions keep no state.
#pragma once

#include <cstdint>
#include <vector>

namespace zubsdk {

// The numbers of a software version, in order: the text is cut at every ".",
// "-", "_", ":" and "r", empty pieces are dropped, and each piece that is a
// whole base-10 number below 2^64 - 1 gives one number; other pieces are
// skipped. "5.105.0.21169" gives 5, 105, 0, 21169; "abc" and null give nothing.
std::vector<std::uint64_t> parse_swversion(const char* version);

// Orders two software versions: -1 when a is older, 1 when b is older, 0 when
// they are equal. The number lists are compared element by element; a list
// that is a proper prefix of the other is the older one ("1.2" is older than
// "1.2.0", and a version without numbers is older than any with one). Null
// counts as a version without numbers.
int compare_swversion(const char* a, const char* b);

// compare_swversion for versions already parsed with parse_swversion.
int compare_swversion(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

}  // namespace zubsdk
