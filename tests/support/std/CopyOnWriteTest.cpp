/*
 * Checks a holder whose copies share one value until a holder asks to change it and then gets a
 * copy of its own. The tests cover this separation, moves that leave the source readable, and
 * threads that copy one shared holder at the same time.
 */
#include "support/std/CopyOnWrite.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace zubsdk_lib {
namespace {

using Texts = std::vector<std::string>;

TEST(CopyOnWriteTest, CopiesShareTheValueUntilOneOfThemChanges) {
  CopyOnWrite<Texts> first(Texts{"a", "b"});
  CopyOnWrite<Texts> second = first;
  ASSERT_TRUE(second.shares_with(first));
  // The address shows whether the first holder's strings were moved or copied, which comparing
  // contents would miss.
  const std::string* kept = &first.get()[0];

  second.change().push_back("c");
  EXPECT_FALSE(second.shares_with(first));
  EXPECT_EQ(first.get(), (Texts{"a", "b"}));
  EXPECT_EQ(second.get(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(&first.get()[0], kept) << "the holder that did not change keeps its value in place";

  // Assignment shares again; the value left behind is released by neither's
  // change.
  first = second;
  EXPECT_TRUE(first.shares_with(second));
  first.change()[0] = "z";
  EXPECT_EQ(second.get(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(first.get(), (Texts{"z", "b", "c"}));
}

TEST(CopyOnWriteTest, AMovedFromHolderStillHoldsItsValue) {
  CopyOnWrite<Texts> held(Texts{"kept"});
  CopyOnWrite<Texts> taken = std::move(held);
  EXPECT_EQ(held.get(), Texts{"kept"});  // NOLINT(bugprone-use-after-move): a move copies
  EXPECT_EQ(taken.get(), Texts{"kept"});
  EXPECT_TRUE(CopyOnWrite<Texts>().get().empty());
}

TEST(CopyOnWriteTest, HoldersOfOneValueChangeOnSeveralThreads) {
  const CopyOnWrite<Texts> shared(Texts{"first"});
  constexpr int THREADS = 4;
  std::vector<std::thread> threads;
  std::vector<Texts> seen(THREADS);
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&shared, &seen, t] {
      CopyOnWrite<Texts> mine = shared;  // copied while the others copy and change theirs
      for (int i = 0; i < 100; ++i) {
        mine.change().push_back(std::to_string(t));
        const CopyOnWrite<Texts> reader = shared;
        // An early return leaves this thread's slot empty, so the size check after the joins
        // fails. Each thread writes only its own presized slot, so no lock is needed.
        if (reader.get().size() != 1) return;
      }
      seen[t] = mine.get();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(shared.get(), Texts{"first"});
  for (int t = 0; t < THREADS; ++t) {
    // 101 is "first" plus the 100 strings this thread appended to its own copy.
    ASSERT_EQ(seen[t].size(), 101u) << t;
    EXPECT_EQ(seen[t].back(), std::to_string(t));
  }
}

}  // namespace
}  // namespace zubsdk_lib
