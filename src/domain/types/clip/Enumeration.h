// clip::Enumeration is a nullable CLIP value whose value is a number of the
// enumeration type T (see Object.h for the shared contract). The named
// enumeration classes (Alert, GroupType, RuleStatus, ...) derive from it;
// a few types are used through it directly (DeviceSoftwareUpdateStateType,
// SystemSoftwareUpdateStateType, SystemSoftwareUpdateVersionType).
//
// Default-constructed it is unset with number 0, which is why it equals no
// set member, not even one whose number is 0. A number outside T's listed
// members is stored and compared like any other; the JSON writer only knows
// the listed numbers, so such a number must not be written.
#pragma once

#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

template <typename T>
class Enumeration : public Object<T> {
 public:
  constexpr Enumeration() : Object<T>(true, static_cast<T>(0)) {}
  constexpr explicit Enumeration(T value) : Object<T>(false, value) {}

  using Object<T>::operator==;
  using Object<T>::operator!=;

  // Both unset: equal; one unset: different; otherwise the numbers.
  bool operator==(const Enumeration& other) const { return this->is_value_equal(other); }
  bool operator!=(const Enumeration& other) const { return !this->is_value_equal(other); }

  Enumeration* clone() const override { return new Enumeration(*this); }
};

}  // namespace clip
}  // namespace zubsdk
