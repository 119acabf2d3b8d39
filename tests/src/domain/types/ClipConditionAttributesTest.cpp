// The 32 rule-condition attribute records: value kinds and path texts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "src/domain/types/ClipConditionAttributes.h"

namespace {

using namespace zubsdk;
namespace A = zubsdk::ClipConditionAttributes;

// One expected record. The tests walk the table of these rows and compare each real attribute
// record with the literal number and path written beside it; the name serves only the failure
// messages.
struct AttributeRow {
  const char* kind;  // resource kind, within which paths are unique
  const char* name;
  // A reference, so the tests read the library's own constant and not a copy made when the table
  // was built.
  const ClipConditionAttribute& record;
  // A plain number, so renumbering the enumeration fails the test. Date-time attributes are 3, as
  // the LOCAL_TIME row and the static_assert on its enumerator together show.
  int32_t value_type;
  const char* path;
};

// State attributes carry a state/ prefix, while the sensor configuration and rule rows hold the
// bare key, such as battery, and the bridge's local time has a config/ prefix.
const AttributeRow ROWS[] = {
    {"Sensor", "Sensor::State::LAST_UPDATED", A::Sensor::State::LAST_UPDATED, 3, "state/lastupdated"},
    {"Sensor", "Sensor::State::TEMPERATURE", A::Sensor::State::TEMPERATURE, 2, "state/temperature"},
    {"Sensor", "Sensor::State::HUMIDITY", A::Sensor::State::HUMIDITY, 2, "state/humidity"},
    {"Sensor", "Sensor::State::DAYLIGHT", A::Sensor::State::DAYLIGHT, 1, "state/daylight"},
    {"Sensor", "Sensor::State::DARK", A::Sensor::State::DARK, 1, "state/dark"},
    {"Sensor", "Sensor::State::PRESENCE", A::Sensor::State::PRESENCE, 1, "state/presence"},
    {"Sensor", "Sensor::State::BUTTON_EVENT", A::Sensor::State::BUTTON_EVENT, 2, "state/buttonevent"},
    {"Sensor", "Sensor::State::OPEN", A::Sensor::State::OPEN, 1, "state/open"},
    {"Sensor", "Sensor::State::FLAG", A::Sensor::State::FLAG, 1, "state/flag"},
    {"Sensor", "Sensor::State::STATUS", A::Sensor::State::STATUS, 2, "state/status"},
    {"Sensor", "Sensor::State::LIGHT_LEVEL", A::Sensor::State::LIGHT_LEVEL, 2, "state/lightlevel"},
    {"Sensor", "Sensor::Configuration::BATTERY", A::Sensor::Configuration::BATTERY, 2, "battery"},
    {"Sensor", "Sensor::Configuration::REACHABLE", A::Sensor::Configuration::REACHABLE, 1, "reachable"},
    {"Sensor", "Sensor::Configuration::ON", A::Sensor::Configuration::ON, 1, "on"},
    {"Sensor", "Sensor::Configuration::SUNRISE_OFFSET", A::Sensor::Configuration::SUNRISE_OFFSET, 2, "sunriseoffset"},
    {"Sensor", "Sensor::Configuration::SUNSET_OFFSET", A::Sensor::Configuration::SUNSET_OFFSET, 2, "sunsetoffset"},
    {"Sensor", "Sensor::Configuration::SENSITIVITY", A::Sensor::Configuration::SENSITIVITY, 2, "sensitivity"},
    {"Sensor", "Sensor::Configuration::MAXIMUM_SENSITIVITY", A::Sensor::Configuration::MAXIMUM_SENSITIVITY, 2,
     "sensitivitymax"},
    {"Sensor", "Sensor::Configuration::RADIUS", A::Sensor::Configuration::RADIUS, 2, "radius"},
    {"Sensor", "Sensor::Configuration::THRESHOLD_DARK", A::Sensor::Configuration::THRESHOLD_DARK, 2, "tholddark"},
    {"Sensor", "Sensor::Configuration::THRESHOLD_OFFSET", A::Sensor::Configuration::THRESHOLD_OFFSET, 2,
     "tholdoffset"},
    {"Light", "Light::State::ON", A::Light::State::ON, 1, "state/on"},
    {"Light", "Light::State::BRIGHTNESS", A::Light::State::BRIGHTNESS, 2, "state/bri"},
    {"Light", "Light::State::HUE", A::Light::State::HUE, 2, "state/hue"},
    {"Light", "Light::State::SATURATION", A::Light::State::SATURATION, 2, "state/sat"},
    {"Light", "Light::State::CT", A::Light::State::CT, 2, "state/ct"},
    {"Light", "Light::State::REACHABLE", A::Light::State::REACHABLE, 1, "state/reachable"},
    {"Group", "Group::State::ALL_ON", A::Group::State::ALL_ON, 1, "state/all_on"},
    {"Group", "Group::State::ANY_ON", A::Group::State::ANY_ON, 1, "state/any_on"},
    {"Rule", "Rule::LAST_TRIGGERED", A::Rule::LAST_TRIGGERED, 3, "lasttriggered"},
    {"Rule", "Rule::TIMES_TRIGGERED", A::Rule::TIMES_TRIGGERED, 2, "timestriggered"},
    {"Bridge", "Bridge::Configuration::LOCAL_TIME", A::Bridge::Configuration::LOCAL_TIME, 3, "config/localtime"},
};

// The records are constant data: usable in constant expressions, so no
// start-up order can leave one half built.
constexpr bool starts_with_state(const char* path) {
  // Compares character by character because strncmp can't be used in a constant expression. The &&
  // chain stops at the first mismatch, so a shorter text isn't read past its terminator: for "sta"
  // the null at index 3 differs from 't' and ends the test.
  return path[0] == 's' && path[1] == 't' && path[2] == 'a' && path[3] == 't' && path[4] == 'e' && path[5] == '/';
}
static_assert(starts_with_state(A::Sensor::State::BUTTON_EVENT.path), "joined at compile time");
static_assert(A::Bridge::Configuration::LOCAL_TIME.value_type == CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_DATE_TIME, "");

TEST(ClipConditionAttributesTest, EveryRecordHasItsValueTypeAndPath) {
  // A row dropped from the table would otherwise go unnoticed, since the loop checks only what is
  // listed.
  EXPECT_EQ(std::size(ROWS), 32u);
  for (const AttributeRow& row : ROWS) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.record.value_type, row.value_type);
    ASSERT_NE(row.record.path, nullptr);
    EXPECT_STREQ(row.record.path, row.path);
  }
}

