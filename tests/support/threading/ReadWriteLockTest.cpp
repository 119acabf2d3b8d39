#include "support/threading/ReadWriteLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "test_support/WaitUntil.h"

namespace zubsdk_lib {
namespace {

using std::chrono::seconds;

TEST(ReadWriteLockTest, AReaderJoinsAnotherReaderEvenWhileAWriterWaits) {
  ReadWriteLock lock;
  ASSERT_TRUE(lock.read_lock());

  std::atomic<bool> writer_in{false};
  std::thread writer([&] {
    UniqueWriteLock guard(&lock);
    writer_in = guard.owns_lock();
  });
  ASSERT_TRUE(zub_test::wait_until([&] { return lock.get_acquisitions_in_progress() == 1; }));

  // Readers first: this returns at once although a writer is queued.
  std::async(std::launch::async, [&] {
    UniqueReadLock second(&lock);
    EXPECT_TRUE(second.owns_lock());
  }).get();
  EXPECT_FALSE(writer_in);

  lock.read_unlock();
  writer.join();
  EXPECT_TRUE(writer_in);
}

TEST(ReadWriteLockTest, AWriterExcludesReadersAndOtherWriters) {
  ReadWriteLock lock;
  // Plain fields: any overlap of a writer with anyone else is a data race
  // that the sanitizer reports, and a torn pair that the readers see.
  long first = 0;
  long second = 0;
  std::atomic<int> torn{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        UniqueWriteLock guard(&lock);
        ++first;
        ++second;
      }
    });
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        UniqueReadLock guard(&lock);
        if (first != second) {
          ++torn;
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(0, torn.load());
  EXPECT_EQ(6000, first);
}

TEST(ReadWriteLockTest, AWriterWaitsForTheLastReaderAndTheNextWriter) {
  ReadWriteLock lock;
  ASSERT_TRUE(lock.write_lock());
  std::promise<void> reader_in;
  std::thread reader([&] {
    UniqueReadLock guard(&lock);
    reader_in.set_value();
  });
  auto in = reader_in.get_future();
  ASSERT_TRUE(zub_test::wait_until([&] { return lock.get_acquisitions_in_progress() == 1; }));
  EXPECT_EQ(std::future_status::timeout, in.wait_for(std::chrono::milliseconds(0)));
  lock.write_unlock();
  EXPECT_EQ(std::future_status::ready, in.wait_for(seconds(10)));
  reader.join();
}

TEST(ReadWriteLockTest, DestroyingTheLockReleasesAWaitingWriterWithoutTheLock) {
  auto lock = std::make_unique<ReadWriteLock>();
  ASSERT_TRUE(lock->read_lock());  // held on purpose until the lock is gone
  std::promise<bool> writer_result;
  std::thread writer([&] {
    UniqueWriteLock guard(lock.get());
    writer_result.set_value(guard.owns_lock());
  });  // the guard holds nothing, so it releases nothing into the dead lock
  ASSERT_TRUE(zub_test::wait_until([&] { return lock->get_acquisitions_in_progress() == 1; }));
  std::thread destroyer([&lock] { lock.reset(); });
  auto result = writer_result.get_future();
  ASSERT_EQ(std::future_status::ready, result.wait_for(seconds(10)));
  EXPECT_FALSE(result.get());
  destroyer.join();
  writer.join();
}

}  // namespace
}  // namespace zubsdk_lib
