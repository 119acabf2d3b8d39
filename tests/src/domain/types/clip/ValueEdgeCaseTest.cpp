// Behaviour particular to single value classes: exact doubles, String text
// ownership, DoublePair components, Array element ownership, Date reset and
// the enumeration base.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"
#include "src/domain/types/clip/enumeration/GroupType.h"

namespace {

using namespace zubsdk;

// An unset value equals no plain value, not even the one its field happens to contain. Assigning
// that same plain value makes it set, and from then on the comparison is true.
TEST(ClipScalarTest, ComparisonWithPlainValueIsFalseWhileUnset) {
  clip::Boolean flag;
  clip::Integer number;
  clip::Double fraction;
  EXPECT_FALSE(flag == false);  // the unset value field is false
  EXPECT_FALSE(number == 0);
  EXPECT_FALSE(fraction == 0.0);

  flag = false;
  number = 0;
  fraction = 0.0;
  EXPECT_TRUE(flag == false);
  EXPECT_TRUE(number == 0);
  EXPECT_TRUE(fraction == 0.0);

  // Assigning None takes the number back to unset, so the comparison with 0 that held a moment ago
  // is false again.
  number = clip::None();
  EXPECT_TRUE(number == clip::None());
  EXPECT_FALSE(number == 0);
}

TEST(ClipScalarTest, BooleanConstantsAreSet) {
  EXPECT_TRUE(clip::Boolean::CLIP_TRUE == true);
  EXPECT_TRUE(clip::Boolean::CLIP_FALSE == false);
  EXPECT_TRUE(clip::Boolean::CLIP_TRUE != clip::Boolean::CLIP_FALSE);
  // The constant is cloned into an object the caller owns; the clone is set and false like its
  // source.
  std::unique_ptr<clip::Boolean> copy(clip::Boolean::CLIP_FALSE.clone());
  EXPECT_TRUE(*copy == clip::Boolean::CLIP_FALSE);
}

TEST(ClipScalarTest, DoublesCompareExactlyAndNanEqualsNothing) {
  EXPECT_TRUE(clip::Double(0.1) == clip::Double(0.1));
  // In binary floating point 0.1 + 0.2 gives 0.30000000000000004, which is not the double nearest
  // to 0.3.
  EXPECT_FALSE(clip::Double(0.1 + 0.2) == clip::Double(0.3));  // no tolerance

  const clip::Double nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan == std::numeric_limits<double>::quiet_NaN());
  // Both arguments are the same address, so is_equal must compare the values and may not take
  // equal pointers as a shortcut.
  EXPECT_FALSE(clip::is_equal(&nan, &nan));
}

TEST(ClipStringTest, NullTextGivesUnsetString) {
  const clip::String from_null(nullptr);
  EXPECT_TRUE(from_null == clip::None());
  EXPECT_EQ(from_null.get(), nullptr);
  EXPECT_TRUE(from_null.is_empty());

  clip::String assigned("x");
  // The cast gives the null a const char* type, which selects the assignment from text. The text
  // "x" held before must be gone afterwards.
  assigned = static_cast<const char*>(nullptr);
  EXPECT_TRUE(assigned == clip::None());
  EXPECT_EQ(assigned.get(), nullptr);
}

TEST(ClipStringTest, GetPointsAtOwnCopyThatOutlivesTheSource) {
  char buffer[] = "Kitchen";
  clip::String text(buffer);
  buffer[0] = 'X';  // the String copied the text
  EXPECT_STREQ(text.get(), "Kitchen");
  EXPECT_NE(text.get(), buffer);

  auto source = std::make_unique<clip::String>("Hallway");
  // "Hallway" has 7 characters, fewer than the 16 from which copies share one text, so copy and
  // source must point at different characters.
  const clip::String copy(*source);
  std::unique_ptr<clip::String> clone(source->clone());
  EXPECT_NE(copy.get(), source->get());
  // Destroying the source first shows that neither the copy nor the clone reads from it.
  source.reset();
  EXPECT_STREQ(copy.get(), "Hallway");
  EXPECT_STREQ(clone->get(), "Hallway");
}

