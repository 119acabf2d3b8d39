// BridgeStateCallbackDispatcher delivers the events of one bridge state to
// the application's callbacks, one at a time, in the order they were queued,
// on a worker thread of its own, so that no callback runs on a thread that is
// updating the model. Each bridge state owns one.
//
// Each dispatch_callback queues one pair and one delivery task; a task takes
// the oldest pending pair (not "its own"), so pairs removed before their turn
// leave some tasks with nothing to do.
//
// Queuing a pair and taking the oldest cost the same however long the
// backlog has grown. Were taking one to shift the whole list, a backlog that
// a short stall left behind would slow down its own delivery, a steady flow
// of events would keep it from ever draining, and a callback registered
// behind it would wait without end.
//
// Callbacks are borrowed. A callback runs with no lock held: it may read the
// bridge state and register or unregister callbacks, but it must not destroy
// the dispatcher, the state or its bridge (their destruction waits for the
// delivery in progress).
//
// The running delivery is tracked by a record (which callback, on which
// thread) and a condition variable rather than by a lock held across the
// callback: a callback that takes the state's locks would otherwise order
// those locks after the dispatcher's, against the state's own order.
//
// Locks: _pending_mutex, then _delivering_mutex, which is a leaf (nothing is
// taken while it is held).
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "src/domain/object/device/bridge/state/BridgeStateCallbackInfo.h"
#include "support/std/Vector.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk {

class IBridge;

class BridgeStateCallbackDispatcher {
 public:
  // Nothing pending, no bridge, a worker thread of its own.
  BridgeStateCallbackDispatcher();
  // Drops the pending pairs (they are never delivered), waits for a delivery
  // in progress and joins the worker. Must not run inside a callback.
  ~BridgeStateCallbackDispatcher();

  BridgeStateCallbackDispatcher(const BridgeStateCallbackDispatcher&) = delete;
  BridgeStateCallbackDispatcher& operator=(const BridgeStateCallbackDispatcher&) = delete;

  // The bridge handed to every callback from now on (borrowed; null until
  // set). Set before events flow: it is read without a lock.
  void set_bridge(IBridge* bridge) { _bridge = bridge; }

  // Queues info for delivery and returns at once.
  void dispatch_callback(const BridgeStateCallbackInfo& info);

  // Drops every pending pair of callback, keeping the order of the rest. A
  // delivery to callback already started is not waited for here.
  void remove_pending_callbacks(const IBridgeStateUpdatedCallback* callback);

  // Returns once no delivery to callback is running. Returns at once when
  // called on the dispatcher's own thread (from inside a callback), where
  // waiting would wait for itself. A callback that never returns blocks this.
  void wait_until_not_delivering(const IBridgeStateUpdatedCallback* callback);

 private:
  // One delivery task: delivers the oldest pending pair, if any.
  void deliver_oldest();
  // Drops the taken pairs once they are at least half of the list (all of
  // it when nothing is left). Caller holds _pending_mutex.
  void drop_taken_locked();

  IBridge* _bridge = nullptr;  // not owned
  // Guarded by _pending_mutex. The pairs from _taken on are still to be
  // delivered, oldest first; those before it were taken and are dropped in
  // bulk.
  zubsdk_lib::Vector<BridgeStateCallbackInfo> _pending;
  zubsdk_lib::Vector<BridgeStateCallbackInfo>::size_type _taken = 0;
  std::mutex _pending_mutex;

  std::mutex _delivering_mutex;  // guards the three fields below
  std::condition_variable _delivery_ended;
  bool _is_delivering = false;  // a pair has been taken off the list and its delivery has not ended
  const IBridgeStateUpdatedCallback* _delivering = nullptr;  // its callback
  std::thread::id _delivering_thread;

  // Declared last: destroyed (closed and joined) first, while the members
  // its tasks use still exist.
  zubsdk_lib::ThreadPool _pool;
};

}  // namespace zubsdk
