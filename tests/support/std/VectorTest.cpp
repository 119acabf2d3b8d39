/*
 * Pins how a vector sizes its storage and treats its elements. Default construction gives room for
 * 5 and an append to a full vector adds 5 places, whereas list construction, push_front and growth
 * through reserve or resize fit the capacity exactly. Other tests cover copying, moving, erasing
 * and arguments that refer to the vector's own elements. Ints, strings, raw pointers and a plain
 * struct serve as elements, so both trivially copyable and other types are exercised.
 */
#include "support/std/Vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zubsdk_lib {
namespace {

// Copies only the live elements, so comparisons ignore spare capacity.
template <typename T>
std::vector<T> contents(const Vector<T>& vector) {
  return std::vector<T>(vector.begin(), vector.end());
}

// Has no constructor or member defaults, so zeros in it after a resize come from the vector.
struct Record {
  int id;
  double value;
};

TEST(Vector, GrowsByFivePlacesPerStep) {
  struct Case {
    int appends;
    uint64_t capacity;
  };
  // Storage grows only when an append finds it full: the fifth append still fits in 5, the sixth
  // raises the capacity to 10, the eleventh to 15 and the sixteenth to 20.
  const Case cases[] = {{0, 5}, {5, 5}, {6, 10}, {10, 10}, {11, 15}, {16, 20}};
  for (const Case& c : cases) {
    Vector<int> vector;
    for (int i = 0; i < c.appends; ++i) {
      vector.push_back(i);
    }
    EXPECT_EQ(vector.capacity(), c.capacity) << c.appends << " appends";
    EXPECT_EQ(vector.size(), static_cast<uint64_t>(c.appends));
    EXPECT_EQ(vector.get_growth_step(), 5u);
    for (int i = 0; i < c.appends; ++i) {
      EXPECT_EQ(vector[i], i);
    }
  }
}

TEST(Vector, ReserveGrowsOnceToExactlyTheRoomAskedAndKeepsElements) {
  // The flag picks the larger or smaller request. Seven appends leave a capacity of 10, so asking
  // for 3 keeps 10 and asking for 1000 gives exactly 1000.
  for (const bool plain : {true, false}) {
    Vector<int> numbers;
    Vector<std::string> texts;
    for (int i = 0; i < 7; ++i) {
      numbers.push_back(i);
      texts.push_back(std::to_string(i));
    }
    numbers.reserve(plain ? 1000 : 3);  // a smaller request changes nothing
    texts.reserve(plain ? 1000 : 3);
    EXPECT_EQ(numbers.capacity(), plain ? 1000u : 10u);
    EXPECT_EQ(texts.capacity(), plain ? 1000u : 10u);
    ASSERT_EQ(numbers.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(numbers[i], i);
      EXPECT_EQ(texts[i], std::to_string(i));
    }
    if (plain) {
      const int* storage = &numbers[0];
      for (int i = 7; i < 1000; ++i) numbers.push_back(i);
      EXPECT_EQ(&numbers[0], storage);  // no move while within the reserved room
      EXPECT_EQ(numbers.capacity(), 1000u);
    }
  }
}

TEST(Vector, ClearFreesStorageAndNextAppendAllocatesFive) {
  Vector<std::string> vector{"a", "b", "c", "d", "e", "f"};
  vector.clear();
  EXPECT_EQ(vector.capacity(), 0u);
  EXPECT_EQ(vector.size(), 0u);
  EXPECT_EQ(vector.begin(), vector.end());
  vector.push_back("g");
  EXPECT_EQ(vector.capacity(), 5u);
  EXPECT_EQ(contents(vector), (std::vector<std::string>{"g"}));
}

TEST(Vector, ListConstructionAllocatesExactly) {
  Vector<int> empty{};
  // The explicit empty list selects the list constructor, whose exact fit is no storage at all;
  // the first append then makes room for 5.
  Vector<int> empty_list(std::initializer_list<int>{});
  EXPECT_EQ(empty_list.capacity(), 0u);
  empty_list.push_back(1);
  EXPECT_EQ(empty_list.capacity(), 5u);
  EXPECT_EQ(empty.capacity(), 5u);  // {} is default construction

  Vector<int> three{1, 2, 3};
  EXPECT_EQ(three.capacity(), 3u);
  EXPECT_EQ(contents(three), (std::vector<int>{1, 2, 3}));
  three.push_back(4);
  // The list filled its 3 places, so the append adds a step of 5 and gives 8.
  EXPECT_EQ(three.capacity(), 8u);
}

TEST(Vector, CopyKeepsCapacityAndSizeButNotGrowthStep) {
  Vector<std::string> source;
  for (int i = 0; i < 11; ++i) {
    source.push_back(std::to_string(i));
  }
  // Eleven appends made room for 15, and shrinking keeps it, so the copy can be seen to take over
  // unused room as well.
  source.resize(3);
  ASSERT_EQ(source.capacity(), 15u);

  Vector<std::string> copy(source);
  EXPECT_EQ(copy.capacity(), 15u);
  EXPECT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy.get_growth_step(), 5u);
  EXPECT_EQ(contents(copy), (std::vector<std::string>{"0", "1", "2"}));

  Vector<std::string> assigned{"x"};
  assigned = source;
  EXPECT_EQ(assigned.capacity(), 15u);
  EXPECT_EQ(contents(assigned), contents(source));
  // The alias names the same object; an assignment that freed the old storage before copying would
  // lose the elements.
  const auto& same_vector = assigned;
  assigned = same_vector;  // self-assignment changes nothing
  EXPECT_EQ(contents(assigned), contents(source));
}

