// Every member of every CLIP enumeration, as the wire knows it: the
// enumeration (class name, or the type name for the three types used through
// clip::Enumeration directly), the member, its number and its CLIP text.
//
// Shared by the enumeration tests and the JSON reader and writer tests: a
// reader test parses clip_text and expects number (unless the text is only
// written), a writer test writes number and expects clip_text (unless the text
// is only read). ErrorType has no members and no rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace zub_test {

// Says in which directions a member's text is used, so that a test looping over the rows knows
// which checks apply to each. The use belongs to the row and not to the enumeration: in
// ResourceLinkType, NONE has no text while LINK is read and written.
enum ExpectedTextUse {
  // Each such row has a null clip_text, so a test must look at this value before it handles the
  // text. ButtonEvent 1002, for example, is expected as the number 1002 and not as a string.
  ROW_TEXT_NONE,        // no text: the number travels as a JSON number
  // The number and the text must map to each other both ways, such as ColorMode 1 to hs and hs
  // back to 1.
  ROW_TEXT_READ_WRITE,  // read and written
  ROW_TEXT_WRITE_ONLY,  // written; reading it finds nothing and leaves the attribute absent
  // The two ConnectionState rows use this: disconnected is expected to parse to 0 and connected to
  // 1, and a writer test must not expect these texts.
  ROW_TEXT_READ_ONLY,   // read; never written
};

// One row of the table. It holds plain pointers and numbers, so rows are cheap to copy. The
// pointers in the table below refer to string literals, which last for the whole program, so a
// copied row stays usable without owning anything.
struct ExpectedEnumerationMember {
  // The key that expected_members_of compares, so it must be spelled the same in each row of an
  // enumeration. A row with a misspelled name would drop out of that enumeration's result without
  // an error.
  const char* enumeration;  // "Alert", ..., "DeviceSoftwareUpdateStateType"
  // Repeats between enumerations, as NONE and INSTALLING do, so a member is identified only
  // together with its enumeration.
  const char* member;       // "SELECT"
  // Written out here and not taken from the library's enumerator, so a renumbered member shows up
  // as a mismatch. It isn't a row index: numbers may start at 1, as in Alert and ColorMode, or
  // have gaps, as in ButtonEvent, which goes from 23 to 34 and then to 98.
  int32_t number;
  // Unique only within an enumeration. The text error is 5 in RuleStatus, 3 in ScheduleStatus and
  // 8 in DeviceSoftwareUpdateStateType, so a text can't be turned into a number without knowing
  // its enumeration. Case and spaces count: GroupClass has Living room, while the LightMode texts
  // are lower case and unspaced.
  const char* clip_text;    // null for ROW_TEXT_NONE
  ExpectedTextUse text_use;
};

