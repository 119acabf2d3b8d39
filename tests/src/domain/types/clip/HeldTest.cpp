// clip::Held against the part of std::unique_ptr's behaviour the model relies
// on, for a type held in place and one held behind a pointer: the three
// states of an attribute, taking over and handing out values, moves, and the
// setters' rule that storing the held value itself changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"

namespace {

using namespace zubsdk;

// One row per held type: a set value, another set value, and whether the
// value lives inside the Held.
struct IntegerRow {
  using Type = clip::Integer;
  static Type first() { return clip::Integer(7); }
  static Type second() { return clip::Integer(-3); }
  static constexpr bool IN_PLACE = true;
};
struct AlertRow {
  using Type = clip::Alert;
  static Type first() { return clip::Alert::SELECT; }
  static Type second() { return clip::Alert::LSELECT; }
  static constexpr bool IN_PLACE = true;
};
struct StringRow {
  using Type = clip::String;
  static Type first() { return clip::String("kitchen"); }
  static Type second() { return clip::String("hall"); }
  static constexpr bool IN_PLACE = false;
};

template <typename Row>
class HeldTest : public ::testing::Test {};

using HeldRows = ::testing::Types<IntegerRow, AlertRow, StringRow>;
TYPED_TEST_SUITE(HeldTest, HeldRows);

TYPED_TEST(HeldTest, KeepsTheThreeStatesOfAnAttribute) {
  using T = typename TypeParam::Type;
  clip::Held<T> held;
  EXPECT_TRUE(held == nullptr);  // absent
  EXPECT_EQ(nullptr, held.get());

  held = std::make_unique<T>();  // present but unset
  ASSERT_NE(nullptr, held.get());
  EXPECT_TRUE(*held == clip::None());

  held.assign(TypeParam::first());  // set
  ASSERT_NE(nullptr, held.get());
  EXPECT_TRUE(*held == TypeParam::first());

  held = nullptr;
  EXPECT_EQ(nullptr, held.get());
}

TYPED_TEST(HeldTest, InPlaceValuesLiveInsideTheHolder) {
  using T = typename TypeParam::Type;
  clip::Held<T> held(TypeParam::first());
  const auto* begin = reinterpret_cast<const unsigned char*>(&held);
  const auto* value = reinterpret_cast<const unsigned char*>(held.get());
  const bool inside = value >= begin && value < begin + sizeof(held);
  EXPECT_EQ(TypeParam::IN_PLACE, inside);
}

TYPED_TEST(HeldTest, TakesOverAndHandsOutValuesAsUniquePointers) {
  using T = typename TypeParam::Type;
  clip::Held<T> held(std::make_unique<T>(TypeParam::first()));
  ASSERT_NE(nullptr, held.get());
  EXPECT_TRUE(*held == TypeParam::first());

  std::unique_ptr<T> out = held.take();
  ASSERT_NE(nullptr, out);
  EXPECT_TRUE(*out == TypeParam::first());
  EXPECT_EQ(nullptr, held.get());
  EXPECT_EQ(nullptr, held.take());

  held = std::unique_ptr<T>();
  EXPECT_EQ(nullptr, held.get());
}

TYPED_TEST(HeldTest, AMoveLeavesTheSourceEmpty) {
  using T = typename TypeParam::Type;
  clip::Held<T> source(TypeParam::first());
  clip::Held<T> target(std::move(source));
  EXPECT_EQ(nullptr, source.get());  // NOLINT(bugprone-use-after-move): as a moved-from std::unique_ptr
  ASSERT_NE(nullptr, target.get());
  EXPECT_TRUE(*target == TypeParam::first());

  clip::Held<T> other(TypeParam::second());
  other = std::move(target);
  EXPECT_EQ(nullptr, target.get());  // NOLINT(bugprone-use-after-move)
  ASSERT_NE(nullptr, other.get());
  EXPECT_TRUE(*other == TypeParam::first());
}

TYPED_TEST(HeldTest, StoringTheHeldValueKeepsItAndOthersAreCopied) {
  using T = typename TypeParam::Type;
  clip::Held<T> field(TypeParam::first());
  value_copy::store(field, field.get());
  ASSERT_NE(nullptr, field.get());
  EXPECT_TRUE(*field == TypeParam::first());

  clip::Held<T> theirs(TypeParam::second());
  value_copy::store(field, theirs.get());
  ASSERT_NE(nullptr, field.get());
  EXPECT_NE(theirs.get(), field.get());  // a copy, not a share
  theirs.assign(TypeParam::first());
  EXPECT_TRUE(*field == TypeParam::second());

  value_copy::store(field, static_cast<const T*>(nullptr));
  EXPECT_EQ(nullptr, field.get());
}

TEST(HeldValueCopyTest, CopyOfAValueIsHeldAndOfNullIsEmpty) {
  const clip::Integer unset;
  const auto copy = value_copy::copy_of(&unset);
  ASSERT_NE(nullptr, copy.get());
  EXPECT_NE(&unset, copy.get());
  EXPECT_TRUE(*copy == clip::None());
  EXPECT_EQ(nullptr, value_copy::copy_of(static_cast<const clip::Integer*>(nullptr)).get());
}

}  // namespace
