// UniqueVectorPtr<T> is a Vector<T*> that owns the objects its elements point
// to: results handed to callbacks (responses, errors, found devices) travel in
// one, and whoever holds it last deletes them.
//
// The element type is the pointee: UniqueVectorPtr<Error> holds Error*.
// Objects are deleted with plain delete, so a polymorphic element type needs
// a virtual destructor. A list is handed on by moving it (the take-over); it
// cannot be copied, since a copy would delete every object a second time. A
// receiver that wants to keep an object beyond the list's life clones it.
// erase, remove and a shrinking resize only take pointers out of the list:
// the caller then owns (and deletes) those objects. clear is not virtual, so
// clear the list through its own type, not through a Vector<T*>&.
//
// Not safe for use from several threads at once.
#pragma once

#include <type_traits>
#include <utility>

#include "support/std/Vector.h"

namespace zubsdk_lib {

template <typename T>
class UniqueVectorPtr : public Vector<T*> {
  static_assert(!std::is_pointer<T>::value,
                "UniqueVectorPtr<T> holds T*: write UniqueVectorPtr<Error>, not UniqueVectorPtr<Error*>");

 public:
  // An owning list (the form the library always creates) with room for 5.
  UniqueVectorPtr() = default;

  // A list that deletes its objects only when is_owner is true.
  explicit UniqueVectorPtr(bool is_owner) : _is_owner(is_owner) {}

  UniqueVectorPtr(const UniqueVectorPtr&) = delete;
  UniqueVectorPtr& operator=(const UniqueVectorPtr&) = delete;

  // Take-over: this list gets other's elements and ownership; other is left
  // empty and not owning, so destroying it deletes nothing.
  UniqueVectorPtr(UniqueVectorPtr&& other) noexcept
      : Vector<T*>(std::move(other)), _is_owner(std::exchange(other._is_owner, false)) {}

  // Deletes the own objects (when owning), then takes over other as above.
  UniqueVectorPtr& operator=(UniqueVectorPtr&& other) noexcept {
    if (this != &other) {
      clear();
      Vector<T*>::operator=(std::move(other));
      _is_owner = std::exchange(other._is_owner, false);
    }
    return *this;
  }

  ~UniqueVectorPtr() { clear(); }

  // Deletes every non-null object when owning, then frees the storage
  // (capacity and size become 0). The owner flag stays.
  void clear() {
    if (_is_owner) {
      // Deleting through an incomplete type skips the destructor (undefined
      // behaviour the compiler only warns about): include T's header where a
      // list of T is destroyed.
      static_assert(sizeof(T) > 0, "UniqueVectorPtr<T> is destroyed where T is incomplete");
      for (T* element : *this) {
        delete element;
      }
    }
    Vector<T*>::clear();
  }

  bool is_owner() const { return _is_owner; }

 private:
  bool _is_owner = true;
};

}  // namespace zubsdk_lib