// Being inline, the array can be included by several test files that share one definition. The
// rows of an enumeration stand together in ascending number order. A member added to the library
// needs a row here, or the tests driven by this table don't cover it. Members of the same name can
// differ in number: NO_UPDATES is 2 for DeviceSoftwareUpdateStateType and 1 for
// SystemSoftwareUpdateStateType, because the former also has NOT_UPDATABLE at 1.
inline const ExpectedEnumerationMember EXPECTED_ENUMERATION_MEMBERS[] = {
    {"Alert", "NONE", 1, "none", ROW_TEXT_READ_WRITE},
    {"Alert", "SELECT", 2, "select", ROW_TEXT_READ_WRITE},
    {"Alert", "LSELECT", 3, "lselect", ROW_TEXT_READ_WRITE},
    {"ColorMode", "HUE_SATURATION", 1, "hs", ROW_TEXT_READ_WRITE},
    {"ColorMode", "XY", 2, "xy", ROW_TEXT_READ_WRITE},
    {"ColorMode", "COLOR_TEMPERATURE", 3, "ct", ROW_TEXT_READ_WRITE},
    {"Effect", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"Effect", "COLOR_LOOP", 1, "colorloop", ROW_TEXT_READ_WRITE},
    {"GroupType", "LIGHT_GROUP", 0, "LightGroup", ROW_TEXT_READ_WRITE},
    {"GroupType", "LIGHT_SOURCE", 1, "LightSource", ROW_TEXT_READ_WRITE},
    {"GroupType", "LUMINAIRE", 2, "Luminaire", ROW_TEXT_READ_WRITE},
    {"GroupType", "ROOM", 3, "Room", ROW_TEXT_READ_WRITE},
    {"GroupType", "ENTERTAINMENT", 4, "Entertainment", ROW_TEXT_READ_WRITE},
    {"GroupClass", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"GroupClass", "LIVING_ROOM", 1, "Living room", ROW_TEXT_READ_WRITE},
    {"GroupClass", "KITCHEN", 2, "Kitchen", ROW_TEXT_READ_WRITE},
    {"GroupClass", "DINING", 3, "Dining", ROW_TEXT_READ_WRITE},
    {"GroupClass", "BEDROOM", 4, "Bedroom", ROW_TEXT_READ_WRITE},
    {"GroupClass", "KIDS_BEDROOM", 5, "Kids bedroom", ROW_TEXT_READ_WRITE},
    {"GroupClass", "BATHROOM", 6, "Bathroom", ROW_TEXT_READ_WRITE},
    {"GroupClass", "NURSERY", 7, "Nursery", ROW_TEXT_READ_WRITE},
    {"GroupClass", "RECREATION", 8, "Recreation", ROW_TEXT_READ_WRITE},
    {"GroupClass", "OFFICE", 9, "Office", ROW_TEXT_READ_WRITE},
    {"GroupClass", "GYM", 10, "Gym", ROW_TEXT_READ_WRITE},
    {"GroupClass", "HALLWAY", 11, "Hallway", ROW_TEXT_READ_WRITE},
    {"GroupClass", "TOILET", 12, "Toilet", ROW_TEXT_READ_WRITE},
    {"GroupClass", "FRONT_DOOR", 13, "Front door", ROW_TEXT_READ_WRITE},
    {"GroupClass", "GARAGE", 14, "Garage", ROW_TEXT_READ_WRITE},
    {"GroupClass", "TERRACE", 15, "Terrace", ROW_TEXT_READ_WRITE},
    {"GroupClass", "GARDEN", 16, "Garden", ROW_TEXT_READ_WRITE},
    {"GroupClass", "DRIVEWAY", 17, "Driveway", ROW_TEXT_READ_WRITE},
    {"GroupClass", "CARPORT", 18, "Carport", ROW_TEXT_READ_WRITE},
    {"GroupClass", "TV", 19, "TV", ROW_TEXT_READ_WRITE},
    {"GroupClass", "FREE", 20, "Free", ROW_TEXT_READ_WRITE},
    {"GroupClass", "OTHER", 21, "Other", ROW_TEXT_READ_WRITE},
    {"LightMode", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"LightMode", "HOME_AUTOMATION", 1, "homeautomation", ROW_TEXT_READ_WRITE},
    {"LightMode", "STREAMING", 2, "streaming", ROW_TEXT_READ_WRITE},
    {"ProxyMode", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"ProxyMode", "AUTO", 1, "auto", ROW_TEXT_READ_WRITE},
    {"ProxyMode", "MANUAL", 2, "manual", ROW_TEXT_READ_WRITE},
    {"PortalConnectionState", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"PortalConnectionState", "DISCONNECTED", 1, "disconnected", ROW_TEXT_READ_WRITE},
    {"PortalConnectionState", "CONNECTING", 2, "connecting", ROW_TEXT_READ_WRITE},
    {"PortalConnectionState", "CONNECTED", 3, "connected", ROW_TEXT_READ_WRITE},
    {"ConnectionState", "DISCONNECTED", 0, "disconnected", ROW_TEXT_READ_ONLY},
    {"ConnectionState", "CONNECTED", 1, "connected", ROW_TEXT_READ_ONLY},
    {"ResourceLinkType", "NONE", 0, nullptr, ROW_TEXT_NONE},
    {"ResourceLinkType", "LINK", 1, "Link", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "ENABLED", 1, "enabled", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "DISABLED", 2, "disabled", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "LOOP_ERROR", 3, "looperror", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "RESOURCE_DELETED", 4, "resourcedeleted", ROW_TEXT_READ_WRITE},
    {"RuleStatus", "ERRORS", 5, "error", ROW_TEXT_READ_WRITE},
    {"ScheduleStatus", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"ScheduleStatus", "ENABLED", 1, "enabled", ROW_TEXT_READ_WRITE},
    {"ScheduleStatus", "DISABLED", 2, "disabled", ROW_TEXT_READ_WRITE},
    {"ScheduleStatus", "ERRORS", 3, "error", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "EQ", 1, "eq", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "GT", 2, "gt", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "LT", 3, "lt", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "DX", 4, "dx", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "DDX", 5, "ddx", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "STABLE", 6, "stable", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "NOT_STABLE", 7, "not stable", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "IN", 8, "in", ROW_TEXT_READ_WRITE},
    {"ClipConditionOperator", "NOT_IN", 9, "not in", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "NONE", 0, "none", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "IDLE", 1, "idle", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "START_MIGRATION", 2, "startmigration", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "FILEREADY_DISABLED", 3, "fileready_disabled", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "PREPARE_RESTORE", 4, "prepare_restore", ROW_TEXT_READ_WRITE},
    {"BridgeBackupStatus", "RESTORING", 5, "restoring", ROW_TEXT_READ_WRITE},
    {"BridgeBackupErrorCode", "NONE", 0, nullptr, ROW_TEXT_NONE},
    {"BridgeBackupErrorCode", "EXPORT_FAILED", 1, nullptr, ROW_TEXT_NONE},
    {"BridgeBackupErrorCode", "IMPORT_FAILED", 2, nullptr, ROW_TEXT_NONE},
    {"SystemSoftwareUpdateStateV1", "NO_UPDATE_AVAILABLE", 0, nullptr, ROW_TEXT_NONE},
    {"SystemSoftwareUpdateStateV1", "DOWNLOADING_UPDATES", 1, nullptr, ROW_TEXT_NONE},
    {"SystemSoftwareUpdateStateV1", "READY_FOR_INSTALL", 2, nullptr, ROW_TEXT_NONE},
    {"SystemSoftwareUpdateStateV1", "INSTALLING_UPDATES", 3, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_UNKNOWN", 0, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_1", 16, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_2", 17, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_3", 18, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_4", 19, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_5", 20, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_6", 21, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_7", 22, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_SCENE_8", 23, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_TOGGLE", 34, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_PRESS_BUTTON_1", 98, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_RELEASE_BUTTON_1", 99, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_PRESS_BUTTON_2", 100, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_RELEASE_BUTTON_2", 101, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_ON_INITIAL_PRESS", 1000, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_ON_STILL_PRESSED", 1001, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_ON_RELEASE", 1002, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_ON_RELEASE_LONG", 1003, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_INITIAL_PRESS", 2000, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_STILL_PRESSED", 2001, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_RELEASE", 2002, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_UP_RELEASE_LONG", 2003, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_INITIAL_PRESS", 3000, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_STILL_PRESSED", 3001, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE", 3002, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_BRIGHTNESS_DOWN_RELEASE_LONG", 3003, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_OFF_INITIAL_PRESS", 4000, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_OFF_STILL_PRESSED", 4001, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE", 4002, nullptr, ROW_TEXT_NONE},
    {"ButtonEvent", "BUTTON_EVENT_CODE_DIMMER_OFF_RELEASE_LONG", 4003, nullptr, ROW_TEXT_NONE},
    {"DeviceSoftwareUpdateStateType", "UNKNOWN", 0, "unknown", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "NOT_UPDATABLE", 1, "notupdatable", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "NO_UPDATES", 2, "noupdates", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "TRANSFERRING", 3, "transferring", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "READY_TO_INSTALL", 4, "readytoinstall", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "INSTALLING", 5, "installing", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "BATTERY_LOW", 6, "batterylow", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "IMAGE_REJECTED", 7, "imagerejected", ROW_TEXT_READ_WRITE},
    {"DeviceSoftwareUpdateStateType", "ERROR", 8, "error", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "UNKNOWN", 0, "unknown", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "NO_UPDATES", 1, "noupdates", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "TRANSFERRING", 2, "transferring", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "ANY_READY_TO_INSTALL", 3, "anyreadytoinstall", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "ALL_READY_TO_INSTALL", 4, "allreadytoinstall", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateStateType", "INSTALLING", 5, "installing", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateVersionType", "V1", 0, "v1", ROW_TEXT_READ_WRITE},
    {"SystemSoftwareUpdateVersionType", "V2", 1, "v2", ROW_TEXT_READ_WRITE},
};

// The rows of one enumeration, in member order.
inline std::vector<ExpectedEnumerationMember> expected_members_of(const char* enumeration) {
  // Stays empty when no row matches, as for ErrorType or a misspelled name. A test that only loops
  // over the result would then check nothing, so a caller that expects rows should also check the
  // size.
  std::vector<ExpectedEnumerationMember> rows;
  // Walks the whole table, so matching rows would be found even if they didn't stand together, and
  // the result keeps the table's order.
  for (const ExpectedEnumerationMember& row : EXPECTED_ENUMERATION_MEMBERS) {
    // strcmp compares the characters; == on the two pointers would compare addresses, which may
    // differ for equal literals. The match is exact and case-sensitive, so
    // SystemSoftwareUpdateStateV1 and SystemSoftwareUpdateStateType stay apart although they share
    // a long beginning. The argument must not be null, since strcmp reads it.
    if (std::strcmp(row.enumeration, enumeration) == 0) {
      // Copies the row, but its text pointers still refer to the table's literals. For
      // ConnectionState two rows are added, with numbers 0 and 1.
      rows.push_back(row);
    }
  }
  // Returned by value, so the caller owns the vector and may filter or reorder it without touching
  // the table.
  return rows;
}

}  // namespace zub_test
