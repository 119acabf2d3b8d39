/*
 * Checks light sources and luminaires as compound lights: the kinds they answer to, cloning, what
 * they derive from their group and members, member removal and lookup, merging, and state
 * handling. The cases build small trees, a luminaire holding light sources that hold lights, and
 * follow a call down to the lights or a value back up from the first member. Identifier and name
 * follow the group, while state and light type come from the members. The update test also needs
 * the light source placed in a bridge state that is tied to a recording bridge.
 */
#include "src/domain/object/device/light/CompoundLight.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StubBridgeState.h"
#include "tests/src/domain/object/device/TestDevice.h"
#include "tests/src/domain/object/device/light/CompoundFixtures.h"

namespace {

using namespace zubsdk;
using namespace zub_test::compound;
using zub_test::LogCapture;
using zub_test::ModelSamples;
using Texts = std::vector<std::string>;

std::string text_of(const clip::String* text) { return text == nullptr || text->get() == nullptr ? "<none>" : text->get(); }

// ---------------------------------------------------------------- kinds

TEST(CompoundLightTest, KindsTable) {
  // The position in this list is the key to the answers below. The luminaire row, for example, has
  // true at index 4 (multi-source luminaire) and false at index 5 (light source).
  const std::vector<DomainType> asked = {DOMAIN_TYPE_DOMAIN_OBJECT,     DOMAIN_TYPE_DEVICE,
                                         DOMAIN_TYPE_COMPOUND_DEVICE,   DOMAIN_TYPE_LIGHT,
                                         DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, DOMAIN_TYPE_LIGHT_SOURCE,
                                         DOMAIN_TYPE_FACTORY_LUMINAIRE, DOMAIN_TYPE_COMPOUND_LIGHT,
                                         DOMAIN_TYPE_GROUP};
  const struct {
    const char* label;
    std::function<std::unique_ptr<IDomainObject>()> make;
    DomainType type;
    // Each row needs as many entries as asked has, because the loop indexes both with the same i.
    // Adding a type to asked means extending every row.
    std::vector<bool> answers;  // in the order of asked
  } cases[] = {
      {"light point", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_point()); }, DOMAIN_TYPE_LIGHT,
       {true, true, false, true, false, false, false, false, false}},
      {"light source", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_source()); },
       DOMAIN_TYPE_LIGHT_SOURCE, {true, true, true, true, false, true, false, true, false}},
      {"luminaire", [] { return std::unique_ptr<IDomainObject>(ModelSamples::luminaire()); },
       DOMAIN_TYPE_FACTORY_LUMINAIRE, {true, true, true, true, true, false, true, true, false}},
      {"default light source", [] { return std::unique_ptr<IDomainObject>(new LightSource()); },
       DOMAIN_TYPE_LIGHT_SOURCE, {true, true, true, true, false, true, false, true, false}},
      {"default luminaire", [] { return std::unique_ptr<IDomainObject>(new MultiSourceLuminaire()); },
       DOMAIN_TYPE_FACTORY_LUMINAIRE, {true, true, true, true, true, false, true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<IDomainObject> object = c.make();
    // An object has one own type but answers to several: a luminaire reports the factory luminaire
    // type here and still says yes to multi-source luminaire, compound light, light and device
    // below.
    EXPECT_EQ(c.type, object->get_type());
    for (std::size_t i = 0; i < asked.size(); ++i) {
      EXPECT_EQ(c.answers[i], object->is_of_type(asked[i])) << "asked " << asked[i];
    }
  }
}

