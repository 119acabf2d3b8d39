/*
 * Checks a resource that holds an ordered list of time zone names. Lists are passed in and read
 * back as copies, so the tests build them from plain texts with small helpers and compare the
 * results as standard strings. The cases follow the list through setting, merging, comparing and
 * cloning. Unlike resources that merge field by field, this one replaces its whole list, and it
 * offers no deltas, so its equality has to stand on its own.
 */
#include "src/domain/object/resource/TimeZones.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/resource/WhitelistEntry.h"

namespace {

using namespace zubsdk;

// A null text becomes a null entry rather than being dropped, which lets the tests feed gaps to
// set_timezones().
zubsdk_lib::UniqueVectorPtr<clip::String> names(std::initializer_list<const char*> texts) {
  zubsdk_lib::UniqueVectorPtr<clip::String> list;
  for (const char* text : texts) {
    list.push_back(text == nullptr ? nullptr : new clip::String(text));
  }
  return list;
}

// Copies the texts out because the list returned by get_timezones() lives just as long as the
// loop. Names are dereferenced unchecked, which relies on null entries having been left out when
// the list was set.
std::vector<std::string> texts_of(const TimeZones& time_zones) {
  std::vector<std::string> texts;
  for (const clip::String* name : time_zones.get_timezones()) {
    texts.emplace_back(name->get());
  }
  return texts;
}

std::unique_ptr<TimeZones> time_zones(std::initializer_list<const char*> texts) {
  auto made = std::make_unique<TimeZones>();
  made->set_timezones(names(texts));
  return made;
}

// The identifier "0" is present from the start and yet the object counts as empty, so is_empty()
// must not look at the identifier.
TEST(TimeZonesTest, ANewListIsEmptyWithIdentifierZero) {
  const TimeZones time_zones;
  ASSERT_NE(nullptr, time_zones.get_identifier());
  EXPECT_STREQ("0", time_zones.get_identifier()->get());
  EXPECT_EQ(nullptr, time_zones.get_name());
  EXPECT_EQ(0u, time_zones.get_timezones().size());
  EXPECT_TRUE(time_zones.is_empty());
  EXPECT_TRUE(time_zones.is_of_type(DOMAIN_TYPE_TIMEZONES));
  EXPECT_TRUE(time_zones.is_of_type(DOMAIN_TYPE_RESOURCE));
}

TEST(TimeZonesTest, NamesGoInAndOutAsCopiesInOrder) {
  TimeZones time_zones;
  const zubsdk_lib::UniqueVectorPtr<clip::String> given = names({"Europe/A", "Asia/B", "America/C"});
  time_zones.set_timezones(given);
  *given[0] = "changed";  // the caller's list stays the caller's

  zubsdk_lib::UniqueVectorPtr<clip::String> out = time_zones.get_timezones();
  ASSERT_EQ(3u, out.size());
  EXPECT_TRUE(out.is_owner());
  *out[1] = "changed too";  // so does the list handed out
  EXPECT_EQ((std::vector<std::string>{"Europe/A", "Asia/B", "America/C"}), texts_of(time_zones));
  // The strings in out are still alive here, so a second call that returned fresh copies cannot
  // reuse their addresses.
  EXPECT_NE(out[0], time_zones.get_timezones()[0]);
  EXPECT_FALSE(time_zones.is_empty());
}

// Gaps at the front, in the middle and at the end close up without disturbing the order. A list of
// nothing but null still replaces the two names held before, leaving the object empty.
TEST(TimeZonesTest, NullEntriesAreSkipped) {
  TimeZones time_zones;
  time_zones.set_timezones(names({nullptr, "Europe/A", nullptr, "Asia/B", nullptr}));
  EXPECT_EQ((std::vector<std::string>{"Europe/A", "Asia/B"}), texts_of(time_zones));
  time_zones.set_timezones(names({nullptr}));
  EXPECT_TRUE(time_zones.is_empty());
}

// Merging two names into three leaves exactly the two, so nothing is appended or kept by position.
// An empty list counts as "nothing to say" and does not clear the held one. The refused merges at
// the end must leave the names as they were.
TEST(TimeZonesTest, MergeReplacesTheListUnlessTheOtherIsEmpty) {
  const auto held = time_zones({"Europe/A", "Asia/B", "America/C"});
  const TimeZones empty;
  EXPECT_EQ(RETURN_CODE_SUCCESS, held->update_internal(&empty));
  EXPECT_EQ((std::vector<std::string>{"Europe/A", "Asia/B", "America/C"}), texts_of(*held));

  const auto two = time_zones({"Pacific/D", "Africa/E"});
  EXPECT_EQ(RETURN_CODE_SUCCESS, held->update_internal(two.get()));
  EXPECT_EQ((std::vector<std::string>{"Pacific/D", "Africa/E"}), texts_of(*held));
  // Here source and target are the same list, so clearing the target before reading the source
  // would lose both names.
  EXPECT_EQ(RETURN_CODE_SUCCESS, held->update_internal(held.get()));  // itself
  EXPECT_EQ((std::vector<std::string>{"Pacific/D", "Africa/E"}), texts_of(*held));

  const WhitelistEntry entry;
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, held->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, held->update_internal(&entry));
  EXPECT_EQ((std::vector<std::string>{"Pacific/D", "Africa/E"}), texts_of(*held));
}

