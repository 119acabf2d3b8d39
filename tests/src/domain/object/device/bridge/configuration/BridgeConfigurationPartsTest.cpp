// The value-object contract of every bridge configuration part, driven by
// the adapters of PartTable.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PartTable.h"
#include "src/domain/types/clip/String.h"

namespace {

using namespace zubsdk;
using zub_test::A;
using zub_test::ABSENT;
using zub_test::B;
using zub_test::PartAdapter;
using zub_test::Slot;
using zub_test::UNSET;

// Applies the same checks to each adapter from part_adapters(), so a part added to that table is
// tested without new code here. A test describes a part as a list of slots, one for each
// attribute: ABSENT for nothing held, UNSET for a value object without a value, A and B for two
// different values. The adapter makes an object from the list, the test acts on it, and
// expect_slots() reads the object back and compares. Where the kinds differ, in what a clone, a
// delta or a merge does with parent and identifier, flags in the adapter give the expected result.
std::vector<Slot> all(const PartAdapter& part, Slot slot) { return std::vector<Slot>(part.attributes.size(), slot); }

// For a part with three attributes, attribute 1 and slot A give ABSENT, A, ABSENT. The index must
// be below the number of attributes, as it is not checked.
std::vector<Slot> only(const PartAdapter& part, std::size_t attribute, Slot slot) {
  std::vector<Slot> slots = all(part, ABSENT);
  slots[attribute] = slot;
  return slots;
}

std::string describe(const std::vector<Slot>& slots) {
  std::string text;
  for (Slot slot : slots) {
    text += text.empty() ? "" : " ";
    text += zub_test::slot_name(slot);
  }
  return text;
}

// Compares the lists as text, so a failure prints each slot by name for both sides, and a list of
// the wrong length shows as well.
void expect_slots(const PartAdapter& part, const std::vector<Slot>& expected, const IDomainObject& object) {
  EXPECT_EQ(describe(expected), describe(part.read(object)));
}

TEST(BridgeConfigurationPartsTest, DefaultsAreEmptyAndOfTheirKind) {
  for (const PartAdapter& part : zub_test::part_adapters()) {
    SCOPED_TRACE(part.name);
    const auto object = part.make_default();
    EXPECT_TRUE(object->is_empty());
    EXPECT_EQ(part.type, object->get_type());
    EXPECT_TRUE(object->is_of_type(part.type));
    EXPECT_TRUE(object->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
    // A part must not pass for the whole bridge configuration when code asks for its type.
    EXPECT_FALSE(object->is_of_type(DOMAIN_TYPE_BRIDGE_CONFIGURATION));
    EXPECT_EQ(nullptr, object->get_identifier());
    EXPECT_EQ(nullptr, object->get_parent());
    expect_slots(part, all(part, ABSENT), *object);
    // Each attribute alone makes it non-empty, an unset one too.
    for (std::size_t i = 0; i < part.attributes.size(); ++i) {
      EXPECT_FALSE(part.make(only(part, i, UNSET))->is_empty()) << part.attributes[i];
    }
  }
}

TEST(BridgeConfigurationPartsTest, CloneIsADeepCopyWithTheParentAndWithoutTheIdentifier) {
  const clip::String id("part-1");
  for (const PartAdapter& part : zub_test::part_adapters()) {
    SCOPED_TRACE(part.name);
    const auto parent = part.make_default();
    // The unset and absent lists matter as much as the filled one: a clone that turned an unset
    // value into an absent one would pass with A alone.
    for (const std::vector<Slot>& slots : {all(part, A), all(part, UNSET), all(part, ABSENT)}) {
      auto source = part.make(slots);
      source->set_identifier(&id);
      source->set_parent(parent.get());
      const std::unique_ptr<IDomainObject> copy(source->clone());
      expect_slots(part, slots, *copy);
      EXPECT_EQ(part.clone_keeps_parent ? parent.get() : nullptr, copy->get_parent());
      if (part.clone_keeps_identifier) {
        ASSERT_NE(nullptr, copy->get_identifier());
        EXPECT_STREQ("part-1", copy->get_identifier()->get());
        // Asked only where the clone keeps the identifier, since equals() compares it and the
        // source has one.
        EXPECT_TRUE(copy->equals(*source));
      } else {
        EXPECT_EQ(nullptr, copy->get_identifier());
      }
      // Deep: the copy lives on without its source.
      source.reset();
      expect_slots(part, slots, *copy);
      copy->set_parent(nullptr);
    }
    // Without an identifier a clone equals its source, both ways.
    const auto plain = part.make(all(part, A));
    const std::unique_ptr<IDomainObject> plain_copy(plain->clone());
    EXPECT_TRUE(plain->equals(*plain_copy));
    EXPECT_TRUE(plain_copy->equals(*plain));
    EXPECT_FALSE(*plain != *plain_copy);
  }
}

// The first slot belongs to the object asked for its deltas, the second to the argument. With A
// against B the delta holds B, the value to take over.
struct DeltaCase {
  Slot mine;
  Slot theirs;
  Slot delta;  // what the delta of mine against theirs holds
};

// One attribute differing, the others absent on both sides.
const DeltaCase DELTA_CASES[] = {
    {UNSET, A, A},          // set against unset enters
    {A, UNSET, UNSET},      // and so does unset against set
    {ABSENT, A, A},         // present against absent enters
    {ABSENT, UNSET, UNSET},
    {A, ABSENT, ABSENT},    // absent on the other side never enters
    {UNSET, ABSENT, ABSENT},
    {A, B, B},
    {A, A, ABSENT},         // equal values stay out
    {UNSET, UNSET, ABSENT},
    {ABSENT, ABSENT, ABSENT},
};

TEST(BridgeConfigurationPartsTest, DeltasHoldWhatTheOtherHoldsDifferently) {
  for (const PartAdapter& part : zub_test::part_adapters()) {
    for (std::size_t i = 0; i < part.attributes.size(); ++i) {
      for (const DeltaCase& c : DELTA_CASES) {
        SCOPED_TRACE(std::string(part.name) + " " + part.attributes[i] + ": " + zub_test::slot_name(c.mine) +
                     " against " + zub_test::slot_name(c.theirs));
        const auto mine = part.make(only(part, i, c.mine));
        const auto theirs = part.make(only(part, i, c.theirs));
        const std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs.get());
        ASSERT_NE(nullptr, delta);
        EXPECT_EQ(part.type, delta->get_type());
        // Also checks that the attributes not under test stay absent, so a getter or setter wired
        // to the wrong attribute shows up.
        expect_slots(part, only(part, i, c.delta), *delta);
        EXPECT_EQ(c.delta == ABSENT, delta->is_empty());
        // Equality is stricter than an empty delta: A against ABSENT gives an empty delta, but the
        // two parts are not equal.
        EXPECT_EQ(c.mine == c.theirs, mine->equals(*theirs));
      }
    }
  }
}

TEST(BridgeConfigurationPartsTest, DeltasCarryADifferentIdentifierExceptInternetServices) {
  const clip::String one("1");
  const clip::String two("2");
  for (const PartAdapter& part : zub_test::part_adapters()) {
    SCOPED_TRACE(part.name);
    // Both sides hold the same values, so the identifier is the only thing that could enter the
    // delta.
    auto mine = part.make(all(part, A));
    auto theirs = part.make(all(part, A));
    mine->set_identifier(&one);
    theirs->set_identifier(&two);
    const std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs.get());
    expect_slots(part, all(part, ABSENT), *delta);
    if (part.delta_carries_identifier) {
      ASSERT_NE(nullptr, delta->get_identifier());
      EXPECT_STREQ("2", delta->get_identifier()->get());
    } else {
      EXPECT_EQ(nullptr, delta->get_identifier());
    }
    // Different identifiers never make equal parts.
    EXPECT_FALSE(mine->equals(*theirs));
    theirs->set_identifier(&one);
    // Equal identifiers stay out just as equal values do, for the parts that carry one too.
    EXPECT_TRUE(mine->get_deltas(theirs.get())->get_identifier() == nullptr);
    EXPECT_TRUE(mine->equals(*theirs));
  }
}