TEST(ClipConditionAttributesTest, PathsAreNonEmptyAndUniqueWithinAResourceKind) {
  std::set<std::string> seen;
  for (const AttributeRow& row : ROWS) {
    EXPECT_GT(std::strlen(row.record.path), 0u) << row.name;
    // The kind is part of the key, so two kinds may share a path but one kind may not repeat it. A
    // second Light:state/on would make insert return false in second.
    EXPECT_TRUE(seen.insert(std::string(row.kind) + ":" + row.record.path).second) << row.name;
  }
}

TEST(ClipConditionAttributesTest, StateAndConfigurationAttributesOfTheSameKeyDiffer) {
  // The light's path is state/on and the sensor's is on, so the prefix alone separates them, while
  // both have value type 1.
  EXPECT_STRNE(A::Light::State::ON.path, A::Sensor::Configuration::ON.path);
  EXPECT_EQ(A::Light::State::ON.value_type, A::Sensor::Configuration::ON.value_type);
  EXPECT_STREQ(A::Sensor::Configuration::REACHABLE.path, "reachable");
  EXPECT_STREQ(A::Light::State::REACHABLE.path, "state/reachable");
}

TEST(ClipConditionAttributesTest, CopiesShareTheStaticPathText) {
  const ClipConditionAttribute copy = A::Sensor::State::BUTTON_EVENT;
  // On two char pointers EXPECT_EQ compares addresses, not characters, so this shows that copying
  // a record copies the pointer and doesn't duplicate the text.
  EXPECT_EQ(copy.path, A::Sensor::State::BUTTON_EVENT.path);
  EXPECT_EQ(copy.value_type, 2);
}

}  // namespace