// The static type of each reference selects which declaration of clone is called and so which
// pointer type returns, while the object made must still be a T. The dynamic_casts check that no
// base cuts the copy down to its own class.
template <typename T>
void expect_clones_through_every_base(const T& original) {
  const IDomainObject& as_object = original;
  const IDevice& as_device = original;
  const ICompoundDevice& as_compound = original;
  const LightPoint& as_light = original;
  const CompoundLight& as_compound_light = original;
  // Each copy is deleted through the base pointer it came back as; the
  // sanitizers catch a wrong destruction path.
  IDomainObject* from_object = as_object.clone();
  IDevice* from_device = as_device.clone();
  IDevice* from_compound = as_compound.clone();
  LightPoint* from_light = as_light.clone();
  CompoundLight* from_compound_light = as_compound_light.clone();
  EXPECT_NE(nullptr, dynamic_cast<T*>(from_object));
  EXPECT_NE(nullptr, dynamic_cast<T*>(from_device));
  EXPECT_NE(nullptr, dynamic_cast<T*>(from_compound));
  EXPECT_NE(nullptr, dynamic_cast<T*>(from_light));
  EXPECT_NE(nullptr, dynamic_cast<T*>(from_compound_light));
  // Equality is asked once from the copy and once from the original, so a comparison that holds in
  // one direction only would be noticed.
  EXPECT_TRUE(from_object->equals(original));
  EXPECT_TRUE(original.equals(*from_device));
  delete from_object;
  delete from_device;
  // Cloning through ICompoundDevice hands back an IDevice pointer, so a cast is needed to delete
  // the copy through the compound interface as well.
  delete dynamic_cast<ICompoundDevice*>(from_compound);
  delete from_light;
  delete from_compound_light;
}

TEST(CompoundLightTest, ClonesComeBackAsTheirClassThroughEveryBase) {
  {
    SCOPED_TRACE("light source");
    // The temporary sample lives until the end of this full expression, so the reference stays
    // valid for the whole call.
    expect_clones_through_every_base(*ModelSamples::light_source());
  }
  {
    SCOPED_TRACE("luminaire");
    expect_clones_through_every_base(*ModelSamples::luminaire());
  }
}

// ---------------------------------------------------------------- construction

TEST(CompoundLightTest, LightSourceTakesNameFromItsGroupAndTheRestFromItsFirstLight) {
  // The two lights differ in type, 2 for light 3 and 5 for light 4, so the expected light type of
  // 2 shows that the second light does not decide it.
  std::vector<std::unique_ptr<LightPoint>> lights;
  lights.push_back(light_of_type("3", 2));
  lights.push_back(light_of_type("4", 5));
  const clip::String model("ZQX999");
  auto group_7 = group("7");
  group_7->set_model_id(&model);
  const clip::String unique("aa:bb");
  group_7->set_unique_id(&unique);
  // members_of only lends raw pointers and lights stays the owner. It must outlive the comparisons
  // below, which read the first light's configuration again.
  const LightSource source(nullptr, group_7.get(), members_of(lights), true);

  EXPECT_EQ("LS_7", text_of(source.get_identifier()));
  EXPECT_EQ("group 7", text_of(source.get_name()));
  const LightConfiguration* configuration = source.get_configuration();
  ASSERT_NE(nullptr, configuration);
  const LightConfiguration* first = lights[0]->get_configuration();
  EXPECT_EQ(text_of(first->get_model_id()), text_of(configuration->get_model_id()));  // replaces the group's
  EXPECT_EQ(text_of(first->get_manufacturer_name()), text_of(configuration->get_manufacturer_name()));
  EXPECT_EQ(text_of(first->get_sw_version()), text_of(configuration->get_sw_version()));
  // Unlike the model id, the unique id is not taken from the first light. The group's "aa:bb"
  // fills both the unique id and the luminaire unique id.
  EXPECT_EQ("aa:bb", text_of(configuration->get_unique_id()));
  EXPECT_EQ("aa:bb", text_of(configuration->get_luminaire_unique_id()));
  EXPECT_EQ(2, source.get_light_type());
  EXPECT_TRUE(source.is_complete());
  ASSERT_NE(nullptr, source.get_group());
  EXPECT_EQ(static_cast<const IDomainObject*>(&source), source.get_group()->get_parent());

  LightSource renamed(nullptr, group_7.get(), members_of(lights), true);
  const clip::String other("other");
  renamed.set_identifier(&other);  // the identifier follows the group only
  EXPECT_EQ("LS_7", text_of(renamed.get_identifier()));
  // A compound light refuses a configuration set from outside, since its own is derived from group
  // and lights. A later test changes the name through update_configuration_internal instead.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, renamed.set_configuration(ModelSamples::light_configuration().get()));
}

