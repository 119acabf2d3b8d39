/*
 * Exercises Scene through its public calls: building it, adding and removing lights, setting
 * states, taking deltas, merging and recalling. Helpers turn a scene's lights into short texts,
 * "1" for a light without state and "1+" for one with a state, so a test compares whole ordered
 * lists in one line. Many tests run a table of cases and build a fresh scene for each, which keeps
 * one case from leaking into the next. The light list, the identifier list and the scene type are
 * meant to move together, so they are often checked side by side. The recall tests swap in a
 * recording bridge, queue and item factory.
 */
#include "src/domain/object/resource/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightSource.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StubBridgeState.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/queue/ScopedQueueItemFactory.h"
#include "tests/src/domain/object/device/light/CompoundFixtures.h"

namespace {

using namespace zubsdk;
using zub_test::LogCapture;
using zub_test::ModelSamples;
using SceneTexts = std::vector<std::string>;

// These also serve as light identifiers: scene_of({"1", "2"}) holds lights "1" and "2", so passing
// SCENE_ID_2 to a light operation addresses the second light. Changing a value here changes which
// light those cases hit.
const clip::String SCENE_ID_1("1");
const clip::String SCENE_ID_2("2");
const clip::String SCENE_ID_3("3");

// Builds the identifier list that the Scene constructor and set_light_identifiers take. An empty
// ids gives a present but empty list, which is a different input from a null pointer.
Scene::LightIdentifiers scene_identifiers(const std::vector<const char*>& ids) {
  Scene::LightIdentifiers list(zubsdk_lib::Vector<clip::String*>{});
  for (const char* id : ids) {
    // text lives for a single pass of the loop, so the helper depends on add storing a copy of the
    // string and not the pointer.
    const clip::String text(id);
    list.add(&text);
  }
  return list;
}

// A null list and an empty one both come back as an empty vector. A test that must tell them apart
// has to check the pointer as well, as the set_light_identifiers cases do.
SceneTexts texts(const Scene::LightIdentifiers* list) {
  SceneTexts result;
  if (list != nullptr) {
    for (const clip::String* entry : list->get()) {
      result.emplace_back(entry->get());
    }
  }
  return result;
}

// The identifiers of the scene's lights, in order, with "+" after those
// holding a light state.
SceneTexts lights_of(const Scene& scene) {
  SceneTexts result;
  // A missing light list reads the same as an empty one here too. The loop dereferences each
  // light's identifier unchecked, so the scene passed in must not hold a light without one.
  if (scene.get_lights() != nullptr) {
    for (const LightPoint* light : scene.get_lights()->get()) {
      result.emplace_back(std::string(light->get_identifier()->get()) + (light->get_state() != nullptr ? "+" : ""));
    }
  }
  return result;
}

// A light holding only identifier id and, when given, a state.
std::unique_ptr<LightPoint> bare_light(const char* id, const LightState* state = nullptr) {
  // The identifier is a local, so the returned light has to carry its own copy. With the default
  // state the light shows up in lights_of without a "+".
  const clip::String identifier(id);
  return std::make_unique<LightPoint>(&identifier, nullptr, state, nullptr, nullptr);
}

// The common starting point: scene "1" named "scene", with one stateless light per identifier, in
// the given order. Its scene type therefore starts as SCENE_TYPE_NO_LIGHT_STATES, and a test that
// expects SCENE_TYPE_LIGHT_STATES has to cause the change itself.
std::unique_ptr<Scene> scene_of(const std::vector<const char*>& ids) {
  const clip::String name("scene");
  const Scene::LightIdentifiers list = scene_identifiers(ids);
  return std::make_unique<Scene>(&SCENE_ID_1, &name, &list, nullptr, nullptr);
}

// Checks that each light points back to this very scene, which would fail if an operation stored a
// copy without setting its parent. A scene without a light list passes silently, so callers check
// the expected lights separately.
void expect_lights_parented(const Scene& scene) {
  if (scene.get_lights() == nullptr) {
    return;
  }
  for (const LightPoint* light : scene.get_lights()->get()) {
    EXPECT_EQ(static_cast<const IDomainObject*>(&scene), light->get_parent());
  }
}

// ---------------------------------------------------------------- construction

TEST(SceneTest, ConstructorsAndDerivedAttributes) {
  // Lights derived from identifiers carry nothing but the identifier, hence the null info,
  // configuration and software update checked below.
  const auto from_ids = scene_of({"1", "2"});
  EXPECT_EQ((SceneTexts{"1", "2"}), lights_of(*from_ids));
  EXPECT_EQ((SceneTexts{"1", "2"}), texts(from_ids->get_light_identifiers()));
  EXPECT_EQ(SCENE_TYPE_NO_LIGHT_STATES, from_ids->get_scene_type());
  for (const LightPoint* light : from_ids->get_lights()->get()) {
    EXPECT_EQ(nullptr, light->get_info());
    EXPECT_EQ(nullptr, light->get_configuration());
    EXPECT_EQ(nullptr, light->get_device_software_update());
  }
  expect_lights_parented(*from_ids);

  // Building from an empty list leaves an empty light list but a null identifier list. The setter
  // does the reverse: set_light_identifiers with an empty list leaves the lights null and the
  // identifiers present.
  const auto from_empty = scene_of({});
  ASSERT_NE(nullptr, from_empty->get_lights());
  EXPECT_EQ(0u, from_empty->get_lights()->get().size());
  EXPECT_EQ(nullptr, from_empty->get_light_identifiers());

  // The constructor that takes just an identifier creates no light list at all. The delta test
  // uses this form for its "-" cases.
  const Scene by_identifier(&SCENE_ID_2);
  EXPECT_EQ(nullptr, by_identifier.get_lights());
  EXPECT_EQ(SCENE_ID_2, *by_identifier.get_identifier());
  EXPECT_TRUE(Scene().is_empty());
  EXPECT_FALSE(by_identifier.is_empty());
  EXPECT_TRUE(by_identifier.is_of_type(DOMAIN_TYPE_SCENE));
  EXPECT_TRUE(by_identifier.is_of_type(DOMAIN_TYPE_RESOURCE));
  EXPECT_FALSE(by_identifier.is_of_type(DOMAIN_TYPE_GROUP));

  // The sample numbers its lights from the first argument times 100: scene(4, 2) holds "400" and
  // "401", and scene(1, 3) holds "100", "101" and "102". Later tests rely on these identifiers.
  // The lights come with states, so the type is SCENE_TYPE_LIGHT_STATES.
  const auto sample = ModelSamples::scene(4, 2);
  EXPECT_EQ((SceneTexts{"400+", "401+"}), lights_of(*sample));
  EXPECT_EQ(SCENE_TYPE_LIGHT_STATES, sample->get_scene_type());
  ASSERT_NE(nullptr, sample->get_scene_app_data());
  EXPECT_EQ(static_cast<const IDomainObject*>(sample.get()), sample->get_scene_app_data()->get_parent());
  expect_lights_parented(*sample);
}

// ---------------------------------------------------------------- light operations

TEST(SceneTest, SettingAStateForAnIdentifierSetsOrAddsTheLight) {
  // The owner stays in a local for the whole test because state is only a reference into it;
  // binding the reference to a temporary's content would leave it dangling.
  const auto state_owner = ModelSamples::light_state(1);
  const LightState& state = *state_owner;
  // One call covers both outcomes. For "2" the held light gains the state and keeps its place; for
  // "7" a new light is appended with the state already set.
  const struct {
    const char* label;
    const char* identifier;
    SceneTexts lights;
  } cases[] = {
      {"a light of the scene", "2", {"1", "2+"}},
      {"an identifier the scene lacks", "7", {"1", "2", "7+"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto scene = scene_of({"1", "2"});
    const clip::String identifier(c.identifier);
    // The null last argument means no bridge state is given, so the identifier is used as it
    // stands. The compound test below passes one to resolve "LS_7".
    EXPECT_EQ(RETURN_CODE_SUCCESS, scene->set_state_for_light_identifier(&identifier, &state, nullptr));
    EXPECT_EQ(c.lights, lights_of(*scene));
    EXPECT_EQ(SCENE_TYPE_LIGHT_STATES, scene->get_scene_type());
    EXPECT_TRUE(scene->get_light(&identifier)->get_state()->equals(state));
    expect_lights_parented(*scene);
  }
}

TEST(SceneTest, LightOperationRefusalsChangeNothingAndLog) {
  // An empty state is an object with nothing set, which differs from no state: a null state is
  // accepted when a light is added, an empty one is refused. These objects precede the table
  // because its lambdas capture them by reference.
  const LightState empty_state;
  const auto state_owner = ModelSamples::light_state(2);
  const LightState& state = *state_owner;
  const auto with_empty_state = bare_light("5", &empty_state);
  const LightPoint no_identifier;
  // Each row pairs a refused call with its code and log text. The codes are not uniform: adding
  // null gives RETURN_CODE_NULL_PARAMETER and logs, while removing null gives
  // RETURN_CODE_WRONG_PARAMETER and logs nothing. Lights made by bare_light inside a call live
  // until that full expression ends, long enough for the scene to read them.
  const struct {
    const char* label;
    std::function<ReturnCode(Scene&)> call;
    ReturnCode code;
    const char* log_line;  // null: nothing logged
  } cases[] = {
      {"add null", [](Scene& s) { return s.add_light(nullptr); }, RETURN_CODE_NULL_PARAMETER,
       "Scene: add_light_internal: light is null"},
      {"add without identifier", [&](Scene& s) { return s.add_light(&no_identifier); }, RETURN_CODE_NULL_PARAMETER,
       "Scene: add_light_internal: light identifier not set"},
      {"add with an empty state", [&](Scene& s) { return s.add_light(with_empty_state.get()); },
       RETURN_CODE_WRONG_PARAMETER, "Scene: set_light: light has empty light state"},
      {"remove null", [](Scene& s) { return s.remove_light(nullptr); }, RETURN_CODE_WRONG_PARAMETER, nullptr},
      {"remove a light not in the scene", [](Scene& s) { return s.remove_light(bare_light("9").get()); },
       RETURN_CODE_ITEM_NOT_FOUND, nullptr},
      {"remove an identifier not in the scene",
       [](Scene& s) {
         const clip::String nine("9");
         return s.remove_light_identifier(&nine, nullptr);
       },
       RETURN_CODE_ITEM_NOT_FOUND, nullptr},
      {"state for a null light", [&](Scene& s) { return s.set_state_for_light(nullptr, &state); },
       RETURN_CODE_NULL_PARAMETER, "Scene: set_state_for_light: light is null"},
      {"empty state for a light", [&](Scene& s) { return s.set_state_for_light(bare_light("1").get(), &empty_state); },
       RETURN_CODE_WRONG_PARAMETER, "Scene: set_state_for_light: light has empty light state"},
      {"state for a null identifier",
       [&](Scene& s) { return s.set_state_for_light_identifier(nullptr, &state, nullptr); },
       RETURN_CODE_NULL_PARAMETER, "Scene: set_state_for_light_identifier: light identifier state null"},
      {"empty state for an identifier",
       [&](Scene& s) { return s.set_state_for_light_identifier(&SCENE_ID_1, &empty_state, nullptr); },
       RETURN_CODE_WRONG_PARAMETER, "Scene: set_state_for_light_identifier: light has empty light state"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto scene = scene_of({"1", "2"});
    // The clone is taken before the call, so comparing with it afterwards shows that a refusal
    // left the scene as it was.
    const std::unique_ptr<Scene> before(scene->clone());
    // Declared after the scene and its clone are built, right before the call under test, since
    // the counts below are meant for that call alone.
    LogCapture capture;
    EXPECT_EQ(c.code, c.call(*scene));
    EXPECT_TRUE(scene->equals(*before));
    EXPECT_EQ((SceneTexts{"1", "2"}), texts(scene->get_light_identifiers()));
    // A silent refusal must produce no line containing "Scene:", whatever the wording. A logged
    // one must produce its message exactly once, so a second report of the same failure also fails
    // the case.
    if (c.log_line == nullptr) {
      EXPECT_EQ(0u, capture.count_containing("Scene:"));
    } else {
      EXPECT_EQ(1u, capture.count_containing(c.log_line));
    }
  }
  // A scene without a light list must answer a removal with "not found" instead of reading through
  // the null list. SCENE_ID_1 is used as a light identifier in the second call.
  const auto without_ids = std::make_unique<Scene>(&SCENE_ID_1);
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, without_ids->remove_light(bare_light("1").get()));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, without_ids->remove_light_identifier(&SCENE_ID_1, nullptr));
}

TEST(SceneTest, AddingReplacesTheLightOfTheSameIdentifier) {
  const auto state_owner = ModelSamples::light_state(3);
  const LightState& state = *state_owner;
  // Replacing through add_light drops the held light and appends the new one, so the order
  // changes: from "1", "2+", adding "1" with a state gives "2+", "1+". Code that depends on light
  // order must expect this. A stateless light replaces too, which is how add_light_identifier
  // loses the state of "2".
  const struct {
    const char* label;
    std::function<void(Scene&)> call;
    SceneTexts lights;
  } cases[] = {
      {"a light without state is accepted", [](Scene& s) { EXPECT_EQ(0, s.add_light(bare_light("3").get())); },
       {"1", "2+", "3"}},
      {"add_light replaces the held light",
       [&](Scene& s) { EXPECT_EQ(0, s.add_light(bare_light("1", &state).get())); }, {"2+", "1+"}},
      {"add_light_identifier drops the held light's state", [](Scene& s) { s.add_light_identifier(&SCENE_ID_2, nullptr); },
       {"1", "2"}},
      {"add_light_identifier of null adds nothing", [](Scene& s) { s.add_light_identifier(nullptr, nullptr); },
       {"1", "2+"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto scene = scene_of({"1", "2"});
    // Brings each fresh scene to "1", "2+", the start from which the expected lists are written.
    // The assertion stops the test if this setup fails, since the cases would then mean nothing.
    ASSERT_EQ(0, scene->set_state_for_light_identifier(&SCENE_ID_2, &state, nullptr));
    c.call(*scene);
    EXPECT_EQ(c.lights, lights_of(*scene));
    // Derives the expected identifier list from the expected lights by cutting the "+": "2+", "1+"
    // becomes "2", "1". A text without "+" makes find return npos, and substr then keeps the whole
    // text. The identifier list must follow the lights in order as well as in content.
    SceneTexts bare;
    for (const std::string& light : c.lights) {
      bare.push_back(light.substr(0, light.find('+')));
    }
    EXPECT_EQ(bare, texts(scene->get_light_identifiers()));
    expect_lights_parented(*scene);
  }
}

TEST(SceneTest, CompoundLightsStandForTheirMembers) {
  // A compound source "7" with members "11" and "12". Adding it stores the two members as separate
  // lights and no entry for the source itself, so the scene goes from one light to three.
  const auto source = zub_test::compound::light_source_of("7", {"11", "12"});
  const auto scene = scene_of({"1"});
  EXPECT_FALSE(scene->has_light(source.get()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, scene->add_light(source.get()));
  EXPECT_EQ((SceneTexts{"1", "11+", "12+"}), lights_of(*scene));
  EXPECT_EQ((SceneTexts{"1", "11", "12"}), texts(scene->get_light_identifiers()));
  EXPECT_TRUE(scene->has_light(source.get()));
  expect_lights_parented(*scene);

  // Through the bridge state: "LS_7" stands for the source's members.
  zub_test::StubBridgeState state;
  // The state receives a clone because source keeps owning its object and is used again further
  // down for the removal.
  state.add(source->clone());
  const clip::String compound_id("LS_7");
  // "LS_7" is not among the scene's own identifiers. With the bridge state it resolves to the
  // source, whose members the scene holds; with null there is nothing to resolve it, so the same
  // question is answered with false.
  EXPECT_TRUE(scene->has_light_identifier(&compound_id, &state));
  EXPECT_FALSE(scene->has_light_identifier(&compound_id, nullptr));
  const auto light_state_owner = ModelSamples::light_state(5);
  const LightState& light_state = *light_state_owner;
  // Setting a state by the compound identifier reaches the members: light "11", which was never
  // named in the call, ends up with the new state.
  EXPECT_EQ(RETURN_CODE_SUCCESS, scene->set_state_for_light_identifier(&compound_id, &light_state, &state));
  const clip::String member("11");
  EXPECT_TRUE(scene->get_light(&member)->get_state()->equals(light_state));

  // Removing by the source takes out both members and leaves "1". After that "LS_7" still
  // resolves, but none of its members is in the scene, so removal by identifier reports "not
  // found".
  EXPECT_EQ(RETURN_CODE_SUCCESS, scene->remove_light(source.get()));
  EXPECT_EQ((SceneTexts{"1"}), lights_of(*scene));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, scene->remove_light_identifier(&compound_id, &state));
}

TEST(SceneTest, SetLightIdentifiersAndSetLights) {
  // The two presence flags separate cases that the text helpers cannot. Null clears both lists, an
  // empty list leaves identifiers without lights, and two identifiers fill both.
  const struct {
    const char* label;
    bool null_list;
    std::vector<const char*> ids;
    bool lights_present;
    bool identifiers_present;
  } cases[] = {
      {"null", true, {}, false, false},
      {"empty", false, {}, false, true},
      {"two", false, {"4", "5"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The sample starts with three lights that hold states, so expecting
    // SCENE_TYPE_NO_LIGHT_STATES afterwards shows that the type is worked out again and not left
    // over.
    const auto scene = ModelSamples::scene(1, 3);
    const Scene::LightIdentifiers list = scene_identifiers(c.ids);
    scene->set_light_identifiers(c.null_list ? nullptr : &list, nullptr);
    EXPECT_EQ(c.lights_present, scene->get_lights() != nullptr);
    EXPECT_EQ(c.identifiers_present, scene->get_light_identifiers() != nullptr);
    SceneTexts expected(c.ids.begin(), c.ids.end());
    EXPECT_EQ(expected, texts(scene->get_light_identifiers()));
    EXPECT_EQ(expected, lights_of(*scene));
    EXPECT_EQ(SCENE_TYPE_NO_LIGHT_STATES, scene->get_scene_type());
  }

  // set_lights keeps the lights added before a refused one.
  const LightState empty_state;
  // Each bare_light is destroyed at the end of its own statement, so the list must keep copies.
  // The refused light sits in the middle to show both sides: "1" before it is kept, "3" after it
  // is not added, and the scene's former lights are gone.
  Scene::Lights lights(zubsdk_lib::Vector<LightPoint*>{});
  lights.add(bare_light("1").get());
  lights.add(bare_light("2", &empty_state).get());
  lights.add(bare_light("3").get());
  const auto scene = ModelSamples::scene(1, 3);
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, scene->set_lights(&lights));
  EXPECT_EQ((SceneTexts{"1"}), lights_of(*scene));
  EXPECT_EQ((SceneTexts{"1"}), texts(scene->get_light_identifiers()));
  // Null is a valid argument that clears the lights and the identifiers together, unlike a null
  // light given to add_light.
  EXPECT_EQ(RETURN_CODE_SUCCESS, scene->set_lights(nullptr));
  EXPECT_EQ(nullptr, scene->get_lights());
  EXPECT_EQ(nullptr, scene->get_light_identifiers());

  // Its own list, given back, stays as it was.
  const auto own = ModelSamples::scene(2, 3);
  // The argument is the very list being replaced, so a setter that freed its old list first would
  // read released memory. The result is compared with a freshly made sample of the same numbers.
  EXPECT_EQ(RETURN_CODE_SUCCESS, own->set_lights(own->get_lights()));
  EXPECT_TRUE(own->equals(*ModelSamples::scene(2, 3)));
  // The same aliasing applies to the identifier list, but the outcome differs: lights are rebuilt
  // from identifiers alone, so the three lights lose their states.
  own->set_light_identifiers(own->get_light_identifiers(), nullptr);
  EXPECT_EQ((SceneTexts{"200", "201", "202"}), lights_of(*own));
}

TEST(SceneTest, ResetLightStatesLeavesTheSceneTypeAlone) {
  const auto scene = ModelSamples::scene(1, 2);
  // Null takes the state off each light while the light list itself stays. The scene type still
  // says that there are states, so it must not be read as a live summary after this call.
  scene->reset_light_states(nullptr);
  EXPECT_EQ((SceneTexts{"100", "101"}), lights_of(*scene));
  EXPECT_EQ(SCENE_TYPE_LIGHT_STATES, scene->get_scene_type());  // rebuilt by the next light operation
  const auto state_owner = ModelSamples::light_state(9);
  const LightState& state = *state_owner;
  // With a state given, the lights get it back, each one holding an object whose parent is that
  // light. A single shared state object could not satisfy this for two lights.
  scene->reset_light_states(&state);
  for (const LightPoint* light : scene->get_lights()->get()) {
    EXPECT_TRUE(light->get_state()->equals(state));
    EXPECT_EQ(static_cast<const IDomainObject*>(light), light->get_state()->get_parent());
  }
}

// ---------------------------------------------------------------- deltas and merges

TEST(SceneTest, ScenesDifferingInOneLightStateDifferWithTheWholeLightList) {
  // Both scenes come from the same sample numbers, so they are equal until the state of "101" is
  // changed in theirs. Any difference found below comes from that one light.
  const auto mine = ModelSamples::scene(1, 3);
  const auto theirs = ModelSamples::scene(1, 3);
  const auto other_state_owner = ModelSamples::light_state(40);
  const LightState& other_state = *other_state_owner;
  const clip::String second("101");
  ASSERT_EQ(0, theirs->set_state_for_light_identifier(&second, &other_state, nullptr));

  EXPECT_FALSE(mine->equals(*theirs));
  const std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs.get());
  const auto* scene_delta = dynamic_cast<const Scene*>(delta.get());
  ASSERT_NE(nullptr, scene_delta);
  // One changed state brings the full list into the delta, including the unchanged "100" and
  // "102". This matters for merging, which drops lights that the other scene's list does not name.
  // Equal attributes such as name and owner stay null.
  EXPECT_EQ((SceneTexts{"100+", "101+", "102+"}), lights_of(*scene_delta));
  EXPECT_TRUE(scene_delta->get_light(&second)->get_state()->equals(other_state));
  EXPECT_EQ(nullptr, scene_delta->get_name());
  EXPECT_EQ(nullptr, scene_delta->get_owner());
  expect_lights_parented(*scene_delta);
}

TEST(SceneTest, LightOrderAndPresenceCountInDeltas) {
  // Lists are compared by position, so "1", "2" against "2", "1" counts as a difference. The last
  // two rows show the direction: a list that only the other scene has is taken into the delta,
  // while one that only the receiver has is not.
  const struct {
    const char* label;
    std::vector<const char*> mine;  // "-" : no light list
    std::vector<const char*> theirs;
    bool delta_has_lights;
  } cases[] = {
      {"same", {"1", "2"}, {"1", "2"}, false},
      {"other order", {"1", "2"}, {"2", "1"}, true},
      {"other count", {"1", "2"}, {"1"}, true},
      {"other without list", {"1", "2"}, {"-"}, false},
      {"mine without list", {"-"}, {"1"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Maps the "-" marker to a scene without a light list. The size is tested first, so an empty
    // vector never has its first element read.
    const auto make = [](const std::vector<const char*>& ids) {
      return ids.size() == 1 && std::string(ids[0]) == "-" ? std::make_unique<Scene>(&SCENE_ID_1) : scene_of(ids);
    };
    const auto mine = make(c.mine);
    const auto theirs = make(c.theirs);
    // A delta object is returned even when nothing differs, so it can be dereferenced directly.
    // The reference form of dynamic_cast throws if the delta is not a Scene, which fails the test
    // instead of reading a null pointer.
    const auto delta = mine->get_deltas(theirs.get());
    EXPECT_EQ(c.delta_has_lights, dynamic_cast<const Scene&>(*delta).get_lights() != nullptr);
  }
}

TEST(SceneTest, MergeTakesTheOthersLightsAndValuesButNotTheStoreFlag) {
  // Both start with "100", "101" and "102". The steps below reduce other to "101" with a new state
  // plus a stateless "150", so one merge has to drop, update and add lights.
  const auto receiver = ModelSamples::scene(1, 3);
  const auto other = ModelSamples::scene(1, 3);
  // other: only the middle light, with another state, and new values
  const clip::String first("100");
  const clip::String last("102");
  ASSERT_EQ(0, other->remove_light_identifier(&first, nullptr));
  ASSERT_EQ(0, other->remove_light_identifier(&last, nullptr));
  const auto new_state_owner = ModelSamples::light_state(77);
  const LightState& new_state = *new_state_owner;
  const clip::String middle("101");
  ASSERT_EQ(0, other->set_state_for_light_identifier(&middle, &new_state, nullptr));
  ASSERT_EQ(0, other->add_light(bare_light("150").get()));
  const clip::Boolean store_off(false);
  other->set_store_light_state(&store_off);
  const clip::String owner("someone-else");
  other->set_owner(&owner);
  const auto app_data_owner = ModelSamples::scene_app_data(9);
  const SceneAppData& app_data = *app_data_owner;
  other->set_scene_app_data(&app_data);

  // Remembers the object's address before the merge. Finding the same address afterwards proves
  // that the light was updated and not replaced, so pointers to a light that survives the merge
  // stay usable.
  LightPoint* const held_middle = receiver->get_light(&middle);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(other.get()));
  EXPECT_EQ((SceneTexts{"101+", "150"}), lights_of(*receiver));
  EXPECT_EQ((SceneTexts{"101", "150"}), texts(receiver->get_light_identifiers()));
  EXPECT_EQ(held_middle, receiver->get_light(&middle));  // merged in place
  EXPECT_TRUE(receiver->get_light(&middle)->get_state()->equals(new_state));
  EXPECT_EQ(owner, *receiver->get_owner());
  EXPECT_TRUE(receiver->get_scene_app_data()->equals(app_data));
  EXPECT_EQ(static_cast<const IDomainObject*>(receiver.get()), receiver->get_scene_app_data()->get_parent());
  // other had this flag set to false, yet the receiver keeps its true: the merge leaves this
  // attribute out, although owner and app data are taken over.
  EXPECT_EQ(clip::Boolean(true), *receiver->get_store_light_state());
  expect_lights_parented(*receiver);

  // A light of the other without state keeps the held state.
  const auto without_states = scene_of({"101"});
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(without_states.get()));
  EXPECT_TRUE(receiver->get_light(&middle)->get_state()->equals(new_state));

  // Refusals.
  const auto before = std::unique_ptr<Scene>(receiver->clone());
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(ModelSamples::group().get()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(receiver.get()));
  EXPECT_TRUE(receiver->equals(*before));
}

TEST(SceneTest, ALightHoldingAnEmptyStateSurvivesCloneAndDelta) {
  // reset_light_states accepts an empty state, which add_light refuses: the
  // copies must still hold every light.
  const auto scene = ModelSamples::scene(1, 3);
  const LightState empty_state;
  scene->reset_light_states(&empty_state);
  const std::unique_ptr<Scene> copy(scene->clone());
  EXPECT_EQ(lights_of(*scene), lights_of(*copy));
  EXPECT_TRUE(copy->equals(*scene));

  // The receiver has two lights and the scene three, so the lists differ and the delta must carry
  // all three, empty states included. After the merge "102+" shows a state object being present,
  // even though that state holds no values.
  const auto receiver = ModelSamples::scene(1, 2);
  const auto delta = receiver->get_deltas(scene.get());
  ASSERT_NE(nullptr, dynamic_cast<const Scene&>(*delta).get_lights());
  EXPECT_EQ(3u, dynamic_cast<const Scene&>(*delta).get_lights()->get().size());
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(delta.get()));
  EXPECT_EQ((SceneTexts{"100+", "101+", "102+"}), lights_of(*receiver));
}

TEST(SceneTest, AppDataCompareAndRefuseMerges) {
  const auto app_data = ModelSamples::scene_app_data(1);
  std::unique_ptr<SceneAppData> copy(app_data->clone());
  EXPECT_TRUE(copy->equals(*app_data));
  const clip::String identifier("x");
  // The clone is what gets checked, so this shows that an identifier set on app data does not
  // reach a copy. Whether the source object kept it is not tested.
  app_data->set_identifier(&identifier);
  std::unique_ptr<SceneAppData> without_identifier(app_data->clone());
  EXPECT_EQ(nullptr, without_identifier->get_identifier());

  // App data cannot be merged at all: a valid object and null give the same code, and the content
  // stays equal to a fresh sample.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, copy->update_internal(ModelSamples::scene_app_data(2).get()));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, copy->update_internal(nullptr));
  EXPECT_TRUE(copy->equals(*ModelSamples::scene_app_data(1)));
  EXPECT_TRUE(SceneAppData().is_empty());
  EXPECT_TRUE(SceneAppData().is_of_type(DOMAIN_TYPE_SCENE_APP_DATA));
}

TEST(SceneTest, Contract) {
  zub_test::DomainObjectContract<Scene> contract;
  // Returns a new, fully populated scene on each call. The mutation below depends on its light
  // "101", which exists because scene(1, 3) numbers its lights 100 to 102.
  contract.make_full = [] { return ModelSamples::scene(1, 3); };
  contract.mutate = [](Scene& scene) {
    const auto state_owner = ModelSamples::light_state(90);
  const LightState& state = *state_owner;
    const clip::String light("101");
    scene.set_state_for_light_identifier(&light, &state, nullptr);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::group()); };
  // Lists the objects whose parent should be the scene: the lights in order, then the app data.
  // The light list is read unchecked, so this works on scenes that have one, as make_full
  // provides.
  contract.children = [](const Scene& scene) {
    std::vector<const IDomainObject*> children;
    for (const LightPoint* light : scene.get_lights()->get()) {
      children.push_back(light);
    }
    children.push_back(scene.get_scene_app_data());
    return children;
  };
  // Each entry feeds an attribute back into its own setter. The "lights" entry is written by hand
  // and returns the scene's address as a plain presence mark, so it does not demand that the list
  // object keep its address.
  contract.self_setters = {
      zub_test::self_setter<Scene>("is active", &Scene::get_is_active, &Scene::set_is_active),
      zub_test::self_setter<Scene>("transition time", &Scene::get_transition_time, &Scene::set_transition_time),
      zub_test::self_setter<Scene>("owner", &Scene::get_owner, &Scene::set_owner),
      zub_test::self_setter<Scene>("recycle", &Scene::get_recycle, &Scene::set_recycle),
      zub_test::self_setter<Scene>("locked", &Scene::get_locked, &Scene::set_locked),
      zub_test::self_setter<Scene>("last updated", &Scene::get_last_updated, &Scene::set_last_updated),
      zub_test::self_setter<Scene>("app data", &Scene::get_scene_app_data, &Scene::set_scene_app_data),
      zub_test::self_setter<Scene>("picture", &Scene::get_picture, &Scene::set_picture),
      zub_test::self_setter<Scene>("store light state", &Scene::get_store_light_state,
                                   &Scene::set_store_light_state),
      zub_test::self_setter<Scene>("version", &Scene::get_version, &Scene::set_version),
      {"lights",
       [](const Scene& scene) -> const void* { return scene.get_lights() != nullptr ? &scene : nullptr; },
       [](Scene& scene) { scene.set_lights(scene.get_lights()); }},
  };
  zub_test::expect_domain_object_contract(contract);

  zub_test::DomainObjectContract<SceneAppData> app_data;
  app_data.make_full = [] { return ModelSamples::scene_app_data(1); };
  app_data.mutate = [](SceneAppData& data) {
    const clip::String text("changed");
    data.set_data(&text);
  };
  app_data.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::group_state()); };
  // App data refuses merging, so the contract is told to expect that, with
  // RETURN_CODE_NOT_SUPPORTED for null and for a foreign type alike.
  app_data.merge = zub_test::MergeKind::REFUSED;
  app_data.null_merge_code = RETURN_CODE_NOT_SUPPORTED;
  app_data.other_merge_code = RETURN_CODE_NOT_SUPPORTED;
  app_data.self_setters = {
      zub_test::self_setter<SceneAppData>("version", &SceneAppData::get_version, &SceneAppData::set_version),
      zub_test::self_setter<SceneAppData>("data", &SceneAppData::get_data, &SceneAppData::set_data)};
  zub_test::expect_domain_object_contract(app_data);
}

