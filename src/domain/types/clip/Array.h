// clip::Array is a nullable CLIP list of owned elements: light identifiers
// (clip::String), rule conditions and actions, scene lights, group light
// locations, resource-link members, compound-device members.
//
// Ownership: every non-null element is a clone the array made through the
// element's own virtual clone() and deletes in clear() and its destructor.
// get() returns a copy of the vector of element pointers; the pointers stay
// owned by the array. Copies (copy construction, assignment, clone) are deep.
//
// State: default-constructed it is unset and empty; construction from a
// vector, and add() of a non-null element, set it; clear() unsets it. The
// array has no assignment of clip::None: clear() is its way to unset.
//
// Comparison (operator==) looks at the elements only, so an unset array
// equals a set empty one; use clip::is_equal when the none flags matter.
//
// Not thread-safe: the owning model object guards it.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "support/std/Vector.h"
#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

template <typename E>
class Array : public Object<zubsdk_lib::Vector<E*>> {
  using Base = Object<zubsdk_lib::Vector<E*>>;

 public:
  // Unset and empty (storage for 5 elements).
  Array() : Base(true, zubsdk_lib::Vector<E*>()) {}

  // Set, holding a clone of each element of elements in order (a null element
  // is kept as null); set also when elements is empty.
  explicit Array(const zubsdk_lib::Vector<E*>& elements) : Array() {
    reserve(elements.size());
    for (E* element : elements) {
      this->_value.push_back(clone_of(element));
    }
    this->_none = false;
  }

  // A deep copy with the other's none flag.
  Array(const Array& other) : Array() {
    if (!other._none) {
      reserve(other._value.size());
      for (E* element : other._value) {
        this->_value.push_back(clone_of(element));
      }
      this->_none = false;
    }
  }

  Array& operator=(const Array& other) {
    if (this != &other) {
      Array copy(other);
      clear();
      std::swap(this->_value, copy._value);
      std::swap(this->_none, copy._none);
    }
    return *this;
  }

  ~Array() override { clear(); }

  // Appends a clone of element and sets the array. A null element is ignored
  // and leaves the none flag as it was.
  void add(const E* element) {
    if (element == nullptr) {
      return;
    }
    this->_value.push_back(clone_of(element));
    this->_none = false;
  }

  // Makes room for at least n elements in all, so that adding up to n grows
  // the storage once (the list's own growth step is small). Changes nothing
  // else.
  void reserve(typename zubsdk_lib::Vector<E*>::size_type n) { this->_value.reserve(n); }

  // Appends element itself (the array owns it from now on) and sets the
  // array; for callers that built the copy already. Null is ignored.
  void add_owned(std::unique_ptr<E> element) {
    if (element == nullptr) {
      return;
    }
    this->_value.push_back(element.get());
    element.release();
    this->_none = false;
  }

  // Deletes every element for which matches(element) is true and takes it
  // out, keeping the order of the others, in one pass. Answers how many.
  template <typename Matches>
  std::size_t erase_if(Matches matches) {
    using Size = typename zubsdk_lib::Vector<E*>::size_type;
    Size kept = 0;
    for (Size i = 0; i < this->_value.size(); ++i) {
      E* element = this->_value[i];
      if (matches(static_cast<const E*>(element))) {
        delete element;
      } else {
        this->_value[kept++] = element;
      }
    }
    const std::size_t erased = static_cast<std::size_t>(this->_value.size() - kept);
    this->_value.resize(kept);
    return erased;
  }

  // The held element pointers without a copy of the list; valid until the
  // array changes. The elements stay owned by the array.
  const zubsdk_lib::Vector<E*>& elements() const { return this->_value; }

  // Takes the first element whose pointer is element out of the array, keeping
  // the order of the others, without deleting it: the caller, who got the
  // pointer from get(), deletes it. Null or a pointer not held does nothing.
  void remove(const E* element) {
    if (element == nullptr) {
      return;
    }
    for (auto it = this->_value.begin(); it != this->_value.end(); ++it) {
      if (*it == element) {
        this->_value.erase(it);
        return;
      }
    }
  }

  // Does nothing while unset; otherwise deletes every non-null element, frees
  // the storage (the next add allocates afresh) and unsets.
  void clear() {
    if (this->_none) {
      return;
    }
    for (E* element : this->_value) {
      delete element;
    }
    this->_value.clear();
    this->_none = true;
  }

  using Base::operator==;
  using Base::operator!=;

  // Equal when both hold as many elements and, position by position, the
  // elements do not differ under E's operator!=. Two null elements are equal,
  // a null and a non-null element differ. The none flags are not consulted.
  bool operator==(const Array& other) const {
    if (this->_value.size() != other._value.size()) {
      return false;
    }
    for (typename zubsdk_lib::Vector<E*>::size_type i = 0; i < this->_value.size(); ++i) {
      const E* mine = this->_value[i];
      const E* theirs = other._value[i];
      if (mine == nullptr || theirs == nullptr) {
        if (mine != theirs) {
          return false;
        }
      } else if (*mine != *theirs) {
        return false;
      }
    }
    return true;
  }
  bool operator!=(const Array& other) const { return !(*this == other); }

  // Unset source: a new unset, empty array; set source: a deep copy.
  Array* clone() const override { return new Array(*this); }

 private:
  // A clone made through the element's own virtual clone(), which may be
  // declared to return a base class of E.
  static E* clone_of(const E* element) {
    return element == nullptr ? nullptr : static_cast<E*>(element->clone());
  }
};

}  // namespace clip
}  // namespace zubsdk
