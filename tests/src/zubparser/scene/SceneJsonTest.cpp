// Scene JSON: the scene readers by bridge version, light states linked to
// their lights (an empty state in the middle keeps every light), answers,
// the writers' option matrices and recall bodies, a 1.11 scene read back
// equal, and a scene of 50,000 lights with states in linear time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/scene/SceneSerializers.h"
#include "test_support/ClipJson.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zub_test::keys_of;
using zub_test::ModelSamples;
using zub_test::text_of;

// Checks scenes in both JSON directions, with the bridge version deciding which reader and writer
// form is used. version_of builds that version, parser_of and read_scene pass it to the provider,
// and lights_of condenses the resulting lights and their states into one line that the tables can
// compare. Versions before 1.11.0 get a plain form, later ones a form that links light states to
// lights and adds owner, app data and more. The writer tests use sample objects, and the last
// tests write a scene, read it back and time both directions for large scenes.
std::unique_ptr<BridgeVersion> version_of(const char* api_version) {
  // A null text gives a null version, so that a table row can stand for a bridge whose version is
  // not known.
  if (api_version == nullptr) return nullptr;
  const clip::String id("0");
  const clip::String api(api_version);
  return std::make_unique<BridgeVersion>(&id, &api, nullptr, nullptr);
}

// The version is spelled with all three parts because "1.11" alone still selects the older form,
// as the version table below shows. The helpers name it in default arguments, which are evaluated
// at each call, so the pointer is fetched when a test runs.
const std::unique_ptr<BridgeVersion> V1_11 = version_of("1.11.0");

std::unique_ptr<IZubParser> parser_of(ZubParserType type, const BridgeVersion* version = V1_11.get()) {
  return ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, version);
}

std::unique_ptr<Scene> read_scene(const std::string& text, const BridgeVersion* version = V1_11.get()) {
  // The node is named "ab12" because the scene's identifier comes from the node's name and not
  // from a member of the text.
  return parser_of(ZUB_PARSER_TYPE_SCENE, version)->parse(json(text, "ab12")).take_first_domain_object<Scene>();
}

// Gives "-" for no string and "(unset)" for an unset one. The brackets keep that mark apart from a
// real value "none", which one of the answers below uses as an identifier.
std::string text(const clip::String* value) {
  if (value == nullptr) return "-";
  return *value == clip::None() ? "(unset)" : value->get();
}

// The lights as "id" or "id:<state in scene form>".
std::string lights_of(const Scene& scene) {
  if (scene.get_lights() == nullptr) return "-";
  std::string lights;
  for (const LightPoint* light : scene.get_lights()->elements()) {
    // The separator goes in front of every light but the first, so a list reads "1 2" without a
    // space at the end.
    lights += (lights.empty() ? "" : " ") + text(light->get_identifier());
    if (light->get_state() != nullptr) {
      // The state is shown through the writer, with keys in the writer's order and not that of the
      // input. A light without a state shows its identifier alone, so "1 2:{...}" tells that light
      // 1 got none.
      lights += ":" + text_of(SceneLightStateSerializer().serialize(light->get_state(), SERIALIZE_OPTION_ALL));
    }
  }
  return lights;
}

