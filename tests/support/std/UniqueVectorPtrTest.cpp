/*
 * Checks who deletes the objects behind a list of raw pointers. An owning list deletes them on
 * destruction, on clear and when it is overwritten by a move, while a borrowing list leaves them
 * alone. Constructors raise a counter in the test and destructors lower it, so a missed delete
 * leaves the count too high.
 */
#include "support/std/UniqueVectorPtr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zubsdk_lib {
namespace {

// Counts live instances, so a test sees exactly which objects were deleted.
struct Tracked {
  // The counter belongs to the test and must outlive the object, because the destructor writes to
  // it.
  explicit Tracked(int* live) : live(live) { ++*live; }
  virtual ~Tracked() { --*live; }
  int* live;
};

// Deleting through a Tracked pointer must lower both counters; without the virtual destructor
// derived_live would not be lowered.
struct DerivedTracked : Tracked {
  DerivedTracked(int* live, int* derived_live) : Tracked(live), derived_live(derived_live) { ++*derived_live; }
  ~DerivedTracked() override { --*derived_live; }
  int* derived_live;
};

static_assert(!std::is_copy_constructible<UniqueVectorPtr<Tracked>>::value, "copying would delete twice");
static_assert(!std::is_copy_assignable<UniqueVectorPtr<Tracked>>::value, "copying would delete twice");
static_assert(std::is_nothrow_move_constructible<UniqueVectorPtr<Tracked>>::value, "take-over");

TEST(UniqueVectorPtr, OwningListDeletesItsObjectsThroughVirtualDestructorsAndSkipsNull) {
  int live = 0;
  int derived_live = 0;
  {
    UniqueVectorPtr<Tracked> list;
    EXPECT_TRUE(list.is_owner());
    EXPECT_EQ(list.capacity(), 5u);
    list.push_back(new Tracked(&live));
    list.push_back(nullptr);
    list.push_back(new DerivedTracked(&live, &derived_live));
    // Three entries but two objects, since the null pointer is stored as an entry too.
    EXPECT_EQ(live, 2);
  }
  EXPECT_EQ(live, 0);
  EXPECT_EQ(derived_live, 0);
}

TEST(UniqueVectorPtr, ClearDeletesOnlyWhenOwning) {
  int live = 0;
  UniqueVectorPtr<Tracked> owning;
  owning.push_back(new Tracked(&live));
  owning.clear();
  EXPECT_EQ(live, 0);
  // Clearing gives up the storage along with the objects, but the list remains an owner.
  EXPECT_EQ(owning.capacity(), 0u);
  EXPECT_TRUE(owning.is_owner());

  Tracked kept(&live);
  {
    // Passing false makes the list borrow. The object lives on the stack, so neither clear nor the
    // destructor may delete it; the second append gives the destructor an entry to leave alone.
    UniqueVectorPtr<Tracked> borrowing(false);
    borrowing.push_back(&kept);
    borrowing.clear();
    borrowing.push_back(&kept);
  }
  EXPECT_EQ(live, 1);
}

TEST(UniqueVectorPtr, TakeOverMovesOwnershipAndLeavesSourceDeletingNothing) {
  int live = 0;
  // Held on the heap so that the source can be destroyed before the receiver, showing that both
  // objects survive it.
  auto source = std::make_unique<UniqueVectorPtr<Tracked>>();
  Tracked* first = new Tracked(&live);
  Tracked* second = new Tracked(&live);
  source->push_back(first);
  source->push_back(second);

  UniqueVectorPtr<Tracked> receiver(std::move(*source));
  EXPECT_FALSE(source->is_owner());
  EXPECT_EQ(source->size(), 0u);
  EXPECT_EQ(source->capacity(), 0u);
  source.reset();
  EXPECT_EQ(live, 2);

  EXPECT_TRUE(receiver.is_owner());
  EXPECT_EQ(receiver.get_growth_step(), 5u);
  EXPECT_EQ(std::vector<Tracked*>(receiver.begin(), receiver.end()), (std::vector<Tracked*>{first, second}));
}

TEST(UniqueVectorPtr, MoveAssignmentDeletesTheTargetsOwnObjectsFirst) {
  int live = 0;
  UniqueVectorPtr<Tracked> target;
  target.push_back(new Tracked(&live));
  UniqueVectorPtr<Tracked> source;
  source.push_back(new Tracked(&live));
  Tracked* moved = source[0];

  target = std::move(source);
  // Two objects were alive before the assignment; the target's old one is gone and the moved one
  // remains.
  EXPECT_EQ(live, 1);
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(target[0], moved);
  EXPECT_FALSE(source.is_owner());
}

TEST(UniqueVectorPtr, EraseHandsTheObjectBackToTheCaller) {
  int live = 0;
  auto* taken = new Tracked(&live);
  {
    UniqueVectorPtr<Tracked> list;
    list.push_back(taken);
    list.push_back(new Tracked(&live));
    // Erasing drops the entry without deleting the object, so the list's destructor deletes only
    // the second one and the test must delete the first.
    list.erase(list.begin());
  }
  EXPECT_EQ(live, 1);
  delete taken;
}

// The list cannot be copied, so returning it hands both strings over to the caller.
UniqueVectorPtr<std::string> make_results() {
  UniqueVectorPtr<std::string> results;
  results.push_back(new std::string("one"));
  results.push_back(new std::string("two"));
  return results;
}

TEST(UniqueVectorPtr, PlainElementTypesAreDeletedToo) {
  UniqueVectorPtr<std::string> results = make_results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(*results[1], "two");
  // Leak detection under AddressSanitizer checks that both strings go.
}

}  // namespace
}  // namespace zubsdk_lib
