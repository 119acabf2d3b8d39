// Light JSON: the light and light-state readers' cases as tables, the three
// writers' option matrices, a light written with ALL and read back equal.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/light/LightParser.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/light/LightConfigurationSerializer.h"
#include "src/zubserializer/light/LightSerializer.h"
#include "src/zubserializer/light/LightStateSerializer.h"
#include "test_support/ClipJson.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zub_test::ModelSamples;
using zub_test::keys_of;
using zub_test::text_of;

std::unique_ptr<IZubParser> parser_of(ZubParserType type) {
  return ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// The light is taken before the result is moved to the caller. What arrives in out therefore holds
// the errors and any other objects, but not the light, which the caller owns separately.
std::unique_ptr<LightPoint> read_light(const std::string& text, const std::string& id, ParseResult* out = nullptr) {
  ParseResult result = parser_of(ZUB_PARSER_TYPE_LIGHT)->parse(json(text, id));
  std::unique_ptr<LightPoint> light = result.take_first_domain_object<LightPoint>();
  if (out != nullptr) *out = std::move(result);
  return light;
}

bool supports(const LightPoint& light, const char* feature) {
  // A light without catalogue data supports nothing here, so a false answer alone does not show
  // that an entry was found.
  return light.get_info() != nullptr && light.get_info()->does_support(feature);
}

// Follows one light through all its parts. The version matters as much as the model for the
// catalogue lookup, as the next test shows, and the missing colormode has to be worked out from
// the xy value.
TEST(LightParserTest, ALightWithStateConfigurationCatalogueEntryAndSoftwareUpdate) {
  std::unique_ptr<LightPoint> light = read_light(
      R"({"name":"A","modelid":"ZQA101","swversion":"5.105.0.21169","manufacturername":"Quillmoor",
          "uniqueid":"02:00:00:00:00:00:00:01-0b","luminaireuniqueid":"02:00:00:00:00:00:00:ff","type":"Extended color light",
          "state":{"on":true,"bri":254,"xy":[0.3,0.3]}})",
      "1");
  ASSERT_NE(light, nullptr);
  EXPECT_STREQ(light->get_identifier()->get(), "1");
  ASSERT_NE(light->get_state(), nullptr);
  EXPECT_EQ(*light->get_state()->get_colormode(), clip::ColorMode::XY);  // derived
  EXPECT_TRUE(light->get_state()->is_on()->get());
  EXPECT_EQ(light->get_state()->get_brightness()->get(), 254);
  EXPECT_EQ(light->get_state()->get_ct(), nullptr);
  const LightConfiguration* configuration = light->get_configuration();
  ASSERT_NE(configuration, nullptr);
  EXPECT_STREQ(configuration->get_name()->get(), "A");
  EXPECT_STREQ(configuration->get_model_id()->get(), "ZQA101");
  EXPECT_STREQ(configuration->get_manufacturer_name()->get(), "Quillmoor");
  EXPECT_STREQ(configuration->get_unique_id()->get(), "02:00:00:00:00:00:00:01-0b");
  EXPECT_STREQ(configuration->get_luminaire_unique_id()->get(), "02:00:00:00:00:00:00:ff");
  // The parent is compared with the light after it was taken from the result, so handing the light
  // over must not leave its parts pointing elsewhere.
  EXPECT_EQ(configuration->get_parent(), light.get());  // the light's own, as its state is
  EXPECT_EQ(light->get_state()->get_parent(), light.get());
  ASSERT_NE(light->get_info(), nullptr);
  EXPECT_STREQ(light->get_info()->get_model_id(), "ZQA101");  // the catalogue's entry for model and version
  EXPECT_TRUE(supports(*light, "EFFECTS"));
  ASSERT_NE(light->get_device_software_update(), nullptr);  // none in the JSON: the default one
  EXPECT_EQ(light->get_device_software_update()->get_update_state()->get(), clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
  EXPECT_EQ(light->get_light_type(), 2);  // from the state read: brightness without ct or hue
}