// Each row is compared in both directions, so a check that merely walked the shorter list would
// fail on the prefix row. The row with "Asia/B" twice shows that duplicates count and the names
// are not treated as a set.
TEST(TimeZonesTest, EqualityIsPositional) {
  struct Row {
    const char* label;
    std::unique_ptr<TimeZones> other;
    bool equal;
  };
  const auto base = time_zones({"Europe/A", "Asia/B"});
  const Row rows[] = {
      {"same names, same order", time_zones({"Europe/A", "Asia/B"}), true},
      {"same names, other order", time_zones({"Asia/B", "Europe/A"}), false},
      {"a prefix", time_zones({"Europe/A"}), false},
      {"one more", time_zones({"Europe/A", "Asia/B", "Asia/B"}), false},
      {"empty", time_zones({}), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(row.equal, base->equals(*row.other));
    EXPECT_EQ(row.equal, row.other->equals(*base));
  }
  // Parents, names and identifiers do not count.
  const auto other = time_zones({"Europe/A", "Asia/B"});
  const clip::String identifier("9");
  const clip::String name("zones");
  other->set_identifier(&identifier);
  other->set_name(&name);
  // The parent is declared before other and so is destroyed after it, which keeps the link valid
  // for the whole life of other.
  other->set_parent(base.get());
  EXPECT_TRUE(base->equals(*other));
  EXPECT_TRUE(TimeZones().equals(TimeZones()));
  EXPECT_FALSE(base->equals(WhitelistEntry()));
}

// The result is null even for the object itself and for a null argument, so code that asks
// resources for deltas must check before dereferencing, and null here says nothing about equality.
TEST(TimeZonesTest, NoDeltaIsEverMade) {
  const auto base = time_zones({"Europe/A"});
  const auto other = time_zones({"Asia/B"});
  EXPECT_EQ(nullptr, base->get_deltas(other.get()));
  EXPECT_EQ(nullptr, base->get_deltas(base.get()));
  EXPECT_EQ(nullptr, base->get_deltas(nullptr));
}

TEST(TimeZonesTest, CloneCopiesNamesAndParent) {
  const auto base = time_zones({"Europe/A", "Asia/B"});
  const TimeZones parent;
  // The cast serves the parameter type of set_parent(). The parent is a const object, so writing
  // to it through this pointer would be undefined behaviour.
  base->set_parent(const_cast<TimeZones*>(&parent));
  const std::unique_ptr<TimeZones> copy(base->clone());
  EXPECT_EQ(&parent, copy->get_parent());
  EXPECT_STREQ("0", copy->get_identifier()->get());
  EXPECT_EQ(texts_of(*base), texts_of(*copy));
}

}  // namespace
