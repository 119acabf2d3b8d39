// QueueItemExecutor is one executor of a request queue: the connection type
// it serves, its pending and executing items, its options, its worker pool
// (items run there when the options do not wait for the answer) and its
// thread. A plain structure owned by its queue; every field except the pool
// and the thread is guarded by the queue mutex.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/queue/PendingQueueItems.h"
#include "src/queue/QueueItemList.h"
#include "src/queue/QueueOptions.h"
#include "support/threading/Thread.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk {

struct QueueItemExecutor {
  static constexpr std::uint32_t WORKER_COUNT = 5;

  BridgeConnectionType connection_type = BRIDGE_CONNECTION_TYPE_NONE;
  PendingQueueItems pending;
  // Taken from the pending list and not finished: waiting for the rate
  // limits, or running. A running item stays here until its task ends.
  QueueItemList executing;
  QueueOptions options;
  // The item the executor thread waits with for the rate limits (it is in
  // executing too); null when it waits for none.
  std::shared_ptr<IQueueItem> rate_waiting;
  // Created by the queue before the thread; tasks handed over still run when
  // the pool is closed.
  std::unique_ptr<zubsdk_lib::ThreadPool> worker_pool;
  zubsdk_lib::Thread thread;
};

}  // namespace zubsdk
