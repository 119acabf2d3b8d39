// Full configuration and the bridge-state document: what the reader takes
// from a whole-state answer, what the writer puts in the snapshot, and the
// golden round trip: a hand-written medium bridge is read into a state whose
// snapshot text equals the committed golden text; reading that text back
// and writing it again gives the same text, and the restored state equals
// the first except for the losses the snapshot keeps, each named here.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/bridge/BridgeStateSerializer.h"
#include "test_support/ClipJson.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/LargeBridgeText.h"
#include "test_support/domain/SnapshotRoundTrip.h"
#include "support/json/JSONWorker.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zubsdk_lib::JSONNode;

// The version of the bridges these documents come from (the medium
// fixture's): scenes in their newer form.
const BridgeVersion* bridge_version() {
  static const clip::String clip_version("1.40.0");
  static const clip::String firmware("1940094000");
  static const BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  return &version;
}

ParseResult read_document(const std::string& text) {
  FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, bridge_version());
  return parser.parse(json(text));
}

std::unique_ptr<BridgeState> state_of(const ParseResult& result) {
  BridgeState::ObjectList objects;
  for (IDomainObject* object : result.get_domain_objects()) {
    objects.push_back(object);
  }
  return std::make_unique<BridgeState>(objects, false);
}

std::unique_ptr<BridgeState> state_of(const std::string& text) { return state_of(read_document(text)); }

std::string snapshot_of(const BridgeState& state) {
  const std::unique_ptr<char[]> text = state.to_json_string();
  return text != nullptr ? std::string(text.get()) : std::string("(null)");
}

std::string id_of(const IDomainObject& object) {
  const clip::String* id = object.get_identifier();
  return id == nullptr ? "(absent)" : *id == clip::None() ? "(unset)" : id->get();
}

// "<kind>:<id>" of every object of first that second lacks or holds
// differently (matched by exact kind and identifier).
std::set<std::string> differences(const BridgeState& first, const BridgeState& second) {
  std::set<std::string> names;
  for (const IDomainObject* object : first.get_domain_objects()) {
    const std::unique_ptr<IDomainObject> other = second.get_domain_object(object->get_type(), object->get_identifier());
    if (other == nullptr || other->get_type() != object->get_type() || !object->equals(*other)) {
      names.insert(std::to_string(object->get_type()) + ":" + id_of(*object));
    }
  }
  return names;
}

TEST(FullConfigurationParserTest, ProviderRows) {
  auto parser =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_FULL_CONFIGURATION, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->get_type(), CLASS_TYPE_FULL_CONFIGURATION_PARSER);
  EXPECT_NE(ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_BRIDGE_STATE, nullptr), nullptr);
}

TEST(FullConfigurationParserTest, DocumentRows) {
  {  // Only "config": the whitelist entries and the configuration.
    ParseResult result = read_document(
        R"({"config": {"name": "b", "whitelist": {"u1": {"name": "a#b"}, "u2": {"name": "c#d"}}}})");
    ASSERT_EQ(result.get_domain_object_count(), 3u);
    EXPECT_NE(dynamic_cast<WhitelistEntry*>(result.get_domain_objects()[0]), nullptr);
    EXPECT_NE(dynamic_cast<WhitelistEntry*>(result.get_domain_objects()[1]), nullptr);
    EXPECT_NE(dynamic_cast<BridgeConfiguration*>(result.get_domain_objects()[2]), nullptr);
  }
  {  // An error answer: the error alone.
    ParseResult result =
        read_document(R"([{"error": {"type": 1, "address": "/", "description": "unauthorized user"}}])");
    EXPECT_EQ(result.get_domain_object_count(), 0u);
    EXPECT_EQ(result.get_error_count(), 1u);
  }
  {  // First-generation lists reach the lights of the same document only.
    ParseResult result = read_document(R"({
        "lights": {"2": {"type": "Dimmable light", "name": "a", "state": {"on": true}, "uniqueid": "02:00:00:00:00:00:00:02-0b"}},
        "config": {"swupdate": {"updatestate": 2, "devicetypes": {"lights": ["2", "7"]}}}})");
    ASSERT_EQ(result.get_domain_object_count(), 2u);
    const auto* light = dynamic_cast<const Device*>(result.get_domain_objects()[0]);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->get_device_software_update(), nullptr);
    EXPECT_EQ(light->get_device_software_update()->get_update_state()->get(),
              clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  }
  {  // A child its parser cannot read is skipped; the rest is read.
    ParseResult result = read_document(R"({"rules": {"1": 5, "2": {"name": "r", "conditions": [], "actions": []}},
                                           "config": {}})");
    EXPECT_GE(result.get_domain_object_count(), 1u);
    EXPECT_NE(dynamic_cast<BridgeConfiguration*>(result.get_domain_objects().back()), nullptr);
  }
}