TEST(LightParserTest, UnknownModelsAndMissingVersionsGetTheDefaultEntry) {
  // Four ways for the lookup to fail: an unknown model, a missing version, a null version, and
  // neither value at all. Each still gives a light with an info object, so callers need not handle
  // a null one in these cases.
  for (const char* text : {R"({"modelid":"NOPE01","swversion":"1"})", R"({"modelid":"ZQA101"})",
                           R"({"modelid":"ZQA101","swversion":null})", "{}"}) {
    std::unique_ptr<LightPoint> light = read_light(text, "4");
    ASSERT_NE(light, nullptr) << text;
    ASSERT_NE(light->get_info(), nullptr) << text;
    // Compared with a freshly built LightInfo instead of a fixed string, so the test holds
    // whatever the default model id is.
    EXPECT_STREQ(light->get_info()->get_model_id(), LightInfo().get_model_id()) << text;
    EXPECT_EQ(light->get_state(), nullptr) << text;
  }
}

// Lights of the same model share a catalogue entry, but a "streaming" object replaces its flags
// for one light. Light 2 has an empty object and gets neither flag although light 1 had the
// renderer; light 4 has no object and gets both from the catalogue although light 3, of the same
// model, turned them off.
TEST(LightParserTest, StreamingCapabilitiesNeverCarryOverToTheNextLight) {
  const char* collection = R"({
      "1":{"modelid":"ZQD401","swversion":"5.127.1.26420","capabilities":{"streaming":{"renderer":true}}},
      "2":{"modelid":"ZQD401","swversion":"5.127.1.26420","capabilities":{"streaming":{}}},
      "3":{"modelid":"ZQA104","swversion":"66023861","capabilities":{"streaming":{"renderer":false,"proxy":null}}},
      "4":{"modelid":"ZQA104","swversion":"66023861"},
      "5":{"modelid":"ZQD401","swversion":"5.127.1.26420","capabilities":{"streaming":{"renderer":true,"proxy":true}}}})";
  // One parser reads the whole collection in a single call. Reading the lights one at a time with
  // fresh parsers would hide anything carried over between them.
  ParseResult result = parser_of(ZUB_PARSER_TYPE_LIGHT)->parse(json(collection), PARSE_OPTION_COLLECTION);
  ASSERT_EQ(result.get_domain_object_count(), 5u);
  const struct {
    bool renderer;
    bool proxy;
  } expected[] = {{true, false}, {false, false}, {false, false}, {true, true} /* the catalogue's */, {true, true}};
  // The objects are expected in the order of the JSON keys, so index i stands for light i + 1.
  for (std::size_t i = 0; i < 5; ++i) {
    const auto* light = dynamic_cast<const LightPoint*>(result.get_domain_objects()[i]);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(supports(*light, "STREAM_RENDERING"), expected[i].renderer) << i + 1;
    EXPECT_EQ(supports(*light, "STREAM_PROXYING"), expected[i].proxy) << i + 1;
  }
}

