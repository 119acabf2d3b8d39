// Copy and store helpers for the owned CLIP values of the model classes.
#pragma once

#include <memory>

namespace zubsdk {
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

}  // namespace value_copy
}  // namespace zubsdk