TEST(CompoundLightTest, LuminaireLightTypeIsTheSmallestOfItsLightSources) {
  std::vector<std::unique_ptr<LightPoint>> three;
  three.push_back(light_of_type("3", 3));
  std::vector<std::unique_ptr<LightPoint>> four;
  four.push_back(light_of_type("4", 4));
  std::vector<std::unique_ptr<LightSource>> sources;
  // The light source with the larger type goes in first. Types 4 and 3 give 3, whereas taking the
  // first member's type would give 4.
  sources.push_back(light_source("5", four));
  sources.push_back(light_source("6", three));
  const auto whole = luminaire("9", sources);
  EXPECT_EQ("MSL_9", text_of(whole->get_identifier()));
  EXPECT_EQ(3, whole->get_light_type());
  EXPECT_EQ(DOMAIN_TYPE_FACTORY_LUMINAIRE, whole->get_type());
  EXPECT_TRUE(whole->is_of_type(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE));
  EXPECT_TRUE(whole->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, whole->set_configuration(ModelSamples::light_configuration().get()));

  const std::vector<std::unique_ptr<LightSource>> none;
  // With no light source to take a minimum from, the answer is 5, whether the luminaire has a
  // group or is a default one.
  EXPECT_EQ(5, luminaire("9", none)->get_light_type());
  EXPECT_EQ(5, MultiSourceLuminaire().get_light_type());
}

TEST(CompoundLightTest, LuminaireFromACompoundLightIsADefaultOneWithItsGroup) {
  const auto source = ModelSamples::light_source(4);
  // Only the group is carried over. The members stay behind, and no "MSL_" identifier is built
  // even though a group is present, so the light type is the 5 of an empty luminaire.
  const MultiSourceLuminaire from_source(source.get());
  ASSERT_NE(nullptr, from_source.get_group());
  EXPECT_TRUE(from_source.get_group()->equals(*source->get_group()));
  EXPECT_EQ(nullptr, from_source.get_identifier());
  EXPECT_EQ(5, from_source.get_light_type());
  EXPECT_TRUE(from_source.get_devices_internal().empty());

  const MultiSourceLuminaire from_null(nullptr);  // the default luminaire
  EXPECT_EQ(nullptr, from_null.get_group());
  EXPECT_TRUE(from_null.equals(MultiSourceLuminaire()));
}

// ---------------------------------------------------------------- members

TEST(CompoundLightTest, DeletingTheLastLightOfALightSourceRemovesTheLightSource) {
  // The tree is MSL_9 with LS_5 holding lights 3 and 4, and LS_6 holding light 8. One light source
  // can lose a light and survive, the other is emptied by a single removal.
  std::vector<std::unique_ptr<LightSource>> sources;
  sources.push_back(light_source_of("5", {"3", "4"}));
  sources.push_back(light_source_of("6", {"8"}));
  LogCapture capture;
  auto whole = luminaire("9", sources);
  const clip::String eight("8");
  const clip::String three("3");
  const clip::String missing("77");

  EXPECT_EQ(RETURN_CODE_SUCCESS, whole->delete_light(&three));
  EXPECT_EQ(2u, whole->get_devices_internal().size());  // LS_5 keeps light 4
  // Light 8 is the only light of LS_6, so removing it takes LS_6 out of the luminaire too. The
  // member count drops from 2 to 1 and LS_5 moves to index 0.
  EXPECT_EQ(RETURN_CODE_SUCCESS, whole->delete_light(&eight));
  ASSERT_EQ(1u, whole->get_devices_internal().size());
  EXPECT_EQ("LS_5", text_of(whole->get_devices_internal()[0]->get_identifier()));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, whole->delete_light(&missing));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, whole->delete_device(DOMAIN_TYPE_LIGHT, &missing));
  // The type is part of the request: a type the luminaire does not hold is answered with not
  // found, the same code as an unknown identifier.
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, whole->delete_device(DOMAIN_TYPE_GROUP, &three));
  EXPECT_EQ(1u, capture.count_containing("MultiSourceLuminaire: deleted light source with id: LS_6"));
  EXPECT_FALSE(whole->is_complete());  // removals clear the flag

  const clip::String ls_5("LS_5");
  // LS_5 still holds light 4 at this point. Deleting by light source type removes it together with
  // its remaining light, so the second attempt below finds nothing.
  EXPECT_EQ(RETURN_CODE_SUCCESS, whole->delete_device(DOMAIN_TYPE_LIGHT_SOURCE, &ls_5));
  EXPECT_TRUE(whole->get_devices_internal().empty());
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, whole->delete_light_source(&ls_5));

  auto source = light_source_of("5", {"3", "4"});
  // Identifier 3 does exist in this light source, but as a light. Asking for it as a light source
  // fails and leaves it in place, which the successful delete on the next line depends on.
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, source->delete_device(DOMAIN_TYPE_LIGHT_SOURCE, &three));
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->delete_device(DOMAIN_TYPE_LIGHT, &three));
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, source->delete_device(DOMAIN_TYPE_LIGHT, &three));
}

