// CopyOnWrite<T> holds a value that its copies share until one of them
// changes it: copying a holder costs a reference count, not a copy of the
// value. A change copies the value for the changing holder alone, every
// time, so it suits values that seldom change: the catalogue's records are
// copied into every light the library reads and almost never changed after.
//
// Threads: several threads may read and copy one holder. Changing a holder
// (change, assignment) needs the caller's own exclusion against every other
// use of that same holder, as for a plain value; the other holders of a
// shared value never see the change, and a shared value itself is never
// written. A reference from get() is valid until the holder is changed,
// assigned or destroyed; one from change() until the holder's next change.
#pragma once

#include <memory>
#include <utility>

namespace zubsdk_lib {

template <typename T>
class CopyOnWrite {
 public:
  CopyOnWrite() : _value(std::make_shared<T>()) {}
  explicit CopyOnWrite(T value) : _value(std::make_shared<T>(std::move(value))) {}
  // Copies share the value. No move: a moved-from holder would hold nothing.
  CopyOnWrite(const CopyOnWrite& other) = default;
  CopyOnWrite& operator=(const CopyOnWrite& other) = default;

  const T& get() const { return *_value; }
  const T* operator->() const { return _value.get(); }

  // A copy of the value, now this holder's, to change in place.
  T& change() {
    auto own = std::make_shared<T>(*_value);
    T& changed = *own;
    _value = std::move(own);
    return changed;
  }

  // True when both hold the same value object, not only equal values.
  bool shares_with(const CopyOnWrite& other) const { return _value == other._value; }

 private:
  std::shared_ptr<const T> _value;  // never null
};

}  // namespace zubsdk_lib
