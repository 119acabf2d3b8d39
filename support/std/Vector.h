// Vector is the growable array behind every list of the library: model lists,
// callbacks, events, strings, records.
//
// It holds either values, which it constructs and destroys itself, or
// pointers, which it never deletes (see UniqueVectorPtr for an owning list).
// Storage grows by a fixed step of 5 places (5, 10, 15, ...), never by
// doubling: callers and tests rely on the exact capacities, so keep the step.
// push_front, resize and construction from a list allocate exactly what they
// need.
//
// Not safe for use from several threads at once: owners guard a shared Vector
// with their own lock. Operations report no failures; running out of memory
// is not handled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace zubsdk_lib {

// Throws std::bad_alloc. Defined out of line so that this header also
// compiles where C++ exceptions are off (the Objective-C++ binding): the throw
// happens in the library, and unwinds through the caller's frames unchanged.
[[noreturn]] void throw_vector_bad_alloc();

template <typename T>
class Vector {
 public:
  using value_type = T;
  using size_type = uint64_t;
  using iterator = T*;
  using const_iterator = const T*;

  static constexpr size_type DEFAULT_GROWTH_STEP = 5;

  // Allocates room for 5 elements at once.
  Vector() : _storage(allocate(DEFAULT_GROWTH_STEP)), _capacity(DEFAULT_GROWTH_STEP) {}

  // Room for exactly the list's elements; an empty list allocates nothing.
  Vector(std::initializer_list<T> elements) {
    if (elements.size() == 0) {
      return;
    }
    _storage = allocate(elements.size());
    _capacity = elements.size();
    for (const T& element : elements) {
      push_back(element);
    }
  }

  // Same capacity and elements as other (pointers are copied, not what they
  // point to); the growth step is never copied.
  Vector(const Vector& other) : _storage(allocate(other._capacity)), _capacity(other._capacity) {
    for (const T& element : other) {
      new (_storage + _size) T(element);
      ++_size;
    }
  }

  // Takes other's storage; other is left empty with capacity 0.
  Vector(Vector&& other) noexcept
      : _storage(std::exchange(other._storage, nullptr)),
        _capacity(std::exchange(other._capacity, 0)),
        _size(std::exchange(other._size, 0)) {}

  // Replaces the elements by copies of other's, with other's capacity. The
  // growth step stays.
  Vector& operator=(const Vector& other) {
    if (this == &other) {
      return *this;
    }
    clear();
    _storage = allocate(other._capacity);
    _capacity = other._capacity;
    for (const T& element : other) {
      new (_storage + _size) T(element);
      ++_size;
    }
    return *this;
  }

  // Destroys the own elements (pointer elements are not deleted) and takes
  // other's storage; other is left empty with capacity 0. The growth step
  // stays.
  Vector& operator=(Vector&& other) noexcept {
    if (this == &other) {
      return *this;
    }
    clear();
    _storage = std::exchange(other._storage, nullptr);
    _capacity = std::exchange(other._capacity, 0);
    _size = std::exchange(other._size, 0);
    return *this;
  }

  ~Vector() { clear(); }

  void push_back(const T& value) {
    if (_size == _capacity) {
      T copy(value);  // value may live in the storage about to move
      reallocate(_capacity + _growth_step, 0);
      new (_storage + _size) T(std::move(copy));
    } else {
      new (_storage + _size) T(value);
    }
    ++_size;
  }

  void push_back(T&& value) {
    if (_size == _capacity) {
      T moved(std::move(value));
      reallocate(_capacity + _growth_step, 0);
      new (_storage + _size) T(std::move(moved));
    } else {
      new (_storage + _size) T(std::move(value));
    }
    ++_size;
  }

  // Inserts value at place 0. Always reallocates, leaving a capacity of
  // exactly the new size: meant for rare head insertions.
  void push_front(T value) {
    reallocate(_size + 1, 1);
    new (_storage) T(std::move(value));
    ++_size;
  }

  // Removes the element at position; later elements move one place down and
  // the capacity stays. A position outside [begin(), end()) is ignored.
  // Returns position, which now holds the element that followed. A pointer
  // element is not deleted.
  iterator erase(const_iterator position) {
    iterator target = const_cast<iterator>(position);
    std::less<const T*> before;
    if (_size == 0 || before(position, begin()) || !before(position, end())) {
      return target;
    }
    iterator last = end() - 1;
    for (iterator it = target; it != last; ++it) {
      *it = std::move(*(it + 1));
    }
    last->~T();
    --_size;
    return target;
  }

