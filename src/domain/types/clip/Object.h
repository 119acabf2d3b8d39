// clip::Object is the base of every nullable CLIP value: a value of type T
// together with a none flag that says whether the value is there at all.
//
// Model objects hold these values by pointer, which gives an attribute three
// states: an absent pointer (not given), a present but unset value (given
// without a value, written as the CLIP text "none") and a set value.
//
// Contract shared by every derived class:
// - clone() returns a new object of the receiver's own class, owned by the
//   caller; an unset source gives an unset clone, and the clone is a deep copy.
// - get() returns the value without looking at the none flag: test for unset
//   first (an unset value's field is meaningless; an unset String yields null).
// - Equality: two unset values are equal, an unset and a set value differ, two
//   set values compare their values.
//
// Values are plain objects without locks: their owner (a model object under
// its bridge state's lock) guards them.
#pragma once

#include <utility>

#include "src/domain/types/clip/None.h"

namespace zubsdk {
namespace clip {

template <typename T>
class Object {
 public:
  using value_type = T;

  virtual ~Object() = default;

  // The value by copy; meaningless while unset.
  virtual T get() const { return _value; }

  // A new object of the receiver's own class, owned by the caller.
  virtual Object* clone() const = 0;

  bool operator==(None) const { return _none; }
  bool operator!=(None) const { return !_none; }

 protected:
  // constexpr so that static members built from it (enumeration members,
  // Boolean::CLIP_TRUE) are initialised before any dynamic initialiser runs.
  constexpr Object(bool none, T value) : _none(none), _value(std::move(value)) {}
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  Object(Object&&) = default;
  Object& operator=(Object&&) = default;

  // Both unset: equal; one unset: different; otherwise the values compared,
  // the other's value read through its get().
  bool is_value_equal(const Object& other) const {
    if (_none || other._none) {
      return _none == other._none;
    }
    return _value == other.get();
  }

  bool _none;  // set: there is no value and _value is not to be read
  T _value;
};

}  // namespace clip
}  // namespace zubsdk