TEST(BridgeConfigurationPartsTest, UpdateInternalTakesOnlyWhatTheOtherHolds) {
  const clip::String receiver_id("receiver");
  const clip::String other_id("other");
  for (const PartAdapter& part : zub_test::part_adapters()) {
    for (std::size_t i = 0; i < part.attributes.size(); ++i) {
      // The receiver holds A throughout, so only UNSET and B can show that something was taken
      // over.
      for (Slot slot : {UNSET, B}) {
        SCOPED_TRACE(std::string(part.name) + " " + part.attributes[i] + " " + zub_test::slot_name(slot));
        auto receiver = part.make(all(part, A));
        receiver->set_identifier(&receiver_id);
        auto other = part.make(only(part, i, slot));
        other->set_identifier(&other_id);
        EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(other.get()));
        std::vector<Slot> expected = all(part, A);
        // An unset value overwrites A, whereas an absent one leaves it; only the attribute held by
        // the other side may change.
        expected[i] = slot;
        expect_slots(part, expected, *receiver);
        ASSERT_NE(nullptr, receiver->get_identifier());
        EXPECT_STREQ(part.merge_takes_identifier ? "other" : "receiver", receiver->get_identifier()->get());
      }
    }
    SCOPED_TRACE(part.name);
    // An empty other changes nothing; a merge into an empty object fills it.
    auto receiver = part.make(all(part, A));
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(part.make_default().get()));
    expect_slots(part, all(part, A), *receiver);
    auto empty = part.make(all(part, ABSENT));
    EXPECT_EQ(RETURN_CODE_SUCCESS, empty->update_internal(receiver.get()));
    expect_slots(part, all(part, A), *empty);
    // Merging itself keeps it as it is.
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(receiver.get()));
    expect_slots(part, all(part, A), *receiver);
  }
}

