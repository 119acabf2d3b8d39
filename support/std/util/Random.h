// Random helpers. Neither is meant for secrets: random_alphanumeric_string is
// seeded with the time in seconds, so two calls within one second give the
// same text.
//
// Threads: any.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zubsdk_lib {

// A uniformly distributed integer from minimum to maximum, both included
// (the bounds are swapped when given the wrong way round). Each call seeds a
// fresh Mersenne Twister from the system's random device.
std::int32_t random_integer(std::int32_t minimum, std::int32_t maximum);

// length characters drawn from the digits and the upper- and lower-case
// letters with the C library's generator, re-seeded with the current time.
std::string random_alphanumeric_string(std::size_t length);

}  // namespace zubsdk_lib
