// Conversions between seconds since 1970 and broken-down calendar time.
//
// The C library's calendar functions share hidden state (the time-zone
// settings read from TZ, and for gmtime/localtime a static result buffer), so
// every calendar conversion of the library goes through these, which hold one
// process-wide mutex around the platform call. Any thread may call them, also
// during static initialisation and destruction.
//
// Platform code: the POSIX body is TimeConversion.cpp beside this header; the
// Windows body maps them onto the C runtime's own names.
#pragma once

#include <ctime>

namespace zubsdk_lib {

// Reads time as UTC. Normalises out-of-range fields of time in place (a day
// of 32 becomes the next month's first). Returns seconds since 1970, or -1.
std::time_t timegm(std::tm* time);

// Reads time as local time (time->tm_isdst -1 lets the platform decide on
// daylight saving). Normalises time in place. Returns seconds since 1970, or -1.
std::time_t mktime(std::tm* time);

// The broken-down UTC or local time of seconds; all zero when the platform
// cannot convert it.
std::tm gmtime(std::time_t seconds);
std::tm localtime(std::time_t seconds);

// Reads text by format (strptime's conversions) into *time, which the caller
// has cleared. True when the format matched; text after the match is
// ignored.
bool parse_time(const char* text, const char* format, std::tm* time);

}  // namespace zubsdk_lib