TEST(Vector, MoveLeavesSourceWithoutStorage) {
  Vector<std::string> source{"a", "b"};
  Vector<std::string> target(std::move(source));
  EXPECT_EQ(contents(target), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(source.capacity(), 0u);
  EXPECT_EQ(source.size(), 0u);

  Vector<std::string> assigned{"z"};
  assigned = std::move(target);
  EXPECT_EQ(contents(assigned), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(target.capacity(), 0u);
  target.push_back("c");  // a moved-from vector is usable again
  EXPECT_EQ(target.capacity(), 5u);
}

TEST(Vector, PushFrontReallocatesToExactSize) {
  Vector<std::string> vector;
  vector.push_back("b");
  vector.push_back("c");
  vector.push_back("d");
  // Three elements in 5 places leave room, yet push_front still moves to storage for exactly 3 + 1
  // = 4.
  vector.push_front("a");
  EXPECT_EQ(vector.capacity(), 4u);
  EXPECT_EQ(contents(vector), (std::vector<std::string>{"a", "b", "c", "d"}));

  Vector<std::string> empty(std::initializer_list<std::string>{});
  empty.push_front("only");
  EXPECT_EQ(empty.capacity(), 1u);
  EXPECT_EQ(contents(empty), (std::vector<std::string>{"only"}));
}

TEST(Vector, AppendingAnOwnElementWhileGrowingCopiesItFirst) {
  Vector<std::string> vector{"first-element-long-enough-to-live-on-the-heap"};
  // The argument refers into the storage being replaced, so its text must be copied before that
  // storage is freed. The same holds for push_front on the next line.
  vector.push_back(vector[0]);  // full: the append reallocates
  vector.push_front(vector[1]);
  EXPECT_EQ(contents(vector), std::vector<std::string>(3, "first-element-long-enough-to-live-on-the-heap"));
}

TEST(Vector, EraseShiftsLaterElementsAndIgnoresOutsidePositions) {
  Vector<std::string> vector{"a", "b", "c", "d"};
  // Erasing returns the position of the element that moved into the gap, and the capacity stays at
  // 4.
  auto next = vector.erase(vector.begin() + 1);
  EXPECT_EQ(*next, "c");
  EXPECT_EQ(contents(vector), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(vector.capacity(), 4u);

  // Neither position holds an element, so each call returns its argument and erases nothing.
  EXPECT_EQ(vector.erase(vector.end()), vector.end());
  EXPECT_EQ(vector.erase(vector.begin() - 1), vector.begin() - 1);
  EXPECT_EQ(contents(vector), (std::vector<std::string>{"a", "c", "d"}));

  auto at_end = vector.erase(vector.end() - 1);
  EXPECT_EQ(at_end, vector.end());
  EXPECT_EQ(contents(vector), (std::vector<std::string>{"a", "c"}));
}

TEST(Vector, RemoveDropsEveryOccurrenceAndKeepsOrder) {
  int a = 0, b = 0, c = 0;
  Vector<int*> pointers{&a, &b, &a, &c, &a};
  pointers.remove(&a);
  EXPECT_EQ(contents(pointers), (std::vector<int*>{&b, &c}));

  Vector<std::string> strings{"x", "y", "x"};
  // Compacting in place moves "y" into slot 0, which the argument refers to. Comparing against
  // that slot afterwards would keep the last "x", so the value has to survive the shifting.
  strings.remove(strings[0]);  // the value may be one of the elements
  EXPECT_EQ(contents(strings), (std::vector<std::string>{"y"}));
}

TEST(Vector, ResizeShrinksInPlaceAndGrowsToExactCapacityWithDefaults) {
  int values[4] = {};
  Vector<int*> pointers{&values[0], &values[1], &values[2], &values[3]};
  pointers.resize(2);
  EXPECT_EQ(pointers.capacity(), 4u);
  EXPECT_EQ(contents(pointers), (std::vector<int*>{&values[0], &values[1]}));

  Vector<int*> grown;
  for (int& value : values) {
    grown.push_back(&value);
  }
  // Four pointers sit in 5 places; growing to 8 allocates exactly 8, not the 10 that a growth step
  // would give.
  grown.resize(8);
  EXPECT_EQ(grown.capacity(), 8u);
  EXPECT_EQ(grown.size(), 8u);
  EXPECT_EQ(grown[3], &values[3]);
  for (uint64_t i = 4; i < 8; ++i) {
    EXPECT_EQ(grown[i], nullptr);
  }

  Vector<Record> records;
  records.push_back({7, 1.5});
  // Three records fit in the existing 5 places, so the capacity stays and the two new records are
  // zeroed.
  records.resize(3);
  EXPECT_EQ(records.capacity(), 5u);
  EXPECT_EQ(records[0].id, 7);
  EXPECT_EQ(records[2].id, 0);
  EXPECT_EQ(records[2].value, 0.0);

  Vector<std::string> strings{"a"};
  strings.resize(2);
  EXPECT_EQ(contents(strings), (std::vector<std::string>{"a", ""}));
}

TEST(Vector, PointerElementsAreNeverDeleted) {
  // Under AddressSanitizer a delete here would show as a double free below.
  auto* owned = new std::string("kept");
  {
    // The same pointer is stored twice, so a delete by erase would leave the other entry dangling.
    Vector<std::string*> vector{owned, owned};
    vector.erase(vector.begin());
    vector.clear();
    vector.push_back(owned);
  }
  EXPECT_EQ(*owned, "kept");
  delete owned;
}

}  // namespace
}  // namespace zubsdk_lib
