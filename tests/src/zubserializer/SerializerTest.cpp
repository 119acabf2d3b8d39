/*
 * Checks how single values become JSON members and how a domain object's kind leads to a
 * serializer. The writer tests pass a lambda to a helper that gives it an empty object and returns
 * the resulting text, so each table row holds finished text beside the expected one. The rows keep
 * absent, unset and set values apart, since these are written differently. The provider tests work
 * with plain numbers: one checks numbers for which no serializer exists, the other maps each
 * listed kind to its serializer number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "src/zubserializer/serializer_util.h"
#include "support/date/DateFormatter.h"
#include "test_support/FixedTimezone.h"
#include "src/domain/object/TestObject.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;
namespace su = serializer_util;

// The object a writer fills, written as text ("{}" when nothing was added).
template <typename Write>
std::string written(Write write) {
  // Every call starts from a new empty object, so rows can't influence each other and "{}" proves
  // that the writer added no key.
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  write(&node);
  return node.write();
}

// Builds a set array from pointers to the caller's strings. An element may itself be unset, which
// is not the same as an unset array.
clip::Array<clip::String> strings(std::initializer_list<const clip::String*> elements) {
  clip::Array<clip::String> array;
  for (const clip::String* element : elements) array.add(element);
  return array;
}

// Gives the tests control of the local time zone through the fixture, so the date row does not
// depend on the machine it runs on.
class ValueWriterTest : public zub_test::FixedTimezoneTest {};

// An absent value, a null pointer, adds no key at all, while an unset one usually writes "none".
// Two kinds differ: an unset array writes [] exactly like a set empty one, and an unset button
// event writes 0.
TEST_F(ValueWriterTest, WritesAbsentUnsetAndSetValues) {
  set_timezone(zub_test::TZ_PLUS_FIVE);  // dates stay in UTC whatever the local zone
  const clip::Boolean unset_boolean;
  const clip::Boolean on(true);
  const clip::Integer bri(254);
  const clip::Integer unset_integer;
  const clip::Double level(0.5);
  const clip::String name("Hall \"1\"");
  const clip::String unset_string;
  // The text has no zone mark, so a writer that used the local zone set above would show another
  // hour than 00:00:00 and fail the row.
  const clip::Date date(zubsdk_lib::Date(static_cast<uint64_t>(1483228800000ULL)));  // 2017-01-01T00:00:00Z
  const clip::Date unset_date;
  const clip::DoublePair xy(0.3, 0.4);
  // Starts with both parts set, so the row also shows that the assignment below replaces the old
  // 0.4 by an unset value: the result is [0.3,"none"].
  clip::DoublePair half(0.3, 0.4);
  {
    // A pair with only one part set is made by assigning a vector of pointers. The vector and both
    // parts end with this block while half is written later, so half must not depend on them
    // afterwards.
    zubsdk_lib::Vector<clip::Double*> parts;
    clip::Double x(0.3);
    clip::Double y;
    parts.push_back(&x);
    parts.push_back(&y);
    half = parts;
  }
  const clip::DoublePair unset_pair;
  const clip::String one("1");
  // The second element is unset and keeps its place in the array as "none"; dropping it would move
  // later elements.
  const clip::Array<clip::String> lights = strings({&one, &unset_string});
  const clip::Array<clip::String> unset_lights;
  clip::Array<clip::String> emptied = strings({&one});
  // The pointer is fetched before the removal because remove needs it to find the element and
  // nothing else refers to it afterwards. Removing does not free the element, so the delete must
  // follow, and only after the array has let go of it.
  clip::String* taken = emptied.get()[0];
  emptied.remove(taken);  // set, and now empty
  delete taken;
  // This state, the button events and the backup error code are written as numbers, not as texts:
  // the ready state gives 2 and the release event 1002.
  const clip::SystemSoftwareUpdateStateV1 ready(clip::SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_READY_FOR_INSTALL);
  const clip::SystemSoftwareUpdateStateV1 unset_v1;
  const clip::ButtonEvent unset_event;
  const clip::ButtonEvent event(clip::BUTTON_EVENT_TYPE_CODE_DIMMER_ON_RELEASE);
  const clip::BridgeBackupErrorCode code(clip::BRIDGE_BACKUP_ERROR_CODE_TYPE_IMPORT_FAILED);

  // The texts are made while the table is initialised, so the values above must already be in
  // their final state here. The cast on nullptr picks the overload, as a bare null pointer would
  // fit several of them.
  const struct {
    const char* name;
    std::string text;
    const char* expected;
  } rows[] = {
      {"absent boolean", written([](JSONNode* n) { su::add_to_json("on", static_cast<const clip::Boolean*>(nullptr), n); }), "{}"},
      {"unset boolean", written([&](JSONNode* n) { su::add_to_json("on", &unset_boolean, n); }), R"({"on":"none"})"},
      {"boolean", written([&](JSONNode* n) { su::add_to_json("on", &on, n); }), R"({"on":true})"},
      {"integer", written([&](JSONNode* n) { su::add_to_json("bri", &bri, n); }), R"({"bri":254})"},
      {"unset integer", written([&](JSONNode* n) { su::add_to_json("bri", &unset_integer, n); }), R"({"bri":"none"})"},
      {"double", written([&](JSONNode* n) { su::add_to_json("level", &level, n); }), R"({"level":0.5})"},
      {"string", written([&](JSONNode* n) { su::add_to_json("name", &name, n); }), R"({"name":"Hall \"1\""})"},
      {"unset string", written([&](JSONNode* n) { su::add_to_json("name", &unset_string, n); }), R"({"name":"none"})"},
      {"plain text", written([](JSONNode* n) { su::add_to_json("type", std::string("Room"), n); }), R"({"type":"Room"})"},
      {"date", written([&](JSONNode* n) { su::add_to_json("lastinstall", &date, n); }), R"({"lastinstall":"2017-01-01T00:00:00"})"},
      {"unset date", written([&](JSONNode* n) { su::add_to_json("lastinstall", &unset_date, n); }), R"({"lastinstall":"none"})"},
      {"pair", written([&](JSONNode* n) { su::add_to_json("xy", &xy, n); }), R"({"xy":[0.3,0.4]})"},
      {"pair with unset second", written([&](JSONNode* n) { su::add_to_json("xy", &half, n); }), R"({"xy":[0.3,"none"]})"},
      {"unset pair", written([&](JSONNode* n) { su::add_to_json("xy", &unset_pair, n); }), R"({"xy":"none"})"},
      {"strings", written([&](JSONNode* n) { su::add_to_json("lights", &lights, n); }), R"({"lights":["1","none"]})"},
      {"unset strings", written([&](JSONNode* n) { su::add_to_json("lights", &unset_lights, n); }), R"({"lights":[]})"},
      {"set empty strings", written([&](JSONNode* n) { su::add_to_json("lights", &emptied, n); }), R"({"lights":[]})"},
      {"update state v1", written([&](JSONNode* n) { su::add_to_json("updatestate", &ready, n); }), R"({"updatestate":2})"},
      {"unset update state v1", written([&](JSONNode* n) { su::add_to_json("updatestate", &unset_v1, n); }), R"({"updatestate":"none"})"},
      {"unset button event", written([&](JSONNode* n) { su::add_to_json("buttonevent", &unset_event, n); }), R"({"buttonevent":0})"},
      {"button event", written([&](JSONNode* n) { su::add_to_json("buttonevent", &event, n); }), R"({"buttonevent":1002})"},
      {"backup error code", written([&](JSONNode* n) { su::add_to_json("errorcode", &code, n); }), R"({"errorcode":2})"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.text, row.expected) << row.name;
  }
}

// An unset enumeration is not written as a general "none": the writer looks up the text for the
// number the value holds, so an unset group type gives "LightGroup" and an unset version "v1".
// Where that number has no text, the key is left out, and the result looks the same as for an
// absent value.
TEST(EnumerationWriterTest, UnsetValuesWriteTheTextOfTheNumberTheyHold) {
  const struct {
    const char* name;
    std::string text;
    const char* expected;
  } rows[] = {
      {"effect", written([](JSONNode* n) { const clip::Effect v; su::add_to_json("effect", &v, n); }), R"({"effect":"none"})"},
      {"group type", written([](JSONNode* n) { const clip::GroupType v; su::add_to_json("type", &v, n); }), R"({"type":"LightGroup"})"},
      {"device update", written([](JSONNode* n) { const su::DeviceSoftwareUpdateState v; su::add_to_json("state", &v, n); }), R"({"state":"unknown"})"},
      {"system update", written([](JSONNode* n) { const su::SystemSoftwareUpdateState v; su::add_to_json("state", &v, n); }), R"({"state":"unknown"})"},
      {"update version", written([](JSONNode* n) { const su::SystemSoftwareUpdateVersion v; su::add_to_json("v", &v, n); }), R"({"v":"v1"})"},
      {"rule status", written([](JSONNode* n) { const clip::RuleStatus v; su::add_to_json("status", &v, n); }), R"({"status":"none"})"},
      // No text for the number 0: no key.
      {"alert", written([](JSONNode* n) { const clip::Alert v; su::add_to_json("alert", &v, n); }), "{}"},
      {"colormode", written([](JSONNode* n) { const clip::ColorMode v; su::add_to_json("colormode", &v, n); }), "{}"},
      {"link type", written([](JSONNode* n) { const clip::ResourceLinkType v; su::add_to_json("type", &v, n); }), "{}"},
      // Set members.
      {"set alert", written([](JSONNode* n) { su::add_to_json("alert", &clip::Alert::LSELECT, n); }), R"({"alert":"lselect"})"},
      {"set colormode", written([](JSONNode* n) { su::add_to_json("colormode", &clip::ColorMode::COLOR_TEMPERATURE, n); }), R"({"colormode":"ct"})"},
      {"set class", written([](JSONNode* n) { su::add_to_json("class", &clip::GroupClass::LIVING_ROOM, n); }), R"({"class":"Living room"})"},
      {"set link type", written([](JSONNode* n) { su::add_to_json("type", &clip::ResourceLinkType::LINK, n); }), R"({"type":"Link"})"},
      {"absent", written([](JSONNode* n) { su::add_to_json("alert", static_cast<const clip::Alert*>(nullptr), n); }), "{}"},
  };
  // All rows are compared even after a failure, and the row name tells which type's text changed.
  for (const auto& row : rows) {
    EXPECT_EQ(row.text, row.expected) << row.name;
  }
}

// The numbers are cast to the enumeration, so gaps and values outside it can be tried as well: 48
// is one above the highest number in the table of kinds below, and -1 lies under the range. A
// caller has to be ready for a null serializer.
TEST(ZubSerializerProviderTest, KindsWithoutASerializerGiveNull) {
  for (const int type : {0, 27, 40, 46, 48, -1}) {
    EXPECT_EQ(ZubSerializerProvider::get_serializer(static_cast<ZubSerializerType>(type), nullptr), nullptr) << type;
  }
}

// A sensor, its state and its configuration share one serializer number, for example 22 for the
// three switch kinds, and schedule and timer share 13. The expected values are plain numbers, so
// renumbering the enumeration fails here even if the names still match.
TEST(ZubSerializerProviderUtilTest, ChoosesTheSerializerTypeByKind) {
  const struct {
    DomainType kind;
    int serializer_type;
  } rows[] = {
      {DOMAIN_TYPE_WHITELIST_ENTRY, 7}, {DOMAIN_TYPE_GROUP, 12}, {DOMAIN_TYPE_SCENE, 8}, {DOMAIN_TYPE_RULE, 25},
      {DOMAIN_TYPE_SCHEDULE, 13}, {DOMAIN_TYPE_TIMER, 13}, {DOMAIN_TYPE_SCENE_APP_DATA, 9},
      {DOMAIN_TYPE_RESOURCE_LINK, 47}, {DOMAIN_TYPE_CLIP_ACTION, 2}, {DOMAIN_TYPE_CLIP_CONDITION, 3},
      {DOMAIN_TYPE_SWITCH, 22}, {DOMAIN_TYPE_SWITCH_STATE, 22}, {DOMAIN_TYPE_SWITCH_CONFIGURATION, 22},
      {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, 23}, {DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE, 23},
      {DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION, 23}, {DOMAIN_TYPE_GENERIC_FLAG_SENSOR, 18},
      {DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE, 18}, {DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION, 18},
      {DOMAIN_TYPE_GENERIC_STATUS_SENSOR, 19}, {DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE, 19},
      {DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION, 19}, {DOMAIN_TYPE_PRESENCE_SENSOR, 20},
      {DOMAIN_TYPE_PRESENCE_SENSOR_STATE, 20}, {DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION, 20},
      {DOMAIN_TYPE_GEOFENCE_SENSOR, 21}, {DOMAIN_TYPE_GEOFENCE_SENSOR_STATE, 21},
      {DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION, 21}, {DOMAIN_TYPE_TEMPERATURE_SENSOR, 15},
      {DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE, 15}, {DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION, 15},
      {DOMAIN_TYPE_HUMIDITY_SENSOR, 16}, {DOMAIN_TYPE_HUMIDITY_SENSOR_STATE, 16},
      {DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION, 16}, {DOMAIN_TYPE_DAYLIGHT_SENSOR, 17},
      {DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE, 17}, {DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION, 17},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, 14}, {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE, 14},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION, 14}, {DOMAIN_TYPE_BRIDGE_STATE, 24},
      {DOMAIN_TYPE_LIGHT_STATE, 5}, {DOMAIN_TYPE_BRIDGE_CONFIGURATION, 1}, {DOMAIN_TYPE_LIGHT_CONFIGURATION, 4},
      // Written some other way, or never.
      {DOMAIN_TYPE_LIGHT, 0}, {DOMAIN_TYPE_SENSOR, 0}, {DOMAIN_TYPE_BRIDGE, 0}, {DOMAIN_TYPE_COMPOUND_SENSOR, 0},
      {DOMAIN_TYPE_LIGHT_SOURCE, 0}, {DOMAIN_TYPE_CLIP_RESPONSE, 0}, {DOMAIN_TYPE_UNKNOWN, 0},
  };
  for (const auto& row : rows) {
    // The object carries nothing but its kind and has a null first argument, so the choice is
    // shown to rest on the kind alone and not on the object's class.
    const zub_test::TestObject object(nullptr, row.kind);
    EXPECT_EQ(ZubSerializerProviderUtil::get_serializer_type(&object), row.serializer_type) << row.kind;
  }
  // A null object has no kind to ask for; it is answered with the none type, so the pointer must
  // be tested before it is used.
  EXPECT_EQ(ZubSerializerProviderUtil::get_serializer_type(nullptr), ZUB_SERIALIZER_TYPE_NONE);
}

}  // namespace
}  // namespace zubsdk