TEST(ClipStringTest, AssigningUnsetStringLeavesReceiverUnset) {
  clip::String receiver("Office");
  const clip::String unset;
  // The receiver has to drop "Office" as well as become unset, so that get() gives null and not
  // the old text.
  receiver = unset;
  EXPECT_TRUE(receiver == clip::None());
  EXPECT_EQ(receiver.get(), nullptr);
  EXPECT_TRUE(receiver.is_empty());

  const clip::String copy_of_unset(unset);
  EXPECT_TRUE(copy_of_unset == clip::None());
  EXPECT_EQ(copy_of_unset.get(), nullptr);
}

// is_empty() is true for both a set empty text and an unset String. Only the comparison with None,
// or a get() that is not null, tells them apart.
TEST(ClipStringTest, SetEmptyTextDiffersFromUnset) {
  const clip::String empty("");
  EXPECT_TRUE(empty.is_empty());
  EXPECT_FALSE(empty == clip::None());
  EXPECT_STREQ(empty.get(), "");
  EXPECT_FALSE(empty == clip::String());
}

TEST(ClipStringTest, AssignmentKeepsPointerValidIncludingSelfAndMoves) {
  clip::String text("Garden");
  // A second name for text, so the next line assigns the object to itself. An assignment that
  // released its old text before copying would lose "Garden".
  const clip::String& same_text = text;
  text = same_text;
  EXPECT_STREQ(text.get(), "Garden");
  // The argument points into the storage that the assignment is about to replace, so the
  // characters have to be secured before the old text goes.
  text = text.get();  // assigning its own characters
  EXPECT_STREQ(text.get(), "Garden");

  clip::String moved(std::move(text));
  EXPECT_STREQ(moved.get(), "Garden");
  clip::String target("short");
  target = std::move(moved);
  EXPECT_STREQ(target.get(), "Garden");

  target = clip::None();
  EXPECT_EQ(target.get(), nullptr);
  EXPECT_TRUE(target.is_empty());
}

TEST(ClipStringTest, ATakenOverTextIsTheSameStringAsACopiedOne) {
  const std::string long_text(40, 'k');
  // The texts cover an empty one, a short one, one of 40 characters that copies share, and one of
  // 5 characters with a null in the middle.
  for (const std::string& text : {std::string(), std::string("Room"), long_text, std::string("ab\0cd", 5)}) {
    SCOPED_TRACE(text.size());
    // c_str() ends at the first null, so for the last text this String holds "ab". The two built
    // below receive all 5 characters and must still equal it, which means they too end at the
    // null.
    const clip::String copied(text.c_str());
    // The loop variable is const and cannot be moved from, so a copy is made to be given away.
    std::string given = text;
    const clip::String taken(std::move(given));
    const clip::String viewed{std::string_view(text)};
    for (const clip::String* other : {&taken, &viewed}) {
      EXPECT_TRUE(*other == copied);
      EXPECT_FALSE(*other == clip::None());
      EXPECT_STREQ(other->get(), copied.get());
      EXPECT_EQ(other->is_empty(), copied.is_empty());
    }
  }
}

