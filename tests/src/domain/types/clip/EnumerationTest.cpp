// Every enumeration's member table against the expected rows of
// EnumerationMembers.h: the static members, their numbers, names and CLIP
// texts, and how the texts read and write.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "src/domain/types/EnumerationMembers.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateV1.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"

namespace {

using namespace zubsdk;
using zub_test::ExpectedEnumerationMember;

// Translates the text use named in an expected row into the constant the tables use, so the rows
// can be written without the tables' own type. The switch has no default case, which lets a
// compiler point out an enumerator added later; the return after it covers a value outside the
// four listed.
clip::EnumerationTextUse to_text_use(zub_test::ExpectedTextUse use) {
  switch (use) {
    case zub_test::ROW_TEXT_NONE:
      return clip::ENUMERATION_TEXT_USE_NONE;
    case zub_test::ROW_TEXT_READ_WRITE:
      return clip::ENUMERATION_TEXT_USE_READ_WRITE;
    case zub_test::ROW_TEXT_WRITE_ONLY:
      return clip::ENUMERATION_TEXT_USE_WRITE_ONLY;
    case zub_test::ROW_TEXT_READ_ONLY:
      return clip::ENUMERATION_TEXT_USE_READ_ONLY;
  }
  return clip::ENUMERATION_TEXT_USE_NONE;
}

// std::strcmp must not be given a null pointer, so when either side is null the pointers
// themselves are compared. Two nulls count as the same text, while null against "none" does not.
bool same_text(const char* a, const char* b) {
  return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
}

// The enumerations checked, so that a row of an unchecked one stands out.
std::set<std::string>& checked() {
  // Built on the first call and kept for the whole run. check_table fills the set and the last
  // loop of EveryEnumerationMatchesItsRows reads it.
  static std::set<std::string> names;
  return names;
}

// Checks table against the expected rows of enumeration; with_members says
// whether the entries point at static member objects.
template <typename E>
void check_table(const clip::EnumerationTable<E>& table, const char* enumeration, bool with_members) {
  SCOPED_TRACE(enumeration);
  // Recorded before the first assertion that can leave the function, so a table that fails its
  // check is still counted as checked and is not reported a second time as missing.
  checked().insert(enumeration);
  const std::vector<ExpectedEnumerationMember> rows = zub_test::expected_members_of(enumeration);
  // The loop indexes rows without a bounds check and relies on both sizes being equal. A failed
  // ASSERT returns from this function only, so the calling test goes on with the next table.
  ASSERT_EQ(table.size(), rows.size());
  std::size_t i = 0;
  for (const clip::EnumerationMember<E>& entry : table) {
    // Entries and rows are paired by position, so a table holding the right members in another
    // order than the rows fails here.
    const ExpectedEnumerationMember& row = rows[i++];
    SCOPED_TRACE(row.member);
    EXPECT_STREQ(entry.name, row.member);
    EXPECT_EQ(entry.number, row.number);
    EXPECT_TRUE(same_text(entry.clip_text, row.clip_text)) << (entry.clip_text ? entry.clip_text : "(null)");
    EXPECT_EQ(entry.text_use, to_text_use(row.text_use));
    if (with_members) {
      // Asserted rather than expected, because the next two lines dereference the pointer.
      ASSERT_NE(entry.member, nullptr);
      // A static member has to be a set value, even one whose number is 0 or whose name is NONE.
      EXPECT_FALSE(*entry.member == clip::None());
      EXPECT_EQ(entry.member->get(), row.number);
    } else {
      // Tables without member objects must say so with a null pointer in every entry.
      EXPECT_EQ(entry.member, nullptr);
    }

    // Reading and writing as the JSON mapping does.
    EXPECT_STREQ(table.get_name(entry.number), row.member);
    // Reading and writing are separate permissions: a read-only text is found by find_by_text but
    // not handed out for writing, and a write-only text is the reverse.
    const bool read = row.text_use == zub_test::ROW_TEXT_READ_WRITE || row.text_use == zub_test::ROW_TEXT_READ_ONLY;
    const bool written = row.text_use == zub_test::ROW_TEXT_READ_WRITE || row.text_use == zub_test::ROW_TEXT_WRITE_ONLY;
    if (row.clip_text != nullptr) {
      // Compares addresses, so the lookup has to return this very entry and not another one with
      // an equal text. A write-only text must find nothing at all, which means no readable entry
      // of the same table may share it.
      EXPECT_EQ(table.find_by_text(row.clip_text), read ? &entry : nullptr);
    }
    // A row that is not written expects null here even when it has a text, for example a read-only
    // one.
    EXPECT_TRUE(same_text(table.get_text_to_write(entry.number), written ? row.clip_text : nullptr));
  }
}

// Runs the check for each table. The last argument is true for the classes with static member
// objects and false for the three tables at the end, which come from free functions and have no
// such objects. A new enumeration needs both its rows and a line here.
TEST(EnumerationTableTest, EveryEnumerationMatchesItsRows) {
  check_table(clip::Alert::get_table(), "Alert", true);
  check_table(clip::ColorMode::get_table(), "ColorMode", true);
  check_table(clip::Effect::get_table(), "Effect", true);
  check_table(clip::GroupType::get_table(), "GroupType", true);
  check_table(clip::GroupClass::get_table(), "GroupClass", true);
  check_table(clip::LightMode::get_table(), "LightMode", true);
  check_table(clip::ProxyMode::get_table(), "ProxyMode", true);
  check_table(clip::PortalConnectionState::get_table(), "PortalConnectionState", true);
  check_table(clip::ConnectionState::get_table(), "ConnectionState", true);
  check_table(clip::ResourceLinkType::get_table(), "ResourceLinkType", true);
  check_table(clip::RuleStatus::get_table(), "RuleStatus", true);
  check_table(clip::ScheduleStatus::get_table(), "ScheduleStatus", true);
  check_table(clip::ClipConditionOperator::get_table(), "ClipConditionOperator", true);
  check_table(clip::BridgeBackupStatus::get_table(), "BridgeBackupStatus", true);
  check_table(clip::BridgeBackupErrorCode::get_table(), "BridgeBackupErrorCode", true);
  check_table(clip::SystemSoftwareUpdateStateV1::get_table(), "SystemSoftwareUpdateStateV1", true);
  check_table(clip::ButtonEvent::get_table(), "ButtonEvent", true);
  check_table(clip::ErrorType::get_table(), "ErrorType", true);
  check_table(clip::get_device_software_update_state_table(), "DeviceSoftwareUpdateStateType", false);
  check_table(clip::get_system_software_update_state_table(), "SystemSoftwareUpdateStateType", false);
  check_table(clip::get_system_software_update_version_table(), "SystemSoftwareUpdateVersionType", false);

  // Has to come after the calls above, which fill the set. It looks from the other side: a row
  // whose enumeration was not passed to check_table gives a count of 0 and fails.
  for (const ExpectedEnumerationMember& row : zub_test::EXPECTED_ENUMERATION_MEMBERS) {
    EXPECT_EQ(checked().count(row.enumeration), 1u) << row.enumeration << " has rows but no table check";
  }
}

// Compares addresses of static members, not values, so an entry pointing at an equal copy would
// fail. Each lookup has to succeed, as its result is dereferenced at once.
TEST(EnumerationTableTest, NamedMembersAreTheTableEntries) {
  // Spot checks that the names in code point at the right objects.
  EXPECT_EQ(clip::Alert::get_table().find_by_text("select")->member, &clip::Alert::SELECT);
  // The member is called ERRORS while its text is the singular "error"; ScheduleStatus does the
  // same.
  EXPECT_EQ(clip::RuleStatus::get_table().find_by_text("error")->member, &clip::RuleStatus::ERRORS);
  EXPECT_EQ(clip::ScheduleStatus::get_table().find_by_text("error")->member, &clip::ScheduleStatus::ERRORS);
  EXPECT_EQ(clip::ClipConditionOperator::get_table().find_by_text("not stable")->member,
            &clip::ClipConditionOperator::NOT_STABLE);
  // Looks up by number instead of text, then the next check pins that number to 4003.
  EXPECT_EQ(clip::ButtonEvent::get_table().find_by_number(clip::BUTTON_EVENT_TYPE_CODE_DIMMER_OFF_RELEASE_LONG)->member,
            &clip::ButtonEvent::BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE_LONG);
  EXPECT_EQ(clip::ButtonEvent::BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE_LONG.get(), 4003);
}

// A default-constructed enumeration value holds the number 0. In these two tables 0 belongs to no
// member, so a lookup with it must give null.
TEST(EnumerationTableTest, AlertAndColorModeHaveNoMemberZero) {
  EXPECT_EQ(clip::Alert::get_table().find_by_number(static_cast<clip::AlertType>(0)), nullptr);
  EXPECT_EQ(clip::ColorMode::get_table().find_by_number(static_cast<clip::ColorModeType>(0)), nullptr);
  EXPECT_EQ(clip::Alert::NONE.get(), 1);
  // Alert::NONE is a set value with the number 1. It must not be mistaken for clip::None(), which
  // stands for a value that is not set.
  EXPECT_FALSE(clip::Alert::NONE == clip::None());
}

// The text "none" has to resolve to the NONE member of each enumeration, which is a set value, and
// not to an unset one. The two writing checks cover the way back for RuleStatus and
// BridgeBackupStatus.
TEST(EnumerationTableTest, NoneReadsBackAsTheMemberItIsWrittenFor) {
  EXPECT_EQ(clip::GroupClass::get_table().find_by_text("none")->member, &clip::GroupClass::NONE);
  EXPECT_EQ(clip::ProxyMode::get_table().find_by_text("none")->member, &clip::ProxyMode::NONE);
  EXPECT_EQ(clip::PortalConnectionState::get_table().find_by_text("none")->member, &clip::PortalConnectionState::NONE);
  EXPECT_EQ(clip::RuleStatus::get_table().find_by_text("none")->member, &clip::RuleStatus::NONE);
  EXPECT_EQ(clip::ScheduleStatus::get_table().find_by_text("none")->member, &clip::ScheduleStatus::NONE);
  EXPECT_EQ(clip::ClipConditionOperator::get_table().find_by_text("none")->member, &clip::ClipConditionOperator::NONE);
  EXPECT_EQ(clip::BridgeBackupStatus::get_table().find_by_text("none")->member, &clip::BridgeBackupStatus::NONE);
  EXPECT_STREQ(clip::RuleStatus::get_table().get_text_to_write(clip::RuleStatus::NONE.get()), "none");
  EXPECT_STREQ(clip::BridgeBackupStatus::get_table().get_text_to_write(clip::BRIDGE_BACKUP_STATUS_TYPE_NONE), "none");
  EXPECT_EQ(clip::Effect::get_table().find_by_text("none")->member, &clip::Effect::NONE);
  EXPECT_EQ(clip::Alert::get_table().find_by_text("none")->member, &clip::Alert::NONE);
}

TEST(EnumerationTableTest, LookupIsExactAndToleratesNull) {
  const auto& table = clip::GroupClass::get_table();
  EXPECT_EQ(table.find_by_text(nullptr), nullptr);
  // Differs from the stored text only in the case of its first letter, and is still not found.
  EXPECT_EQ(table.find_by_text("living room"), nullptr);
  EXPECT_EQ(table.find_by_text("Living room")->member, &clip::GroupClass::LIVING_ROOM);
  // 99 is no member's number, so both the text and the name come back as null instead of some
  // fallback.
  EXPECT_EQ(table.get_text_to_write(static_cast<clip::GroupClassType>(99)), nullptr);
  EXPECT_EQ(table.get_name(static_cast<clip::GroupClassType>(99)), nullptr);
  // A number with a named constant can still have nothing to write, so callers have to handle null
  // here too.
  EXPECT_EQ(clip::ConnectionState::get_table().get_text_to_write(clip::CONNECTION_STATE_TYPE_CONNECTED), nullptr);
}

TEST(EnumerationTableTest, CloneOfEveryMemberEqualsIt) {
  for (const auto& entry : clip::ButtonEvent::get_table()) {
    // clone() returns a new object that the caller owns, so the unique_ptr deletes it. The copy
    // must equal the member by value yet live at another address.
    std::unique_ptr<clip::ButtonEvent> clone(entry.member->clone());
    EXPECT_TRUE(*clone == *entry.member) << entry.name;
    EXPECT_NE(clone.get(), entry.member);
  }
}

}  // namespace
