// A Monitor owns one value that can only be reached under the monitor's
// mutex: through exec() or the call operator, each of which runs a callable
// with the value while holding the lock.
//
// Threads: any thread. With the default recursive mutex a callable may use
// the same monitor again; it must not hand the reference out of the call.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace zubsdk_lib {

template <typename T, typename Mutex = std::recursive_mutex>
class Monitor {
 public:
  // The value is default-constructed.
  Monitor() : _value(std::make_unique<T>()), _ref(*_value) {}
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  // Runs function(value) under the mutex.
  template <typename Function>
  void exec(Function&& function) {
    std::lock_guard<Mutex> lock(_mutex);
    std::forward<Function>(function)(_ref);
  }

  // Runs function(value) under the mutex and returns what it returns.
  template <typename Function>
  auto operator()(Function&& function) -> decltype(std::forward<Function>(function)(std::declval<T&>())) {
    std::lock_guard<Mutex> lock(_mutex);
    return std::forward<Function>(function)(_ref);
  }

 private:
  std::unique_ptr<T> _value;  // owned; reached only through _ref under _mutex
  T& _ref;
  Mutex _mutex;  // guards the value
};

}  // namespace zubsdk_lib