TEST(ClipStringTest, CopiesShareALongTextThatOutlivesEachOfThem) {
  // Pins the length at which sharing begins: with 15 characters each copy has its own text, with
  // 16 all copies point at one. The outer rows check lengths well away from that border.
  const struct {
    std::size_t length;
    bool shared;  // copies point at one text
  } rows[] = {{0, false}, {15, false}, {16, true}, {200, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.length);
    const std::string text(row.length, 'a');
    auto source = std::make_unique<clip::String>(text.c_str());
    clip::String copy(*source);
    std::unique_ptr<clip::String> clone(source->clone());
    clip::String assigned("before");
    assigned = *source;
    for (const clip::String* other : {&copy, clone.get(), &assigned}) {
      // Compares pointers, not characters: they must be equal exactly when the row says the text
      // is shared.
      EXPECT_EQ(other->get() == source->get(), row.shared);
      EXPECT_TRUE(*other == *source);
    }
    // The source goes first while three holders remain, so a shared text must not be freed
    // together with the String that created it.
    source.reset();
    EXPECT_EQ(copy.get(), text);
    EXPECT_EQ(assigned.get(), text);

    // A change of one holder leaves the others' text as it was.
    copy = std::string(row.length, 'b').c_str();
    EXPECT_EQ(copy.get(), std::string(row.length, 'b'));
    EXPECT_EQ(clone->get(), text);
    // Only assigned still holds the original text now, and it must stay readable until this last
    // holder lets go.
    clone.reset();
    EXPECT_EQ(assigned.get(), text);

    // Its own characters, or a part of them, may be assigned to a String.
    assigned = assigned.get();
    EXPECT_EQ(assigned.get(), text);
    // An empty text has no second character to start from, so the partial assignment is left out
    // for length 0.
    if (row.length > 0) {
      // The source lies inside the text being replaced. For length 16 the result has 15
      // characters, so the String also goes from a shared text to one of its own.
      assigned = assigned.get() + 1;
      EXPECT_EQ(assigned.get(), std::string(row.length - 1, 'a'));
    }
    clip::String moved(std::move(copy));
    // A move leaves its source unset, with short texts as well as shared ones.
    EXPECT_TRUE(copy == clip::None());
    EXPECT_EQ(moved.get(), std::string(row.length, 'b'));
    const clip::String& same_moved = moved;
    moved = same_moved;
    EXPECT_EQ(moved.get(), std::string(row.length, 'b'));
  }
}

TEST(ClipStringTest, CopiesOfALongTextAreMadeAndDroppedOnSeveralThreads) {
  // 64 characters is well above the limit of 16, so all copies made here share one text and the
  // threads contend for it.
  const std::string text(64, 'x');
  auto original = std::make_unique<clip::String>(text.c_str());
  std::vector<std::unique_ptr<clip::String>> starts;
  // The four copies are made and the original dropped before any thread starts, so each thread
  // begins with a String that no other thread touches. Only the text behind them is shared.
  for (int t = 0; t < 4; ++t) starts.push_back(std::make_unique<clip::String>(*original));
  original.reset();
  std::vector<std::thread> threads;
  // Sized before the threads start and not resized afterwards. Each thread counts in its own
  // element, so the counters need no lock.
  std::vector<int> matches(starts.size(), 0);
  for (std::size_t t = 0; t < starts.size(); ++t) {
    // The index is captured by value because the loop changes it while the threads run. The rest
    // is captured by reference and stays alive until the threads are joined.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        const clip::String copy(*starts[t]);
        clip::String other("short");
        // Replaces a short text with the shared one, so each round both adds holders of the text
        // and drops them at the end of the block.
        other = copy;
        if (other.get() == text) ++matches[t];
      }
      starts[t].reset();  // the last of the four frees the text
    });
  }
  // Joining makes the counts complete and visible to this thread before they are read.
  for (std::thread& thread : threads) thread.join();
  for (int count : matches) EXPECT_EQ(count, 200);
}

TEST(ClipStringTest, ComparesBytesNotPointers) {
  EXPECT_TRUE(clip::String("Room") == clip::String("Room"));
  EXPECT_TRUE(clip::String("Room") != clip::String("room"));
  EXPECT_TRUE(clip::String("Room") != clip::String("Room "));
}

TEST(ClipDoublePairTest, CopyOwnsExactlyTwoComponentsOfItsOwn) {
  auto source = std::make_unique<clip::DoublePair>(0.3127, 0.329);
  const clip::DoublePair copy(*source);
  // Copies the list of pointers, not the components, which still belong to the pair named copy.
  const zubsdk_lib::Vector<clip::Double*> components = copy.get();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_NE(components[0], source->get()[0]);
  // The components are read after the source is gone, so a copy that had kept the source's
  // pointers would fail here.
  source.reset();
  EXPECT_TRUE(*components[0] == 0.3127);
  EXPECT_TRUE(*components[1] == 0.329);
}

TEST(ClipDoublePairTest, BuiltFromVectorClonesFirstTwoElements) {
  clip::Double x(0.1);
  clip::Double y(0.2);
  clip::Double extra(0.9);
  // The pair clones the first two elements and ignores the third. Cloning matters because x, y and
  // extra are local objects that the pair must not delete.
  const clip::DoublePair pair(zubsdk_lib::Vector<clip::Double*>{&x, &y, &extra});
  ASSERT_EQ(pair.get().size(), 2u);
  EXPECT_NE(pair.get()[0], &x);
  EXPECT_TRUE(pair == clip::DoublePair(0.1, 0.2));

  // Fewer than two elements cannot make a pair.
  const clip::DoublePair too_short(zubsdk_lib::Vector<clip::Double*>{&x});
  EXPECT_TRUE(too_short == clip::None());
}