TEST(SceneParserTest, TheBridgeVersionChoosesTheForm) {
  // All rows read this same text, so differences in the result come from the version alone. It
  // holds an owner and light states, which the older form ignores, and a state for light 1 but
  // none for light 2.
  const char* scene = R"({"name":"Relax","lights":["1","2"],"active":true,"owner":"app","version":2,
      "lightstates":{"1":{"on":true,"bri":100}}})";
  // No version, "1.10.0" and the two-part "1.11" all give the older reader, class type 101. From
  // "1.11.0" on it is 120, which attaches the state to light 1 and reads the owner.
  const struct {
    const char* api_version;
    int class_type;
    const char* lights;
    const char* owner;
  } rows[] = {
      {nullptr, 101, "1 2", "-"},      {"1.10.0", 101, "1 2", "-"},
      {"1.11", 101, "1 2", "-"},       {"1.11.0", 120, R"(1:{"on":true,"bri":100} 2)", "app"},
      {"1.24.0", 120, R"(1:{"on":true,"bri":100} 2)", "app"},
  };
  for (const auto& row : rows) {
    const std::unique_ptr<BridgeVersion> version = version_of(row.api_version);
    EXPECT_EQ(parser_of(ZUB_PARSER_TYPE_SCENE, version.get())->get_type(), row.class_type);
    std::unique_ptr<Scene> read = read_scene(scene, version.get());
    ASSERT_NE(read, nullptr);
    // Identifier, name and active flag are expected from both forms, so these checks need no
    // column in the table.
    EXPECT_EQ(text(read->get_identifier()), "ab12");
    EXPECT_EQ(text(read->get_name()), "Relax");
    EXPECT_TRUE(read->get_is_active()->get());
    EXPECT_EQ(lights_of(*read), row.lights) << (row.api_version ? row.api_version : "no version");
    EXPECT_EQ(text(read->get_owner()), row.owner);
  }
}

TEST(SceneParserTest, LightStatesFindTheirLights) {
  // A bad state costs just that state: its light stays in the list without one, and later states
  // still reach their lights. A state for an unlisted light is dropped and adds no light. Without
  // any lights the states are skipped silently. A repeated identifier in the list gives two
  // lights.
  const struct {
    const char* name;
    const char* scene;
    const char* lights;
    const char* log_line;  // nullptr: no line about light states
  } rows[] = {
      {"a state for an unlisted light", R"({"lights":["1"],"lightstates":{"1":{"on":false},"9":{"on":true}}})",
       R"(1:{"on":false})", "SceneParser_1_11_0: light state can not be linked to any light"},
      {"no lights: states not looked at", R"({"lightstates":{"1":{"on":true}}})", "-", nullptr},
      {"an empty state in the middle keeps every light",
       R"({"lights":["1","2","3"],"lightstates":{"1":{"on":true},"2":{},"3":{"bri":5}}})",
       R"(1:{"on":true} 2 3:{"bri":5})", "SceneParser_1_11_0: light state could not be parsed"},
      {"a state that is no object", R"({"lights":["1","2"],"lightstates":{"1":7,"2":{"ct":300}}})",
       R"(1 2:{"ct":300})", "SceneParser_1_11_0: light state could not be parsed"},
      {"an error entry as state", R"({"lights":["1"],"lightstates":{"1":[{"error":{"type":1}}]}})", "1",
       "SceneParser_1_11_0: light state could not be parsed"},
      {"light states that are no JSON object", R"({"lights":["1"],"lightstates":"1:on"})", "1",
       "SceneParser_1_11_0: invalid json for light states"},
      {"no light states", R"({"lights":["1","1"]})", "1 1", nullptr},
  };
  for (const auto& row : rows) {
    zub_test::LogCapture capture;
    std::unique_ptr<Scene> scene = read_scene(row.scene);
    ASSERT_NE(scene, nullptr) << row.name;
    EXPECT_EQ(lights_of(*scene), row.lights) << row.name;
    // The two searches can't count a line twice: after the parser's name one kind of line goes on
    // with "light state", the other with "invalid json". Their sum is therefore the number of
    // lines about states.
    const std::size_t about_states = capture.count_containing("SceneParser_1_11_0: light state") +
                                     capture.count_containing("invalid json for light states");
    if (row.log_line == nullptr) {
      EXPECT_EQ(about_states, 0u) << row.name;
    } else {
      EXPECT_EQ(capture.count_containing(row.log_line), 1u) << row.name;
      // The expected line was found once, so a total of one shows that the good states of the same
      // scene caused no line of their own.
      EXPECT_EQ(about_states, 1u) << row.name;
    }
  }
}

