// Two threads ask for a white target while the table is still unbuilt: the
// table must be built once, and both must read it complete. Run under
// ThreadSanitizer; it needs a process of its own so the table starts unbuilt.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "color_space_conversion/Algorithms/CSaturationWhiteTarget.h"

namespace {

TEST(SaturationWhiteTargetOnce, TwoThreadsBuildTheTableOnceAndAgree) {
  ASSERT_FALSE(CSaturationWhiteTarget::IsTableCreated());

  // Both threads wait at a gate so that their first calls overlap.
  std::mutex gateMutex;  // guards ready and open
  std::condition_variable gate;
  int ready = 0;
  bool open = false;
  CSaturationWhiteTarget::tWhiteTarget results[2] = {};

  auto worker = [&](int index) {
    {
      std::unique_lock<std::mutex> lock(gateMutex);
      ++ready;
      gate.notify_all();
      gate.wait(lock, [&] { return open; });
    }
    results[index] = CSaturationWhiteTarget::CalcWhiteTarget(0.700606, 0.299301);
  };
  std::thread first(worker, 0);
  std::thread second(worker, 1);
  {
    std::unique_lock<std::mutex> lock(gateMutex);
    gate.wait(lock, [&] { return ready == 2; });
    open = true;
  }
  gate.notify_all();
  first.join();
  second.join();

  EXPECT_TRUE(CSaturationWhiteTarget::IsTableCreated());
  EXPECT_EQ(results[0].white.x, results[1].white.x);
  EXPECT_EQ(results[0].radius, results[1].radius);
  // A table filled twice would still answer for the first seven rows; a torn
  // one would not answer the reference values.
  EXPECT_NEAR(0.35668, results[0].white.x, 1e-5);
  EXPECT_NEAR(0.0678, results[0].radius, 5e-5);
}

}  // namespace