TEST(CompoundLightTest, LuminaireReachesLightsInsideItsLightSources) {
  std::vector<std::unique_ptr<LightSource>> sources;
  sources.push_back(light_source_of("5", {"3", "4"}));
  sources.push_back(light_source_of("6", {"8"}));
  const auto whole = luminaire("9", sources);
  const clip::String eight("8");
  const clip::String ls_6("LS_6");

  // Asking for lights flattens the tree in member order: LS_5 gives 3 and 4, then LS_6 gives 8.
  // The light sources themselves are not in this list.
  const std::unique_ptr<clip::Array<IDevice>> lights = whole->get_devices(DOMAIN_TYPE_LIGHT);
  ASSERT_NE(nullptr, lights);
  Texts ids;
  for (const IDevice* device : lights->get()) {
    ids.emplace_back(text_of(device->get_identifier()));
  }
  EXPECT_EQ((Texts{"3", "4", "8"}), ids);
  EXPECT_EQ(2u, whole->get_devices(DOMAIN_TYPE_LIGHT_SOURCE)->get().size());
  // Without a type only the direct members are returned, so the count is the two light sources and
  // not their three lights.
  EXPECT_EQ(2u, whole->get_devices()->get().size());
  // A type with no match gives a null pointer rather than an empty array, so callers have to test
  // the result before calling get() on it.
  EXPECT_EQ(nullptr, whole->get_devices(DOMAIN_TYPE_SENSOR));

  const IDevice* light_8 = whole->get_device_reference(DOMAIN_TYPE_LIGHT, &eight);
  ASSERT_NE(nullptr, light_8);
  EXPECT_EQ(whole->get_devices_internal()[1], light_8->get_parent());  // the member itself
  // A light source is itself of type light, so LS_6 is found under either type. The reverse does
  // not hold: light 8 is no light source and gives null below.
  EXPECT_EQ(whole->get_devices_internal()[1], whole->get_device_reference(DOMAIN_TYPE_LIGHT, &ls_6));
  EXPECT_EQ(whole->get_devices_internal()[1], whole->get_device_reference(DOMAIN_TYPE_LIGHT_SOURCE, &ls_6));
  EXPECT_EQ(nullptr, whole->get_device_reference(DOMAIN_TYPE_LIGHT_SOURCE, &eight));
  EXPECT_EQ(nullptr, whole->get_device_reference(DOMAIN_TYPE_GROUP, &eight));
}

TEST(CompoundLightTest, CompletenessLooksAtTheMembers) {
  auto source = ModelSamples::light_source(1);
  EXPECT_TRUE(source->is_complete());
  auto whole = ModelSamples::luminaire(2);
  EXPECT_TRUE(whole->is_complete());
  std::vector<std::unique_ptr<LightSource>> sources;
  // The fixture builds the luminaire with its complete flag set to true. LS_4 is built with false,
  // and that one member is enough to make the whole answer false.
  sources.push_back(ModelSamples::light_source(3));
  sources.push_back(std::make_unique<LightSource>(nullptr, group("4").get(),
                                                  zubsdk_lib::Vector<IDevice*>(), false));
  EXPECT_FALSE(luminaire("9", sources)->is_complete());  // one light source is incomplete
}

// ---------------------------------------------------------------- merges