// The scene's lights are the parser's own, not copies: each must still be
// what a copy made from its state is (the light type comes from the state),
// with the scene as its parent and itself as its state's.
TEST(SceneParserTest, ReadLightsAreTypedByTheirStatesAndOwnedByTheScene) {
  // The text repeats both a light and a key of the state map. The second "1" among the lights gets
  // no state, and the second state for "1" replaces the first completely: "bri":9 is gone from the
  // result.
  const std::unique_ptr<Scene> scene = read_scene(
      R"({"lights":["1","2","1","3","4"],"lightstates":{"1":{"on":true,"bri":9},"2":{"on":true,"ct":300},)"
      R"("1":{"on":false,"hue":5,"sat":9},"4":{"bri":1,"ct":200,"hue":7}}})");
  ASSERT_NE(scene, nullptr);
  // The first light of an identifier takes its states, a later state the place of an earlier one.
  EXPECT_EQ(lights_of(*scene), R"(1:{"on":false,"hue":5,"sat":9} 2:{"on":true,"ct":300} 1 3 4:{"bri":1,"hue":7,"ct":200})");
  // The type follows from the state's values: hue and sat make a color light, ct a color
  // temperature light, and hue together with ct the combined type. A light without a state has the
  // type NO_STATE, like the repeated "1" and light 3.
  const int32_t types[] = {LIGHT_TYPE_COLOR, LIGHT_TYPE_COLOR_TEMPERATURE, LIGHT_TYPE_NO_STATE, LIGHT_TYPE_NO_STATE,
                           LIGHT_TYPE_COLOR_AND_TEMPERATURE};
  // This has to be an ASSERT: the loop below indexes the lights by the length of the type table,
  // and would run past a shorter list.
  ASSERT_EQ(scene->get_lights()->elements().size(), std::size(types));
  for (std::size_t i = 0; i < std::size(types); ++i) {
    const LightPoint* light = scene->get_lights()->elements()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(light->get_light_type(), types[i]);
    // The unique_ptr frees the clone at the end of the statement.
    EXPECT_EQ(std::unique_ptr<LightPoint>(light->clone())->get_light_type(), light->get_light_type());
    EXPECT_EQ(light->get_parent(), scene.get());
    if (light->get_state() != nullptr) {
      // The back pointer must lead to this very light and not to an earlier one the state was
      // attached to.
      EXPECT_EQ(light->get_state()->get_parent(), light);
    }
  }
  EXPECT_EQ(scene->get_scene_type(), SCENE_TYPE_LIGHT_STATES);
}

TEST(SceneParserTest, AppDataAndTheRestOfTheNewerForm) {
  zub_test::LogCapture capture;
  std::unique_ptr<Scene> scene = read_scene(R"({"name":"n","lights":[],"recycle":true,"locked":false,
      "appdata":{"version":3,"data":"d0_r1"},"lastupdated":"2026-01-02T03:04:05","picture":"p","version":2})");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->get_recycle()->get());
  EXPECT_FALSE(scene->get_locked()->get());
  ASSERT_NE(scene->get_scene_app_data(), nullptr);
  EXPECT_EQ(scene->get_scene_app_data()->get_version()->get(), 3);
  EXPECT_EQ(text(scene->get_scene_app_data()->get_data()), "d0_r1");
  EXPECT_EQ(text(scene->get_picture()), "p");
  EXPECT_EQ(scene->get_version()->get(), 2);
  EXPECT_NE(scene->get_last_updated(), nullptr);
  // The text has neither a transition time nor a store flag, and both must stay null instead of
  // getting a default.
  EXPECT_EQ(scene->get_transition_time(), nullptr);
  EXPECT_EQ(scene->get_store_light_state(), nullptr);

  // App data that is not an object is dropped with a log line, while the scene itself is still
  // read. The capture spans both reads, so a count of one also shows that the valid app data above
  // logged nothing.
  scene = read_scene(R"({"name":"n","appdata":"v3"})");
  EXPECT_EQ(scene->get_scene_app_data(), nullptr);
  EXPECT_EQ(capture.count_containing("SceneParser_1_11_0: invalid json for app data"), 1u);

  // An error answer gives an error entry and no scene, not a scene with empty values.
  ParseResult errors =
      parser_of(ZUB_PARSER_TYPE_SCENE)->parse(json(R"([{"error":{"type":3,"address":"/scenes/x","description":"gone"}}])"));
  EXPECT_EQ(errors.get_error_count(), 1u);
  EXPECT_EQ(errors.get_domain_object_count(), 0u);
}

