// Stress of the request queue under TSan: threads add, remove, pause and
// resume at random while the queue is stopped (no item may be lost: each
// runs or is cancelled, and none runs twice), and options change while
// items run.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "src/queue/QueueProvider.h"
#include "src/queue/SmartQueue.h"
#include "test_support/queue/StubQueueItem.h"

namespace {

using namespace zubsdk;
using zub_test::StubQueueItem;

// Each item is entered in a shared list before it goes to the queue, so the check at the end
// covers every item made, whether it ran, was removed, or was refused because the queue had
// already stopped. The whole scenario runs once per queue type.
TEST(QueueStressTest, RandomAddRemovePauseAndStop) {
  for (const QueueType type : {QUEUE_TYPE_SMART, QUEUE_TYPE_FIFO}) {
    SCOPED_TRACE(static_cast<int>(type));
    std::unique_ptr<IQueue> queue = QueueProvider::get_queue(nullptr, type);
    std::mutex items_mutex;
    std::vector<std::shared_ptr<StubQueueItem>> items;
    std::atomic<int> started{0};
    constexpr int THREADS = 4;
    constexpr int OPERATIONS = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
      // Fixed seeds, 1234 to 1237, make each thread's sequence of random numbers repeatable; how
      // the threads interleave still differs from run to run.
      threads.emplace_back([&, seed = 1234u + static_cast<unsigned>(t)] {
        std::mt19937 random(seed);
        ++started;
        for (int i = 0; i < OPERATIONS; ++i) {
          // Of the six outcomes three add, and one each removes, pauses and resumes, so the queue
          // tends to hold work when the stop arrives.
          switch (random() % 6) {
            case 0:
            case 1:
            case 2: {
              static const BridgeConnectionType types[] = {
                  BRIDGE_CONNECTION_TYPE_LOCAL, BRIDGE_CONNECTION_TYPE_REMOTE, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE};
              auto item = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, nullptr,
                                                          types[random() % 3]);
              item->set_message_count({0, 0});
              item->set_priority(static_cast<int>(random() % 10));
              {
                // Recording comes before add, so another thread may try to remove an item that the
                // queue has not received yet. The lock is released before add, so the queue calls
                // of different threads can overlap.
                std::lock_guard<std::mutex> lock(items_mutex);
                items.push_back(item);
              }
              queue->add(item);
              break;
            }
            case 3: {
              // Stays null while nothing has been recorded, so remove is also exercised with a
              // null item.
              std::shared_ptr<StubQueueItem> item;
              {
                std::lock_guard<std::mutex> lock(items_mutex);
                if (!items.empty()) {
                  item = items[random() % items.size()];
                }
              }
              queue->remove(item);
              break;
            }
            case 4:
              queue->pause();
              break;
            default:
              queue->resume();
              break;
          }
        }
      });
    }
    // Stop while the threads are still busy.
    while (started.load() < THREADS) {
      std::this_thread::yield();
    }
    queue->get_queue_items(BRIDGE_CONNECTION_TYPE_LOCAL);
    // Adds that arrive after this point are refused, and a refusal cancels the item, which keeps
    // the final count at one or more.
    queue->stop();
    for (auto& thread : threads) {
      // The threads use the queue and the list by reference, so they must end before the queue is
      // destroyed and before the list is read without its mutex.
      thread.join();
    }
    queue.reset();
    for (const auto& item : items) {
      // Only runs have an upper limit. An item removed while it runs counts one run and one
      // cancellation, so the sum may be 2; a sum of 0 would mean the item was lost.
      EXPECT_LE(item->get_execute_count(), 1u);
      EXPECT_GE(item->get_execute_count() + item->get_cancel_count(), 1u);
    }
  }
}

// The executors read their options while set_queue_options replaces them:
// every read happens under the queue mutex.
TEST(QueueStressTest, OptionsChangeWhileItemsRun) {
  SmartQueue queue(nullptr);
  std::atomic<bool> done{false};
  std::thread changer([&] {
    for (int i = 0; !done.load(); ++i) {
      // The second option flips on each round, true for even i and false for odd i, so the
      // executor keeps meeting changed values.
      queue.set_queue_options(BRIDGE_CONNECTION_TYPE_LOCAL,
                              QueueOptions(false, i % 2 == 0, true, QUEUE_CACHE_TYPE_AFTER_EXECUTION));
      std::this_thread::yield();
    }
  });
  std::vector<std::shared_ptr<StubQueueItem>> items;
  for (int i = 0; i < 200; ++i) {
    items.push_back(std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, nullptr,
                                                    BRIDGE_CONNECTION_TYPE_LOCAL));
    items.back()->set_message_count({0, 0});
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue.add(items.back()));
  }
  for (const auto& item : items) {
    EXPECT_TRUE(item->wait_for_execution());
  }
  // Set only after all 200 items have run, so the options keep changing for the whole run. The
  // changer is joined before the stop, as set_queue_options is refused on a stopped queue.
  done = true;
  changer.join();
  queue.stop();
}

}  // namespace
