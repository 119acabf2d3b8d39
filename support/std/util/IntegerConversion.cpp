/*
 * Each function only instantiates one of the header's templates, and the type of out sets the
 * limits: "2147483648" is out of range for to_int32 but converts with to_int64.
 */
#include "support/std/util/IntegerConversion.h"

namespace zubsdk_lib {

IntegerConversionResult to_int32(const char* text, std::int32_t* out) { return to_integer(text, out); }

IntegerConversionResult to_int64(const char* text, std::int64_t* out) { return to_integer(text, out); }

IntegerConversionResult to_unsigned_int32(const char* text, std::uint32_t* out) {
  return to_unsigned_integer(text, out);
}

IntegerConversionResult to_unsigned_int64(const char* text, std::uint64_t* out) {
  return to_unsigned_integer(text, out);
}

}  // namespace zubsdk_lib