TEST(SceneParserTest, AnswersToSceneRequests) {
  // Entries for the same scene are merged, also when they address parts of the app data: version 7
  // and data "x1" arrive separately and show as "7/x1". The older form skips picture and app data,
  // yet still returns a scene with its identifier. In the last row "none" is an ordinary
  // identifier and must not be taken for an unset one.
  const struct {
    const char* answer;
    const char* api_version;
    const char* id;  // nullptr: no scene
    const char* lights;
    const char* transition_time;
    const char* picture;
    const char* app_data;  // "version/data", "-" none
  } rows[] = {
      {R"([{"success":{"/scenes/ab/name":"Read"}},{"success":{"/scenes/ab/lights":["1","2"]}},
          {"success":{"/scenes/ab/transitiontime":4}},{"success":{"/scenes/ab/picture":"pic"}}])",
       "1.11.0", "ab", "1 2", "4", "pic", "-"},
      {R"([{"success":{"/scenes/ab/name":"Read"}},{"success":{"/scenes/ab/picture":"pic"}}])", "1.10.0", "ab", "-",
       "-", "-", "-"},
      {R"([{"success":{"/scenes/ab/appdata/data":"x1"}}])", "1.11.0", "ab", "-", "-", "-", "-/x1"},
      {R"([{"success":{"/scenes/ab/appdata/version":7}},{"success":{"/scenes/ab/appdata/data":"x1"}}])", "1.11.0",
       "ab", "-", "-", "-", "7/x1"},
      {R"([{"success":{"/scenes/ab/appdata/data":"x1"}}])", "1.10.0", "ab", "-", "-", "-", "-"},
      {R"([{"error":{"type":7,"address":"/scenes/ab/name","description":"invalid value"}}])", "1.11.0", nullptr, "",
       "", "", ""},
      {R"([{"success":{"/scenes/none/name":"x"}}])", "1.11.0", "none", "-", "-", "-", "-"},
  };
  for (const auto& row : rows) {
    const std::unique_ptr<BridgeVersion> version = version_of(row.api_version);
    // The version is passed on for answers too, so the same answer text can give app data at
    // 1.11.0 and none at 1.10.0.
    ParseResult result = parser_of(ZUB_PARSER_TYPE_SCENE, version.get())->parse_response(json(row.answer));
    std::unique_ptr<Scene> scene = result.take_last_domain_object<Scene>();
    if (row.id == nullptr) {
      EXPECT_EQ(scene, nullptr) << row.answer;
      EXPECT_EQ(result.get_error_count(), 1u);
      // The remaining columns of an error row are empty and there is no scene to compare them
      // with, so the row ends here.
      continue;
    }
    ASSERT_NE(scene, nullptr) << row.answer;
    EXPECT_EQ(text(scene->get_identifier()), row.id);
    EXPECT_EQ(lights_of(*scene), row.lights) << row.answer;
    EXPECT_EQ(scene->get_transition_time() == nullptr ? "-" : std::to_string(scene->get_transition_time()->get()),
              row.transition_time);
    EXPECT_EQ(text(scene->get_picture()), row.picture) << row.answer;
    const SceneAppData* app_data = scene->get_scene_app_data();
    // A missing app data object shows as "-", but an object without a version as "-/x1". This
    // keeps "no app data" apart from "app data with just one part confirmed".
    const std::string shown =
        app_data == nullptr ? "-"
                            : (app_data->get_version() == nullptr ? "-" : std::to_string(app_data->get_version()->get())) +
                                  "/" + text(app_data->get_data());
    EXPECT_EQ(shown, row.app_data) << row.answer << " " << row.api_version;
  }
  // The id in a create answer may come as a bare value without a path. It is taken over as it is,
  // including its upper and lower case.
  ParseResult created =
      parser_of(ZUB_PARSER_TYPE_CREATE_SCENE_RESPONSE)->parse_response(json(R"([{"success":{"id":"Xy7"}}])"));
  std::unique_ptr<Scene> scene = created.take_last_domain_object<Scene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(text(scene->get_identifier()), "Xy7");
  EXPECT_EQ(parser_of(ZUB_PARSER_TYPE_CREATE_SCENE_RESPONSE)->get_type(), 122);
}

