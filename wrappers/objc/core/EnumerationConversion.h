// The one conversion behind every enumeration wrapper: a core enumeration
// value object (a pointer that may be null, to a value that may be unset)
// crosses to Objective-C as a plain integer, and back.
//
//   NoValue        the integer for a null pointer, and the integer that
//                  unwraps to no object;
//   Unset          the integer for an unset value;
//   UnwrapsUnset   whether Unset unwraps to a new unset value (otherwise it
//                  unwraps to a set value holding that number);
//   MemberOffset   added to a member's number on the way out, taken off on
//                  the way in (0 for every enumeration but the light effect).
//
// Numbers outside the enumeration pass unchecked both ways. Stateless;
// callable from any thread. Plain C++, so that it is tested without
// Objective-C.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/types/clip/None.h"

namespace zubsdk_ios {

template <typename Value, int32_t NoValue, int32_t Unset, bool UnwrapsUnset, int32_t MemberOffset = 0>
struct EnumerationConversion {
  static constexpr int32_t NO_VALUE = NoValue;
  static constexpr int32_t UNSET = Unset;

  static int32_t wrap(const Value* value) {
    if (value == nullptr) {
      return NoValue;
    }
    if (*value == zubsdk::clip::None()) {
      return Unset;
    }
    return static_cast<int32_t>(value->get()) + MemberOffset;
  }

  // A new value object the caller owns; null for NoValue.
  static std::unique_ptr<Value> unwrap(int32_t number) {
    if (number == NoValue) {
      return nullptr;
    }
    if (UnwrapsUnset && number == Unset) {
      return std::make_unique<Value>();
    }
    return std::make_unique<Value>(static_cast<typename Value::value_type>(number - MemberOffset));
  }
};

}  // namespace zubsdk_ios
