// clip::Double is a nullable 64-bit floating-point CLIP number (see Object.h
// for the shared contract). Default-constructed it is unset with the value 0.
//
// Comparison is exact, without tolerance: the model compares what the bridge
// reported, and any difference is a change. A NaN equals nothing, not even
// itself.
#pragma once

#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class Double : public Object<double> {
 public:
  constexpr Double() : Object(true, 0.0) {}
  constexpr explicit Double(double value) : Object(false, value) {}

  Double& operator=(double value) {
    _value = value;
    _none = false;
    return *this;
  }

  Double& operator=(None) {
    _none = true;
    return *this;
  }

  using Object::operator==;
  using Object::operator!=;

  // False while unset.
  bool operator==(double value) const { return !_none && _value == value; }
  bool operator!=(double value) const { return !(*this == value); }

  bool operator==(const Double& other) const { return is_value_equal(other); }
  bool operator!=(const Double& other) const { return !is_value_equal(other); }

  Double* clone() const override { return new Double(*this); }
};

}  // namespace clip
}  // namespace zubsdk
