/*
 * Checks that popping never blocks and that waiting is a separate call, which a consumer makes
 * before each pop to receive elements in order.
 */
#include "support/threading/BlockingQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace zubsdk_lib {
namespace {

TEST(BlockingQueueTest, PopFrontOfAnEmptyQueueReturnsTheDefaultAtOnce) {
  BlockingQueue<int> numbers;
  EXPECT_EQ(0, numbers.pop_front());
  BlockingQueue<std::string> texts;
  EXPECT_EQ("", texts.pop_front());
}

TEST(BlockingQueueTest, AWaitingConsumerGetsEveryElementInOrder) {
  BlockingQueue<int> queue;
  std::vector<int> received;
  std::thread consumer([&] {
    while (received.size() < 500) {
      // Without this wait, pop_front could find the queue empty and return 0 as if it were an
      // element.
      queue.wait_for_data();
      received.push_back(queue.pop_front());
    }
  });
  // Counting from 1 keeps every element distinct from 0, the answer of an empty queue.
  for (int i = 1; i <= 500; ++i) {
    queue.push_back(i);
  }
  consumer.join();
  ASSERT_EQ(500u, received.size());
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(i + 1, received[i]);
  }
  EXPECT_EQ(0, queue.pop_front());
}

}  // namespace
}  // namespace zubsdk_lib