// A refused merge must leave the receiver untouched, so the slots are read again after each
// refusal. Null and a wrong class have different return codes.
TEST(BridgeConfigurationPartsTest, UpdateInternalRefusesNullAndOtherKindsWithoutChange) {
  const auto& parts = zub_test::part_adapters();
  for (const PartAdapter& part : parts) {
    SCOPED_TRACE(part.name);
    auto receiver = part.make(all(part, A));
    EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->update_internal(nullptr));
    EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->replace_internal(nullptr));
    expect_slots(part, all(part, A), *receiver);
    for (const PartAdapter& other_part : parts) {
      // Adapters are told apart by address, which works because both loops run over the same
      // container.
      if (&other_part == &part) continue;
      const auto other = other_part.make(all(other_part, B));
      EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(other.get())) << other_part.name;
      expect_slots(part, all(part, A), *receiver);
    }
  }
}

TEST(BridgeConfigurationPartsTest, TwoClassesAreNeverEqualAndGiveEmptyDeltas) {
  const auto& parts = zub_test::part_adapters();
  for (const PartAdapter& part : parts) {
    const auto object = part.make(all(part, A));
    // Null does not give a null delta but an empty one of the part's own type.
    const std::unique_ptr<IDomainObject> against_null = object->get_deltas(nullptr);
    EXPECT_TRUE(against_null->is_empty()) << part.name;
    EXPECT_EQ(part.type, against_null->get_type()) << part.name;
    for (const PartAdapter& other_part : parts) {
      if (&other_part == &part) continue;
      SCOPED_TRACE(std::string(part.name) + " against " + other_part.name);
      // Empty objects of two classes too: nothing but the class differs.
      const auto empty = part.make_default();
      const auto other_empty = other_part.make_default();
      EXPECT_FALSE(empty->equals(*other_empty));
      EXPECT_TRUE(*empty != *other_empty);
      const auto other = other_part.make(all(other_part, B));
      EXPECT_FALSE(object->equals(*other));
      const std::unique_ptr<IDomainObject> delta = object->get_deltas(other.get());
      // With another class the delta is empty whatever the argument holds, so empty can also mean
      // that the two could not be compared.
      EXPECT_TRUE(delta->is_empty());
      EXPECT_EQ(part.type, delta->get_type());
    }
  }
}

TEST(BridgeConfigurationPartsTest, EveryDestructorEndsFetchesFirst) {
  // The counter belongs to the class and not to one object. It is compared with its value at the
  // start because earlier tests in the same process may have raised it.
  const uint64_t before = DomainObject::get_late_end_fetch_count();
  for (const PartAdapter& part : zub_test::part_adapters()) {
    // Destroys an empty and a filled object of each part, so the destructor runs both with and
    // without held values.
    part.make_default().reset();
    part.make(all(part, A)).reset();
  }
  EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
}

}  // namespace