TEST(LightParserTest, AStateThatIsNotJsonOrCannotBeReadLeavesTheLightWithoutState) {
  // A state that is a string, a number or null is logged as invalid and counts no error. An error
  // list in its place is valid JSON, so it gets another log line and its error reaches the light's
  // result.
  const struct {
    const char* state;
    const char* log_line;
    std::size_t errors;
  } rows[] = {
      {R"("{on:true")", "LightParser: invalid json", 0},
      {"42", "LightParser: invalid json", 0},
      {"null", "LightParser: invalid json", 0},
      {R"([{"error":{"type":6,"address":"/lights/1/state","description":"bad"}}])",
       "LightParser: light state could not be parsed", 1},
  };
  for (const auto& row : rows) {
    // A new capture for each row, so that lines logged by earlier rows do not add to the count.
    zub_test::LogCapture capture;
    ParseResult result;
    std::unique_ptr<LightPoint> light =
        read_light(std::string(R"({"name":"Hall","state":)") + row.state + "}", "2", &result);
    ASSERT_NE(light, nullptr) << row.state;
    EXPECT_EQ(light->get_state(), nullptr) << row.state;
    EXPECT_STREQ(light->get_name()->get(), "Hall");
    EXPECT_EQ(result.get_error_count(), row.errors) << row.state;
    EXPECT_EQ(result.get_domain_object_count(), 0u);  // the light was taken: nothing else is in the result
    EXPECT_EQ(capture.count_containing(row.log_line), 1u) << row.state;
  }
}

TEST(LightParserTest, SoftwareUpdateErrorsAreKeptAndTheLightHasNone) {
  ParseResult result;
  std::unique_ptr<LightPoint> light = read_light(
      R"({"swupdate":[{"error":{"type":3,"address":"/lights/3/swupdate","description":"gone"}}]})", "3", &result);
  ASSERT_NE(light, nullptr);
  // A failed update read leaves null here, while a light whose JSON has no "swupdate" gets a
  // default object, as in the first test. Code that uses the update data must allow for null.
  EXPECT_EQ(light->get_device_software_update(), nullptr);
  EXPECT_EQ(result.get_error_count(), 1u);

  light = read_light(R"({"swupdate":{"state":"transferring","lastinstall":"2020-01-02T03:04:05"}})", "3");
  ASSERT_NE(light->get_device_software_update(), nullptr);
  EXPECT_EQ(light->get_device_software_update()->get_update_state()->get(),
            clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING);
}

TEST(LightParserTest, ErrorEntriesGiveNoLightAndARenameAnswerGivesAConfiguration) {
  ParseResult errors = parser_of(ZUB_PARSER_TYPE_LIGHT)
                           ->parse(json(R"([{"error":{"type":3,"address":"/lights/9","description":"gone"}}])"));
  EXPECT_EQ(errors.get_error_count(), 1u);
  EXPECT_EQ(errors.get_domain_object_count(), 0u);

  // Two success entries give just one response, as the unknown attribute x adds nothing to the
  // count. The name ends up in a configuration placed last, which is why it is taken from the end
  // below.
  ParseResult renamed = parser_of(ZUB_PARSER_TYPE_LIGHT)
                            ->parse_response(json(R"([{"success":{"/lights/1/name":"Desk"}},{"success":{"/lights/1/x":1}}])"));
  ASSERT_EQ(renamed.get_domain_object_count(), 2u);  // one response, then the configuration
  std::unique_ptr<LightConfiguration> configuration = renamed.take_last_domain_object<LightConfiguration>();
  ASSERT_NE(configuration, nullptr);
  EXPECT_STREQ(configuration->get_name()->get(), "Desk");
}

TEST(LightStateParserTest, AnswersGiveOneResponsePerConfirmedValueAndAStateLast) {
  // Light state and group action addresses are read alike. Each confirmed value gives a response
  // and also fills the one state, so on and bri together give two responses and a state holding
  // both.
  const struct {
    const char* answer;
    std::size_t responses;
    std::size_t errors;
    const char* state;  // the state as its scene form writes it
  } rows[] = {
      {R"([{"success":{"/lights/1/state/on":true}},{"success":{"/lights/1/state/bri":100}}])", 2, 0,
       R"({"on":true,"bri":100})"},
      {R"([{"success":{"/groups/2/action/xy":[0.4,0.5]}},{"success":{"/groups/2/action/transitiontime":3}}])", 2, 0,
       R"({"xy":[0.4,0.5],"transitiontime":3})"},
      {R"([{"error":{"type":201,"address":"/lights/1/state/bri","description":"light is off"}}])", 0, 1, "{}"},
      {"[]", 0, 0, "{}"},
  };
  for (const auto& row : rows) {
    ParseResult result = parser_of(ZUB_PARSER_TYPE_LIGHT_STATE)->parse_response(json(row.answer));
    EXPECT_EQ(result.get_error_count(), row.errors) << row.answer;
    // The state is taken first, so the count that follows covers the responses alone, and the loop
    // over the remaining objects may demand that each one is a ClipResponse.
    std::unique_ptr<LightState> state = result.take_last_domain_object<LightState>();
    ASSERT_NE(state, nullptr) << row.answer;  // also for an answer confirming nothing
    EXPECT_EQ(result.get_domain_object_count(), row.responses) << row.answer;
    for (const IDomainObject* response : result.get_domain_objects()) {
      EXPECT_NE(dynamic_cast<const ClipResponse*>(response), nullptr);
    }
    // The last argument asks for the scene form, which writes just the values the state holds. An
    // answer that confirms nothing therefore shows as "{}" with no default keys mixed in.
    EXPECT_EQ(text_of(LightStateSerializer::serialize_light_state(state.get(), SERIALIZE_OPTION_UPDATE, true)),
              row.state)
        << row.answer;
  }
}

TEST(LightStateParserTest, ColourModeDerivedOnlyWhenMissing) {
  // The order of choice is xy, then ct, then hue or saturation: the first row holds all three
  // kinds and gives XY. A mode named in the JSON wins over this, so "hs" stands in the fourth row
  // although an xy value is present.
  const struct {
    const char* state;
    const clip::ColorMode* mode;  // nullptr: none
  } rows[] = {
      {R"({"xy":[0.1,0.2],"ct":300,"hue":5})", &clip::ColorMode::XY},
      {R"({"ct":300,"hue":5})", &clip::ColorMode::COLOR_TEMPERATURE},
      {R"({"sat":5})", &clip::ColorMode::HUE_SATURATION},
      {R"({"xy":[0.1,0.2],"colormode":"hs"})", &clip::ColorMode::HUE_SATURATION},
      {R"({"on":true})", nullptr},
  };
  for (const auto& row : rows) {
    ParseResult result = parser_of(ZUB_PARSER_TYPE_LIGHT_STATE)->parse(json(row.state));
    std::unique_ptr<LightState> state = result.take_first_domain_object<LightState>();
    ASSERT_NE(state, nullptr);
    if (row.mode == nullptr) {
      // With no colour value to derive from, a null pointer and an unset value are both accepted.
      EXPECT_TRUE(state->get_colormode() == nullptr || *state->get_colormode() == clip::None()) << row.state;
    } else {
      ASSERT_NE(state->get_colormode(), nullptr) << row.state;
      EXPECT_EQ(*state->get_colormode(), *row.mode) << row.state;
    }
  }
}

// --- writers ------------------------------------------------------------------

TEST(LightStateSerializerTest, KeysWrittenByOptionAndSceneFlag) {
  const std::unique_ptr<LightState> state = ModelSamples::light_state(3);  // every attribute held
  const char* const common = "on,alert,bri,effect,xy,hue,sat,ct,transitiontime,bri_inc,hue_inc,sat_inc,xy_inc,ct_inc";
  // The scene flag outweighs the option: UPDATE and ALL give the same eight keys, without alert,
  // the increments and the three keys that ALL otherwise adds.
  const struct {
    SerializeOption option;
    bool scene;
    std::string keys;
  } rows[] = {
      {SERIALIZE_OPTION_DEFAULT, false, common},
      {SERIALIZE_OPTION_CREATE, false, common},
      {SERIALIZE_OPTION_UPDATE, false, common},
      {SERIALIZE_OPTION_ALL, false, std::string(common) + ",colormode,reachable,mode"},
      {SERIALIZE_OPTION_UPDATE, true, "on,bri,effect,xy,hue,sat,ct,transitiontime"},
      {SERIALIZE_OPTION_ALL, true, "on,bri,effect,xy,hue,sat,ct,transitiontime"},
  };
  for (const auto& row : rows) {
    const auto node = LightStateSerializer::serialize_light_state(state.get(), row.option, row.scene);
    EXPECT_EQ(keys_of(node.get()), row.keys) << row.option << " scene " << row.scene;
  }
  // With one value held, UPDATE writes that value alone. ALL also writes a mode that was not set
  // here, so its output is not limited to what the caller filled in.
  LightState brightness_only;
  const clip::Integer bri(7);
  brightness_only.set_brightness(&bri);
  EXPECT_EQ(text_of(LightStateSerializer().serialize(&brightness_only, SERIALIZE_OPTION_UPDATE)), R"({"bri":7})");
  EXPECT_EQ(text_of(LightStateSerializer().serialize(&brightness_only, SERIALIZE_OPTION_ALL)),
            R"({"bri":7,"mode":"homeautomation"})");
  const TimeZones other;
  // An object of another class gives null, and so does a null pointer. The configuration writer
  // below answers the same two cases with an empty object, so the writers cannot be swapped
  // without changing the checks on their results.
  EXPECT_EQ(LightStateSerializer().serialize(&other, SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(LightStateSerializer().serialize(nullptr, SERIALIZE_OPTION_ALL), nullptr);
}

TEST(LightConfigurationSerializerTest, KeysWrittenByOption) {
  const std::unique_ptr<LightConfiguration> configuration = ModelSamples::light_configuration(2);
  const TimeZones other;
  // The name is the one key written by the three options other than ALL; model, version and the
  // ids appear with ALL alone.
  const struct {
    const IDomainObject* object;
    SerializeOption option;
    const char* keys;
  } rows[] = {
      {configuration.get(), SERIALIZE_OPTION_UPDATE, "name"},
      {configuration.get(), SERIALIZE_OPTION_DEFAULT, "name"},
      {configuration.get(), SERIALIZE_OPTION_CREATE, "name"},
      {configuration.get(), SERIALIZE_OPTION_ALL, "name,modelid,uniqueid,manufacturername,swversion,luminaireuniqueid"},
      {&other, SERIALIZE_OPTION_ALL, ""},  // an empty object, never null
      {nullptr, SERIALIZE_OPTION_UPDATE, ""},
  };
  for (const auto& row : rows) {
    const auto node = LightConfigurationSerializer().serialize(row.object, row.option);
    // Asserted for the wrong class and the null pointer too, since keys_of needs a node even when
    // no key is expected.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(keys_of(node.get()), row.keys) << row.option;
  }
}

TEST(LightSerializerTest, KeysWrittenByOption) {
  const std::unique_ptr<LightPoint> light = ModelSamples::light_point(5);
  const LightPoint bare;
  // With ALL the configuration's keys stand directly in the light, next to the nested state and
  // swupdate. A bare light shows that missing parts are skipped without failing the whole write.
  const struct {
    const IDomainObject* object;
    SerializeOption option;
    const char* text_or_keys;
  } rows[] = {
      {light.get(), SERIALIZE_OPTION_UPDATE, "name"},
      {light.get(), SERIALIZE_OPTION_ALL, "name,modelid,uniqueid,manufacturername,swversion,luminaireuniqueid,state,swupdate"},
      {&bare, SERIALIZE_OPTION_UPDATE, ""},
      {&bare, SERIALIZE_OPTION_ALL, "swupdate"},  // the default update data; no configuration, no state
  };
  for (const auto& row : rows) {
    const auto node = LightSerializer().serialize(row.object, row.option);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(keys_of(node.get()), row.text_or_keys) << row.option;
  }
  // A light's state is a domain object but not a light, so this writer refuses it with null.
  EXPECT_EQ(LightSerializer().serialize(light->get_state(), SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(LightSerializer().serialize(light.get(), SERIALIZE_OPTION_ALL)->get_name(), "5");  // named with a state
}

TEST(LightJsonRoundTripTest, ALightWithStateAndSoftwareUpdateReadsBackEqual) {
  for (const int variant : {0, 1, 7}) {
    const std::unique_ptr<LightPoint> light = ModelSamples::light_point(variant);
    const auto written = ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_LIGHT, nullptr)
                             ->serialize(light.get(), SERIALIZE_OPTION_ALL);
    ASSERT_NE(written, nullptr);
    const zubsdk_lib::JSONNode reread = json(written->write(), written->get_name());
    // The identifier travels as the node's name, so it is handed over beside the text; without it
    // the light read back could not equal the original.
    std::unique_ptr<LightPoint> back = read_light(written->write(), written->get_name());
    ASSERT_NE(back, nullptr);
    // Checked in both directions, because an equals that ignored a part missing on one side could
    // pass one way and fail the other.
    EXPECT_TRUE(back->equals(*light)) << written->write();
    EXPECT_TRUE(light->equals(*back));
    EXPECT_EQ(back->get_state()->get_transition_time()->get(), 4);
    // Comparing the text as well covers key order and number format, which equals does not look
    // at.
    EXPECT_EQ(text_of(LightSerializer().serialize(back.get(), SERIALIZE_OPTION_ALL)), written->write());
  }
}

}  // namespace
}  // namespace zubsdk
