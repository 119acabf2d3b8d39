// clip::Held<T> is one optional CLIP value owned by a model object or a
// parser: empty (the attribute is absent) or holding a T, which may itself be
// unset (present as the CLIP "none"). With the T's own none flag that gives
// an attribute its three states: absent, none, set.
//
// Small values are held in place, inside the owner, so an attribute costs no
// allocation of its own. Types named in HeldBehindPointer keep a heap object
// of their own: they are large and mostly absent, and an absent value held in
// place would still cost its full size in every owner. An owner whose value is
// nearly always present may hold such a type in place all the same.
//
// It offers the part of std::unique_ptr's interface the model and the parsers
// use (get, ->, *, explicit bool, comparison with null and with another Held,
// reset, assignment of null or of a std::unique_ptr<T>, moves), so the
// members' code reads as it did. Where it differs, and what owners keep to:
// - get() may point into the Held itself: the pointer is valid until the
//   Held is assigned, reset, moved from or destroyed. Moving the owner moves
//   the value; a pointer taken before the move does not follow it.
// - There is no release(): take() hands the value out as a new
//   std::unique_ptr<T> and leaves the Held empty.
// - A Held holds a value of class T exactly. Assigning a std::unique_ptr of
//   another class does not compile; a T reached through a reference or
//   pointer is copied as a T (the CLIP classes derived from a CLIP base add
//   no data, only their name, so nothing of the value is lost).
// - Like std::unique_ptr it is not copyable; assign() and held_copy_of() copy.
//
// Not locked: the owner guards it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zubsdk {
namespace clip {

class String;
class DoublePair;
template <typename E>
class Array;

// Whether Held<T> keeps its value in a heap object of its own. False: in
// place. Behind a pointer: a String (about four times an Integer, and most
// texts a model object could hold are absent), a DoublePair and an Array
// (they own heap parts of their own and have no cheap move, so a move in
// place would copy them).
template <typename T>
struct HeldBehindPointer : std::false_type {};
template <>
struct HeldBehindPointer<String> : std::true_type {};
template <>
struct HeldBehindPointer<DoublePair> : std::true_type {};
template <typename E>
struct HeldBehindPointer<Array<E>> : std::true_type {};

template <typename T, bool BEHIND_POINTER = HeldBehindPointer<T>::value>
class Held {
  using Store = std::conditional_t<BEHIND_POINTER, std::unique_ptr<T>, std::optional<T>>;

 public:
  using element_type = T;

  // Empty.
  Held() noexcept = default;
  Held(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): as std::unique_ptr

  // Takes over value's object (empty for null); value is left null.
  Held(std::unique_ptr<T> value) { *this = std::move(value); }  // NOLINT(google-explicit-constructor)

  // Holds a copy of value.
  explicit Held(const T& value) { assign(value); }

  // Takes other's value; other is left empty.
  Held(Held&& other) noexcept(std::is_nothrow_move_constructible<Store>::value) : _store(std::move(other._store)) {
    other.reset();
  }
  Held& operator=(Held&& other) noexcept(std::is_nothrow_move_assignable<Store>::value) {
    if (this != &other) {
      _store = std::move(other._store);
      other.reset();
    }
    return *this;
  }

  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  Held& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  // Takes over value's object (empty for null).
  Held& operator=(std::unique_ptr<T> value) {
    if constexpr (BEHIND_POINTER) {
      _store = std::move(value);
    } else if (value == nullptr) {
      _store.reset();
    } else {
      put(std::move(*value));
    }
    return *this;
  }

  // A pointer of another class would be cut to T: refused.
  template <typename U, typename = std::enable_if_t<!std::is_same<U, T>::value>>
  Held& operator=(std::unique_ptr<U> value) = delete;

  // Holds a copy of value, replacing what was held.
  void assign(const T& value) {
    if constexpr (BEHIND_POINTER) {
      _store = std::make_unique<T>(value);
    } else {
      put(value);
    }
  }

  // Holds value (moved in), replacing what was held.
  void assign(T&& value) {
    if constexpr (BEHIND_POINTER) {
      _store = std::make_unique<T>(std::move(value));
    } else {
      put(std::move(value));
    }
  }

  // Makes the held value from arguments, replacing what was held; answers it.
  template <typename... Arguments>
  T& emplace(Arguments&&... arguments) {
    if constexpr (BEHIND_POINTER) {
      _store = std::make_unique<T>(std::forward<Arguments>(arguments)...);
      return *_store;
    } else {
      return _store.emplace(std::forward<Arguments>(arguments)...);
    }
  }

  // Empties.
  void reset() noexcept { _store.reset(); }

  // The value as a new owned object (null when empty); the Held is left
  // empty.
  std::unique_ptr<T> take() {
    if constexpr (BEHIND_POINTER) {
      return std::move(_store);
    } else {
      if (!_store.has_value()) {
        return nullptr;
      }
      std::unique_ptr<T> out = std::make_unique<T>(std::move(*_store));
      _store.reset();
      return out;
    }
  }

  // The held value, or null when empty (see the header for how long it lives).
  T* get() noexcept {
    if constexpr (BEHIND_POINTER) {
      return _store.get();
    } else {
      return _store.has_value() ? &*_store : nullptr;
    }
  }
  const T* get() const noexcept { return const_cast<Held*>(this)->get(); }

  T* operator->() noexcept { return get(); }
  const T* operator->() const noexcept { return get(); }
  T& operator*() noexcept { return *get(); }
  const T& operator*() const noexcept { return *get(); }

  explicit operator bool() const noexcept { return get() != nullptr; }

  friend bool operator==(const Held& held, std::nullptr_t) noexcept { return !held; }
  friend bool operator==(std::nullptr_t, const Held& held) noexcept { return !held; }
  friend bool operator!=(const Held& held, std::nullptr_t) noexcept { return static_cast<bool>(held); }
  friend bool operator!=(std::nullptr_t, const Held& held) noexcept { return static_cast<bool>(held); }
  // As std::unique_ptr: the same object, not the same value.
  friend bool operator==(const Held& a, const Held& b) noexcept { return a.get() == b.get(); }
  friend bool operator!=(const Held& a, const Held& b) noexcept { return a.get() != b.get(); }

 private:
  // Copy- or move-assigns into a held value, or makes one (values held in
  // place only).
  template <typename V>
  void put(V&& value) {
    if (_store.has_value()) {
      *_store = std::forward<V>(value);
    } else {
      _store.emplace(std::forward<V>(value));
    }
  }

  Store _store;
};

// A new Held holding a T made from arguments (as std::make_unique).
template <typename T, typename... Arguments>
Held<T> make_held(Arguments&&... arguments) {
  Held<T> held;
  held.emplace(std::forward<Arguments>(arguments)...);
  return held;
}

// A new Held holding a copy of value, or an empty one for null.
template <typename T>
Held<T> held_copy_of(const T* value) {
  return value == nullptr ? Held<T>() : Held<T>(*value);
}

}  // namespace clip
}  // namespace zubsdk
