// A ReadWriteLock lets many readers or one writer in, readers first: a reader
// never waits for a writer that is only waiting, so a steady stream of readers
// can keep a writer out. Not recursive for writers.
//
// Threads: any thread may lock and unlock. Destroying the lock wakes every
// waiting thread and waits until each has left read_lock()/write_lock(); those
// calls then answer false and the caller holds nothing. Destroying the lock
// while a thread still holds it, or unlocking after destruction, is a caller
// error.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace zubsdk_lib {

class ReadWriteLock {
 public:
  ReadWriteLock() = default;
  ReadWriteLock(const ReadWriteLock&) = delete;
  ReadWriteLock& operator=(const ReadWriteLock&) = delete;
  ~ReadWriteLock();

  // Waits while a writer is active. Returns true when the read lock is held,
  // false when the lock is being destroyed (nothing is held then).
  bool read_lock();
  void read_unlock();

  // Waits while a writer is active or readers are in. Returns true when the
  // write lock is held, false when the lock is being destroyed.
  bool write_lock();
  void write_unlock();

  // The number of threads inside read_lock() or write_lock() right now, for
  // diagnostics: a count above the holders means someone is waiting.
  std::uint32_t get_acquisitions_in_progress() const;

 private:
  mutable std::mutex _mutex;                        // guards every field below
  std::condition_variable _state_changed;   // readers left, writer left, or destroying
  std::condition_variable _acquisition_ended;  // the destructor waits on it
  std::int32_t _readers = 0;
  bool _writer_active = false;
  bool _destroying = false;
  std::uint32_t _acquisitions = 0;  // threads inside read_lock() or write_lock()
};

// Holds the read side for its lifetime (when it could be taken).
class UniqueReadLock {
 public:
  explicit UniqueReadLock(ReadWriteLock* lock) : _lock(lock != nullptr && lock->read_lock() ? lock : nullptr) {}
  UniqueReadLock(const UniqueReadLock&) = delete;
  UniqueReadLock& operator=(const UniqueReadLock&) = delete;
  ~UniqueReadLock() {
    if (_lock != nullptr) {
      _lock->read_unlock();
    }
  }
  // False when the lock was being destroyed: the guard holds nothing.
  bool owns_lock() const { return _lock != nullptr; }

 private:
  ReadWriteLock* _lock;  // null when nothing is held
};

// Holds the write side for its lifetime (when it could be taken).
class UniqueWriteLock {
 public:
  explicit UniqueWriteLock(ReadWriteLock* lock) : _lock(lock != nullptr && lock->write_lock() ? lock : nullptr) {}
  UniqueWriteLock(const UniqueWriteLock&) = delete;
  UniqueWriteLock& operator=(const UniqueWriteLock&) = delete;
  ~UniqueWriteLock() {
    if (_lock != nullptr) {
      _lock->write_unlock();
    }
  }
  // False when the lock was being destroyed: the guard holds nothing.
  bool owns_lock() const { return _lock != nullptr; }

 private:
  ReadWriteLock* _lock;  // null when nothing is held
};

}  // namespace zubsdk_lib
