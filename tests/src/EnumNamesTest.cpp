/*
 * Checks the names that EnumNames::lookup gives for enumeration values against lists written out
 * by hand here, so a changed number, a changed word or an extra table entry shows up as a failure.
 * Values are cast from plain integers, which picks the lookup overload and pins the number as well
 * as the name. Sparse enumerations are written as text that read_value_list turns into rows, while
 * dense ones are DenseNames rows whose position gives the value. Both kinds are also probed in
 * gaps and past their ends, where the answer must be a null pointer. The last test sends such a
 * null name through the logger.
 */
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/EnumNames.h"
#include "support/logging/Log.h"
#include "test_support/LogCapture.h"

namespace zubsdk {
namespace {

// The rows hold plain integers rather than enumerators, so renumbering the enumeration fails here
// even if its names stay attached to their enumerators.
TEST(EnumNamesTest, TimePatternTypesHaveTheirNames) {
  const struct {
    int value;
    const char* name;
  } names[] = {
      {0, "PATTERN_TYPE_ABSOLUTE_TIME"},
      {1, "PATTERN_TYPE_TRUNCATED_TIME"},
      {2, "PATTERN_TYPE_RANDOMIZED_TIME"},
      {3, "PATTERN_TYPE_RECURRING_TIME"},
      {4, "PATTERN_TYPE_RECURRING_RANDOMIZED_TIME"},
      {5, "PATTERN_TYPE_TIME_INTERVAL"},
      {6, "PATTERN_TYPE_RECURRING_TIME_INTERVAL"},
      {7, "PATTERN_TYPE_DAY_INTERVAL"},
      {8, "PATTERN_TYPE_TIMER"},
      {9, "PATTERN_TYPE_RANDOMIZED_TIMER"},
      {10, "PATTERN_TYPE_RECURRING_TIMER"},
      {11, "PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER"},
  };
  for (const auto& n : names) {
    // EXPECT_STREQ compares the characters and accepts a null pointer, so a value without a name
    // is reported as a failure instead of crashing. The streamed number tells which row failed.
    EXPECT_STREQ(n.name, EnumNames::lookup(static_cast<TimePatternType>(n.value))) << n.value;
  }
}

TEST(EnumNamesTest, ValuesOutsideTheTableHaveNoName) {
  // -1 and 12 sit directly beside the valid range 0 to 11 and catch a bound that is off by one;
  // the 32-bit extremes catch an index that is narrowed or computed before it is checked.
  for (const int value : {-1, 12, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<TimePatternType>(value))) << value;
  }
}

TEST(EnumNamesTest, ConnectionEventsHaveTheirNames) {
  // The position in the array is the event's value, so the order matters: index 8 is
  // LINK_BUTTON_NOT_PRESSED, and lookup must answer CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED for
  // 8.
  const char* const words[] = {
      "NONE", "COULD_NOT_CONNECT", "CONNECTED", "NOT_AUTHENTICATED", "CONNECTION_LOST", "CONNECTION_RESTORED",
      "DISCONNECTED", "AUTHENTICATED", "LINK_BUTTON_NOT_PRESSED", "LOGIN_REQUIRED", "TOKEN_EXPIRED",
      "NO_BRIDGE_FOR_PORTAL_ACCOUNT", "BRIDGE_UNIQUE_ID_MISMATCH", "RATE_LIMIT_QUOTA_VIOLATION", "TOKEN_UNKNOWN",
      "TOKEN_BRIDGE_MISMATCH",
  };
  // The bound equals the number of words above. A new event needs a word at its own position, a
  // higher bound here and a new first nameless value in the loop below, which now starts past the
  // end at 16.
  for (int value = 0; value < 16; ++value) {
    EXPECT_EQ(std::string("CONNECTION_EVENT_") + words[value],
              EnumNames::lookup(static_cast<ConnectionEvent>(value)))
        << value;
  }
  for (const int value : {-1, 16, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<ConnectionEvent>(value))) << value;
  }
}

