/*
 * These tests pin down how JSON values become typed values and how those map back to text. A large
 * table runs single converters through one dispatcher and compares both the value and the logged
 * line. Further tests cover the quoting used in log lines, the reading and writing maps side by
 * side, the helpers that split resource paths, and the key table that sends an object's members to
 * setters. Throughout, two results must be kept apart: a null pointer means that no value came
 * out, while an object equal to clip::None() is a value that is unset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/parser_util.h"
#include "src/zubserializer/serializer_util.h"
#include "support/date/DateFormatter.h"
#include "support/json/JSONWorker.h"
#include "src/domain/types/EnumerationMembers.h"
#include "test_support/LogCapture.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;

// The member "v" of {"v": value}, so that every kind of JSON value, null
// included, reaches the converters as it does from a bridge's answer.
JSONNode value_of(const std::string& value) {
  // The text is pasted in as JSON source, so it has to be valid JSON itself: the string none must
  // come with its own quotes, as "\"none\"".
  std::unique_ptr<JSONNode> node = zubsdk_lib::JSONWorker::parse("{\"v\":" + value + "}");
  EXPECT_NE(node, nullptr) << value;
  // The member is returned by value because the tree it belongs to is freed when this function
  // returns.
  return node != nullptr ? (*node)[0] : JSONNode();
}

// A converted value shown as text: "absent", "unset", or its value.
template <typename T>
std::string parser_util_shown(const parser_util::Storage<T>& value, std::function<std::string(const T&)> text) {
  // The pointer is tested first because the comparison with clip::None() dereferences it.
  if (value == nullptr) return "absent";
  if (*value == clip::None()) return "unset";
  return text(*value);
}

std::string date_text(const clip::Date& date) {
  return zubsdk_lib::DateFormatter(zubsdk_lib::DateFormatter::DEFAULT_FORMAT).to_string(date.get());
}

// The %g format drops trailing zeros, so 0.3 shows as "0.3" and -2 as "-2", which keeps the
// expected texts short. An unset half of a pair gets here too and shows as "unset".
std::string double_text(const clip::Double* value) {
  if (value == nullptr || *value == clip::None()) return "unset";
  char text[32];
  std::snprintf(text, sizeof text, "%g", value->get());
  return text;
}

// One converter applied to a JSON value: what it gives, and the error line
// it logs ("" for none).
struct ConverterCase {
  // This has to be one of the names that convert knows; any other name fails the test there.
  const char* converter;
  const char* value;
  const char* expected;
  // Rows without a fourth entry get the empty text, which means that the converter must log
  // nothing at all.
  const char* line = "";
};

// Picks the converter by name and turns its result into text, so that one table can hold
// converters with many different result types.
std::string convert(const std::string& converter, const JSONNode& node) {
  using namespace parser_util;
  // The type is spelled out in these calls because a lambda does not let the compiler deduce the
  // argument of std::function.
  if (converter == "boolean") return parser_util_shown<clip::Boolean>(to_boolean(node), [](auto& v) { return v.get() ? "true" : "false"; });
  if (converter == "integer") return parser_util_shown<clip::Integer>(to_integer(node), [](auto& v) { return std::to_string(v.get()); });
  if (converter == "double") return parser_util_shown<clip::Double>(to_double(node), [](auto& v) { return double_text(&v); });
  if (converter == "string") return parser_util_shown<clip::String>(to_string(node), [](auto& v) { return std::string("'") + v.get() + "'"; });
  if (converter == "error_type") return parser_util_shown<clip::ErrorType>(to_error_type(node), [](auto& v) { return std::to_string(v.get()); });
  if (converter == "update_v1") {
    return parser_util_shown<clip::SystemSoftwareUpdateStateV1>(to_bridge_software_update_state(node),
                                                    [](auto& v) { return std::to_string(v.get()); });
  }
  if (converter == "date") return parser_util_shown<clip::Date>(to_date(node), date_text);
  if (converter == "pair") {
    // Each half of a pair can be unset on its own, so [null,0.4] shows as "unset,0.4", while a
    // pair that is unset as a whole has already become "unset" before this lambda runs.
    return parser_util_shown<clip::DoublePair>(to_double_pair(node), [](auto& v) {
      const auto parts = v.get();
      return double_text(parts[0]) + "," + double_text(parts[1]);
    });
  }
  if (converter == "strings") {
    return parser_util_shown<clip::Array<clip::String>>(to_string_array(node), [](auto& v) {
      std::string text = "[";
      // Each element is followed by a semicolon, so the number of elements stays visible: two
      // strings show as "[1;2;]" and an unset second one as "[1;unset;]".
      for (const clip::String* element : v.get()) text += (*element == clip::None() ? "unset" : element->get()) + std::string(";");
      return text + "]";
    });
  }
  // Enumeration values are shown as their numbers, so the rows below pin the numeric value of a
  // member and not just its name.
  const auto number = [](auto& v) { return std::to_string(static_cast<int>(v.get())); };
  if (converter == "alert") return parser_util_shown<clip::Alert>(to_alert(node), number);
  if (converter == "colormode") return parser_util_shown<clip::ColorMode>(to_color_mode(node), number);
  if (converter == "effect") return parser_util_shown<clip::Effect>(to_effect(node), number);
  if (converter == "group_type") return parser_util_shown<clip::GroupType>(to_group_type(node), number);
  if (converter == "group_class") return parser_util_shown<clip::GroupClass>(to_group_class(node), number);
  if (converter == "proxy_mode") return parser_util_shown<clip::ProxyMode>(to_proxy_mode(node), number);
  if (converter == "light_mode") return parser_util_shown<clip::LightMode>(to_light_mode(node), number);
  if (converter == "portal") return parser_util_shown<clip::PortalConnectionState>(to_portal_connection_state(node), number);
  if (converter == "schedule_status") return parser_util_shown<clip::ScheduleStatus>(to_schedule_status(node), number);
  if (converter == "rule_status") return parser_util_shown<clip::RuleStatus>(to_rule_status(node), number);
  if (converter == "operator") return parser_util_shown<clip::ClipConditionOperator>(to_clip_operator(node), number);
  if (converter == "backup_status") return parser_util_shown<clip::BridgeBackupStatus>(to_bridge_backup_status(node), number);
  if (converter == "link_type") return parser_util_shown<clip::ResourceLinkType>(to_resource_link_type(node), number);
  if (converter == "connection") return parser_util_shown<clip::ConnectionState>(to_connection_state(node), number);
  if (converter == "device_update") {
    return parser_util_shown<parser_util::DeviceSoftwareUpdateState>(to_device_software_update_state(node), number);
  }
  if (converter == "system_update") {
    return parser_util_shown<parser_util::SystemSoftwareUpdateState>(to_system_software_update_state(node), number);
  }
  if (converter == "update_version") {
    return parser_util_shown<parser_util::SystemSoftwareUpdateVersion>(to_system_software_update_version(node), number);
  }
  // A misspelt converter name in a row must not pass unnoticed, so it is reported as a failure of
  // its own.
  ADD_FAILURE() << "no converter " << converter;
  return "";
}

// The start of the line logged when a text is not in a map; the quoted text follows directly after
// it.
const char MAP_MISS[] = "ParserUtil::get_object_from_map: Could not find map entry to resolve ";

class ConverterTest : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(ConverterTest, ConvertsAndLogsAsSpecified) {
  const ConverterCase& row = GetParam();
  const JSONNode value = value_of(row.value);
  // The capture begins after the value has been built, so lines from parsing the JSON cannot be
  // mistaken for the converter's own.
  zub_test::LogCapture capture;
  const std::string converted = convert(row.converter, value);
  const std::vector<std::string> messages = capture.messages();
  EXPECT_EQ(converted, row.expected);
  if (std::strlen(row.line) == 0) {
    EXPECT_TRUE(messages.empty()) << messages.size();
  } else {
    // One line exactly is expected, and the assertion stops the test before an empty list is
    // indexed.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], row.line);
    EXPECT_EQ(capture.lines()[0].level, "ERROR");
  }
}

// The values are JSON source, so "12" is a number and "\"12\"" a string. The result and the log
// line are independent: update_v1 gives absent for 4 without a line, while device_update reads
// "none" as 0 and still logs the miss. Null depends on the map: for alert it reads as 1, for
// colormode as unset.
const ConverterCase CONVERTER_CASES[] = {
    // The common rule: null and "none" give unset; other JSON types convert.
    {"boolean", "null", "unset"},
    {"boolean", "\"none\"", "unset"},
    {"boolean", "1", "true"},
    {"boolean", "\"false\"", "false"},
    {"boolean", "[]", "false"},
    {"integer", "254", "254"},
    {"integer", "1099511627776", "0"},  // 2^40 keeps its low 32 bits
    {"integer", "\"12\"", "12"},
    {"integer", "true", "1"},
    {"integer", "{}", "0"},
    {"double", "0.25", "0.25"},
    {"double", "null", "unset"},
    {"string", "\"Hall\"", "'Hall'"},
    {"string", "\"none\"", "unset"},
    {"string", "\"None\"", "'None'"},
    {"string", "12.50", "'12.50'"},
    {"string", "{\"a\":1}", "''"},
    {"error_type", "101", "101"},
    {"error_type", "null", "unset"},
    {"update_v1", "3", "3"},
    {"update_v1", "4", "absent"},
    {"update_v1", "-1", "absent"},
    {"update_v1", "null", "unset"},
    // Dates: the CLIP form, the second form, and text neither reads.
    {"date", "\"2017-06-01T12:30:00\"", "2017-06-01T12:30:00"},
    {"date", "\"none\"", "unset"},
    {"date", "null", "unset"},
    {"date", "\"06/01/201712:30:0012:30:00\"", "2017-06-01T12:30:00"},  // the second form
    {"date", "\"yesterday\"", "absent", "ParserUtil::to_date: unable to parse date yesterday"},
    // Pairs of zero to three elements.
    {"pair", "[0.3,0.4]", "0.3,0.4"},
    {"pair", "[null,0.4]", "unset,0.4"},
    {"pair", "[0.3,\"none\"]", "0.3,unset"},
    {"pair", "[1,-2]", "1,-2"},
    {"pair", "[0.3]", "unset"},
    {"pair", "[]", "unset"},
    {"pair", "[0.1,0.2,0.3]", "unset"},
    {"pair", "{\"x\":0.5,\"y\":0.6}", "0.5,0.6"},
    {"pair", "\"none\"", "unset"},
    {"strings", "[\"1\",\"2\"]", "[1;2;]"},
    {"strings", "[\"1\",null]", "[1;unset;]"},
    {"strings", "[]", "unset"},
    {"strings", "null", "unset"},
    {"strings", "\"1\"", "unset"},
    // Map converters: null reads as the map's default, a miss logs its text.
    {"alert", "\"lselect\"", "3"},
    {"alert", "\"none\"", "1"},
    {"alert", "null", "1"},
    {"alert", "\"blink\"", "absent", "ParserUtil::get_object_from_map: Could not find map entry to resolve blink"},
    {"alert", "2", "absent", "ParserUtil::get_object_from_map: Could not find map entry to resolve 2"},
    {"colormode", "\"ct\"", "3"},
    {"colormode", "null", "unset"},
    {"colormode", "\"none\"", "absent", "ParserUtil::get_object_from_map: Could not find map entry to resolve none"},
    {"effect", "\"colorloop\"", "1"},
    {"effect", "null", "0"},
    {"group_type", "null", "0"},
    {"group_type", "\"Entertainment\"", "4"},
    {"group_class", "\"Living room\"", "1"},
    {"group_class", "\"living room\"", "absent",
     "ParserUtil::get_object_from_map: Could not find map entry to resolve living room"},
    {"group_class", "null", "21"},
    {"light_mode", "\"none\"", "0"},
    {"connection", "\"connected\"", "1"},
    {"connection", "null", "unset"},
    {"link_type", "\"Link\"", "1"},
    {"link_type", "null", "0"},
    // "none" reads back as the member it is written for.
    {"group_class", "\"none\"", "0"},
    {"proxy_mode", "\"none\"", "0"},
    {"portal", "\"none\"", "0"},
    {"schedule_status", "\"none\"", "0"},
    {"rule_status", "\"none\"", "0"},
    {"operator", "\"none\"", "0"},
    {"backup_status", "\"none\"", "0"},
    {"schedule_status", "\"error\"", "3"},
    {"rule_status", "\"error\"", "5"},
    {"operator", "\"not stable\"", "7"},
    {"backup_status", "\"fileready_disabled\"", "3"},
    // The three number maps.
    {"device_update", "\"error\"", "8"},
    {"device_update", "null", "0"},
    {"device_update", "\"none\"", "0", "ParserUtil::get_object_from_simple_map: Could not find map entry to resolve none"},
    {"system_update", "\"anyreadytoinstall\"", "3"},
    {"system_update", "null", "unset"},
    {"system_update", "\"soon\"", "absent",
     "ParserUtil::get_object_from_simple_map: Could not find map entry to resolve soon"},
    {"update_version", "\"v2\"", "1"},
    {"update_version", "null", "unset"},
};

// Each row becomes a test of its own, named by its position, so a row inserted in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Rows, ConverterTest, ::testing::ValuesIn(CONVERTER_CASES));

// A text that no map knows comes from outside, so the logged line must stay on one line and within
// a fixed length.
TEST(ParserUtilTest, MissesQuoteTheBridgeTextCappedAndEscaped) {
  // The JSON escape becomes a real line break in the node; the log has to show it as a backslash
  // and an n again.
  const JSONNode escaped = value_of("\"bl\\nink\"");
  const JSONNode long_text = value_of("\"" + std::string(5000, 'a') + "\"");
  zub_test::LogCapture capture;
  // Both conversions run before the messages are read, so the first message belongs to the alert
  // and the rest to the long effect text.
  const bool alert_absent = parser_util::to_alert(escaped) == nullptr;
  const bool effect_absent = parser_util::to_effect(long_text) == nullptr;
  const auto messages = capture.messages();
  EXPECT_TRUE(alert_absent);
  EXPECT_TRUE(effect_absent);
  // At least two messages are needed, but not exactly two, because the long line may be split into
  // several.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0], std::string(MAP_MISS) + "bl\\nink");
  // The log splits long lines; together they hold the capped quote.
  std::string second;
  for (std::size_t i = 1; i < messages.size(); ++i) second += messages[i];
  // Of the 5000 characters 1024 are kept. The fixed beginning of the line does not count towards
  // that limit.
  EXPECT_EQ(second, std::string(MAP_MISS) + std::string(1024, 'a') + "...");
}

TEST(ParserUtilTest, QuotingCutsAtACharacterBoundaryAndEscapesControls) {
  EXPECT_EQ(parser_util::quote_for_log("a\tb\x01"), "a\\tb\\u0001");
  // The limit is inclusive: 1024 characters pass unchanged and without dots, and 1025 lose just
  // the last one.
  EXPECT_EQ(parser_util::quote_for_log(std::string(1024, 'x')), std::string(1024, 'x'));
  EXPECT_EQ(parser_util::quote_for_log(std::string(1025, 'x')), std::string(1024, 'x') + "...");
  // A two-byte character across the limit is left out whole.
  const std::string text = std::string(1023, 'x') + "\xC3\xA9" + "y";
  // The two-byte character fills positions 1023 and 1024, counted from zero. A cut after 1024
  // bytes would leave its first byte alone, which is not valid UTF-8, so the cut moves back to
  // 1023.
  EXPECT_EQ(parser_util::quote_for_log(text), std::string(1023, 'x') + "...");
  EXPECT_EQ(parser_util::quote_for_log(""), "");
}

// Every member of every mapped enumeration reads and writes its text as the
// rows say.
TEST(ParserUtilTest, MapsReadAndWriteEveryMemberByTheRows) {
  // The maps all have different types. These two functions hide that, so that the loop below can
  // treat each enumeration alike.
  struct Maps {
    std::function<std::string(const char*)> read;  // the number read, or "absent"
    std::function<std::string(int32_t)> write;     // the text written, or "none written"
  };
  // The map is captured by reference and not copied, so it must outlive the function made here, as
  // the maps of parser_util do.
  const auto reader = [](auto& map) {
    return [&map](const char* text) {
      const auto* entry = map.find(text);
      return entry == nullptr ? std::string("absent") : std::to_string(static_cast<int>(entry->number));
    };
  };
  // Works in the other direction: the number is cast to the value type of the map, and a member
  // without text gives null, which shows as "none written".
  const auto writer = [](auto& map) {
    return [&map](int32_t number) {
      using Value = typename std::decay_t<decltype(map)>::value_type;
      const char* text = map.find(static_cast<Value>(number));
      return text == nullptr ? std::string("none written") : std::string(text);
    };
  };
  // The keys have to equal the enumeration names in the expected rows, as a row whose name is not
  // found here is passed over. ConnectionState has no writing map, so its write function is left
  // empty.
  const std::map<std::string, Maps> maps = {
      {"Alert", {reader(parser_util::alert_map), writer(serializer_util::alert_map)}},
      {"ColorMode", {reader(parser_util::color_mode_map), writer(serializer_util::color_mode_map)}},
      {"Effect", {reader(parser_util::effect_map), writer(serializer_util::effect_map)}},
      {"GroupType", {reader(parser_util::group_type_map), writer(serializer_util::group_type_map)}},
      {"GroupClass", {reader(parser_util::group_class_map), writer(serializer_util::group_class_type_map)}},
      {"ProxyMode", {reader(parser_util::proxy_mode_map), writer(serializer_util::proxy_mode_type_map)}},
      {"LightMode", {reader(parser_util::light_mode_map), writer(serializer_util::light_mode_type_map)}},
      {"PortalConnectionState",
       {reader(parser_util::portal_connection_state_map), writer(serializer_util::portal_connection_state_map)}},
      {"ScheduleStatus", {reader(parser_util::schedule_status_map), writer(serializer_util::schedule_status_map)}},
      {"RuleStatus", {reader(parser_util::rule_status_map), writer(serializer_util::rule_status_map)}},
      {"ClipConditionOperator", {reader(parser_util::clip_operator_map), writer(serializer_util::clip_operator_map)}},
      {"BridgeBackupStatus",
       {reader(parser_util::bridge_backup_status_map), writer(serializer_util::bridge_backup_status_map)}},
      {"ResourceLinkType", {reader(parser_util::resource_link_type_map), writer(serializer_util::resource_link_type_map)}},
      {"ConnectionState", {reader(parser_util::connection_state_map), nullptr}},
      {"DeviceSoftwareUpdateStateType",
       {reader(parser_util::device_software_update_state_map), writer(serializer_util::device_software_update_state_map)}},
      {"SystemSoftwareUpdateStateType",
       {reader(parser_util::system_software_update_state_map), writer(serializer_util::system_software_update_state_map)}},
      {"SystemSoftwareUpdateVersionType",
       {reader(parser_util::system_software_update_version_map),
        writer(serializer_util::system_software_update_version_map)}},
  };
  // Counts the rows that were really compared. If the names above no longer matched the rows, the
  // loop would skip everything and pass, and the minimum after the loop catches that.
  std::size_t checked = 0;
  for (const auto& row : zub_test::EXPECTED_ENUMERATION_MEMBERS) {
    const auto it = maps.find(row.enumeration);
    if (it == maps.end()) continue;  // carried as numbers: no map
    SCOPED_TRACE(std::string(row.enumeration) + "::" + row.member);
    ++checked;
    // A row may allow its text in one direction only. The other direction is tested as well: a
    // text that is only written must read as "absent", and a member that is only read must have no
    // written text.
    const bool read = row.text_use == zub_test::ROW_TEXT_READ_WRITE || row.text_use == zub_test::ROW_TEXT_READ_ONLY;
    const bool written = row.text_use == zub_test::ROW_TEXT_READ_WRITE || row.text_use == zub_test::ROW_TEXT_WRITE_ONLY;
    // A member without a text has nothing to look up, so only its writing side is tested.
    if (row.clip_text != nullptr) {
      EXPECT_EQ(it->second.read(row.clip_text), read ? std::to_string(row.number) : "absent");
    }
    // An empty function is false here; calling it would throw.
    if (it->second.write) {
      EXPECT_EQ(it->second.write(row.number), written ? row.clip_text : "none written");
    }
  }
  EXPECT_GT(checked, 60u);
  EXPECT_STREQ(parser_util::VALUE_NULL, "null");
}

// The number says how many leading segments to drop, with or without a slash in front: for
// /lights/1/state/on, 1 leaves "1/state/on" and 3 leaves "on". Zero returns the path unchanged,
// slash included, and -1 returns the last segment. A number past the end gives "", and so does -2.
TEST(ParserUtilTest, PathRoutines) {
  const struct {
    const char* path;
    int n;
    const char* key;
  } keys[] = {
      {"/lights/1/state/on", 0, "/lights/1/state/on"}, {"/lights/1/state/on", -1, "on"},
      {"/lights/1/state/on", 1, "1/state/on"},         {"/lights/1/state/on", 2, "state/on"},
      {"/lights/1/state/on", 3, "on"},                 {"/lights/1/state/on", 4, ""},
      {"/groups/1/action/on", -1, "on"},               {"id", -1, "id"},
      {"id", 0, "id"},                                 {"lights/1/name", 1, "1/name"},
      {"", 2, ""},                                     {"/a/b", -2, ""},
  };
  for (const auto& row : keys) {
    EXPECT_EQ(parser_util::get_key_from_path(row.path, row.n), row.key) << row.path << " " << row.n;
  }
  // The id is the second segment, so /groups/1/action/on gives "1" and /lights has none. A path of
  // a single bare segment, "3", is itself the id. An empty second segment, as in /groups//x, stays
  // empty and does not fall through to x.
  const struct {
    const char* path;
    const char* id;
  } ids[] = {
      {"/lights/1/state/on", "1"}, {"/groups/3", "3"}, {"/lights", ""}, {"3", "3"}, {"", ""},
      {"/groups/1/action/on", "1"}, {"/groups//x", ""},
  };
  for (const auto& row : ids) {
    EXPECT_EQ(parser_util::id_from_path(row.path), row.id) << row.path;
  }
}

// Each entry joins a key to a setter and the address of the storage it fills. The table points at
// storage that lives outside it, so the storage must exist for as long as the table is used.
TEST(ParserUtilTest, KeyTableWalkSetsOnlyWhatTheNodeHas) {
  parser_util::Storage<clip::Boolean> on;
  parser_util::Storage<clip::String> name;
  parser_util::Storage<clip::Integer> available;
  parser_util::Storage<clip::String> data;
  const parser_util::KeyTable table = {
      {"on", {parser_util::set_boolean, &on}},
      {"name", {parser_util::set_string, &name}},
      {"sensors", {parser_util::set_available_capability, &available}},
      {"appdata", {parser_util::set_json_string, &data}},
  };
  // "On" differs in case and "extra" has no entry, so both are passed over. Of the two "on"
  // members the first wins, which gives true. "name" is missing from the node, so its storage
  // stays null instead of becoming unset.
  parser_util::parse(table, value_of(R"({"On":false,"on":true,"on":false,"extra":1,"sensors":{"available":60},"appdata":{"a":[1,"x"]}})"));
  ASSERT_NE(on, nullptr);
  EXPECT_TRUE(on->get());  // the first member of the name, case matters
  EXPECT_EQ(name, nullptr);
  ASSERT_NE(available, nullptr);
  EXPECT_EQ(available->get(), 60);
  EXPECT_STREQ(data->get(), R"({"a":[1,"x"]})");

  // Without "available" the capability keeps what it had; a scalar keeps
  // no JSON text; a node that is not an object sets nothing.
  parser_util::parse(table, value_of(R"({"sensors":{"total":5},"appdata":"text"})"));
  EXPECT_EQ(available->get(), 60);
  EXPECT_STREQ(data->get(), "");
  // The storage still holds true from the first parse. Without the reset the following expectation
  // could not tell an untouched value from one set by the array.
  on.reset();
  parser_util::parse(table, value_of(R"([{"on":true}])"));
  EXPECT_EQ(on, nullptr);

  // A node of many members: the first "on" still counts.
  std::string many = "{";
  // Seventy members that match no key come before the wanted ones, so finding "on" and "name"
  // cannot depend on the node being small.
  for (int i = 0; i < 70; ++i) many += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  parser_util::parse(table, value_of(many + R"("on":false,"on":true,"name":"n"})"));
  ASSERT_NE(on, nullptr);
  EXPECT_FALSE(on->get());
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->get(), "n");

  // The two lines show different outcomes: the text "none" gives an object whose text is null,
  // while a missing member gives no object.
  EXPECT_EQ(parser_util::parse_string_attribute("lastscan", value_of(R"({"lastscan":"none"})"))->get(), nullptr);
  EXPECT_EQ(parser_util::parse_string_attribute("lastscan", value_of("{}")), nullptr);
}

TEST(ParserUtilTest, KeyTableMatchesAMemberByEveryByteOfItsName) {
  // Names are first compared by their length and first eight bytes: these
  // differ at, before and after the eighth byte, by a zero byte or by length.
  const std::vector<std::string> names = {
      "",         "o",         "on",          std::string("on\0", 3), "onx",         "abcdefg",
      "abcdefgh", "abcdefgH",  "abcdefghi",   "abcdefghj",            "abcdefgh1234567812345678",
      "abcdefgh1234567812345679", std::string("abcdefgh\0", 9),
  };
  // JSON does not allow a raw zero byte inside a string, so it is written as an escape and becomes
  // a zero byte again when parsed.
  const auto quoted = [](const std::string& name) {
    std::string text = "\"";
    for (const char c : name) text += c == '\0' ? std::string("\\u0000") : std::string(1, c);
    return text + "\"";
  };
  // Each of the 13 names serves once as the key and is tried against all 13 as members, so 169
  // pairs run and only the 13 equal ones may hit.
  for (const std::string& key : names) {
    parser_util::Storage<clip::String> hit;
    const parser_util::KeyTable table = {{key, {parser_util::set_string, &hit}}};
    for (const std::string& name : names) {
      // A hit from the name before would otherwise stay and make the next one look like a match.
      hit.reset();
      const std::unique_ptr<JSONNode> node =
          zubsdk_lib::JSONWorker::parse("{\"x\":1," + quoted(name) + ":\"found\",\"y\":2}");
      ASSERT_NE(node, nullptr) << quoted(name);
      // The tested member sits between "x" and "y", neither of which is among the names, so a hit
      // can come from the middle member only.
      parser_util::parse(table, *node);
      EXPECT_EQ(hit != nullptr, name == key) << "key " << quoted(key) << ", member " << quoted(name);
    }
  }

  // A member taken for one key leaves the others in document order: a name
  // met twice still reads its first member.
  parser_util::Storage<clip::String> a;
  parser_util::Storage<clip::String> b;
  const parser_util::KeyTable two = {{"a", {parser_util::set_string, &a}}, {"b", {parser_util::set_string, &b}}};
  parser_util::parse(two, *zubsdk_lib::JSONWorker::parse(R"({"a":"1","b":"first","c":"3","b":"second"})"));
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->get(), "first");

  // A table of many keys: every member finds its own entry.
  std::vector<parser_util::Storage<clip::Integer>> values(100);
  // The vector has its full size before the table is filled and is not resized after that, because
  // the table keeps the addresses of its elements.
  parser_util::KeyTable many;
  for (std::size_t i = 0; i < values.size(); ++i) {
    many.emplace("key" + std::to_string(i), {parser_util::set_integer, &values[i]});
  }
  std::string text = "{";
  // The test of i comes before the decrement, so the body sees 99 down to 0 and the unsigned index
  // never wraps inside it. The members thus come in falling order, unlike the order in which the
  // keys were filed.
  for (std::size_t i = values.size(); i-- > 0;) {
    // Numbers divisible by three are left out, 34 of the 100, so the test also sees that a missing
    // member does not pull in a neighbour's value.
    if (i % 3 != 0) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  }
  // The closing member matches no key and also takes up the comma that the loop left at the end.
  parser_util::parse(many, *zubsdk_lib::JSONWorker::parse(text + "\"other\":0}"));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i % 3 == 0) {
      EXPECT_EQ(values[i], nullptr) << i;
    } else {
      ASSERT_NE(values[i], nullptr) << i;
      EXPECT_EQ(values[i]->get(), static_cast<int>(i));
    }
  }

  // Filed like a map: in byte order, a key's first entry kept.
  parser_util::Storage<clip::String> first;
  parser_util::Storage<clip::String> second;
  // The second "b" points at other storage than the first, so the storage that gets filled reveals
  // which of the two entries was kept.
  parser_util::KeyTable table = {{"b", {parser_util::set_string, &first}},
                                 {"a", {parser_util::set_string, &first}},
                                 {"b", {parser_util::set_string, &second}}};
  table.emplace("b", {parser_util::set_string, &second});
  table.emplace("abcdefghij", {parser_util::set_string, &second});
  // Five entries are offered, but "b" comes three times and counts once, which leaves a,
  // abcdefghij and b.
  ASSERT_EQ(table.size(), 3u);
  std::string order;
  for (const parser_util::KeyTable::Entry& entry : table) order += entry.key + ",";
  // The entry added last stands in the middle, so emplace files by byte order and does not append.
  EXPECT_EQ(order, "a,abcdefghij,b,");
  // This name agrees with a stored key in its first nine bytes and is one byte shorter, so a
  // prefix must not count as a match.
  EXPECT_EQ(table.find("abcdefghi"), nullptr);
  ASSERT_NE(table.find("b"), nullptr);
  // Calling the setter found under "b" must fill the first storage. The second one staying null
  // shows that neither later "b" replaced the entry.
  table.find("b")->setter(value_of("\"x\""));
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

// These setters treat null differently from converters such as to_error_type, for which null gives
// an unset value.
TEST(ParserUtilTest, NumberSettersReadNullAsZero) {
  parser_util::Storage<clip::ButtonEvent> event;
  parser_util::set_buttonevent(&event, value_of("null"));
  // The storage starts out null, so reading it here also shows that the setter created a value for
  // null input.
  EXPECT_EQ(event->get(), 0);
  // Zero has to be a real value and not an unset one, which the number alone would not show.
  EXPECT_FALSE(*event == clip::None());
  // The storage already holds the zero from before, so this also shows that a second call replaces
  // the value.
  parser_util::set_buttonevent(&event, value_of("1002"));
  EXPECT_EQ(event->get(), clip::BUTTON_EVENT_TYPE_CODE_DIMMER_ON_RELEASE);
  parser_util::Storage<clip::BridgeBackupErrorCode> code;
  parser_util::set_bridge_backup_error_code(&code, value_of("2"));
  EXPECT_EQ(code->get(), 2);
}

}  // namespace
}  // namespace zubsdk
