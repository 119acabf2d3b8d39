// Copy and store helpers for the owned CLIP values of the model classes. The
// helpers on clip::Held copy a value into the field's own place (no heap
// object for a value held in place).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

class IDomainObject;

namespace value_copy {

// A new copy of value through its own clone(), owned by the caller, or null
// for null.
template <typename V>
std::unique_ptr<V> owned_copy_of(const V* value) {
  return value == nullptr ? nullptr : std::unique_ptr<V>(static_cast<V*>(value->clone()));
}

// Whether V is a CLIP value the model holds in a clip::Held: every
// clip::Object but the lists, which own model objects and stay behind a
// std::unique_ptr.
template <typename V, typename = void>
struct IsHeldValue : std::false_type {};
template <typename V>
struct IsHeldValue<V, std::void_t<typename V::value_type>>
    : std::bool_constant<std::is_base_of<clip::Object<typename V::value_type>, V>::value> {};
template <typename E>
struct IsHeldValue<clip::Array<E>, void> : std::false_type {};

// A copy of value, or empty (null) for null. A CLIP value comes as a
// clip::Held (a copy as a V, in place for small values); a model object or
// a list as a std::unique_ptr through its own clone().
template <typename V>
auto copy_of(const V* value) {
  if constexpr (IsHeldValue<V>::value) {
    return clip::held_copy_of(value);
  } else {
    return owned_copy_of(value);
  }
}

// Stores a copy of value in field unless value is the held pointer, which
// stays as it is.
template <typename V>
void store(std::unique_ptr<V>& field, const V* value) {
  if (value != field.get()) {
    field = owned_copy_of(value);
  }
}

// Stores a copy of value in field (empty for null) unless value is the held
// value, which stays as it is.
template <typename V, bool BEHIND_POINTER>
void store(clip::Held<V, BEHIND_POINTER>& field, const V* value) {
  if (value == field.get()) {
    return;
  }
  if (value == nullptr) {
    field.reset();
  } else {
    field.assign(*value);
  }
}

// A copy of child (as copy_of) with parent as its parent, or null.
template <typename C>
std::unique_ptr<C> copy_with_parent(const C* child, IDomainObject* parent) {
  std::unique_ptr<C> copy = owned_copy_of(child);
  if (copy != nullptr) {
    copy->set_parent(parent);
  }
  return copy;
}

// Keeps child itself in field, with parent as its parent; null clears.
template <typename C>
void take_child(std::unique_ptr<C>& field, std::unique_ptr<C> child, IDomainObject* parent) {
  field = std::move(child);
  if (field != nullptr) {
    field->set_parent(parent);
  }
}

// One step of a merge: field takes a copy of theirs when theirs holds a
// value, and is left alone when it holds none (or holds field's own). Field
// is a std::unique_ptr or a clip::Held of the value, as store takes.
template <typename Field>
void take_held(Field& field, const Field& theirs) {
  if (theirs != nullptr) {
    store(field, theirs.get());
  }
}

// One step of a delta: field (the delta's) takes a copy of theirs (none when
// theirs is absent) when mine and theirs differ under clip::is_equal, and is
// left alone otherwise.
template <typename Field>
void take_differing(Field& field, const Field& mine, const Field& theirs) {
  if (!clip::is_equal(mine.get(), theirs.get())) {
    store(field, theirs.get());
  }
}

}  // namespace value_copy
}  // namespace zubsdk