// Lookup is called on the class and not on an object, so the names are shared. Making another
// object and running init on it must neither clear nor shift them; one name from each of three
// enumerations is sampled afterwards.
TEST(EnumNamesTest, ASecondObjectLeavesTheNamesAsTheyAre) {
  EnumNames again;
  again.init();
  EXPECT_STREQ("PATTERN_TYPE_TIMER", EnumNames::lookup(PATTERN_TYPE_TIMER));
  EXPECT_STREQ("DOMAIN_TYPE_LIGHT", EnumNames::lookup(DOMAIN_TYPE_LIGHT));
  EXPECT_STREQ("RETURN_CODE_NULL_PARAMETER", EnumNames::lookup(RETURN_CODE_NULL_PARAMETER));
}

// Reads a value list written as "0 UNKNOWN, 1 DOMAIN_OBJECT; 21 RESOURCE"
// into (value, word) rows.
std::vector<std::pair<int64_t, std::string>> read_value_list(const std::string& text) {
  // Rows keep the order of the text and any duplicates, so a caller can check their number before
  // a map merges equal keys.
  std::vector<std::pair<int64_t, std::string>> rows;
  std::istringstream in(text);
  std::string number;
  std::string word;
  // Extraction splits on white space, so separators stay attached to the word and are stripped
  // afterwards: "12 REMOTE_BRIDGE; 21 RESOURCE" gives (12, REMOTE_BRIDGE) and (21, RESOURCE). The
  // loop ends when no complete pair is left, and a lone number at the end is dropped.
  while (in >> number >> word) {
    while (!word.empty() && (word.back() == ',' || word.back() == ';' || word.back() == '.')) word.pop_back();
    // The number is read as text and converted here, sign included, so "-101" becomes -101.
    // std::stoll throws if the text does not start with a number, which ends the test when words
    // and numbers get out of step.
    rows.emplace_back(std::stoll(number), word);
  }
  return rows;
}