  // Removes every element equal to value (pointer identity for pointers),
  // keeping the others in order.
  void remove(const T& value) {
    T key(value);  // value may be one of the elements
    for (iterator it = begin(); it != end();) {
      if (*it == key) {
        it = erase(it);
      } else {
        ++it;
      }
    }
  }

  // Destroys every element and frees the storage: capacity and size become 0
  // and the next append allocates a growth step of places.
  void clear() {
    destroy(0, _size);
    deallocate(_storage, _capacity);
    _storage = nullptr;
    _capacity = 0;
    _size = 0;
  }

  // Shrinks to n elements (keeping the capacity), or grows to n with
  // default values (null pointers, empty strings, zeroed records),
  // reallocating to exactly n places when the capacity is below n.
  void resize(size_type n) {
    if (n < _size) {
      destroy(n, _size);
      _size = n;
      return;
    }
    if (_capacity < n) {
      reallocate(n, 0);
    }
    for (; _size < n; ++_size) {
      new (_storage + _size) T();
    }
  }

  // Makes the capacity at least n (exactly n when it grows), so that
  // appending up to n elements in all moves the storage at most once: the
  // small fixed growth step makes a long run of appends copy the list over
  // and over wherever realloc cannot grow in place. Elements stay as they are.
  void reserve(size_type n) {
    if (_capacity < n) {
      reallocate(n, 0);
    }
  }

  size_type size() const { return _size; }
  size_type capacity() const { return _capacity; }
  size_type get_growth_step() const { return _growth_step; }
  bool empty() const { return _size == 0; }

  // Place i, for i below size().
  T& operator[](size_type i) { return _storage[i]; }
  const T& operator[](size_type i) const { return _storage[i]; }

  iterator begin() { return _storage; }
  iterator end() { return _storage + _size; }
  const_iterator begin() const { return _storage; }
  const_iterator end() const { return _storage + _size; }

 private:
  // Elements that are plain bytes (pointers, numbers, plain records) live in
  // malloc'd storage, so that growing can use realloc, which often extends
  // the block in place instead of moving every element: with a fixed growth
  // step that turns quadratic copying into mostly constant work.
  static constexpr bool IS_PLAIN = std::is_trivially_copyable<T>::value && alignof(T) <= alignof(std::max_align_t);

  static T* allocate(size_type n) {
    if (n == 0) {
      return nullptr;
    }
    if constexpr (IS_PLAIN) {
      void* storage = std::malloc(static_cast<std::size_t>(n) * sizeof(T));
      if (storage == nullptr) {
        throw_vector_bad_alloc();
      }
      return static_cast<T*>(storage);
    } else {
      return std::allocator<T>().allocate(static_cast<std::size_t>(n));
    }
  }

  static void deallocate(T* storage, size_type n) {
    if (storage == nullptr) {
      return;
    }
    if constexpr (IS_PLAIN) {
      std::free(storage);
    } else {
      std::allocator<T>().deallocate(storage, static_cast<std::size_t>(n));
    }
  }

  void destroy(size_type from, size_type to) {
    for (size_type i = from; i < to; ++i) {
      _storage[i].~T();
    }
  }

  // Moves the elements into storage of new_capacity places, starting at
  // place offset, and frees the old storage.
  void reallocate(size_type new_capacity, size_type offset) {
    if constexpr (IS_PLAIN) {
      if (offset == 0 && _storage != nullptr && new_capacity > 0) {
        void* grown = std::realloc(_storage, static_cast<std::size_t>(new_capacity) * sizeof(T));
        if (grown == nullptr) {
          throw_vector_bad_alloc();
        }
        _storage = static_cast<T*>(grown);
        _capacity = new_capacity;
        return;
      }
    }
    T* fresh = allocate(new_capacity);
    for (size_type i = 0; i < _size; ++i) {
      new (fresh + offset + i) T(std::move(_storage[i]));
      _storage[i].~T();
    }
    deallocate(_storage, _capacity);
    _storage = fresh;
    _capacity = new_capacity;
  }

  T* _storage = nullptr;  // owned; null while the capacity is 0
  size_type _capacity = 0;
  size_type _size = 0;
  size_type _growth_step = DEFAULT_GROWTH_STEP;
};

}  // namespace zubsdk_lib