TEST(BridgeStateSerializerTest, StateRows) {
  BridgeStateSerializer serializer(nullptr);
  EXPECT_EQ(serializer.serialize(nullptr, SERIALIZE_OPTION_ALL), nullptr);
  const BridgeConfiguration configuration;
  EXPECT_EQ(serializer.serialize(&configuration, SERIALIZE_OPTION_ALL), nullptr);

  // Group "0" alone writes no "groups"; with group "1", only "1".
  const auto only_zero = state_of(R"({"config": {"name": "b"}})");
  const std::unique_ptr<JSONNode> zero_document = serializer.serialize(only_zero.get(), SERIALIZE_OPTION_ALL);
  ASSERT_NE(zero_document, nullptr);
  EXPECT_EQ(zub_test::keys_of(zero_document.get()), "config");
  // No whitelist entry: no "whitelist".
  EXPECT_EQ(zero_document->find("config")->find("whitelist"), nullptr);

  const auto with_one = state_of(R"({"groups": {"1": {"name": "g", "lights": [], "type": "LightGroup"}},
      "config": {"name": "b", "whitelist": {"u1": {"create date": "2026-01-01T00:00:00"}}}})");
  const std::unique_ptr<JSONNode> one_document = serializer.serialize(with_one.get(), SERIALIZE_OPTION_ALL);
  EXPECT_EQ(zub_test::keys_of(one_document.get()), "groups,config");
  EXPECT_EQ(zub_test::keys_of(one_document->find("groups")), "1");
  // The only entry has no device name: an empty "whitelist".
  ASSERT_NE(one_document->find("config")->find("whitelist"), nullptr);
  EXPECT_TRUE(one_document->find("config")->find("whitelist")->empty());
}

TEST(BridgeStateSerializerTest, LuminaireIsWrittenAsItsLightsAndRebuilt) {
  const std::string text = zub_test::read_fixture("clip/lights_and_groups.json");
  const auto state = state_of(text.substr(0, text.rfind('}')) + R"(, "config": {"name": "b"}})");
  const clip::String luminaire_id("MSL_1");
  ASSERT_NE(state->get_domain_object(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, &luminaire_id), nullptr);
  const std::string snapshot = snapshot_of(*state);
  const JSONNode document = json(snapshot);
  EXPECT_EQ(zub_test::keys_of(document.find("lights")), "4,1,2,3");
  const auto restored = state_of(snapshot);
  EXPECT_TRUE(differences(*state, *restored).empty());
}

class SnapshotGoldenTest : public ::testing::Test {
 protected:
  static std::string golden_text() {
    // The golden file is laid out for reading; its compact form is the text.
    return json(zub_test::read_fixture("clip/snapshot-golden.json")).write();
  }
};