TEST(CompoundLightTest, MergeFromAnOtherWithoutGroupIsRefusedAndChangesNothing) {
  auto source = ModelSamples::light_source(1);
  // A second sample of the same variant equals the first, so it serves as the picture of the state
  // before the refused merges.
  const auto source_twin = ModelSamples::light_source(1);
  const auto groupless = std::make_unique<LightSource>(nullptr, nullptr, zubsdk_lib::Vector<IDevice*>(), false);
  // Two refusals are kept apart. An object of the right kind but without a group is a wrong
  // parameter, while null or another kind of compound light is an unsupported type.
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, source->update_internal(groupless.get()));
  EXPECT_TRUE(source->equals(*source_twin));
  EXPECT_EQ(2u, source->get_devices_internal().size());
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, source->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, source->update_internal(ModelSamples::luminaire().get()));

  auto whole = ModelSamples::luminaire(1);
  const auto whole_twin = ModelSamples::luminaire(1);
  const MultiSourceLuminaire default_luminaire;
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, whole->update_internal(&default_luminaire));
  EXPECT_TRUE(whole->equals(*whole_twin));
  EXPECT_EQ(3u, whole->get_devices_internal().size());
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, whole->update_internal(source.get()));
}

TEST(CompoundLightTest, MergeTakesMembersAndGroupAndRenames) {
  auto source = ModelSamples::light_source(1);
  // The other light source has three lights against the two of source. The merge ends with 3
  // members, not 5, so the member list is replaced and not appended to.
  const auto other = ModelSamples::light_source(2, 3);
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->update_internal(other.get()));
  EXPECT_EQ("LS_2", text_of(source->get_identifier()));
  EXPECT_EQ(3u, source->get_devices_internal().size());
  // The members and the group taken over must point to their new owner as parent, not to other,
  // which stays intact and is compared again below.
  EXPECT_EQ(static_cast<const IDomainObject*>(source.get()), source->get_devices_internal()[0]->get_parent());
  EXPECT_EQ(static_cast<const IDomainObject*>(source.get()), source->get_group()->get_parent());
  EXPECT_TRUE(source->equals(*other));
  // Merging an object with itself must not release its group or members before they have been
  // read, otherwise it would end up empty or read freed memory.
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->update_internal(source.get()));  // itself
  EXPECT_TRUE(source->equals(*other));

  auto whole = ModelSamples::luminaire(1);
  auto other_whole = ModelSamples::luminaire(2, 2, 1);
  EXPECT_EQ(RETURN_CODE_SUCCESS, whole->replace_internal(other_whole.get()));  // replacing is merging
  EXPECT_EQ("MSL_2", text_of(whole->get_identifier()));
  EXPECT_TRUE(whole->equals(*other_whole));
}

TEST(CompoundLightTest, ChangedGroupRenamesTheCompoundLight) {
  auto source = ModelSamples::light_source(1);
  auto changed = group("1");
  const clip::String name("Reading lamp");
  changed->set_name(&name);
  // The name is held twice, on the light source and in its configuration, and both have to follow
  // the group. Checking only one would miss them drifting apart.
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->update_internal_group(changed.get()));
  EXPECT_EQ("Reading lamp", text_of(source->get_name()));
  EXPECT_EQ("Reading lamp", text_of(source->get_configuration()->get_name()));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, source->update_internal_group(nullptr));

  LightConfiguration renamed;
  const clip::String other_name("Desk lamp");
  renamed.set_name(&other_name);
  // The name travels the other way here, from a configuration that has nothing but a name set, and
  // again both places must show it.
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->update_configuration_internal(&renamed));
  EXPECT_EQ("Desk lamp", text_of(source->get_name()));
  EXPECT_EQ("Desk lamp", text_of(source->get_configuration()->get_name()));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, source->update_configuration_internal(nullptr));
}

// ---------------------------------------------------------------- state

