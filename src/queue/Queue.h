// Queue is the request queue's machinery shared by its kinds (FifoQueue,
// SmartQueue): one executor per connection type, each with a thread that
// takes its pending items one at a time in priority order, lets the
// optimiser drop superseded ones, waits for the rate limits and runs the
// item, on its own thread (waiting for the answer) or on its worker pool.
// Callbacks are delivered on the queue's one callback thread.
//
// Lock order of the request queue, outermost first:
//   item execution mutex > item state mutex > item mutex > transaction mutex
//   > bridge-state lock > queue mutex.
// The queue mutex is innermost. Under it run only list, flag, option and
// limiter work, hand-offs to the pools and condition waits. Items are
// prepared, executed and cancelled without it: push prepares before it
// locks to insert (checking the stop again), and every cancellation decided
// under it (remove, stop, the optimiser, refusals) runs after it is released.
//
// The rate-limit wait (and an item's own not-before time, on every
// executor) happens on the queue's condition variable, through the clock,
// with the mutex released, so other executors, add and remove go on
// meanwhile; it ends at the deadline, on stop, or when the waiting item is
// removed (it is then cancelled, nothing is sent).
//
// Ownership: the bridge owns the queue and stops it before destroying it
// (the destructor stops it too); the bridge pointer is borrowed for the
// queue's life. Items are shared; the task running an item holds it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "src/queue/IQueue.h"
#include "src/queue/QueueItemExecutor.h"
#include "src/queue/QueueOptions.h"
#include "src/queue/QueueRateLimiter.h"
#include "src/queue/optimizer/IQueueOptimizer.h"
#include "support/chrono/Clock.h"

namespace zubsdk_lib {
class ThreadPool;
}  // namespace zubsdk_lib

namespace zubsdk {

class IBridge;

class Queue : public IQueue {
 public:
  ~Queue() override;

  void pause() override;
  void resume() override;
  void stop() override;
  std::unique_ptr<QueueItemList> get_queue_items(BridgeConnectionType connection_type) const override;
  void remove_queue_items(BridgeConnectionType connection_type) override;
  ReturnCode add(const std::shared_ptr<IQueueItem>& item) override;
  ReturnCode add(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) override;
  ReturnCode remove(const std::shared_ptr<IQueueItem>& item) override;
  ReturnCode set_queue_options(const QueueOptions& options) override;
  ReturnCode set_queue_options(BridgeConnectionType connection_type, const QueueOptions& options) override;
  ReturnCode push_front(const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type) override;

  // The executor for connection_type: LOCAL_REMOTE the LOCAL one when there
  // is one, else the REMOTE one; REMOTE_LOCAL the other way round; any other
  // type the executor of exactly that type. Null when none. The executors
  // live as long as the queue.
  virtual QueueItemExecutor* get_queue_item_executor(BridgeConnectionType connection_type) const;

  const std::shared_ptr<zubsdk_lib::Clock>& get_clock() const { return _clock; }

  // True on the queue's callback thread, where its items' callbacks run: a
  // caller there must not wait for an item's answer.
  bool is_callback_thread() const;

 protected:
  struct ExecutorSetup {
    BridgeConnectionType connection_type;
    QueueOptions options;
  };

  // Builds the executors in the given order and starts their threads.
  Queue(IBridge* bridge, const std::vector<ExecutorSetup>& executors, std::shared_ptr<zubsdk_lib::Clock> clock);

  // The executor of exactly connection_type, or null.
  QueueItemExecutor* find_executor(BridgeConnectionType connection_type) const;

 private:
  ReturnCode push(bool front, const std::shared_ptr<IQueueItem>& item, BridgeConnectionType connection_type);
  // Sets the cache type and prepares the item (without the queue mutex).
  ReturnCode prepare_item(IQueueItem& item, BridgeConnectionType connection_type, QueueItemExecutor& executor);
  void thread_method(QueueItemExecutor* executor);
  // Waits (mutex released) until item may go: its own not-before time and,
  // when limited, the limiter's answer; false when the queue stopped or the
  // item was removed meanwhile.
  bool wait_for_send_time(std::unique_lock<std::mutex>& lock, QueueItemExecutor& executor,
                          const std::shared_ptr<IQueueItem>& item, bool limited);
  // Runs item and takes it out of the executing list; the item's code.
  ReturnCode execute_item(QueueItemExecutor& executor, const std::shared_ptr<IQueueItem>& item);
  // Under the mutex: takes the pending items out and answers them with the
  // executing ones, all to be cancelled after the mutex is released.
  QueueItemList take_items_to_cancel(QueueItemExecutor& executor, const char* action);

  IBridge* const _bridge;
  const std::shared_ptr<zubsdk_lib::Clock> _clock;
  std::vector<std::unique_ptr<QueueItemExecutor>> _executors;  // fixed after construction
  std::unique_ptr<IQueueOptimizer> _optimizer;                // guarded by _mutex
  QueueRateLimiter _rate_limiter;                              // guarded by _mutex
  mutable std::mutex _mutex;  // the queue mutex: the executors' lists and options, the limiter, the optimiser
  std::condition_variable _condition;  // items, flags, executing lists or a removed rate-waiting item changed
  std::atomic<bool> _stopped{false};
  std::atomic<bool> _paused{false};
  std::atomic<bool> _stop_started{false};
  std::mutex _stop_mutex;  // held by the first stop until it is done; taken outside the queue mutex
  std::shared_ptr<zubsdk_lib::ThreadPool> _callback_dispatcher;
};

}  // namespace zubsdk