TEST_F(SnapshotGoldenTest, MediumBridgeGivesTheGoldenTextAndRestoresToIt) {
  const auto state = state_of(zub_test::read_fixture("clip/full-config-medium.json"));
  const std::string snapshot = snapshot_of(*state);
  EXPECT_EQ(snapshot, golden_text());

  const auto restored = state_of(snapshot);
  EXPECT_EQ(snapshot_of(*restored), snapshot);  // idempotent

  // What the snapshot does not keep, by name: the configuration's
  // internet-services part (not written; read back empty); the UTC pattern
  // of schedule "1" and timer "2" beside their local one (only "localtime" is
  // written); the "pending" lists of daylight "1", light level "4", presence
  // "7" and the compound sensor holding presence "21"; the empty app data of
  // scene "zsAAAAAAwXyZ0123" (an empty object is not written, so it comes
  // back absent).
  const auto name = [](DomainType type, const std::string& id) { return std::to_string(type) + ":" + id; };
  EXPECT_EQ(differences(*state, *restored),
            (std::set<std::string>{name(DOMAIN_TYPE_BRIDGE_CONFIGURATION, "(absent)"),
                                   name(DOMAIN_TYPE_SCHEDULE, "1"), name(DOMAIN_TYPE_TIMER, "2"),
                                   name(DOMAIN_TYPE_SCENE, "zsAAAAAAwXyZ0123"),
                                   name(DOMAIN_TYPE_DAYLIGHT_SENSOR, "1"), name(DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, "4"),
                                   name(DOMAIN_TYPE_PRESENCE_SENSOR, "7"),
                                   name(DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR, "02:00:5e:00:20:00:00:01")}));
  const std::unique_ptr<BridgeConfiguration> configuration = state->get_bridge_config();
  const std::unique_ptr<BridgeConfiguration> restored_configuration = restored->get_bridge_config();
  EXPECT_FALSE(configuration->get_internet_services_configuration()->is_empty());
  EXPECT_TRUE(restored_configuration->get_internet_services_configuration()->is_empty());
  configuration->set_internet_services_configuration(restored_configuration->get_internet_services_configuration());
  EXPECT_TRUE(configuration->equals(*restored_configuration));
}

TEST_F(SnapshotGoldenTest, LargeBridgeRestoresToTheSameText) {
  const auto state = state_of(zub_test::LargeBridgeText::full_configuration(zub_test::LargeBridgeSize::scaled(1)));
  const std::string snapshot = snapshot_of(*state);
  const auto restored = state_of(snapshot);
  EXPECT_EQ(snapshot_of(*restored), snapshot);
  EXPECT_EQ(restored->get_domain_objects().size(), state->get_domain_objects().size());
}

// Documents that once made a snapshot read back differently, read as the
// snapshot fuzz target reads them (no bridge version). Each difference is one
// the reader is required to make (a missing model id, update version or
// light or sensor software update read as the default; a nameless whitelist
// entry not written; a luminaire without lights not coming back), and
// nothing else may differ; the restored state's snapshot is then a fixed
// point.
TEST(SnapshotRoundTripTest, FuzzFindingsReadBackOnlyToTheRequiredDefaults) {
  struct Case {
    const char* name;
    const char* document;
    const char* first_snapshot;
    const char* second_snapshot;
  };
  const Case cases[] = {
      {"no configuration", R"({"lights":{}})", R"({"config":{"swupdate2":{"bridge":{"state":"unknown"}}}})",
       R"({"config":{"swupdate2":{"bridge":{"state":"unknown"},"version":"v2"},"modelid":"VRX205"}})"},
      {"whitelist entry that is not an object", R"({"config":{"whitelist":{"abc":"x"}}})",
       R"({"config":{"swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"VRX205","whitelist":{}}})",
       R"({"config":{"swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"VRX205"}})"},
      {"empty sensor software update",
       R"({"config":{"name":"x","modelid":"M"},"sensors":{"7":{"type":"ZLLPresence","swupdate":{}}}})",
       R"({"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence"}}})",
       R"({"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence","swupdate":{"state":"unknown"}}}})"},
      {"empty light software update",
       R"({"config":{"name":"x","modelid":"M"},"lights":{"1":{"name":"L","swupdate":{}}}})",
       R"({"lights":{"1":{"name":"L"}},"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"}})",
       R"({"lights":{"1":{"name":"L","swupdate":{"state":"unknown"}}},"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"}})"},
      // The second group "1" takes the luminaire group's place; the
      // luminaire, without lights, is written as an empty "lights".
      {"luminaire group named twice",
       R"({"config":{"name":"x","modelid":"M"},"groups":{"1":{"type":"Luminaire","lights":[]},"1":{"type":"Room"}}})",
       R"({"lights":{},"groups":{"1":{"type":"Room"}},"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"}})",
       R"({"groups":{"1":{"type":"Room"}},"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"}})"},
      // Sensors of two kinds named "2": each keeps its own default.
      {"sensors of two kinds sharing an identifier",
       R"({"config":{"name":"x","modelid":"M"},"sensors":{"2":{"type":"CLIPGenericFlag"},"2":{"type":"ZLLTemperature","swupdate":{}}}})",
       R"({"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"},"sensors":{"2":{"type":"CLIPGenericFlag","swupdate":{"state":"notupdatable"}},"2":{"type":"ZLLTemperature"}}})",
       R"({"config":{"name":"x","swupdate2":{"bridge":{"state":"unknown"},"state":"unknown","version":"v1"},"modelid":"M"},"sensors":{"2":{"type":"CLIPGenericFlag","swupdate":{"state":"notupdatable"}},"2":{"type":"ZLLTemperature","swupdate":{"state":"unknown"}}}})"},
  };
  const auto read_without_version = [](const std::string& text) {
    const std::unique_ptr<JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
    FullConfigurationParser parser(BRIDGE_CONNECTION_TYPE_NONE, nullptr);
    return state_of(node != nullptr ? parser.parse(*node) : ParseResult());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto first = read_without_version(c.document);
    const std::string snapshot = snapshot_of(*first);
    EXPECT_EQ(snapshot, c.first_snapshot);
    const auto second = read_without_version(snapshot);
    const std::string second_snapshot = snapshot_of(*second);
    EXPECT_EQ(second_snapshot, c.second_snapshot);
    EXPECT_EQ(zub_test::snapshot_round_trip_fault(snapshot, *second, second_snapshot), "");
    EXPECT_EQ(snapshot_of(*read_without_version(second_snapshot)), second_snapshot);
  }
}