// Adjacent literals are joined into one string, so every piece but the last must end in a space.
// Without it, "REMOTE_BRIDGE;" and "21" would be read as one word and the pairs after it would be
// misread. The numbering has gaps, for example at 10, 105 and 424, and the presence sensor
// configuration is 434 rather than 424.
const char DOMAIN_TYPES[] =
    "0 UNKNOWN, 1 DOMAIN_OBJECT, 2 CLIP_RESPONSE, 3 ERROR, 4 CLIP_ERROR, 5 HTTP_ERROR, 6 HTTP_REQUEST_ERROR, 7 PORTAL_CONNECTION_ERROR, 8 PUSH_NOTIFICATION_ERROR, 9 SDK_ERROR, 11 BRIDGE_VERSION, 12 REMOTE_BRIDGE; "
    "21 RESOURCE, 22 DEVICE, 23 COMPOUND_DEVICE, 24 DEVICE_SEARCH_STATUS; "
    "101 WHITELIST_ENTRY, 102 GROUP, 103 SCENE, 104 RULE, 106 ACTION, 107 SCHEDULE, 108 TIMER, 109 SCENE_APP_DATA, 110 RESOURCE_LINK, 111 TIMEZONES, 112 CAPABILITIES, 113 RESOURCE_CAPABILITIES, 114 SCENE_CAPABILITIES, 115 SENSOR_CAPABILITIES, 116 RULE_CAPABILITIES; "
    "121 LIGHT_GROUP, 122 LUMINAIRE_GROUP, 123 LIGHT_SOURCE_GROUP; "
    "141 SCENE_ACTION, 142 LIGHT_ACTION, 143 CLIP_ACTION, 144 CLIP_CONDITION, 161 GROUP_STATE; "
    "201 BRIDGE, 202 LIGHT, 203 SENSOR, 204 SWITCH; "
    "231 OPEN_CLOSE_SENSOR, 232 GENERIC_FLAG_SENSOR, 233 GENERIC_STATUS_SENSOR, 234 PRESENCE_SENSOR, 235 GEOFENCE_SENSOR, 236 TEMPERATURE_SENSOR, 237 HUMIDITY_SENSOR, 238 DAYLIGHT_SENSOR, 239 LIGHT_LEVEL_SENSOR; "
    "251 MULTI_SOURCE_LUMINAIRE, 252 LIGHT_SOURCE, 253 FACTORY_LUMINAIRE, 254 USER_CREATED_LUMINAIRE, 255 COMPOUND_LIGHT, 256 COMPOUND_SENSOR, 257 PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR; "
    "300 DEVICE_STATE, 301 BRIDGE_STATE, 302 LIGHT_STATE, 303 SENSOR_STATE, 304 SWITCH_STATE; "
    "331 OPEN_CLOSE_SENSOR_STATE, 332 GENERIC_FLAG_SENSOR_STATE, 333 GENERIC_STATUS_SENSOR_STATE, 334 PRESENCE_SENSOR_STATE, 335 GEOFENCE_SENSOR_STATE, 336 TEMPERATURE_SENSOR_STATE, 337 HUMIDITY_SENSOR_STATE, 338 DAYLIGHT_SENSOR_STATE, 339 LIGHT_LEVEL_SENSOR_STATE; "
    "400 DEVICE_CONFIGURATION, 401 BRIDGE_CONFIGURATION, 402 LIGHT_CONFIGURATION, 403 SENSOR_CONFIGURATION, 404 SWITCH_CONFIGURATION, 411 DIMMABLE_LIGHT_CONFIGURATION, 412 COLOR_LIGHT_CONFIGURATION; "
    "421 OPEN_CLOSE_SENSOR_CONFIGURATION, 422 GENERIC_FLAG_SENSOR_CONFIGURATION, 423 GENERIC_STATUS_SENSOR_CONFIGURATION, 425 GEOFENCE_SENSOR_CONFIGURATION, 426 TEMPERATURE_SENSOR_CONFIGURATION, 427 HUMIDITY_SENSOR_CONFIGURATION, 428 DAYLIGHT_SENSOR_CONFIGURATION, 429 LIGHT_LEVEL_SENSOR_CONFIGURATION, 434 PRESENCE_SENSOR_CONFIGURATION; "
    "440 BRIDGE_CONFIGURATION_BACKUP, 441 BRIDGE_CONFIGURATION_NETWORK, 442 BRIDGE_CONFIGURATION_PORTAL, 443 BRIDGE_CONFIGURATION_SOFTWARE_UPDATE, 444 BRIDGE_CONFIGURATION_TIME, 445 BRIDGE_CONFIGURATION_VERSION, 446 BRIDGE_CONFIGURATION_HOMEKIT.";