TEST(ClipDoublePairTest, NullElementsGiveNullComponentsThatCompareSafely) {
  clip::Double x(0.1);
  // A null element is kept as a null component and the pair still counts as set. Comparison must
  // check for null before it looks at the values.
  const clip::DoublePair a(zubsdk_lib::Vector<clip::Double*>{&x, nullptr});
  const clip::DoublePair b(zubsdk_lib::Vector<clip::Double*>{&x, nullptr});
  EXPECT_FALSE(a == clip::None());
  EXPECT_EQ(a.get()[1], nullptr);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == clip::DoublePair(0.1, 0.2));
  std::unique_ptr<clip::DoublePair> clone(a.clone());
  EXPECT_TRUE(*clone == a);

  // An unset element is a component, unset, not a null one; copies keep both.
  const clip::Double unset;
  // The Vector holds non-const pointers, hence the cast; the pair makes its own clone of the
  // element.
  const clip::DoublePair c(zubsdk_lib::Vector<clip::Double*>{const_cast<clip::Double*>(&unset), nullptr});
  const clip::DoublePair copy(c);
  ASSERT_NE(copy.get()[0], nullptr);
  EXPECT_TRUE(*copy.get()[0] == clip::None());
  EXPECT_EQ(copy.get()[1], nullptr);
  EXPECT_TRUE(copy == c);
  // The second components are both null, but the first is unset in one pair and 0.1 in the other.
  EXPECT_FALSE(copy == a);
}

TEST(ClipDoublePairTest, AssigningUnsetPairLeavesReceiverUnsetWithoutComponents) {
  clip::DoublePair receiver(0.5, 0.4);
  receiver = clip::DoublePair();
  EXPECT_TRUE(receiver == clip::None());
  // An unset pair returns an empty list, so callers have to check before they index into get().
  EXPECT_EQ(receiver.get().size(), 0u);
}

TEST(ClipDoublePairTest, ClearAndReassignment) {
  clip::DoublePair unset;
  unset.clear();  // nothing to do
  EXPECT_TRUE(unset == clip::None());

  clip::DoublePair pair(0.5, 0.4);
  const clip::DoublePair& same_pair = pair;
  pair = same_pair;
  EXPECT_TRUE(pair == clip::DoublePair(0.5, 0.4));
  // The argument lists the very components that the assignment replaces, so they have to be cloned
  // before the old ones are deleted.
  pair = pair.get();  // from its own components
  EXPECT_TRUE(pair == clip::DoublePair(0.5, 0.4));
  pair.clear();
  EXPECT_TRUE(pair == clip::None());
  // A capacity of 0 shows that clear() gives the storage back and does not merely drop the
  // elements.
  EXPECT_EQ(pair.get().capacity(), 0u);

  pair = clip::DoublePair(0.1, 0.2);
  EXPECT_TRUE(pair == clip::DoublePair(0.1, 0.2));
  pair = clip::None();
  EXPECT_TRUE(pair == clip::None());
}

// An element type that counts its live instances, to see who deletes what.
struct Counted {
  // Every constructor adds one and the destructor takes one off. A leak leaves the count above 0
  // and a double delete can bring it below.
  static int live;
  explicit Counted(int v) : value(v) { ++live; }
  // Written out so that copies are counted; the implicit copy constructor would leave live
  // unchanged while the destructor still took one off.
  Counted(const Counted& other) : value(other.value) { ++live; }
  virtual ~Counted() { --live; }
  virtual Counted* clone() const { return new Counted(*this); }
  bool operator!=(const Counted& other) const { return value != other.value; }
  int value;
};
int Counted::live = 0;

// Checks after each test that no Counted is left. TearDown runs once the test body has returned
// and its local objects are destroyed, so whatever still counts then is an element nobody deleted.
class ClipArrayTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(Counted::live, 0); }
};

