// Conversion of text to 32- and 64-bit integers with a result code instead of
// exceptions. The text may start with white space and a sign; a "0x" or "0X"
// prefix reads hexadecimal, a leading 0 octal, anything else decimal. The
// whole text must be a number.
//
// Threads: any; the functions keep no state (errno is per thread).
#pragma once

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace zubsdk_lib {

enum IntegerConversionResult {
  INTEGER_CONVERSION_RESULT_OK = 0,                // the output holds the value
  INTEGER_CONVERSION_RESULT_INVALID = 1,           // null text, or no digits
  INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS = 2,  // the output holds the offset of the first unread character
  INTEGER_CONVERSION_RESULT_OUT_OF_RANGE = 3,      // too large or small; for unsigned targets also any negative text
};

// Signed targets. On results 1 and 3 the output is left unchanged.
template <typename T>
IntegerConversionResult to_integer(const char* text, T* out) {
  static_assert(std::is_signed<T>::value && sizeof(T) <= sizeof(long long), "signed integer target");
  if (text == nullptr) {
    return INTEGER_CONVERSION_RESULT_INVALID;
  }
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 0);
  if (end == text) {
    return INTEGER_CONVERSION_RESULT_INVALID;
  }
  if (*end != '\0') {
    if (out != nullptr) {
      *out = static_cast<T>(end - text);
    }
    return INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS;
  }
  if (errno == ERANGE || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    return INTEGER_CONVERSION_RESULT_OUT_OF_RANGE;
  }
  if (out != nullptr) {
    *out = static_cast<T>(value);
  }
  return INTEGER_CONVERSION_RESULT_OK;
}

// Unsigned targets. The C converter would wrap a negative text around to a
// huge value, so a minus sign (after any leading white space) is refused as
// out of range.
template <typename T>
IntegerConversionResult to_unsigned_integer(const char* text, T* out) {
  static_assert(std::is_unsigned<T>::value && sizeof(T) <= sizeof(unsigned long long), "unsigned integer target");
  if (text == nullptr) {
    return INTEGER_CONVERSION_RESULT_INVALID;
  }
  const char* first = text;
  while (std::isspace(static_cast<unsigned char>(*first))) {
    ++first;
  }
  if (*first == '-') {
    return INTEGER_CONVERSION_RESULT_OUT_OF_RANGE;
  }
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 0);
  if (end == text) {
    return INTEGER_CONVERSION_RESULT_INVALID;
  }
  if (*end != '\0') {
    if (out != nullptr) {
      *out = static_cast<T>(end - text);
    }
    return INTEGER_CONVERSION_RESULT_TRAILING_CHARACTERS;
  }
  if (errno == ERANGE || value > std::numeric_limits<T>::max()) {
    return INTEGER_CONVERSION_RESULT_OUT_OF_RANGE;
  }
  if (out != nullptr) {
    *out = static_cast<T>(value);
  }
  return INTEGER_CONVERSION_RESULT_OK;
}

IntegerConversionResult to_int32(const char* text, std::int32_t* out);
IntegerConversionResult to_int64(const char* text, std::int64_t* out);
IntegerConversionResult to_unsigned_int32(const char* text, std::uint32_t* out);
IntegerConversionResult to_unsigned_int64(const char* text, std::uint64_t* out);

}  // namespace zubsdk_lib
