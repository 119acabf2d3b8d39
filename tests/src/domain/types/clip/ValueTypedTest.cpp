// The contract every nullable CLIP value shares, checked once per class:
// unset equals unset, unset differs from set, comparison with clip::None,
// clone keeps the state and is independent, and clip::is_equal.
#include <gtest/gtest.h>

#include <memory>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/GroupType.h"

namespace {

using namespace zubsdk;

// For each class: an unset value and two different set values.
template <typename V>
struct Samples;

// Which value is first matters: the tests compare only first with the unset state and with
// clip::None, while second is only told apart from first.
template <>
struct Samples<clip::Boolean> {
  static clip::Boolean unset() { return clip::Boolean(); }
  static clip::Boolean first() { return clip::Boolean(true); }
  static clip::Boolean second() { return clip::Boolean(false); }
};

template <>
struct Samples<clip::Integer> {
  static clip::Integer unset() { return clip::Integer(); }
  // Zero is the first value because that is the one compared with unset and clip::None. A class
  // that treated 0 as its unset mark would fail here.
  static clip::Integer first() { return clip::Integer(0); }
  static clip::Integer second() { return clip::Integer(-7); }
};

template <>
struct Samples<clip::Double> {
  static clip::Double unset() { return clip::Double(); }
  static clip::Double first() { return clip::Double(0.0); }
  static clip::Double second() { return clip::Double(0.25); }
};

template <>
struct Samples<clip::String> {
  static clip::String unset() { return clip::String(); }
  static clip::String first() { return clip::String(""); }
  static clip::String second() { return clip::String("Living room"); }
};

template <>
struct Samples<clip::Date> {
  static clip::Date unset() { return clip::Date(); }
  // Time value 0 is a set date, so first must differ from a Date made without an argument.
  static clip::Date first() { return clip::Date(zubsdk_lib::Date(uint64_t{0})); }
  static clip::Date second() { return clip::Date(zubsdk_lib::Date(uint64_t{1500})); }
};

template <>
struct Samples<clip::DoublePair> {
  static clip::DoublePair unset() { return clip::DoublePair(); }
  // Both pairs start with 0.3 and differ only in the second number, so an equality that looked at
  // the first number alone would call them equal and fail.
  static clip::DoublePair first() { return clip::DoublePair(0.3, 0.4); }
  static clip::DoublePair second() { return clip::DoublePair(0.3, 0.5); }
};

template <>
struct Samples<clip::Array<clip::String>> {
  static clip::Array<clip::String> unset() { return clip::Array<clip::String>(); }
  // The array {"1"} is the beginning of {"1", "2"}, so equality has to take the length into
  // account and not just the elements both arrays have.
  static clip::Array<clip::String> first() { return of({"1"}); }
  static clip::Array<clip::String> second() { return of({"1", "2"}); }