TEST_F(ClipArrayTest, ConstructionClonesElementsAndArrayDeletesThem) {
  Counted a(1);
  Counted b(2);
  {
    const clip::Array<Counted> array(zubsdk_lib::Vector<Counted*>{&a, nullptr, &b});
    EXPECT_FALSE(array == clip::None());
    // The two local objects and their two clones make 4; the null element adds nothing.
    EXPECT_EQ(Counted::live, 4);
    const zubsdk_lib::Vector<Counted*> held = array.get();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NE(held[0], &a);
    EXPECT_EQ(held[1], nullptr);
    EXPECT_EQ(held[2]->value, 2);
  }
  // The array has deleted its two clones and left a and b alone.
  EXPECT_EQ(Counted::live, 2);
}

TEST_F(ClipArrayTest, AddOfNullLeavesUnsetArrayUnsetAndEmptyVectorGivesSetArray) {
  clip::Array<Counted> array;
  // Adding null is ignored here and does not turn the array into a set one, whereas null elements
  // passed in a Vector are kept.
  array.add(nullptr);
  EXPECT_TRUE(array == clip::None());

  const clip::Array<Counted> from_empty{zubsdk_lib::Vector<Counted*>()};
  EXPECT_FALSE(from_empty == clip::None());
  EXPECT_EQ(from_empty.get().size(), 0u);

  // Element comparison ignores the none flags; is_equal does not.
  EXPECT_TRUE(array == from_empty);
  // One array is unset and the other is set but empty, a difference that operator== does not
  // report.
  EXPECT_FALSE(clip::is_equal(&array, &from_empty));
}

TEST_F(ClipArrayTest, RemoveTakesOutFirstHeldPointerWithoutDeletingIt) {
  clip::Array<Counted> array;
  for (int v : {1, 2, 3}) {
    const Counted element(v);
    // The array stores a clone, so the element may go out of scope at the end of each round.
    array.add(&element);
  }
  const Counted stranger(9);
  // Neither a pointer the array does not hold nor null changes it.
  array.remove(&stranger);
  array.remove(nullptr);
  EXPECT_EQ(array.get().size(), 3u);

  const zubsdk_lib::Vector<Counted*> before = array.get();
  ASSERT_EQ(before.size(), 3u);
  // Taken before the removal, since afterwards the array no longer knows the pointer and the
  // caller is its only owner.
  Counted* middle = before[1];
  array.remove(middle);
  const zubsdk_lib::Vector<Counted*> rest = array.get();
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0]->value, 1);
  EXPECT_EQ(rest[1]->value, 3);
  EXPECT_EQ(middle->value, 2);  // still alive: the caller deletes it
  // Without this the removed element would still be counted in TearDown.
  delete middle;
}

TEST_F(ClipArrayTest, ClearUnsetsAndNextAddAllocatesAfresh) {
  clip::Array<Counted> array;
  array.clear();  // nothing to do while unset
  const Counted element(1);
  array.add(&element);
  array.clear();
  EXPECT_TRUE(array == clip::None());
  EXPECT_EQ(array.get().capacity(), 0u);
  // Only the local element is left, so clear() has deleted the clone that add() made.
  EXPECT_EQ(Counted::live, 1);

  array.add(&element);
  EXPECT_FALSE(array == clip::None());
  EXPECT_EQ(array.get().size(), 1u);
  // The first add after a clear allocates room for 5 elements, starting from the capacity of 0
  // seen above.
  EXPECT_EQ(array.get().capacity(), 5u);
}

TEST_F(ClipArrayTest, ComparisonIsElementwiseAndNullSafe) {
  Counted one(1);
  Counted two(2);
  using V = zubsdk_lib::Vector<Counted*>;
  // Two nulls at the same position are equal, and a null never equals an element, whichever side
  // it is on. Arrays of different lengths are unequal, and so are equal elements in another order.
  const clip::Array<Counted> with_null(V{&one, nullptr});
  EXPECT_TRUE(with_null == clip::Array<Counted>(V{&one, nullptr}));
  EXPECT_FALSE(with_null == clip::Array<Counted>(V{&one, &two}));
  EXPECT_FALSE(clip::Array<Counted>(V{&one, &two}) == with_null);
  EXPECT_FALSE(with_null == clip::Array<Counted>(V{&one}));
  EXPECT_TRUE(clip::Array<Counted>(V{&one, &two}) != clip::Array<Counted>(V{&two, &one}));
}