// Same format as the list above, with the codes carrying their minus signs. Gaps are deliberate
// input to the test: nothing is listed between -5 and -101, and -601 is left out.
const char RETURN_CODES[] =
    "0 SUCCESS, -1 ERROR, -2 UNKNOWN, -3 INTERNAL, -4 NOT_SUPPORTED, -5 BUSY; "
    "-101 NULL_PARAMETER, -102 WRONG_PARAMETER, -103 UNSUPPORTED_PARAMETER_TYPE, -104 ITEM_NOT_FOUND, -105 NO_PARENT_SET, -106 NOT_ALLOWED, -107 BRIDGE_NOT_SET; "
    "-201 CONNECTION_FAILED, -202 NO_CONNECTION_AVAILABLE, -203 CONNECTION_TYPE_NOT_ALLOWED, -204 CONNECTION_NOT_AUTHENTICATED, -205 ALREADY_CONNECTED, -206 INVALID_CONNECTION_OPTIONS, -207 CONNECTION_NOT_LINKED_TO_BRIDGE, -208 RESPONSE_CORRUPT, -250 DOES_NOT_EXIST; "
    "-301 REQUEST_TIMED_OUT, -302 CANCELED, -303 STOPPED; "
    "-401 MISSING_DISCOVERY_METHODS, -402 MISSING_CALLBACK; "
    "-501 BRIDGE_QUEUE_FULL, -502 NOT_EXECUTED, -503 REQUEST_CANCELED, -504 REQUEST_DISCARDED_BY_QUEUE, -505 RETRY, -506 NO_RESPONSE; "
    "-602 INVALID_REQUEST, -603 INVALID_CLIENT, -604 AUTHORIZATION_CODE_EXPIRED, -605 STATE_MISMATCH, -606 PARSER_NOT_FOUND, -607 COULD_NOT_PARSE_RESPONSE, -608 SERIALIZER_NOT_FOUND, -609 COULD_NOT_SERIALIZE_DOMAIN_OBJECT, -610 NOTHING_SERIALIZED, -611 INVALID_RESPONSE, -612 ACCESS_TOKEN_MISSING, -613 ACCESS_TOKEN_BAD, -614 ACCESS_TOKEN_EXPIRED, -615 LOGIN_REQUIRED, -616 AUTHORIZATION_FAILED, -617 ACCESS_TOKEN_BRIDGE_MISMATCH, -618 RATE_LIMIT_QUOTA_VIOLATION, -619 ACCESS_TOKEN_REFRESH_ATTEMPTED, -620 TOKEN_UNKNOWN; "
    "-701 FIRMWARE_UPLOADING_FAILED; "
    "-801 START_MIGRATION_FAILED, -802 BACKUP_FAILED, -803 NO_BACKUP_DATA_FOUND, -804 RESTORE_FAILED; "
    "-999 NOT_IMPLEMENTED.";

TEST(EnumNamesTest, EveryDomainTypeHasItsNameAndNoOtherSlotHasOne) {
  const auto rows = read_value_list(DOMAIN_TYPES);
  // The row count is asserted before anything is looked up, so a misread or shortened list stops
  // the test here instead of causing a long run of misleading failures. Adding a domain type means
  // raising this number too.
  ASSERT_EQ(rows.size(), 96u);
  std::map<int64_t, std::string> named(rows.begin(), rows.end());
  // Walks past both ends of the list, which runs from 0 to 446, and visits each number in between,
  // so an entry in an unlisted slot is found as surely as a missing one.
  for (int64_t value = -2; value <= 1000; ++value) {
    const char* name = EnumNames::lookup(static_cast<DomainType>(value));
    const auto it = named.find(value);
    if (it == named.end()) {
      EXPECT_EQ(nullptr, name) << value;
    } else {
      // A null name is replaced before the comparison because comparing a std::string with a null
      // character pointer is undefined behaviour.
      EXPECT_EQ("DOMAIN_TYPE_" + it->second, name == nullptr ? "" : name) << value;
    }
  }
  // Apart from the two 32-bit extremes, these lie within the loop's range and are spelled out as
  // gaps that must stay nameless, such as 105 between RULE and ACTION, or 447 just after the last
  // type.
  for (const int value : {117, 118, 424, 447, 448, 460, 461, 462, 105, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<DomainType>(value))) << value;
  }
  // This check goes through the enumerator, tying the constant itself to the name, which the casts
  // from integers above cannot do.
  EXPECT_STREQ("DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION", EnumNames::lookup(DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION));
  EXPECT_STREQ("DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT", EnumNames::lookup(static_cast<DomainType>(446)));
}

