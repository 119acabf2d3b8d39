// FetchOperationMetaData is the state of the fetches of one model object,
// shared between the object's fetch record and the reply handler of a
// running fetch (the object may be gone while a handler still holds it). The
// bridge's fetch operation creates it on the object's first fetch.
//
// Fetch states: idle (busy clear, no queue item) or fetching (busy set, queue
// item present). A new fetch while fetching is refused with RETURN_CODE_BUSY.
//
// Threads: mutex guards queue_item, callback and object and serialises
// starting a fetch, its reply handler (on the queue's callback thread) and
// its cancel; busy is atomic because it is read without the mutex; condition
// lets a cancel wait until a running reply handler has finished.
// inline_thread names the thread that holds mutex while the reply may come
// at once on that same thread (a refusal while the fetch starts, a
// synchronous cancel report), so the handler does not lock it again.
//
// The object's pointer is cleared (detach_object) before the object is
// gone, also when its bridge is gone first: a reply handler that runs later
// leaves the object alone.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "src/domain/object/BridgeResponseCallbackLambda.h"

namespace zubsdk {

class IDomainObject;
class IQueueItem;

class FetchOperationMetaData {
 public:
  FetchOperationMetaData() = default;
  FetchOperationMetaData(const FetchOperationMetaData&) = delete;
  FetchOperationMetaData& operator=(const FetchOperationMetaData&) = delete;

  // Destroying it deletes the callback adapter and releases the queue item.
  ~FetchOperationMetaData() = default;

  std::shared_ptr<IQueueItem> queue_item;                 // the fetch queued or running; guarded by mutex
  std::unique_ptr<BridgeResponseCallbackLambda> callback;  // routes the reply to the handler; guarded by mutex
  std::mutex mutex;
  std::condition_variable condition;  // signalled under mutex when busy clears
  std::atomic<bool> busy{false};      // from queueing a fetch until its reply handler has finished
  IDomainObject* object = nullptr;    // the fetching object (not owned), null once it is going; guarded by mutex
  std::atomic<std::thread::id> inline_thread{};  // see above; empty while no thread holds mutex so

  // Clears object under mutex; waits for a reply handler that is using it.
  void detach_object() {
    std::lock_guard<std::mutex> lock(mutex);
    object = nullptr;
  }
};

}  // namespace zubsdk
