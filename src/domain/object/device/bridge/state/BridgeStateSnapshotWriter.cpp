/*
 * Serves write requests with one lazily started thread and a single pending slot. request fills
 * the slot, run empties it and calls the function with the lock released, and stop ends the loop
 * and joins. One condition variable serves both the loop waiting for work and the callers waiting
 * for idleness, hence notify_all throughout.
 */
#include "src/domain/object/device/bridge/state/BridgeStateSnapshotWriter.h"

#include <utility>

#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

BridgeStateSnapshotWriter::~BridgeStateSnapshotWriter() { stop(false); }

void BridgeStateSnapshotWriter::request(Write write) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_stopping || !write) {
    return;
  }
  _pending = std::move(write);
  if (!_thread.joinable()) {
    _thread = zubsdk_lib::Thread([this] { run(); });
  }
  _changed.notify_all();
}

bool BridgeStateSnapshotWriter::wait_until_idle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [this] { return !_pending && !_writing; });
}

void BridgeStateSnapshotWriter::stop(bool finish_pending) {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stopping) {
      return;
    }
    _stopping = true;
    _finish_pending = finish_pending;
    if (!finish_pending) {
      _pending = nullptr;
    }
    _changed.notify_all();
  }
  // Without the lock: the write in progress needs it to finish.
  _thread.join();
  std::lock_guard<std::mutex> lock(_mutex);
  _pending = nullptr;
  _changed.notify_all();
}

void BridgeStateSnapshotWriter::run() {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _pending || _stopping; });
    if (!_pending) {
      return;  // stopping with nothing left to write
    }
    if (_stopping && !_finish_pending) {
      _pending = nullptr;
      return;
    }
    Write write = std::move(_pending);
    // A moved-from std::function is left in an unspecified state, so only this assignment makes
    // _pending reliably test as empty.
    _pending = nullptr;
    // Set in the same hold that empties _pending; otherwise wait_until_idle could report idle just
    // before the write begins.
    _writing = true;
    lock.unlock();
    // A failed write is logged; the thread serves the next request.
    zubsdk_lib::run_guarded("BridgeState", write, zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE);
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

}  // namespace zubsdk
