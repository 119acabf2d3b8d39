// Software update, device search status and time zones: the readers' cases
// as tables, the software-update writer's option matrix.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/bridge/DeviceSearchStatusParser.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "support/date/DateFormatter.h"
#include "test_support/ClipJson.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zub_test::json;

// Makes a new parser for each call, set up for a local connection with nullptr as the last
// argument. The caller owns it, and most tests use it as a temporary that is gone once the parse
// statement ends, so the results they check afterwards must stand on their own.
std::unique_ptr<IZubParser> parser_of(ZubParserType type) {
  return ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// Turns the three states of an optional date into distinct text, so that a table row can tell a
// missing date ("-") from one present without a value ("(unset)").
std::string date_text(const clip::Date* date) {
  if (date == nullptr) return "-";
  // Tested before get(), so that a date without a value never reaches the formatter.
  if (*date == clip::None()) return "(unset)";
  return zubsdk_lib::DateFormatter(zubsdk_lib::DateFormatter::DEFAULT_FORMAT).to_string(date->get());
}

// "lastscan" member text for a row: "" leaves the member out.
std::string search_answer(const std::string& last_scan, const std::string& devices) {
  // The devices text is a bare member list without braces. With "21":{"name":"Tap"} and a last
  // scan of "none", the answer becomes {"21":{"name":"Tap"},"lastscan":"none"}.
  std::string answer = "{" + devices;
  // The comma depends on devices having text, since a leading comma would not be valid JSON. The
  // last scan is pasted in raw, so rows carry their own quotes and can also pass null.
  if (!last_scan.empty()) answer += std::string(devices.empty() ? "" : ",") + "\"lastscan\":" + last_scan;
  return answer + "}";
}

// An active search on either side hides any known time: with the lights scanned and the sensors
// active, the last scan is still absent. When neither is active, the sensors' time counts only if
// the lights give no readable one.
TEST(DeviceSearchStatusParserTest, EitherSearchRunningIsActiveElseTheLightsTimeComesFirst) {
  // The lights' time is deliberately the earlier of the two. The row with both scanned expects
  // March rather than April, which shows that the lights win by precedence and not by being most
  // recent.
  const std::string L = "\"2026-03-01T10:00:00\"";
  const std::string S = "\"2026-04-02T11:30:00\"";
  const struct {
    const char* name;
    std::string lights;   // "lastscan" of "lights"; "" absent; "x" no "lights" member
    std::string sensors;  // the same for "sensors"
    bool active;
    const char* last_scan;
  } rows[] = {
      {"lights active, sensors idle", "\"active\"", "\"none\"", true, "-"},
      {"lights idle, sensors active", "\"none\"", "\"active\"", true, "-"},
      {"lights active, sensors without lastscan", "\"active\"", "", true, "-"},
      {"lights without lastscan, sensors active", "", "\"active\"", true, "-"},
      {"lights active, sensors scanned", "\"active\"", S, true, "-"},
      {"lights scanned, sensors active", L, "\"active\"", true, "-"},
      {"both scanned: the lights' time", L, S, false, "2026-03-01T10:00:00"},
      {"lights never scanned: the sensors' time", "\"none\"", S, false, "2026-04-02T11:30:00"},
      {"lights null: the sensors' time", "null", S, false, "2026-04-02T11:30:00"},
      {"lights without lastscan: the sensors' time", "", S, false, "2026-04-02T11:30:00"},
      {"lights unreadable time: the sensors' time", "\"soon\"", S, false, "2026-04-02T11:30:00"},
      {"lights scanned, sensors never", L, "\"none\"", false, "2026-03-01T10:00:00"},
      {"neither scanned", "\"none\"", "\"none\"", false, "-"},
      {"only lights, active", "\"active\"", "x", true, "-"},
      {"only lights, scanned", L, "x", false, "2026-03-01T10:00:00"},
      {"only sensors, active", "x", "\"active\"", true, "-"},
      {"only sensors, scanned", "x", S, false, "2026-04-02T11:30:00"},
      {"neither member", "x", "x", false, "-"},
  };
  for (const auto& row : rows) {
    std::string text = "{";
    // Light "8" is an empty object, to check that a device without a name is still listed, with a
    // null name.
    if (row.lights != "x") text += "\"lights\":" + search_answer(row.lights, R"("7":{"name":"Hall"},"8":{})");
    if (row.sensors != "x") {
      // The separating comma is needed only when "lights" was written before; a document with
      // sensors alone must not start with one.
      text += std::string(row.lights != "x" ? "," : "") + "\"sensors\":" + search_answer(row.sensors, R"("21":{"name":"Tap"})");
    }
    text += "}";
    ParseResult result = parser_of(ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS)->parse(json(text));
    // Holds for the null and "soon" rows too: a last scan that can't be read counts as no time,
    // not as an error.
    EXPECT_EQ(result.get_error_count(), 0u) << row.name;
    std::unique_ptr<DeviceSearchStatus> status = result.take_first_domain_object<DeviceSearchStatus>();
    ASSERT_NE(status, nullptr) << row.name;
    // The flag is an object behind a pointer and must exist even when neither member is present,
    // where it reads false.
    ASSERT_NE(status->is_active(), nullptr) << row.name;
    EXPECT_EQ(status->is_active()->get(), row.active) << row.name;
    EXPECT_EQ(date_text(status->get_last_scan()), row.last_scan) << row.name;
    const auto& found = status->get_found_device_info();
    // Expected counts follow the devices written above: 2 + 1 = 3 with both members, 0 with
    // neither. The "lastscan" member must not be counted as a device.
    const std::size_t lights = row.lights != "x" ? 2 : 0;
    const std::size_t sensors = row.sensors != "x" ? 1 : 0;
    ASSERT_EQ(found.size(), lights + sensors) << row.name;
    if (lights != 0) {
      EXPECT_EQ(found[0].type, DOMAIN_TYPE_LIGHT);
      EXPECT_STREQ(found[0].identifier->get(), "7");
      EXPECT_STREQ(found[0].name->get(), "Hall");
      EXPECT_STREQ(found[1].identifier->get(), "8");
      EXPECT_EQ(found[1].name, nullptr);
    }
    if (sensors != 0) {
      // Lights are listed before sensors, so the number of lights is the index of the sensor: 2
      // when both are present, 0 when only sensors are.
      EXPECT_EQ(found[lights].type, DOMAIN_TYPE_SENSOR) << row.name;
      EXPECT_STREQ(found[lights].identifier->get(), "21");
    }
  }
}

// The sensors part holds an active scan and a device on purpose. Had it been read, the status
// would be active with one device found, so false and 0 below prove that reading stopped at the
// lights' error.
TEST(DeviceSearchStatusParserTest, ErrorsInTheLightsAnswerLeaveTheSensorsUnread) {
  const char* error = R"([{"error":{"type":1,"address":"/lights/new","description":"unauthorized user"}}])";
  ParseResult result = parser_of(ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS)
                           ->parse(json(std::string("{\"lights\":") + error +
                                        R"(,"sensors":{"lastscan":"active","9":{"name":"Tap"}}})"));
  ASSERT_EQ(result.get_error_count(), 1u);
  std::unique_ptr<DeviceSearchStatus> status = result.take_first_domain_object<DeviceSearchStatus>();
  ASSERT_NE(status, nullptr);  // still made, from nothing read
  EXPECT_FALSE(status->is_active()->get());
  EXPECT_EQ(status->get_found_device_info().size(), 0u);

  // An error answer as the whole node gives only the errors.
  ParseResult whole = parser_of(ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS)->parse(json(error));
  EXPECT_EQ(whole.get_error_count(), 1u);
  EXPECT_EQ(whole.get_domain_object_count(), 0u);

  // Unlike parse on the same text, parse_response reports the failure through the success flag
  // alone. Both counts are unsigned, so a sum of 0 means that each is 0.
  ParseResult response = parser_of(ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS)->parse_response(json(error));
  EXPECT_FALSE(response.success);
  EXPECT_EQ(response.get_domain_object_count() + response.get_error_count(), 0u);
}

// Each member or array element counts as one device whatever its value, so {"3":"x","4":[]} gives
// 2 and [1,2,3] gives 3. The "lastscan" member is left out, and null or plain text gives an empty
// list.
TEST(DeviceSearchStatusParserTest, FoundDevicesOfAnyAnswerShape) {
  const struct {
    const char* answer;
    std::size_t count;
  } rows[] = {{"{}", 0}, {R"({"lastscan":"none"})", 0}, {R"({"3":"x","4":[]})", 2}, {R"([1,2,3])", 3},
              {"null", 0}, {"\"text\"", 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(DeviceSearchStatusParser::parse_device_info(DOMAIN_TYPE_LIGHT, json(row.answer)).size(), row.count)
        << row.answer;
  }
}

// The two members treat bad input differently. A null or unknown state becomes UNKNOWN, and only a
// missing one stays absent. For the last install, null and "none" give a date without a value,
// while a missing or unreadable one gives no date at all.
TEST(DeviceSoftwareUpdateParserTest, StateAndLastInstall) {
  const struct {
    const char* text;
    int state;  // -1: absent
    const char* last_install;
  } rows[] = {
      {R"({"state":"readytoinstall","lastinstall":"none"})", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL,
       "(unset)"},
      {R"({"state":"noupdates","lastinstall":"2017-06-01T12:30:00"})", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES,
       "2017-06-01T12:30:00"},
      {"{}", -1, "-"},
      {R"({"state":"sideways","lastinstall":null})", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, "(unset)"},
      {R"({"state":null})", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, "-"},
      {R"({"lastinstall":"yesterday"})", -1, "-"},
  };
  for (const auto& row : rows) {
    ParseResult result = parser_of(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE)->parse(json(row.text));
    std::unique_ptr<DeviceSoftwareUpdate> update = result.take_first_domain_object<DeviceSoftwareUpdate>();
    ASSERT_NE(update, nullptr) << row.text;
    // A missing state must be a null pointer, so this case is split off before the value is read.
    if (row.state < 0) {
      EXPECT_EQ(update->get_update_state(), nullptr) << row.text;
    } else {
      ASSERT_NE(update->get_update_state(), nullptr) << row.text;
      EXPECT_EQ(static_cast<int>(update->get_update_state()->get()), row.state) << row.text;
    }
    EXPECT_EQ(date_text(update->get_last_install()), row.last_install) << row.text;
  }
  ParseResult errors = parser_of(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE)
                           ->parse(json(R"([{"error":{"type":3,"address":"/lights/9","description":"gone"}}])"));
  EXPECT_EQ(errors.get_error_count(), 1u);
  EXPECT_EQ(errors.get_domain_object_count(), 0u);
  // An empty array yields no object, whereas the empty object "{}" in the table still yields an
  // update with both members absent.
  EXPECT_EQ(parser_of(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE)->parse_response(json("[]")).get_domain_object_count(), 0u);
}

// Besides the option, the object must be fit to write: a null pointer or an object of another type
// gives "null" even with the ALL option.
TEST(DeviceSoftwareUpdateSerializerTest, WritesOnlyForAll) {
  const DeviceSoftwareUpdate::UpdateState state(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  // The value counts milliseconds since 1970: 1496320200 seconds are 17318 whole days plus 45000
  // seconds, and 45000 seconds are 12:30.
  const clip::Date last_install(zubsdk_lib::Date(uint64_t{1496320200000}));  // 2017-06-01T12:30:00Z
  const DeviceSoftwareUpdate update(&state, &last_install);
  // A default-made date has no value, and the row below expects it written as "none" rather than
  // left out. The temporary date lives only until the end of this declaration.
  const DeviceSoftwareUpdate unset_date(&state, std::make_unique<clip::Date>().get());
  const TimeZones other;
  const DeviceSoftwareUpdateSerializer writer;
  const struct {
    const IDomainObject* object;
    SerializeOption option;
    const char* expected;
  } rows[] = {
      {&update, SERIALIZE_OPTION_ALL, R"({"state":"readytoinstall","lastinstall":"2017-06-01T12:30:00"})"},
      {&unset_date, SERIALIZE_OPTION_ALL, R"({"state":"readytoinstall","lastinstall":"none"})"},
      {&update, SERIALIZE_OPTION_DEFAULT, "null"},
      {&update, SERIALIZE_OPTION_CREATE, "null"},
      {&update, SERIALIZE_OPTION_UPDATE, "null"},
      {nullptr, SERIALIZE_OPTION_ALL, "null"},
      {&other, SERIALIZE_OPTION_ALL, "null"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(zub_test::text_of(writer.serialize(row.object, row.option)), row.expected) << row.option;
  }
}

// Joins the names in list order and shows an entry without a value as "(unset)", so one string
// comparison checks count, order and gaps together.
std::string names_of(const TimeZones& zones) {
  std::string names;
  for (const clip::String* name : zones.get_timezones()) {
    names += (names.empty() ? "" : ",") + std::string(*name == clip::None() ? "(unset)" : name->get());
  }
  return names;
}

// Null and the text "none" both keep their place in the list as names without a value; neither is
// dropped.
TEST(TimeZonesParserTest, NamesInOrderAndNothingForAnEmptyList) {
  const struct {
    const char* text;
    const char* names;  // nullptr: no object
  } rows[] = {
      {R"(["Europe/Amsterdam","America/Denver","Asia/Tokyo"])", "Europe/Amsterdam,America/Denver,Asia/Tokyo"},
      {R"(["Europe/Oslo",null,"none"])", "Europe/Oslo,(unset),(unset)"},
      {"[]", nullptr},
  };
  for (const auto& row : rows) {
    // Both entry points must give the same outcome for a plain list, so each row runs once through
    // parse and once through parse_response.
    for (const bool response : {false, true}) {
      std::unique_ptr<IZubParser> parser = parser_of(ZUB_PARSER_TYPE_TIMEZONES);
      ParseResult result = response ? parser->parse_response(json(row.text)) : parser->parse(json(row.text));
      // Checked before the split on purpose: an empty list is a successful read that simply has no
      // object.
      EXPECT_TRUE(result.success);
      std::unique_ptr<TimeZones> zones = result.take_first_domain_object<TimeZones>();
      if (row.names == nullptr) {
        EXPECT_EQ(zones, nullptr) << row.text;
        // The checks below dereference zones, which is null for this row.
        continue;
      }
      ASSERT_NE(zones, nullptr) << row.text;
      // The list carries no identifier of its own, so the reader must supply the fixed "0".
      EXPECT_STREQ(zones->get_identifier()->get(), "0");
      EXPECT_EQ(names_of(*zones), row.names);
    }
  }
}

// The error is not handed on as an error object here, in contrast to the software update reader,
// which counts 1 for such an answer. Only the success flag and the log show it.
TEST(TimeZonesParserTest, AnErrorAnswerFailsTheCollectionAndFetchReadsWithoutAnErrorParser) {
  const char* error = R"([{"error":{"type":1,"address":"/info/timezones","description":"unauthorized user"}}])";
  for (const ParseOption option : {PARSE_OPTION_COLLECTION, PARSE_OPTION_FETCH_RESPONSE}) {
    // Created inside the loop and before the parse, so the count of 1 covers this option's message
    // alone.
    zub_test::LogCapture capture;
    ParseResult result = parser_of(ZUB_PARSER_TYPE_TIMEZONES)->parse(json(error), option);
    EXPECT_FALSE(result.success) << option;
    EXPECT_EQ(result.get_error_count(), 0u);
    EXPECT_EQ(capture.count_containing("no error parser was defined"), 1u) << option;
  }
}

}  // namespace
}  // namespace zubsdk
