// Copy and store helpers for the owned CLIP values of the model classes.
#pragma once

#include <memory>

#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

class IDomainObject;

namespace value_copy {

// A new copy of value (of value's own class), or null for null.
template <typename V>
std::unique_ptr<V> copy_of(const V* value) {
  return value == nullptr ? nullptr : std::unique_ptr<V>(static_cast<V*>(value->clone()));
}

// Stores a copy of value in field unless value is the held pointer, which
// stays as it is.
template <typename V>
void store(std::unique_ptr<V>& field, const V* value) {
  if (value != field.get()) {
    field = copy_of(value);
  }
}

// A copy of child (as copy_of) with parent as its parent, or null.
template <typename C>
std::unique_ptr<C> copy_with_parent(const C* child, IDomainObject* parent) {
  std::unique_ptr<C> copy = copy_of(child);
  if (copy != nullptr) {
    copy->set_parent(parent);
  }
  return copy;
}

// One step of a merge: field takes a copy of theirs when theirs holds a
// value, and is left alone when it holds none (or holds field's own).
template <typename V>
void take_held(std::unique_ptr<V>& field, const std::unique_ptr<V>& theirs) {
  if (theirs != nullptr) {
    store(field, theirs.get());
  }
}

// One step of a delta: field (the delta's) takes a copy of theirs when mine
// and theirs differ under clip::is_equal, and is left alone otherwise.
template <typename V>
void take_differing(std::unique_ptr<V>& field, const std::unique_ptr<V>& mine, const std::unique_ptr<V>& theirs) {
  if (!clip::is_equal(mine.get(), theirs.get())) {
    field = copy_of(theirs.get());
  }
}

}  // namespace value_copy
}  // namespace zubsdk