// --- writers ------------------------------------------------------------------------

TEST(SceneSerializerTest, KeysWrittenByOptionAndForm) {
  // The sample fills the attributes, so a key missing from a row is left out because of the option
  // or the version and not for lack of a value. Its first argument shows up again as the node name
  // "4" below.
  const std::unique_ptr<Scene> scene = ModelSamples::scene(4, 2);
  // In the older form the option matters just for "active", which ALL adds. In the newer form
  // CREATE adds "recycle" to the default keys, and ALL adds the states and what the bridge
  // reports, such as owner and last update. The key order is part of the check.
  const struct {
    const char* api_version;
    SerializeOption option;
    const char* keys;
  } rows[] = {
      {"1.10.0", SERIALIZE_OPTION_DEFAULT, "name,lights,transitiontime"},
      {"1.10.0", SERIALIZE_OPTION_CREATE, "name,lights,transitiontime"},
      {"1.10.0", SERIALIZE_OPTION_UPDATE, "name,lights,transitiontime"},
      {"1.10.0", SERIALIZE_OPTION_ALL, "name,lights,transitiontime,active"},
      {"1.11.0", SERIALIZE_OPTION_DEFAULT, "name,lights,transitiontime,picture,storelightstate,appdata"},
      {"1.11.0", SERIALIZE_OPTION_CREATE, "name,lights,transitiontime,recycle,picture,storelightstate,appdata"},
      {"1.11.0", SERIALIZE_OPTION_UPDATE, "name,lights,transitiontime,picture,storelightstate,appdata"},
      {"1.11.0", SERIALIZE_OPTION_ALL,
       "name,lights,transitiontime,active,recycle,picture,storelightstate,appdata,owner,locked,lastupdated,version,"
       "lightstates"},
  };
  for (const auto& row : rows) {
    const std::unique_ptr<BridgeVersion> version = version_of(row.api_version);
    const auto node = ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_SCENE, version.get())
                          ->serialize(scene.get(), row.option);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(keys_of(node.get()), row.keys) << row.api_version << " " << row.option;
    // The node is named after the scene with ALL alone, the form that is read back; the other
    // options leave the name empty.
    EXPECT_EQ(node->get_name(), row.option == SERIALIZE_OPTION_ALL ? "4" : "");
  }
  // App data is a domain object but no scene, so the scene serializer has to refuse it with a null
  // node.
  EXPECT_EQ(SceneSerializer_1_11_0().serialize(scene->get_scene_app_data(), SERIALIZE_OPTION_ALL), nullptr);
}