// The property names each allowed difference exactly: anything else read
// back differently is a fault.
TEST(SnapshotRoundTripTest, PropertyRefusesOtherDifferences) {
  const auto state = state_of(R"({"config":{"name":"x","modelid":"M"},"sensors":{"7":{"type":"ZLLPresence"}}})");
  struct Row {
    const char* first;
    const char* second;
    bool allowed;
  };
  const Row rows[] = {
      {R"({"config":{"name":"x"}})", R"({"config":{"name":"x","modelid":"VRX205"}})", true},
      {R"({"config":{"name":"x"}})", R"({"config":{"name":"x","modelid":"M"}})", false},
      {R"({"config":{"modelid":"M"}})", R"({"config":{"modelid":"VRX205"}})", false},
      {R"({"config":{"modelid":"M","swupdate2":{}}})", R"({"config":{"modelid":"M","swupdate2":{"version":"v2"}}})",
       true},
      {R"({"config":{"modelid":"M","swupdate2":{}}})", R"({"config":{"modelid":"M","swupdate2":{"version":"v1"}}})",
       false},
      {R"({"config":{"modelid":"M","whitelist":{}}})", R"({"config":{"modelid":"M"}})", true},
      {R"({"config":{"modelid":"M","whitelist":{"u":{"name":"a#b"}}}})", R"({"config":{"modelid":"M"}})", false},
      {R"({"config":{"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence"}}})",
       R"({"config":{"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence","swupdate":{"state":"unknown"}}}})", true},
      {R"({"config":{"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence"}}})",
       R"({"config":{"modelid":"M"},"sensors":{"7":{"type":"ZLLPresence","swupdate":{"state":"transferring"}}}})",
       false},
      {R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a"}}})", R"({"config":{"modelid":"M"},"lights":{}})",
       false},
      {R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a"}}})",
       R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a","swupdate":{"state":"unknown"}}}})", true},
      {R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a"}}})",
       R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a","swupdate":{"state":"noupdates"}}}})", false},
      {R"({"config":{"modelid":"M"},"lights":{}})", R"({"config":{"modelid":"M"}})", true},
      {R"({"config":{"modelid":"M"},"lights":{"1":{"name":"a"}}})", R"({"config":{"modelid":"M"}})", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first + std::string(" -> ") + row.second);
    EXPECT_EQ(zub_test::snapshot_round_trip_fault(row.first, *state, row.second).empty(), row.allowed);
  }
}

}  // namespace
}  // namespace zubsdk
