#include "support/threading/Thread.h"

namespace zubsdk_lib {

Thread& Thread::operator=(Thread&& other) noexcept {
  if (this != &other) {
    join();
    _thread = std::move(other._thread);
  }
  return *this;
}

Thread::~Thread() { join(); }

void Thread::join() {
  if (!_thread.joinable()) {
    return;
  }
  if (is_current_thread()) {
    // Joining oneself can never succeed (std::thread would throw); the thread
    // is ending its own owner, so it simply runs on unowned until it returns.
    _thread.detach();
    return;
  }
  _thread.join();
}

void Thread::detach() {
  if (_thread.joinable()) {
    _thread.detach();
  }
}

bool Thread::joinable() const { return _thread.joinable(); }

bool Thread::is_current_thread() const {
  return _thread.joinable() && _thread.get_id() == std::this_thread::get_id();
}

}  // namespace zubsdk_lib
