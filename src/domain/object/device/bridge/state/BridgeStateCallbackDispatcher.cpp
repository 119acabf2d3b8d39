#include "src/domain/object/device/bridge/state/BridgeStateCallbackDispatcher.h"

#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace {

constexpr zubsdk_lib::Vector<BridgeStateCallbackInfo>::size_type MIN_ROOM = 16;

}  // namespace

BridgeStateCallbackDispatcher::BridgeStateCallbackDispatcher() : _pool(1, true) {}

BridgeStateCallbackDispatcher::~BridgeStateCallbackDispatcher() {
  {
    std::lock_guard<std::mutex> lock(_pending_mutex);
    _pending.clear();
    _taken = 0;
  }
  {
    // The delivery whose pair was taken before the list was emptied.
    std::unique_lock<std::mutex> lock(_delivering_mutex);
    if (_delivering_thread != std::this_thread::get_id()) {
      _delivery_ended.wait(lock, [&] { return !_is_delivering; });
    }
  }
  // Queued tasks still run, find nothing pending and end; then the worker is
  // joined.
  _pool.close();
}

void BridgeStateCallbackDispatcher::dispatch_callback(const BridgeStateCallbackInfo& info) {
  std::lock_guard<std::mutex> lock(_pending_mutex);
  if (_pending.size() == _pending.capacity()) {
    // Doubling: the list's own small step would move a long backlog on every
    // few appends, under the state's locks.
    _pending.reserve(_pending.capacity() < MIN_ROOM ? MIN_ROOM : 2 * _pending.capacity());
  }
  _pending.push_back(info);
  _pool.add_task([this] { deliver_oldest(); });
}

void BridgeStateCallbackDispatcher::remove_pending_callbacks(const IBridgeStateUpdatedCallback* callback) {
  std::lock_guard<std::mutex> lock(_pending_mutex);
  // One pass that keeps the other pairs in order, also over a long backlog.
  auto kept = _pending.begin() + _taken;
  for (auto it = kept; it != _pending.end(); ++it) {
    if (it->callback != callback) {
      *kept++ = *it;
    }
  }
  _pending.resize(static_cast<decltype(_taken)>(kept - _pending.begin()));
  drop_taken_locked();
}

void BridgeStateCallbackDispatcher::wait_until_not_delivering(const IBridgeStateUpdatedCallback* callback) {
  std::unique_lock<std::mutex> lock(_delivering_mutex);
  if (_delivering_thread == std::this_thread::get_id()) {
    return;
  }
  _delivery_ended.wait(lock, [&] { return !_is_delivering || _delivering != callback; });
}

void BridgeStateCallbackDispatcher::deliver_oldest() {
  std::unique_lock<std::mutex> pending_lock(_pending_mutex);
  if (_taken == _pending.size()) {
    return;
  }
  const BridgeStateCallbackInfo info = _pending[_taken];
  ++_taken;
  drop_taken_locked();
  {
    // Marked before the pending lock is released, so whoever removes pairs
    // under that lock either removes this one or sees its delivery.
    std::lock_guard<std::mutex> lock(_delivering_mutex);
    _is_delivering = true;
    _delivering = info.callback;
    _delivering_thread = std::this_thread::get_id();
  }
  // New pairs may be queued, and pairs removed, while the callback runs.
  pending_lock.unlock();
  if (info.callback != nullptr) {
    // A throwing callback must neither end the host nor stall later
    // deliveries and removals.
    zubsdk_lib::run_guarded(
        "BridgeStateCallbackDispatcher", [&] { info.callback->on_bridge_state_updated(_bridge, info.event); },
        zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE);
  }
  {
    std::lock_guard<std::mutex> lock(_delivering_mutex);
    _is_delivering = false;
    _delivering = nullptr;
    _delivering_thread = std::thread::id();
  }
  _delivery_ended.notify_all();
}

void BridgeStateCallbackDispatcher::drop_taken_locked() {
  if (_taken == _pending.size()) {
    _pending.resize(0);  // keeps the room for the next pairs
    _taken = 0;
    return;
  }
  if (_taken * 2 < _pending.size()) {
    return;
  }
  // Each pair is moved here at most once per halving of the list.
  auto kept = _pending.begin();
  for (auto it = _pending.begin() + _taken; it != _pending.end(); ++it) {
    *kept++ = *it;
  }
  _pending.resize(_pending.size() - _taken);
  _taken = 0;
}

}  // namespace zubsdk