TEST(EnumNamesTest, EveryReturnCodeHasItsNameWhateverItsSign) {
  const auto rows = read_value_list(RETURN_CODES);
  ASSERT_EQ(rows.size(), 58u);
  std::map<int64_t, std::string> named;
  // Keys are absolute values, because lookup is expected to ignore the sign: -208 is stored under
  // 208. Two codes differing only in sign would share a key, and the later row would win.
  for (const auto& [code, word] : rows) named[code < 0 ? -code : code] = word;
  for (int64_t value = 0; value <= 1001; ++value) {
    const auto it = named.find(value);
    // Both signs of each number must give the same answer, so -208 and 208 both yield
    // RETURN_CODE_RESPONSE_CORRUPT, and 601 is nameless either way. Zero is simply looked up
    // twice.
    for (const int64_t code : {-value, value}) {
      const char* name = EnumNames::lookup(static_cast<ReturnCode>(code));
      if (it == named.end()) {
        EXPECT_EQ(nullptr, name) << code;
      } else {
        EXPECT_EQ("RETURN_CODE_" + it->second, name == nullptr ? "" : name) << code;
      }
    }
  }
  EXPECT_STREQ("RETURN_CODE_RESPONSE_CORRUPT", EnumNames::lookup(static_cast<ReturnCode>(-208)));
  EXPECT_STREQ("RETURN_CODE_SUCCESS", EnumNames::lookup(RETURN_CODE_SUCCESS));
  EXPECT_STREQ("RETURN_CODE_NOT_IMPLEMENTED", EnumNames::lookup(static_cast<ReturnCode>(-999)));
  // The absolute value of the lowest code does not fit in 32 bits.
  for (const int64_t code : std::initializer_list<int64_t>{-601, -6, -7, -621, -622, -1000, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(nullptr, EnumNames::lookup(static_cast<ReturnCode>(code))) << code;
  }
}

// One enumeration with a dense table: its prefix, its words from value
// first on, and the values its lookup answers beyond the table.
struct DenseNames {
  // Used only to label failures; it takes no part in the lookup.
  const char* enumeration;
  // Hides the enumeration's type behind an integer parameter, so tables for different enumerations
  // fit in one array and share one loop.
  std::function<const char*(int64_t)> lookup;
  const char* prefix;
  // The value of words[0]. It is -1 for BridgeStateCacheType, so there NONE is -1, FULL_CONFIG is
  // 0 and COUNT, at index 10, is 9.
  int64_t first;
  // No slot may be skipped, since each word's value comes from its position. ZubParserType
  // therefore holds two null entries at 14 and 15, which keep CREATE_SCENE_RESPONSE at 16.
  std::vector<const char*> words;  // null: the value has no name
};

template <typename E>
std::function<const char*(int64_t)> lookup_of() {
  // E cannot be deduced from the arguments, so callers name it. The cast then selects the overload
  // of lookup for that enumeration.
  return [](int64_t value) { return EnumNames::lookup(static_cast<E>(value)); };
}

TEST(EnumNamesTest, DenseTablesHaveTheirNamesAndEndWhereTheListsEnd) {
  const DenseNames tables[] = {
      {"HeartbeatType", lookup_of<HeartbeatType>(), "HEARTBEAT_TYPE_", 0,
       {"CONNECTION_RECOVERY", "CUSTOM_FULL_CONFIG", "CUSTOM_BRIDGE_CONFIG", "CUSTOM_LIGHTS_AND_GROUPS",
        "CUSTOM_SCENES", "CUSTOM_SENSORS_AND_SWITCHES", "CUSTOM_RULES", "CUSTOM_SCHEDULES_AND_TIMERS",
        "CUSTOM_RESOURCE_LINKS", "CUSTOM_DEVICE_SEARCH_STATUS"}},
      {"BridgeStateCacheType", lookup_of<BridgeStateCacheType>(), "BRIDGE_STATE_CACHE_TYPE_", -1,
       {"NONE", "FULL_CONFIG", "BRIDGE_CONFIG", "LIGHTS_AND_GROUPS", "SCENES", "SENSORS_AND_SWITCHES", "RULES",
        "SCHEDULES_AND_TIMERS", "RESOURCE_LINKS", "DEVICE_SEARCH_STATUS", "COUNT"}},
      {"BridgeStateUpdatedEvent", lookup_of<BridgeStateUpdatedEvent>(), "BRIDGE_STATE_UPDATED_EVENT_", 0,
       {"INITIALIZED", "FULL_CONFIG", "BRIDGE_CONFIG", "LIGHTS_AND_GROUPS", "SCENES", "SENSORS_AND_SWITCHES",
        "RULES", "SCHEDULES_AND_TIMERS", "RESOURCE_LINKS", "DEVICE_SEARCH_STATUS"}},
      {"BridgeConnectionType", lookup_of<BridgeConnectionType>(), "BRIDGE_CONNECTION_TYPE_", 0,
       {"NONE", "LOCAL", "REMOTE", "LOCAL_REMOTE", "REMOTE_LOCAL"}},
      {"QueueItemType", lookup_of<QueueItemType>(), "QUEUE_ITEM_TYPE_", 0,
       {"GET_DOMAIN_OBJECT", "CREATE_DOMAIN_OBJECT", "CREATE_WHITELIST", "UPDATE_DOMAIN_OBJECT",
        "UPDATE_DEVICE_STATE", "UPDATE_DEVICE_CONFIGURATION", "UPDATE_BRIDGE_CONFIGURATION",
        "UPDATE_COMPOUND_LIGHT_CONFIGURATION_QUEUE_ITEM", "UPDATE_SCENE_STATE", "DELETE_DOMAIN_OBJECT",
        "APPLY_GROUP_STATE", "APPLY_GROUP_SCENE", "TRANSACTIONAL", "TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM",
        "TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM", "TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM",
        "TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM", "RETRIEVER"}},
      {"ZubSerializerType", lookup_of<ZubSerializerType>(), "ZUB_SERIALIZER_TYPE_", 0,
       {"NONE", "BRIDGE_CONFIGURATION", "CLIP_ACTION", "CLIP_CONDITION", "LIGHT_CONFIGURATION", "LIGHT_STATE",
        "LIGHT", "WHITELIST_ENTRY", "SCENE", "SCENE_APP_DATA", "SCENE_LIGHT_STATE", "RECALL_SCENE", "GROUP",
        "SCHEDULE", "LIGHT_LEVEL_SENSOR", "TEMPERATURE_SENSOR", "HUMIDITY_SENSOR", "DAYLIGHT_SENSOR",
        "GENERIC_FLAG_SENSOR", "GENERIC_STATUS_SENSOR", "PRESENCE_SENSOR", "GEOFENCE_SENSOR", "SWITCH",
        "OPEN_CLOSE_SENSOR", "BRIDGE_STATE", "RULE", "RULE_CLIP_ACTION", "LIGHT_LEVEL_SENSOR_STATE",
        "TEMPERATURE_SENSOR_STATE", "HUMIDITY_SENSOR_STATE", "DAYLIGHT_SENSOR_STATE", "GENERIC_FLAG_SENSOR_STATE",
        "GENERIC_STATUS_SENSOR_STATE", "PRESENCE_SENSOR_STATE", "GEOFENCE_SENSOR_STATE", "OPEN_CLOSE_SENSOR_STATE",
        "SWITCH_STATE", "LIGHT_LEVEL_SENSOR_CONFIGURATION", "TEMPERATURE_SENSOR_CONFIGURATION",
        "HUMIDITY_SENSOR_CONFIGURATION", "DAYLIGHT_SENSOR_CONFIGURATION", "GENERIC_FLAG_SENSOR_CONFIGURATION",
        "GENERIC_STATUS_SENSOR_CONFIGURATION", "PRESENCE_SENSOR_CONFIGURATION", "GEOFENCE_SENSOR_CONFIGURATION",
        "OPEN_CLOSE_SENSOR_CONFIGURATION", "SWITCH_CONFIGURATION", "RESOURCE_LINK"}},
      {"SerializeOption", lookup_of<SerializeOption>(), "SERIALIZE_OPTION_", 0,
       {"DEFAULT", "ALL", "CREATE", "UPDATE"}},
      {"ZubParserType", lookup_of<ZubParserType>(), "ZUB_PARSER_TYPE_", 0,
       {"NONE", "DEFAULT_RESPONSE", "CLIP_ERROR", "CLIP_ACTION", "CLIP_CONDITION", "FULL_CONFIGURATION",
        "BRIDGE_CONFIGURATION", "LIGHT", "LIGHT_STATE", "WHITELIST", "CREATE_GROUP_RESPONSE",
        "CREATE_SCHEDULE_RESPONSE", "GROUP", "GROUP_STATE", nullptr, nullptr, "CREATE_SCENE_RESPONSE", "SCENE",
        "SCENE_APP_DATA", "SCHEDULE", "LIGHT_LEVEL_SENSOR_PARSER", "DAYLIGHT_SENSOR", "HUMIDITY_SENSOR",
        "TEMPERATURE_SENSOR", "GENERIC_FLAG_SENSOR", "GENERIC_STATUS_SENSOR", "PRESENCE_SENSOR", "GEOFENCE_SENSOR",
        "OPEN_CLOSE_SENSOR", "SWITCH", "SENSOR_GENERIC", "CREATE_SENSOR_RESPONSE", "RULE", "CREATE_RULE_RESPONSE",
        "LIGHT_AND_GROUP", "DEVICE_SEARCH_STATUS", "RESOURCE_LINK", "CREATE_RESOURCE_LINK_RESPONSE", "TIMEZONES",
        "CAPABILITIES", "DEVICE_SOFTWARE_UPDATE"}},
      {"ParseOption", lookup_of<ParseOption>(), "PARSE_OPTION_", 0,
       {"DEFAULT", "COLLECTION", "RESPONSE", "FETCH_RESPONSE"}},
  };
  for (const DenseNames& table : tables) {
    // Failures print only a value, and the same values occur in several tables, so the trace adds
    // the enumeration's name. It lasts for one pass of the loop.
    SCOPED_TRACE(table.enumeration);
    for (std::size_t i = 0; i < table.words.size(); ++i) {
      const int64_t value = table.first + static_cast<int64_t>(i);
      const char* name = table.lookup(value);
      if (table.words[i] == nullptr) {
        EXPECT_EQ(nullptr, name) << value;
      } else {
        EXPECT_EQ(std::string(table.prefix) + table.words[i], name == nullptr ? "" : name) << value;
      }
    }
    // The first value after the table: four words starting at 0 give 4, and the eleven cache type
    // words starting at -1 give 10. It must be nameless, so a name added to the library's table
    // but not to this list fails here.
    const int64_t past_end = table.first + static_cast<int64_t>(table.words.size());
    for (const int64_t value : std::initializer_list<int64_t>{table.first - 1, past_end, 999, 1001, INT32_MIN,
                                                              INT32_MAX}) {
      EXPECT_EQ(nullptr, table.lookup(value)) << value;
    }
  }
  // This heartbeat type is absent from the dense words and still has a name, so its value lies
  // outside that run. That is why the nameless probes above are single values and not a whole
  // range.
  EXPECT_STREQ("HEARTBEAT_TYPE_RECURRING_OFFSET", EnumNames::lookup(HEARTBEAT_TYPE_RECURRING_OFFSET));
  EXPECT_STREQ("ZUB_PARSER_TYPE_SCENE", EnumNames::lookup(ZUB_PARSER_TYPE_SCENE));
}

// Streaming a null character pointer into a standard stream is undefined, so code that logs a
// looked-up name relies on the logger to print a placeholder instead.
TEST(EnumNamesTest, ANullNameIsLoggedAsNullptr) {
  // Created before the logging statement so that the message is captured.
  zub_test::LogCapture capture;
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "parser " << EnumNames::lookup(ZUB_PARSER_TYPE_GROUP_STREAM) << zubsdk_lib::log::endl;
  // Asserted rather than expected, because the next line indexes the first message and would read
  // out of bounds if none had been captured.
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0], "parser (nullptr)");
}


}  // namespace
}  // namespace zubsdk
