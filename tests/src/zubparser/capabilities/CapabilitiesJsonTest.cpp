// Capabilities JSON: a bridge's "capabilities" answer read into one
// BridgeCapabilities with an entry per kind, sub-counts of sensors, scenes
// and rules, values of the wrong shape, and error answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipJson.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;
using zub_test::readable_json;

// Keeps apart three cases that a plain number would blur. A null pointer, as when "available" is
// missing, prints "-"; a value equal to clip::None(), as from "available": null, prints "none";
// otherwise the number itself is printed.
std::string count_of(const clip::Integer* value) {
  if (value == nullptr) return "-";
  if (*value == clip::None()) return "none";
  return std::to_string(value->get());
}

// Every entry as "kind:available" plus its sub-counts, in kind order.
std::string entries_of(const BridgeCapabilities& capabilities) {
  std::string text;
  for (const auto& [kind, entry] : capabilities.get_resource_capabilities()) {
    if (!text.empty()) text += " ";
    text += std::to_string(kind) + ":" + count_of(entry->get_available_resources());
    // The entry's dynamic type decides which sub-counts follow, and an entry of another type
    // prints its available count alone. Sensor sub types keep their slots when absent: clip 100
    // and zll 60 without a zgp give "/100/60/-".
    if (const auto* sensors = dynamic_cast<const BridgeSensorCapabilities*>(entry)) {
      for (const clip::Integer* count : sensors->get_available_sensors_per_sub_type()) text += "/" + count_of(count);
    } else if (const auto* rules = dynamic_cast<const BridgeRuleCapabilities*>(entry)) {
      text += "/" + count_of(rules->get_available_conditions()) + "/" + count_of(rules->get_available_actions());
    } else if (const auto* scenes = dynamic_cast<const BridgeSceneCapabilities*>(entry)) {
      text += "/" + count_of(scenes->get_availabe_light_states());
    }
  }
  return text;
}

// What one parse gave, kept after the parser and its ParseResult are gone. The capabilities object
// is owned here, so a test must hold on to the Read while it looks at entries.
struct Read {
  bool success;
  std::size_t objects;
  std::unique_ptr<BridgeCapabilities> capabilities;
};

Read read(const std::string& text) {
  std::unique_ptr<IZubParser> parser =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CAPABILITIES, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  // EXPECT is used because this function returns a value, and the ASSERT macros of googletest need
  // a void function.
  EXPECT_NE(parser, nullptr);
  ParseResult result = parser->parse(readable_json(text));
  // Counted before the object is taken out below, because taking it changes the count.
  const std::size_t objects = result.get_domain_object_count();
  return {result.success, objects, result.take_first_domain_object<BridgeCapabilities>()};
}

TEST(CapabilitiesParserTest, OneEntryPerKindFound) {
  // Wrong shapes cost an entry or a count, not the whole answer. A kind whose value is a number,
  // an array, a string or null gets no entry, while an object without "available" still gets one
  // that prints "-". Timezones and streaming add no entry even when they are well formed.
  const struct {
    const char* text;
    const char* entries;
  } rows[] = {
      {R"({"lights": {"available": 30}})", "202:30"},
      {R"({"sensors": {"available": 200, "clip": {"available": 100}, "zll": {"available": 60}}})",
       "203:200/100/60/-"},
      {R"({"rules": {"available": 250, "conditions": {"available": 1500}}})", "104:250/1500/-"},
      {R"({"scenes": {"available": 200, "lightstates": {"available": 2048, "total": 12800}}})", "103:200/2048"},
      {R"({"lights": {"total": 63}})", "202:-"},
      {R"({"lights": {"available": null}})", "202:none"},
      {R"({"sensors": {"clip": {"total": 9}, "zgp": 4}})", "203:-/-/-/-"},
      {"{}", ""},
      {R"({"lights": 5, "groups": [], "scenes": "x", "rules": null, "schedules": {"available": 3}})", "107:3"},
      {R"({"timezones": {"values": []}, "streaming": {"available": 1}})", ""},
  };
  for (const auto& row : rows) {
    Read result = read(row.text);
    EXPECT_TRUE(result.success) << row.text;
    ASSERT_EQ(result.objects, 1u) << row.text;
    ASSERT_NE(result.capabilities, nullptr) << row.text;
    EXPECT_EQ(entries_of(*result.capabilities), row.entries) << row.text;
    // None of the texts names an identifier, so "0" is what the reader itself gives the object.
    EXPECT_EQ(std::string(result.capabilities->get_identifier()->get()), "0");
  }
}

TEST(CapabilitiesParserTest, FullAnswerFillsEveryKindAndLeavesTheTimeUnset) {
  Read result = read(zub_test::read_fixture("clip/capabilities.json"));
  ASSERT_NE(result.capabilities, nullptr);
  // The whole text is compared, so a missing kind, an extra kind or a sub-count in the wrong slot
  // fails here. For example, 104:240/1400/980 is 240 rules, 1400 conditions and 980 actions.
  EXPECT_EQ(entries_of(*result.capabilities),
            "101:40 102:56 103:180/2048 104:240/1400/980 107:90 110:60 202:50 203:240/230/60/40");
  for (const auto& [kind, entry] : result.capabilities->get_resource_capabilities()) {
    // The time is there but holds None, which is not the same as a null pointer. Code that reads
    // it has to check for both.
    ASSERT_NE(entry->get_last_updated(), nullptr) << kind;
    EXPECT_TRUE(*entry->get_last_updated() == clip::None()) << kind;
  }
}

TEST(CapabilitiesParserTest, ErrorAnswerFailsWithAnEmptyCapabilitiesObject) {
  // The capture has to exist before the read, or the line counted at the end would be missed.
  zub_test::LogCapture log;
  Read result = read(R"([{"error": {"type": 1, "address": "/capabilities", "description": "unauthorized user"}}])");
  EXPECT_FALSE(result.success);
  // A failed read still hands out an object, so a non-null pointer does not mean success; callers
  // must look at the success flag.
  ASSERT_NE(result.capabilities, nullptr);
  EXPECT_EQ(entries_of(*result.capabilities), "");
  EXPECT_EQ(log.count_containing("ZubParser: Could not parse found error; no error parser was defined: "), 1u);
}

TEST(CapabilitiesParserTest, KindParsersAnswerTheirClassTypes) {
  std::unique_ptr<IZubParser> parser =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CAPABILITIES, BRIDGE_CONNECTION_TYPE_REMOTE, nullptr);
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->get_type(), CLASS_TYPE_CAPABILITIES_PARSER);
}

TEST(CapabilitiesParserTest, MutatedAnswersNeverCrash) {
  // Declared outside the macro so that the counts can still be checked after the guarded
  // statement.
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts({zub_test::read_fixture("clip/capabilities.json")}, 200, 119));
  // At least one object must come out of the mutated texts; otherwise a reader that rejected
  // everything would pass as well.
  EXPECT_GT(counts.objects, 0u);
}

}  // namespace
}  // namespace zubsdk
