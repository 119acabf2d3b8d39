// clip::Boolean is a nullable CLIP truth value (see Object.h for the shared
// contract). Default-constructed it is unset with the value false.
#pragma once

#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class Boolean : public Object<bool> {
 public:
  // Set constants. Constant-initialised, so they may be used while other
  // static tables are being built. Hand out clones, never these objects.
  static const Boolean CLIP_TRUE;
  static const Boolean CLIP_FALSE;

  constexpr Boolean() : Object(true, false) {}
  constexpr explicit Boolean(bool value) : Object(false, value) {}

  Boolean& operator=(bool value) {
    _value = value;
    _none = false;
    return *this;
  }

  Boolean& operator=(None) {
    _none = true;
    return *this;
  }

  using Object::operator==;
  using Object::operator!=;

  // False while unset.
  bool operator==(bool value) const { return !_none && _value == value; }
  bool operator!=(bool value) const { return !(*this == value); }

  bool operator==(const Boolean& other) const { return is_value_equal(other); }
  bool operator!=(const Boolean& other) const { return !is_value_equal(other); }

  Boolean* clone() const override { return new Boolean(*this); }
};

}  // namespace clip
}  // namespace zubsdk