TEST(CompoundLightTest, StateIsTheFirstLightsAndGoesToEveryMember) {
  auto source = ModelSamples::light_source(1);
  const LightPoint* first = dynamic_cast<const LightPoint*>(source->get_devices_internal()[0]);
  // The pointers are compared, not the values: the light source hands out the state object of its
  // first light and keeps no copy, so the result depends on that light staying a member.
  EXPECT_EQ(first->get_state(), source->get_state());

  const auto wish = ModelSamples::light_state(40);
  LogCapture capture;
  EXPECT_EQ(RETURN_CODE_SUCCESS, source->set_state(wish.get()));
  for (const IDevice* member : source->get_devices_internal()) {
    EXPECT_TRUE(wish->equals(*member->get_state()));
  }
  EXPECT_EQ(1u, capture.count_containing("LightSource: set light state of light with id: 100"));
  // This is a device state but not a light state. Both the set and the internal update have to
  // recognise that and refuse it.
  const zub_test::TestDeviceState not_a_light_state(true);
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, source->set_state(&not_a_light_state));
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, source->update_state_internal(&not_a_light_state));

  auto whole = ModelSamples::luminaire(1);
  const auto* first_source = dynamic_cast<const LightSource*>(whole->get_devices_internal()[0]);
  // The lookup goes through two levels, from the luminaire to its first light source and on to
  // that one's first light, and still ends at the same state object.
  EXPECT_EQ(first_source->get_state(), whole->get_state());
  EXPECT_EQ(RETURN_CODE_SUCCESS, whole->set_state(wish.get()));
  const std::unique_ptr<clip::Array<IDevice>> lights = whole->get_devices(DOMAIN_TYPE_LIGHT);
  for (const IDevice* light : lights->get()) {
    EXPECT_TRUE(wish->equals(*light->get_state()));
  }
  // Without members there is no first light to ask, so the state is null and callers must expect
  // that.
  EXPECT_EQ(nullptr, MultiSourceLuminaire().get_state());
  EXPECT_EQ(nullptr, LightSource().get_state());
}

TEST(CompoundLightTest, UpdateStateSendsTheDeltaAgainstTheFirstLightParentedToTheLightSource) {
  zub_test::RecordingBridge bridge;
  zub_test::StubBridgeState state;
  // update_state is given no bridge, so the light source has to reach one through the bridge state
  // it is added to. Both this tie and the add below must be in place before the call.
  bridge.set_bridge_state(&state);
  LightSource* source = ModelSamples::light_source(1).release();
  state.add(source);
  const LightPoint* first = dynamic_cast<const LightPoint*>(source->get_devices_internal()[0]);

  // The wish starts as a copy of the first light's state and changes brightness alone, so the
  // delta should hold only brightness 7. This needs a sample brightness other than 7.
  std::unique_ptr<LightState> wish(first->get_state()->clone());
  const clip::Integer brightness(7);
  wish->set_brightness(&brightness);
  zub_test::ResponseRecorder callback;
  source->update_state(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &callback, true);

  ASSERT_EQ(1u, bridge.operations.count());
  const auto operation = bridge.operations.events()[0].value;
  EXPECT_EQ(OPERATION_TYPE_UPDATE, operation.operation);
  const auto* sent = dynamic_cast<const LightState*>(operation.object.get());
  ASSERT_NE(nullptr, sent);
  // The delta is a new state object parented to the light source and not to the first light it was
  // computed from, so the update is addressed to the compound light as a whole.
  EXPECT_EQ(static_cast<IDomainObject*>(source), sent->get_parent());
  LightState only_brightness;
  only_brightness.set_brightness(&brightness);
  EXPECT_TRUE(sent->equals(only_brightness));

  LogCapture capture;
  source->update_state(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, &callback, true);
  // The recording bridge has not answered the first update, so the single response counted here
  // belongs to the call with the null state, and index 0 is that one.
  ASSERT_EQ(1u, callback.count());
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, callback.events()[0].value.code);
  EXPECT_EQ(1u, capture.count_containing("CompoundLight: state is null"));
  // Locals are destroyed in reverse order, so state goes before bridge. Untying them first keeps
  // the bridge from holding a pointer to a destroyed state.
  bridge.set_bridge_state(nullptr);
}

TEST(CompoundLightTest, FetchIsNotSupported) {
  zub_test::RecordingBridge bridge;
  auto source = ModelSamples::light_source();
  auto whole = ModelSamples::luminaire();
  zub_test::ResponseRecorder callback;
  // The form without a bridge is called on a light source attached to none, the other form is
  // handed one. Both must answer through the callback, and the bridge must see no fetch at all.
  source->fetch(BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
  whole->fetch(&bridge, BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
  ASSERT_EQ(2u, callback.count());
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, callback.events()[0].value.code);
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, callback.events()[1].value.code);
  EXPECT_EQ(0u, bridge.fetches.count());
}

}  // namespace
