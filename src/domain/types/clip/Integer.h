// clip::Integer is a nullable signed 32-bit CLIP number (see Object.h for the
// shared contract). Default-constructed it is unset with the value 0.
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class Integer : public Object<int32_t> {
 public:
  constexpr Integer() : Object(true, 0) {}
  constexpr explicit Integer(int32_t value) : Object(false, value) {}

  Integer& operator=(int32_t value) {
    _value = value;
    _none = false;
    return *this;
  }

  Integer& operator=(None) {
    _none = true;
    return *this;
  }

  using Object::operator==;
  using Object::operator!=;

  // False while unset.
  bool operator==(int32_t value) const { return !_none && _value == value; }
  bool operator!=(int32_t value) const { return !(*this == value); }

  bool operator==(const Integer& other) const { return is_value_equal(other); }
  bool operator!=(const Integer& other) const { return !is_value_equal(other); }

  Integer* clone() const override { return new Integer(*this); }
};

}  // namespace clip
}  // namespace zubsdk