TEST(SceneSerializerTest, RecycleOnCreateAppDataAndLightStatesByWhatTheSceneHolds) {
  Scene scene;
  const clip::String id("s1");
  scene.set_identifier(&id);
  // This object has neither a version nor data. The three expectations below show that it is then
  // left out altogether, rather than written as "appdata":{}.
  const SceneAppData empty_app_data;
  scene.set_scene_app_data(&empty_app_data);
  const clip::String light_id("3");
  const LightPoint stateless(&light_id, nullptr, nullptr, nullptr, nullptr);
  Scene::Lights lights(zubsdk_lib::Vector<LightPoint*>{});
  lights.add(&stateless);
  scene.set_lights(&lights);
  // CREATE writes "recycle":false although the scene holds no recycle value. The same scene
  // written with UPDATE or ALL has no such key, so the default belongs to creation alone.
  EXPECT_EQ(text_of(SceneSerializer_1_11_0().serialize(&scene, SERIALIZE_OPTION_CREATE)),
            R"({"lights":["3"],"recycle":false})");
  EXPECT_EQ(text_of(SceneSerializer_1_11_0().serialize(&scene, SERIALIZE_OPTION_UPDATE)), R"({"lights":["3"]})");
  // Even ALL writes no "lightstates" here, since the only light has no state.
  EXPECT_EQ(text_of(SceneSerializer_1_11_0().serialize(&scene, SERIALIZE_OPTION_ALL)), R"({"lights":["3"]})");

  const clip::String data("x");
  const SceneAppData data_only(nullptr, &data);
  scene.set_scene_app_data(&data_only);
  // With one of its two parts present the app data is written, and the missing version is left out
  // instead of becoming null or 0.
  EXPECT_EQ(text_of(SceneSerializer_1_11_0().serialize(&scene, SERIALIZE_OPTION_UPDATE)),
            R"({"lights":["3"],"appdata":{"data":"x"}})");
}

TEST(SceneSerializerTest, SceneLightStatesAndRecallBodies) {
  const std::unique_ptr<LightState> state = ModelSamples::light_state(2);
  // The scene form of a light state lists its keys in a fixed order, and with UPDATE it includes
  // the effect and the transition time.
  EXPECT_EQ(keys_of(SceneLightStateSerializer().serialize(state.get(), SERIALIZE_OPTION_UPDATE).get()),
            "on,bri,effect,xy,hue,sat,ct,transitiontime");
  // A serializer for light states returns null for any other kind of object, here app data.
  EXPECT_EQ(SceneLightStateSerializer().serialize(ModelSamples::scene_app_data().get(), SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(text_of(SceneAppDataSerializer_1_11_0().serialize(ModelSamples::scene_app_data(4).get(), SERIALIZE_OPTION_ALL)),
            R"({"version":5,"data":"app-data-4"})");

  const clip::String id("ab12");
  const clip::String unset;
  const Scene absent;
  const Scene with_unset(&unset);
  const Scene with_id(&id);
  // A recall body names the scene by its identifier. No identifier gives an empty object, but an
  // unset one is written out as the text "none". An object that is no scene, like the light state,
  // gives no node, which shows as "null", and so does a null pointer.
  const struct {
    const IDomainObject* object;
    const char* body;
  } rows[] = {{&absent, "{}"}, {&with_unset, R"({"scene":"none"})"}, {&with_id, R"({"scene":"ab12"})"},
              {state.get(), "null"}, {nullptr, "null"}};
  for (const auto& row : rows) {
    EXPECT_EQ(text_of(ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_RECALL_SCENE, nullptr)
                          ->serialize(row.object, SERIALIZE_OPTION_DEFAULT)),
              row.body);
  }
}

// A scene whose values all survive the 1.11 form: light states in their scene
// form, no transition time or store-light-state flag (neither is read).
std::unique_ptr<Scene> storable_scene(int variant, int light_count) {
  std::unique_ptr<Scene> scene = ModelSamples::scene(variant, light_count);
  scene->set_transition_time(nullptr);
  scene->set_store_light_state(nullptr);
  for (const LightPoint* light : scene->get_lights()->elements()) {
    // The full sample state also holds effect, hue, sat and a transition time. Just on,
    // brightness, xy and ct are carried over to the stored state.
    const std::unique_ptr<LightState> full = ModelSamples::light_state(variant);
    LightState stored;
    stored.set_on(full->is_on())->set_brightness(full->get_brightness())->set_xy(full->get_xy());
    stored.set_ct(full->get_ct());
    // The color mode is set by hand because the written state has no key for it, while the
    // comparison after reading is made on whole scenes.
    stored.set_color_mode(&clip::ColorMode::XY);
    scene->set_state_for_light(light, &stored);
  }
  return scene;
}

TEST(SceneJsonRoundTripTest, ANewerFormSceneWithLightStatesAndAppDataReadsBackEqual) {
  const std::unique_ptr<Scene> scene = storable_scene(3, 4);
  const auto written = ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_SCENE, V1_11.get())
                           ->serialize(scene.get(), SERIALIZE_OPTION_ALL);
  ASSERT_NE(written, nullptr);
  // Without this check a writer that dropped the states would show up later as an unexplained
  // inequality.
  ASSERT_NE(written->find("lightstates"), nullptr);
  std::unique_ptr<Scene> back = parser_of(ZUB_PARSER_TYPE_SCENE)
                                    ->parse(json(written->write(), written->get_name()))
                                    .take_first_domain_object<Scene>();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->equals(*scene)) << written->write();
  EXPECT_EQ(lights_of(*back), lights_of(*scene));
  // Writing the scene again must give the same text, which also catches a difference in key order
  // or number format that equals() would not see.
  EXPECT_EQ(text_of(SceneSerializer_1_11_0().serialize(back.get(), SERIALIZE_OPTION_ALL)), written->write());
}