// ---------------------------------------------------------------- recall

struct RecallFixture {
  // Members are destroyed in reverse order, so the state goes before the bridge that points to it.
  // The destructor body runs before either is gone, which is why it can detach the state there.
  // Moving that step elsewhere would leave the bridge holding a dead pointer.
  zub_test::RecordingBridge bridge;
  zub_test::StubBridgeState state;
  zub_test::RecordingQueue queue;
  zub_test::ScopedQueueItemFactory items;
  zub_test::ResponseRecorder callback;

  RecallFixture() {
    bridge.set_bridge_state(&state);
    bridge.set_queue(&queue);
  }
  ~RecallFixture() { bridge.set_bridge_state(nullptr); }
};

TEST(SceneTest, RecallRefusals) {
  // Each row removes one precondition of recall: the first leaves the scene without a parent while
  // group "0" exists, the second puts the scene under the state but leaves group "0" out.
  const struct {
    const char* label;
    bool in_state;
    bool group_0;
    ReturnCode code;
  } cases[] = {
      {"no bridge state", false, true, RETURN_CODE_BRIDGE_NOT_SET},
      {"no group 0", true, false, RETURN_CODE_ITEM_NOT_FOUND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RecallFixture fixture;
    if (c.group_0) {
      fixture.state.add(zub_test::compound::group("0").release());
    }
    const auto scene = ModelSamples::scene(1, 2);
    if (c.in_state) {
      scene->set_parent(&fixture.state);
    }
    scene->recall(BRIDGE_CONNECTION_TYPE_LOCAL, &fixture.callback);
    // Recall returns its result through the callback, and a refusal must arrive exactly once. The
    // assertion also guards the index used in the next lines.
    ASSERT_EQ(1u, fixture.callback.count());
    EXPECT_EQ(c.code, fixture.callback.events()[0].value.code);
    EXPECT_EQ(scene->get_bridge(), fixture.callback.events()[0].value.bridge);
    // A refusal has to come before any work is started, so no queue item may have been made and
    // nothing may have been queued.
    EXPECT_EQ(0u, fixture.items.made.count());
    EXPECT_EQ(0u, fixture.queue.added.count());
  }
}

TEST(SceneTest, RecallQueuesACopyOfTheSceneUnderACopyOfGroup0) {
  RecallFixture fixture;
  fixture.state.add(zub_test::compound::group("0").release());
  // The state takes over ownership, and the raw pointer remains valid because the state stores
  // this very object, as the parent check at the end confirms.
  Scene* const stored = ModelSamples::scene(6, 2).release();
  fixture.state.add(stored);

  stored->recall(BRIDGE_CONNECTION_TYPE_REMOTE, &fixture.callback);

  // Queueing succeeds without calling back. The callback travels with the item instead, to be used
  // once the item is processed.
  EXPECT_EQ(0u, fixture.callback.count());
  ASSERT_EQ(1u, fixture.items.made.count());
  const auto item = fixture.items.made.events()[0].value;
  ASSERT_NE(nullptr, item);
  EXPECT_EQ(OPERATION_TYPE_APPLY, item->get_operation());
  EXPECT_EQ(&fixture.callback, item->get_callback());
  EXPECT_TRUE(item->has_parent());
  EXPECT_EQ(DOMAIN_TYPE_GROUP, item->get_parent_type());
  EXPECT_EQ(clip::String("0"), *item->get_parent_identifier());
  ASSERT_NE(nullptr, item->get_object());
  // The item must hold its own equal copy, so later changes to the stored scene, or its removal,
  // cannot affect a recall that is still waiting.
  EXPECT_NE(static_cast<const IDomainObject*>(stored), item->get_object());
  EXPECT_TRUE(item->get_object()->equals(*stored));
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
  ASSERT_EQ(1u, fixture.queue.added.count());
  EXPECT_EQ(item, fixture.queue.added.events()[0].value.item);
  EXPECT_EQ(static_cast<IDomainObject*>(&fixture.state), stored->get_parent());  // unchanged
}

}  // namespace
