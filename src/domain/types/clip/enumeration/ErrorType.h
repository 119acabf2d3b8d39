// clip::ErrorType is the numeric type of a CLIP error entry as the bridge
// sends it (1 for an unauthorised user, 101 for a link button not pressed,
// ...). It has no members: any number is stored, so build one with
// static_cast<ErrorTypeType>(number).
//
// It has no static members; get_table() is empty.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum ErrorTypeType : int32_t {};

class ErrorType : public Enumeration<ErrorTypeType> {
 public:
  // Unset, number 0.
  constexpr ErrorType() : Enumeration() {}
  // Set to value.
  constexpr explicit ErrorType(ErrorTypeType value) : Enumeration(value) {}

  ErrorType* clone() const override { return new ErrorType(*this); }

  static const EnumerationTable<ErrorType>& get_table();
};

}  // namespace clip
}  // namespace zubsdk
