/*
 * Coordinates readers and a writer through counters and flags under one mutex, with waiters
 * sleeping on a condition variable. The count of calls in progress lets the destructor wake
 * sleepers and outwait them before the fields disappear.
 */
#include "support/threading/ReadWriteLock.h"

namespace zubsdk_lib {

ReadWriteLock::~ReadWriteLock() {
  std::unique_lock<std::mutex> lock(_mutex);
  _destroying = true;
  _state_changed.notify_all();
  // Waiting releases the mutex, which the woken threads need in order to leave.
  _acquisition_ended.wait(lock, [this] { return _acquisitions == 0; });
}

bool ReadWriteLock::read_lock() {
  std::unique_lock<std::mutex> lock(_mutex);
  ++_acquisitions;
  _state_changed.wait(lock, [this] { return !_writer_active || _destroying; });
  // Destruction takes priority: a woken thread gets false even if the lock is free.
  const bool acquired = !_destroying;
  if (acquired) {
    ++_readers;
  }
  --_acquisitions;
  // Notified under the mutex: once it is released the destructor may end.
  _acquisition_ended.notify_all();
  return acquired;
}

void ReadWriteLock::read_unlock() {
  std::lock_guard<std::mutex> lock(_mutex);
  if (--_readers == 0) {
    _state_changed.notify_all();
  }
}

bool ReadWriteLock::write_lock() {
  std::unique_lock<std::mutex> lock(_mutex);
  ++_acquisitions;
  _state_changed.wait(lock, [this] { return (!_writer_active && _readers == 0) || _destroying; });
  const bool acquired = !_destroying;
  if (acquired) {
    _writer_active = true;
  }
  --_acquisitions;
  _acquisition_ended.notify_all();
  return acquired;
}

void ReadWriteLock::write_unlock() {
  std::lock_guard<std::mutex> lock(_mutex);
  _writer_active = false;
  // Readers and writers sleep on the same condition, so all are woken and recheck their own
  // predicates.
  _state_changed.notify_all();
}

std::uint32_t ReadWriteLock::get_acquisitions_in_progress() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _acquisitions;
}

}  // namespace zubsdk_lib