  static clip::Array<clip::String> of(std::initializer_list<const char*> texts) {
    clip::Array<clip::String> array;
    for (const char* text : texts) {
      // The element lives for one pass of the loop, yet add is given its address. The samples
      // therefore rely on the array keeping a copy; a stored pointer would dangle as soon as the
      // pass ends.
      const clip::String element(text);
      array.add(&element);
    }
    return array;
  }
};

template <>
struct Samples<clip::GroupType> {
  static clip::GroupType unset() { return clip::GroupType(); }
  // Number 0: a set member must still differ from the unset state.
  static clip::GroupType first() { return clip::GroupType::LIGHT_GROUP; }
  static clip::GroupType second() { return clip::GroupType::ROOM; }
};

template <>
struct Samples<clip::Alert> {
  static clip::Alert unset() { return clip::Alert(); }
  // Alert::NONE is a set member and not the same as clip::None, so comparing the two must give
  // false.
  static clip::Alert first() { return clip::Alert::NONE; }
  static clip::Alert second() { return clip::Alert::LSELECT; }
};

// The fixture holds no state; it only carries the type parameter, and the test bodies take their
// values from Samples.
template <typename V>
class ClipValueTest : public ::testing::Test {};

using ValueClasses = ::testing::Types<clip::Boolean, clip::Integer, clip::Double, clip::String, clip::Date,
                                      clip::DoublePair, clip::Array<clip::String>, clip::GroupType, clip::Alert>;
// Each of the four tests below runs once per listed class, which makes 36 tests for nine classes.
// Adding a class here also needs a Samples specialization, because the primary template is only
// declared and the build would fail without one.
TYPED_TEST_SUITE(ClipValueTest, ValueClasses);

TYPED_TEST(ClipValueTest, UnsetEqualsUnsetAndNone) {
  const TypeParam a = Samples<TypeParam>::unset();
  const TypeParam b = Samples<TypeParam>::unset();
  // The operators == and != are both checked, since they are separate functions that could
  // disagree.
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(a == clip::None());
  EXPECT_FALSE(a != clip::None());
}

TYPED_TEST(ClipValueTest, SetDiffersFromUnsetAndFromOtherValues) {
  const TypeParam unset = Samples<TypeParam>::unset();
  const TypeParam first = Samples<TypeParam>::first();
  const TypeParam second = Samples<TypeParam>::second();
  EXPECT_FALSE(first == clip::None());
  EXPECT_TRUE(first != clip::None());
  // Unset is tried on both sides, as a comparison that looks only at the state of its left operand
  // could pass in one order and fail in the other.
  EXPECT_FALSE(first == unset);
  EXPECT_FALSE(unset == first);
  // The right side is a newly made object, so equality must come from the value and not from the
  // address.
  EXPECT_TRUE(first == Samples<TypeParam>::first());
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(first != second);
}

TYPED_TEST(ClipValueTest, CloneKeepsStateAndIsIndependent) {
  TypeParam source = Samples<TypeParam>::first();
  // The caller owns what clone returns, hence the unique_ptr.
  std::unique_ptr<TypeParam> clone(source.clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(*clone == source);
  EXPECT_FALSE(*clone == clip::None());

  // Changing or destroying the source leaves the clone as it was.
  source = Samples<TypeParam>::second();
  // The source now holds the second value. A clone sharing its state would follow it, so the
  // comparison is with a fresh first value and not with the source.
  EXPECT_TRUE(*clone == Samples<TypeParam>::first());
  source = Samples<TypeParam>::unset();
  EXPECT_TRUE(source == clip::None());
  EXPECT_TRUE(*clone == Samples<TypeParam>::first());

  // The source is unset by now; cloning it must still give an object, one that is itself unset,
  // and not a null pointer.
  std::unique_ptr<TypeParam> unset_clone(source.clone());
  EXPECT_TRUE(*unset_clone == clip::None());
}

TYPED_TEST(ClipValueTest, IsEqualLooksAtPresenceThenNoneFlagThenValue) {
  const TypeParam unset = Samples<TypeParam>::unset();
  const TypeParam also_unset = Samples<TypeParam>::unset();
  const TypeParam first = Samples<TypeParam>::first();
  const TypeParam same_as_first = Samples<TypeParam>::first();
  const TypeParam second = Samples<TypeParam>::second();
  const TypeParam* null = nullptr;

  EXPECT_TRUE(clip::is_equal(null, null));
  EXPECT_FALSE(clip::is_equal(null, &first));
  // A missing object and an unset object are different things: null equals only null, even though
  // the unset object equals clip::None.
  EXPECT_FALSE(clip::is_equal(&unset, null));
  EXPECT_TRUE(clip::is_equal(&unset, &also_unset));
  EXPECT_FALSE(clip::is_equal(&unset, &first));
  EXPECT_FALSE(clip::is_equal(&first, &unset));
  // The two objects have different addresses and equal values, so comparing the pointers
  // themselves would give the wrong answer.
  EXPECT_TRUE(clip::is_equal(&first, &same_as_first));
  EXPECT_FALSE(clip::is_equal(&first, &second));
}

}  // namespace
