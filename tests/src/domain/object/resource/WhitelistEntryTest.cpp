/*
 * Checks a resource that records a user's access: who was granted it, for which app and device,
 * and when it was created and last used. The user name is not a separate value but the resource
 * identifier under a second getter. Differences between two entries come out as a delta that holds
 * just the changed fields, but such a delta cannot be merged back, because entries refuse every
 * update tried here. The tests share constant values and pass their addresses to the constructor.
 */
#include "src/domain/object/resource/WhitelistEntry.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/resource/GroupState.h"

namespace {

using namespace zubsdk;

const clip::String USER("granted-user");
const clip::String APP("sample_app");
const clip::String DEVICE("phone");
const clip::Date CREATED(zubsdk_lib::Date(uint64_t{1500000000000}));
const clip::Date USED_EARLY(zubsdk_lib::Date(uint64_t{1600000000000}));
// Later than USED_EARLY; the delta test uses two entries that differ in nothing but this pair.
const clip::Date USED_LATE(zubsdk_lib::Date(uint64_t{1700000000000}));

TEST(WhitelistEntryTest, TheUserNameIsTheIdentifier) {
  const WhitelistEntry entry(&USER, &APP, &DEVICE, &CREATED, &USED_EARLY);
  ASSERT_NE(nullptr, entry.get_user_name());
  // Compares addresses, so both getters must return the same string object and not two equal ones.
  EXPECT_EQ(entry.get_identifier(), entry.get_user_name());
  EXPECT_STREQ("granted-user", entry.get_user_name()->get());
  EXPECT_EQ(nullptr, entry.get_name());
  EXPECT_TRUE(entry.is_of_type(DOMAIN_TYPE_WHITELIST_ENTRY));
  EXPECT_TRUE(entry.is_of_type(DOMAIN_TYPE_RESOURCE));
}

// A single value is enough to make an entry non-empty, be it the user name or the inherited
// resource name that the constructor does not take.
TEST(WhitelistEntryTest, EmptyOnlyWithoutAnything) {
  EXPECT_TRUE(WhitelistEntry().is_empty());
  EXPECT_FALSE(WhitelistEntry(&USER, nullptr, nullptr, nullptr, nullptr).is_empty());
  WhitelistEntry named;
  named.set_name(&APP);
  EXPECT_FALSE(named.is_empty());
}

TEST(WhitelistEntryTest, ALaterUseIsTheWholeDelta) {
  const WhitelistEntry early(&USER, &APP, &DEVICE, &CREATED, &USED_EARLY);
  const WhitelistEntry late(&USER, &APP, &DEVICE, &CREATED, &USED_LATE);
  EXPECT_FALSE(early.equals(late));
  const std::unique_ptr<IDomainObject> delta = early.get_deltas(&late);
  const auto* entry = dynamic_cast<const WhitelistEntry*>(delta.get());
  ASSERT_NE(nullptr, entry);
  ASSERT_NE(nullptr, entry->get_last_used());
  // The delta carries the value of the argument, not that of the receiver. The fields that are
  // equal on both sides stay null.
  EXPECT_TRUE(*entry->get_last_used() == USED_LATE);
  EXPECT_EQ(nullptr, entry->get_identifier());
  EXPECT_EQ(nullptr, entry->get_app_name());
  EXPECT_EQ(nullptr, entry->get_device_name());
  EXPECT_EQ(nullptr, entry->get_created());
  EXPECT_EQ(nullptr, entry->get_name());
}

// A named entry is therefore not equal to its own clone, so clone() followed by equals() is no
// test for changes here.
TEST(WhitelistEntryTest, CloneDropsAResourceName) {
  WhitelistEntry entry(&USER, &APP, &DEVICE, &CREATED, &USED_EARLY);
  entry.set_name(&APP);
  const std::unique_ptr<WhitelistEntry> copy(entry.clone());
  EXPECT_EQ(nullptr, copy->get_name());
  EXPECT_STREQ("granted-user", copy->get_user_name()->get());
  EXPECT_FALSE(copy->equals(entry));  // the name still counts in comparisons
}

TEST(WhitelistEntryTest, MergesAreRefusedWhateverTheyGet) {
  WhitelistEntry entry(&USER, &APP, &DEVICE, &CREATED, &USED_EARLY);
  // Differs from the entry in app, device, creation and last use, so merging even one of these
  // would break the final comparison.
  const WhitelistEntry other(&USER, &DEVICE, &APP, &USED_LATE, &USED_LATE);
  const GroupState group_state;
  const WhitelistEntry before(&USER, &APP, &DEVICE, &CREATED, &USED_EARLY);
  // The three arguments are the same class, another class and null. They share one return code, so
  // the refusal does not depend on what is passed. The casts give the braced list a single element
  // type.
  for (const IDomainObject* given : {static_cast<const IDomainObject*>(&other),
                                     static_cast<const IDomainObject*>(&group_state),
                                     static_cast<const IDomainObject*>(nullptr)}) {
    EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, entry.update_internal(given));
    EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, entry.replace_internal(given));
  }
  EXPECT_TRUE(entry.equals(before));
}

}  // namespace
