// Helpers shared by the parts of a bridge configuration for their owned
// values (CLIP values, time patterns and part objects held in unique_ptrs):
// copying, setting, taking a difference for a delta and taking a present
// value in a merge, each under the ownership rule of the model (setters copy,
// the held pointer itself changes nothing, absent never clears in a merge).
#pragma once

#include <memory>

#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {
namespace part_values {

// A new copy through the value's own (covariant) clone, or null.
template <typename V>
std::unique_ptr<V> copy_of(const V* value) {
  return value == nullptr ? nullptr : std::unique_ptr<V>(value->clone());
}

// A setter: the pointer already held changes nothing; otherwise a copy
// replaces the held value (null clears).
template <typename V>
void assign(std::unique_ptr<V>& held, const V* value) {
  if (value != held.get()) {
    held = copy_of(value);
  }
}

// A delta's value: a copy of theirs when it differs from mine under
// clip::is_equal (null when theirs is absent); the delta's value otherwise
// stays as it is.
template <typename V>
void take_difference(std::unique_ptr<V>& delta, const V* mine, const V* theirs) {
  if (!clip::is_equal(mine, theirs)) {
    delta = copy_of(theirs);
  }
}

// A delta's time pattern: a copy of theirs when mine is absent or differs
// by the patterns' is_equal (distinct but equal patterns make no
// difference); none when theirs is absent.
template <typename P>
void take_pattern_difference(std::unique_ptr<P>& delta, const P* mine, const P* theirs) {
  if (theirs != nullptr && (mine == nullptr || !mine->is_equal(*theirs))) {
    delta = copy_of(theirs);
  }
}

// A merge: theirs, when present (set or unset), replaces the held value.
template <typename V>
void take_present(std::unique_ptr<V>& held, const V* theirs) {
  if (theirs != nullptr) {
    held = copy_of(theirs);
  }
}

}  // namespace part_values
}  // namespace zubsdk