TEST_F(ClipArrayTest, CopiesAreDeep) {
  const Counted element(5);
  clip::Array<Counted> source;
  source.add(&element);
  clip::Array<Counted> assigned;
  assigned = source;
  std::unique_ptr<clip::Array<Counted>> clone(source.clone());
  EXPECT_NE(assigned.get()[0], source.get()[0]);
  EXPECT_NE(clone->get()[0], source.get()[0]);
  // Deletes the source's elements, so the values read next can only come from elements that the
  // assigned array and the clone own themselves.
  source.clear();
  EXPECT_EQ(assigned.get()[0]->value, 5);
  EXPECT_EQ(clone->get()[0]->value, 5);

  // Cloning after the clear checks that an unset array gives an unset clone and not a set, empty
  // one.
  std::unique_ptr<clip::Array<Counted>> unset_clone(source.clone());
  EXPECT_TRUE(*unset_clone == clip::None());
}

TEST(ClipDateTest, ResetSetsCurrentTimeAndCloneKeepsUnset) {
  clip::Date date;
  std::unique_ptr<clip::Date> unset_clone(date.clone());
  EXPECT_TRUE(*unset_clone == clip::None());

  // A default-constructed date holds the current time, so before and after enclose the moment of
  // the reset. The bounds include equality because all three may fall on the same clock reading.
  const zubsdk_lib::Date before;
  date.reset();
  const zubsdk_lib::Date after;
  EXPECT_FALSE(date == clip::None());
  EXPECT_GE(date.get().get_time(), before.get_time());
  EXPECT_LE(date.get().get_time(), after.get_time());
}

// The unset value reports the number 0 from get(), so the number alone does not show whether a
// value is set; only the comparison with None does.
TEST(ClipEnumerationTest, DefaultIsUnsetNumberZeroAndEqualsNoSetMember) {
  const clip::GroupType unset;
  EXPECT_TRUE(unset == clip::None());
  EXPECT_EQ(unset.get(), 0);
  EXPECT_FALSE(unset == clip::GroupType::LIGHT_GROUP);
  EXPECT_EQ(clip::GroupType::LIGHT_GROUP.get(), clip::GROUP_TYPE_TYPE_LIGHT_GROUP);
}

TEST(ClipEnumerationTest, CloneOfMemberEqualsItAndIsIndependent) {
  std::unique_ptr<clip::GroupType> clone(clip::GroupType::ROOM.clone());
  EXPECT_NE(clone.get(), &clip::GroupType::ROOM);
  EXPECT_TRUE(*clone == clip::GroupType::ROOM);
  *clone = clip::GroupType::LUMINAIRE;
  // The clone has been changed to LUMINAIRE by now. ROOM is compared with a value built afresh
  // from its number, which shows that the static member did not change with it.
  EXPECT_TRUE(clip::GroupType::ROOM == clip::GroupType(clip::GROUP_TYPE_TYPE_ROOM));
}

TEST(ClipEnumerationTest, NumbersOutsideTheMembersAreStoredAndCompared) {
  // The constructor accepts any number cast to the type, and 42 comes back unchanged without being
  // checked against the table.
  const clip::GroupType odd(static_cast<clip::GroupTypeType>(42));
  EXPECT_EQ(odd.get(), 42);
  EXPECT_TRUE(odd == clip::GroupType(static_cast<clip::GroupTypeType>(42)));

  const clip::ErrorType link_button(static_cast<clip::ErrorTypeType>(101));
  std::unique_ptr<clip::ErrorType> clone(link_button.clone());
  EXPECT_EQ(clone->get(), 101);
  // The value holds 101 and passes it on to its clone, yet the table has no entry for it. Code
  // that looks up such a number has to expect null.
  EXPECT_TRUE(clip::ErrorType::get_table().find_by_number(static_cast<clip::ErrorTypeType>(101)) == nullptr);
}

}  // namespace
