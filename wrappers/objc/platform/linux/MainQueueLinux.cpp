#include "wrappers/objc/platform/MainQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace zubsdk_ios {
namespace {

struct LinuxMainQueue {
  std::mutex mutex;  // guards items
  std::condition_variable posted;
  std::deque<std::function<void()>> items;
};

// Never destroyed: SDK threads may still post while the process ends.
LinuxMainQueue& linux_main_queue() {
  static LinuxMainQueue* queue = new LinuxMainQueue();
  return *queue;
}

// Takes the oldest item, waiting for one until deadline; false when none came.
bool take_main_item(std::function<void()>& item, const std::chrono::steady_clock::time_point* deadline) {
  LinuxMainQueue& queue = linux_main_queue();
  std::unique_lock<std::mutex> lock(queue.mutex);
  if (deadline != nullptr) {
    queue.posted.wait_until(lock, *deadline, [&queue] { return !queue.items.empty(); });
  }
  if (queue.items.empty()) {
    return false;
  }
  item = std::move(queue.items.front());
  queue.items.pop_front();
  return true;
}

}  // namespace

void post_to_main(std::function<void()> work) {
  LinuxMainQueue& queue = linux_main_queue();
  {
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.items.push_back(std::move(work));
  }
  queue.posted.notify_all();
}

size_t drain_main() {
  size_t ran = 0;
  std::function<void()> item;
  while (take_main_item(item, nullptr)) {
    // Runs without the lock: the item may post more work.
    item();
    item = nullptr;
    ++ran;
  }
  return ran;
}

bool drain_main_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::function<void()> item;
  while (!done()) {
    if (!take_main_item(item, &deadline)) {
      return done();
    }
    item();
    item = nullptr;
  }
  return true;
}

bool run_one_main_item(std::chrono::steady_clock::time_point deadline) {
  std::function<void()> item;
  if (!take_main_item(item, &deadline)) {
    return false;
  }
  item();
  return true;
}

}  // namespace zubsdk_ios
