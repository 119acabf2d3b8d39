/*
 * Makes each URL task through the factory held in one mutex-guarded slot, or through the
 * platform's transport while that slot is empty.
 */
#include <mutex>

#include "wrappers/objc/platform/UrlTask.h"

namespace zubsdk_ios {
namespace {

struct UrlTaskFactorySlot {
  std::mutex mutex;  // guards factory
  UrlTaskFactory factory;
};

UrlTaskFactorySlot& url_task_factory_slot() {
  // Threads still making tasks during process exit find a valid mutex.
  static UrlTaskFactorySlot* slot = new UrlTaskFactorySlot();  // never destroyed
  return *slot;
}

}  // namespace

std::unique_ptr<IUrlTask> create_url_task(UrlTaskRequest request, UrlTaskCompletion completion,
                                          ServerTrustHook hook) {
  UrlTaskFactory factory;
  {
    UrlTaskFactorySlot& slot = url_task_factory_slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    // Copied so that it runs after the lock is released; a factory that calls back into either
    // function here would otherwise deadlock.
    factory = slot.factory;
  }
  if (factory) {
    return factory(std::move(request), std::move(completion), std::move(hook));
  }
  return create_platform_url_task(std::move(request), std::move(completion), std::move(hook));
}

void set_url_task_factory(UrlTaskFactory factory) {
  UrlTaskFactorySlot& slot = url_task_factory_slot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  slot.factory = std::move(factory);
}

}  // namespace zubsdk_ios