TEST(SceneJsonHostileSizeTest, FiftyThousandLightsWithStatesReadAndWrittenInLinearTime) {
  // Builds a scene with the given number of lights and returns the time for reading and writing
  // it. The last light is looked up by index, so count must be at least 1.
  const auto measure = [](int count) {
    std::string lights;
    std::string states;
    for (int i = 0; i < count; ++i) {
      const std::string id = std::to_string(i + 1);
      lights += (i == 0 ? "\"" : ",\"") + id + "\"";
      // The brightness runs from 1 to 254 and then starts again: i = 0 gives 1, i = 253 gives 254
      // and i = 254 gives 1. It is never 0, whatever the count.
      states += (i == 0 ? "\"" : ",\"") + id + R"(":{"on":true,"bri":)" + std::to_string(i % 254 + 1) + "}";
    }
    // Building and parsing the JSON text happens before the clock starts, so the measured time is
    // that of the scene reader and writer.
    const zubsdk_lib::JSONNode node = json(R"({"name":"many","lights":[)" + lights + R"(],"lightstates":{)" + states + "}}", "big");
    std::unique_ptr<Scene> scene;
    std::unique_ptr<zubsdk_lib::JSONNode> written;
    const auto elapsed = zub_test::time_of([&] {
      scene = parser_of(ZUB_PARSER_TYPE_SCENE)->parse(node).take_first_domain_object<Scene>();
      written = SceneSerializer_1_11_0().serialize(scene.get(), SERIALIZE_OPTION_ALL);
    });
    EXPECT_EQ(scene->get_lights()->elements().size(), static_cast<std::size_t>(count));
    // The last light is the one a search from the front would reach last, so its state shows that
    // linking went through to the end of the list.
    EXPECT_NE(scene->get_lights()->elements()[count - 1]->get_state(), nullptr);
    // The number of written states is compared with the number of lights, so a state lost on the
    // way out is noticed as well.
    EXPECT_EQ(written->find("lightstates")->size(), static_cast<std::size_t>(count));
    return elapsed;
  };
  // A scan of the lights per state would grow with the square of the size.
  EXPECT_TRUE(zub_test::grows_linearly(50000, measure));
}

}  // namespace
}  // namespace zubsdk
