/*
 * Tests how a group keeps its light identifiers and light locations, and how it applies a state or
 * scene. Compound lights, given as objects or as identifiers resolved through a bridge state, are
 * stored as their member lights, and the location list follows when lights are removed or
 * replaced. An absent list and an empty one are different results, so the tests check the pointer
 * as well as the contents. Merges, deltas and equality come next. The last part sends objects
 * through apply, which either answers the callback with an error at once or puts a copy on the
 * bridge's queue.
 */
#include "src/domain/object/resource/Group.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StubBridgeState.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/queue/ScopedQueueItemFactory.h"
#include "tests/src/domain/object/TestObject.h"
#include "tests/src/domain/object/device/light/CompoundFixtures.h"

namespace {

using namespace zubsdk;
using namespace zub_test::compound;
using zub_test::LogCapture;
using zub_test::ModelSamples;
using Texts = std::vector<std::string>;

// These texts serve both as group and as light identifiers; a group with ID_1 has no tie to light
// 1.
const clip::String ID_1("1");
const clip::String ID_2("2");
const clip::String ID_3("3");
const clip::String ID_4("4");

// One number fills all three coordinates, so reading back x is enough to tell which location won.
// The value is a local, so the location must copy it.
std::unique_ptr<GroupLightLocation> location(const clip::String* light, double x) {
  const clip::Double value(x);
  return std::make_unique<GroupLightLocation>(light, &value, &value, &value);
}

// The light identifiers that have a location, in list order.
Texts located(const Group& group) {
  Texts result;
  // An absent list and an empty one both come out as no texts. Tests that care about the
  // difference check the list pointer too.
  if (group.get_light_locations() != nullptr) {
    for (const GroupLightLocation* entry : group.get_light_locations()->get()) {
      result.emplace_back(entry->get_light_identifier()->get());
    }
  }
  return result;
}

Group::LightIdentifiers identifiers(const std::vector<const char*>& ids) {
  // Starts from an empty vector, so the list is present even when no identifiers are given.
  Group::LightIdentifiers list(zubsdk_lib::Vector<clip::String*>{});
  for (const char* id : ids) {
    const clip::String text(id);
    // The text ends with this turn of the loop, so the list has to copy it.
    list.add(&text);
  }
  return list;
}

// A state holding luminaire MSL_9 (light sources LS_5 with lights 3 and 4,
// LS_6 with light 8).
void fill(zub_test::StubBridgeState& state) {
  std::vector<std::unique_ptr<LightSource>> sources;
  sources.push_back(light_source_of("5", {"3", "4"}));
  sources.push_back(light_source_of("6", {"8"}));
  // After release the pointer no longer frees the luminaire; the state takes it over.
  state.add(luminaire("9", sources).release());
}

// ---------------------------------------------------------------- lights

TEST(GroupTest, CompoundLightsAreStoredAsTheirMemberLights) {
  Group group(&ID_1);
  const auto source = light_source_of("5", {"3", "4"});
  EXPECT_FALSE(group.has_light(source.get()));  // no list yet
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, group.remove_light(source.get()));
  // The source's own identifier isn't stored: adding source 5 gives lights 3 and 4. The compound
  // counts as contained when its member lights are.
  group.add_light(source.get());
  EXPECT_EQ((Texts{"3", "4"}), texts(group.get_light_identifiers()));
  EXPECT_TRUE(group.has_light(source.get()));
  EXPECT_TRUE(group.has_light(light("3").get()));
  EXPECT_FALSE(group.has_light(light("8").get()));
  EXPECT_TRUE(group.has_light(nullptr));  // no identifiers: all contained
  // A null light names nothing to remove, so this succeeds and the list stays as it was; the
  // removal that follows still finds both lights.
  EXPECT_EQ(RETURN_CODE_SUCCESS, group.remove_light(nullptr));
  EXPECT_EQ(RETURN_CODE_SUCCESS, group.remove_light(source.get()));
  EXPECT_EQ(Texts{}, texts(group.get_light_identifiers()));
  EXPECT_NE(nullptr, group.get_light_identifiers());  // present, empty
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, group.remove_light(source.get()));
}

// With the luminaire from fill, MSL_9 stands for lights 3, 4 and 8, and LS_6 for light 8. An
// identifier that the state can't resolve is stored literally. The state comes either as an
// argument or from the group's parent.
TEST(GroupTest, CompoundIdentifiersAreExpandedThroughTheBridgeState) {
  zub_test::StubBridgeState state;
  fill(state);
  const clip::String msl_9("MSL_9");
  const clip::String ls_6("LS_6");
  const clip::String ls_7("LS_7");

  // This group has no parent, so the expansion depends on the state passed with the call.
  Group given;
  given.add_light_identifier(&msl_9, &state);
  EXPECT_EQ((Texts{"3", "4", "8"}), texts(given.get_light_identifiers()));

  auto* stored = new Group(&ID_1);  // the state's own group finds it through its parent
  state.add(stored);
  stored->add_light_identifier(&ls_6, nullptr);
  stored->add_light_identifier(&ls_7, nullptr);  // names nothing: kept as it is
  stored->add_light_identifier(&ID_3, nullptr);
  EXPECT_EQ((Texts{"8", "LS_7", "3"}), texts(stored->get_light_identifiers()));
  EXPECT_TRUE(stored->has_light_identifier(&ls_6, nullptr));
  EXPECT_FALSE(stored->has_light_identifier(&msl_9, nullptr));  // light 4 is missing
  // Removal by a compound identifier is all or nothing: lights 3 and 8 are listed but 4 isn't, so
  // the call reports a miss and leaves the list alone. Removing locations works differently and
  // takes out those it finds.
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, stored->remove_light_identifier(&msl_9, nullptr));
  EXPECT_EQ((Texts{"8", "LS_7", "3"}), texts(stored->get_light_identifiers()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, stored->remove_light_identifier(&ls_6, nullptr));
  EXPECT_EQ((Texts{"LS_7", "3"}), texts(stored->get_light_identifiers()));
}

// Both ways of removing a light, by identifier and by object, must take its location along.
// Otherwise the group would hold a place for a light it no longer lists.
TEST(GroupTest, RemovingALightRemovesItsLocation) {
  auto group = ModelSamples::group(0, 3);  // lights 000, 001, 002 with locations
  const clip::String first("000");
  EXPECT_EQ(RETURN_CODE_SUCCESS, group->remove_light_identifier(&first, nullptr));
  EXPECT_EQ((Texts{"001", "002"}), texts(group->get_light_identifiers()));
  EXPECT_EQ((Texts{"001", "002"}), located(*group));
  EXPECT_EQ(RETURN_CODE_SUCCESS, group->remove_light(light("001").get()));
  EXPECT_EQ((Texts{"002"}), located(*group));

  // Clearing makes both lists absent, whereas removing the lights one by one leaves a present,
  // empty identifier list.
  group->clear_lights();
  EXPECT_EQ(nullptr, group->get_light_identifiers());
  EXPECT_EQ(nullptr, group->get_light_locations());
}

// An empty list and a null differ for the setter: the first leaves both lists present and empty,
// the second makes both absent.
TEST(GroupTest, SetLightsAndSetLightIdentifiers) {
  auto group = ModelSamples::group(0, 3);
  const Group::Lights no_lights(zubsdk_lib::Vector<LightPoint*>{});
  group->set_lights(&no_lights);
  ASSERT_NE(nullptr, group->get_light_identifiers());  // an empty, present list
  EXPECT_EQ(Texts{}, texts(group->get_light_identifiers()));
  ASSERT_NE(nullptr, group->get_light_locations());  // it had locations: an empty list
  EXPECT_EQ(Texts{}, located(*group));
  group->set_lights(nullptr);
  EXPECT_EQ(nullptr, group->get_light_identifiers());
  EXPECT_EQ(nullptr, group->get_light_locations());

  const auto source = light_source_of("5", {"3", "4"});
  const auto plain = light("1");
  // The compound is expanded at its own position, so source 5 followed by light 1 gives 3, 4, 1.
  zubsdk_lib::Vector<LightPoint*> members;
  members.push_back(source.get());
  members.push_back(plain.get());
  const Group::Lights lights(members);
  group->set_lights(&lights);
  EXPECT_EQ((Texts{"3", "4", "1"}), texts(group->get_light_identifiers()));

  // Replacing the list keeps the locations of the lights still listed.
  auto entertainment = ModelSamples::group(0, 3);
  // The old lights are 000, 001 and 002. Light 001 loses its location, 7 is new and gets none, and
  // the remaining locations stay in their old order, 000 before 002, although the new identifier
  // list names 002 first.
  const Group::LightIdentifiers kept = identifiers({"002", "000", "7"});
  entertainment->set_light_identifiers(&kept, nullptr);
  EXPECT_EQ((Texts{"002", "000", "7"}), texts(entertainment->get_light_identifiers()));
  EXPECT_EQ((Texts{"000", "002"}), located(*entertainment));
  // The argument is the list the group itself holds, so the setter must not free it before it has
  // taken the new contents.
  entertainment->set_light_identifiers(entertainment->get_light_identifiers(), nullptr);  // its own list
  EXPECT_EQ((Texts{"002", "000", "7"}), texts(entertainment->get_light_identifiers()));
}

// ---------------------------------------------------------------- locations

TEST(GroupTest, AddingALocationReplacesTheLightsEarlierOne) {
  Group group(&ID_1);
  group.add_light_location(location(&ID_1, 0.1).get(), nullptr);
  group.add_light_location(location(&ID_2, 0.2).get(), nullptr);
  // The earlier entry for light 1 goes and the new one is appended, which turns the order 1, 2
  // into 2, 1. A light has one location at a time.
  group.add_light_location(location(&ID_1, 0.9).get(), nullptr);
  EXPECT_EQ((Texts{"2", "1"}), located(group));
  ASSERT_NE(nullptr, group.get_light_location(&ID_1));
  EXPECT_DOUBLE_EQ(0.9, group.get_light_location(&ID_1)->get_x()->get());
  EXPECT_EQ(nullptr, group.get_light_location(&ID_3));
  // The cast picks the overload, since a bare null would fit more than one. The null adds no
  // entry, as the next list comparison shows.
  group.add_light_location(static_cast<const GroupLightLocation*>(nullptr), nullptr);

  // A compound light's location is set for each of its lights.
  const auto source = light_source_of("5", {"3", "4"});
  // Only the coordinates of the given location are used. It names light 2, yet the entries are
  // made for lights 3 and 4 and light 2 keeps its own.
  group.add_light_location(source.get(), location(&ID_2, 0.5).get());
  EXPECT_EQ((Texts{"2", "1", "3", "4"}), located(group));
  EXPECT_DOUBLE_EQ(0.5, group.get_light_location(&ID_4)->get_x()->get());

  zub_test::StubBridgeState state;
  fill(state);
  const clip::String msl_9("MSL_9");
  // MSL_9 covers lights 3, 4 and 8: the first two have their locations replaced and 8 gets a new
  // one. Light 3 therefore moves from 0.5 to 0.7.
  group.add_light_location(location(&msl_9, 0.7).get(), &state);
  EXPECT_EQ((Texts{"2", "1", "3", "4", "8"}), located(group));
  EXPECT_DOUBLE_EQ(0.7, group.get_light_location(&ID_3)->get_x()->get());
}

TEST(GroupTest, RemovingLocationsReportsTheMissingOnesAndRemovesTheOthers) {
  Group group(&ID_1);
  group.add_light_location(location(&ID_3, 0.3).get(), nullptr);
  group.add_light_location(location(&ID_1, 0.1).get(), nullptr);
  const auto source = light_source_of("5", {"3", "4"});  // light 4 has no location
  // The error code doesn't mean that nothing changed: light 3's location is gone after this call,
  // and the code reports the missing one of light 4.
  EXPECT_EQ(RETURN_CODE_DOES_NOT_EXIST, group.remove_light_location(source.get()));
  EXPECT_EQ((Texts{"1"}), located(group));
  EXPECT_EQ(RETURN_CODE_SUCCESS, group.remove_light_location(&ID_1, nullptr));
  EXPECT_EQ(RETURN_CODE_DOES_NOT_EXIST, group.remove_light_location(&ID_1, nullptr));
  // The casts select the identifier and the light overload in turn; both answer a null with its
  // own code, not with the one for a missing location.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, group.remove_light_location(static_cast<const clip::String*>(nullptr), nullptr));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, group.remove_light_location(static_cast<const LightPoint*>(nullptr)));

  zub_test::StubBridgeState state;
  fill(state);
  // Light 3 gets its location back, so that LS_5 again covers one light with a location and one
  // without. This checks the same rule through the state's expansion.
  group.add_light_location(location(&ID_3, 0.3).get(), nullptr);
  const clip::String ls_5("LS_5");
  EXPECT_EQ(RETURN_CODE_DOES_NOT_EXIST, group.remove_light_location(&ls_5, &state));
  EXPECT_EQ(Texts{}, located(group));
}

TEST(GroupTest, SetLightLocationsExpandsAndLaterOnesWin) {
  Group group(&ID_1);
  // Light 4 isn't in the list set below, so its location must disappear: setting replaces, where
  // adding would keep it.
  group.add_light_location(location(&ID_4, 0.4).get(), nullptr);
  Group::LightLocations given(zubsdk_lib::Vector<GroupLightLocation*>{});
  // The temporary location ends with this statement, so the list has to copy what it is given.
  given.add(location(&ID_1, 0.1).get());
  given.add(location(&ID_2, 0.2).get());
  given.add(location(&ID_1, 0.8).get());
  // The given order is 1, 2, 1. The second entry for light 1 displaces the first, which leaves 2,
  // 1 with 0.8 for light 1.
  group.set_light_locations(&given, nullptr);
  EXPECT_EQ((Texts{"2", "1"}), located(group));
  EXPECT_DOUBLE_EQ(0.8, group.get_light_location(&ID_1)->get_x()->get());
  group.set_light_locations(group.get_light_locations(), nullptr);  // its own list
  EXPECT_EQ((Texts{"2", "1"}), located(group));
  group.set_light_locations(nullptr, nullptr);
  EXPECT_EQ(nullptr, group.get_light_locations());
}

// ---------------------------------------------------------------- merges

TEST(GroupTest, MergeKeepsLocationsTheOtherDoesNotMentionReplaceDropsThem) {
  // Builds a new group on each call, because merging and replacing both change their target and
  // must start from the same two locations.
  const auto with_both = [] {
    auto group = std::make_unique<Group>(&ID_1);
    const Group::LightIdentifiers lights = identifiers({"1", "2"});
    group->set_light_identifiers(&lights, nullptr);
    group->add_light_location(location(&ID_1, 0.1).get(), nullptr);
    group->add_light_location(location(&ID_2, 0.2).get(), nullptr);
    return group;
  };
  Group other(&ID_1);
  const Group::LightIdentifiers lights = identifiers({"1", "2"});
  other.set_light_identifiers(&lights, nullptr);
  other.add_light_location(location(&ID_1, 0.5).get(), nullptr);

  // The other group lists lights 1 and 2 but has a location just for 1. The merge moves light 1
  // from 0.1 to 0.5 and keeps light 2's location. The order stays 1, 2, unlike in
  // add_light_location, which moves a replaced entry to the end.
  auto merged = with_both();
  EXPECT_EQ(RETURN_CODE_SUCCESS, merged->update_internal(&other));
  EXPECT_EQ((Texts{"1", "2"}), located(*merged));
  EXPECT_DOUBLE_EQ(0.5, merged->get_light_location(&ID_1)->get_x()->get());

  // Replacing takes the other's location list as a whole, so light 2 stays listed as a light but
  // loses its place.
  auto replaced = with_both();
  EXPECT_EQ(RETURN_CODE_SUCCESS, replaced->replace_internal(&other));
  EXPECT_EQ((Texts{"1"}), located(*replaced));

  // The two calls answer a null with different codes; callers that compare codes depend on this.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, merged->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, merged->replace_internal(nullptr));
}

TEST(GroupTest, IsCompleteStaysOutOfDeltasAndEquality) {
  const clip::String name("hall");
  // The flag is the last of twelve constructor arguments, so the groups made here differ in
  // nothing else.
  const auto make = [&name](const clip::Boolean* complete) {
    return std::make_unique<Group>(&ID_1, &name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, complete);
  };
  const auto complete = make(&clip::Boolean::CLIP_TRUE);
  const auto incomplete = make(&clip::Boolean::CLIP_FALSE);
  EXPECT_TRUE(complete->equals(*incomplete));
  EXPECT_TRUE(complete->get_deltas(incomplete.get())->is_empty());
  // The flag is left out of comparisons but not out of copies: a clone still carries it.
  const std::unique_ptr<Group> copy(incomplete->clone());
  EXPECT_EQ(clip::Boolean(false), *copy->get_is_complete());
  EXPECT_TRUE(make(&clip::Boolean::CLIP_TRUE)->is_empty() == false);
  // With the flag as its sole value a group still counts as empty, so the flag alone can't make a
  // delta look filled.
  const Group only_flag(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, &clip::Boolean::CLIP_TRUE);
  EXPECT_TRUE(only_flag.is_empty());
}

TEST(GroupTest, DeltasCarryWholeLists) {
  const auto group = ModelSamples::group(1, 3);
  auto other = ModelSamples::group(1, 3);
  // Lights 100, 101 and 102 are in both groups until the last is removed from the other, along
  // with its location. The delta then holds the two lists as they are in the other group, not the
  // single difference.
  const clip::String last("102");
  other->remove_light_identifier(&last, nullptr);
  const std::unique_ptr<IDomainObject> delta = group->get_deltas(other.get());
  const auto* group_delta = dynamic_cast<const Group*>(delta.get());
  ASSERT_NE(nullptr, group_delta);
  EXPECT_EQ((Texts{"100", "101"}), texts(group_delta->get_light_identifiers()));
  EXPECT_EQ((Texts{"100", "101"}), located(*group_delta));
  // Equal values stay out of the delta, so the shared name is absent.
  EXPECT_EQ(nullptr, group_delta->get_name());
}

TEST(GroupTest, ContractWithItsDepartures) {
  zub_test::DomainObjectContract<Group> contract;
  contract.make_full = [] { return ModelSamples::group(2); };
  // Changes one direct value and one coordinate inside a location. The getter returns the group's
  // own location object, so set_x alters the group itself and not a copy.
  contract.mutate = [](Group& group) {
    group.set_recycle(&clip::Boolean::CLIP_TRUE);
    const clip::String light("200");
    const clip::Double x(0.125);
    group.get_light_location(&light)->set_x(&x);
  };
  contract.make_other = [] { return ModelSamples::light_source(); };
  contract.children = [](const Group& group) {
    return std::vector<const IDomainObject*>{group.get_group_state(), group.get_stream()};
  };
  contract.self_setters = {
      zub_test::self_setter<Group>("name", &BridgeResource::get_name, &BridgeResource::set_name),
      zub_test::self_setter<Group>("identifier", &DomainObject::get_identifier, &DomainObject::set_identifier),
      zub_test::self_setter<Group>("group type", &Group::get_group_type, &Group::set_group_type),
      zub_test::self_setter<Group>("group class", &Group::get_group_class, &Group::set_group_class),
      zub_test::self_setter<Group>("model id", &Group::get_model_id, &Group::set_model_id),
      zub_test::self_setter<Group>("unique id", &Group::get_unique_id, &Group::set_unique_id),
      zub_test::self_setter<Group>("recycle", &Group::get_recycle, &Group::set_recycle),
      zub_test::self_setter<Group>("group state", &Group::get_group_state, &Group::set_group_state),
      zub_test::self_setter<Group>("stream", &Group::get_stream, &Group::set_stream)};
  // Replacing with null gives the code for an unsupported type, as the merge test also expects, so
  // the contract has to be told.
  contract.null_replace_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  zub_test::expect_domain_object_contract(contract);
}

// ---------------------------------------------------------------- apply

struct ApplyFixture {
  // Links one bridge, state and queue, so that a group placed under the state can reach the queue
  // through the bridge.
  zub_test::RecordingBridge bridge;
  zub_test::StubBridgeState state;
  zub_test::RecordingQueue queue;
  zub_test::ScopedQueueItemFactory items;
  zub_test::ResponseRecorder callback;

  ApplyFixture() {
    bridge.set_bridge_state(&state);
    bridge.set_queue(&queue);
  }
  // Members are destroyed in reverse order, the state before the bridge. Unlinking here, while
  // both still exist, keeps the bridge from holding a pointer to a destroyed state.
  ~ApplyFixture() { bridge.set_bridge_state(nullptr); }
};

// Whatever the reason for refusing, the callback must be answered exactly once with a single
// error, and nothing may reach the queue.
TEST(GroupTest, ApplyRefusalsTable) {
  const struct {
    const char* label;
    // A factory rather than an object, so each case builds its own when its turn comes.
    std::function<std::unique_ptr<IDomainObject>()> object;
    bool in_state;     // the group hangs under the bridge state
    bool state_bridged;  // the bridge state hangs under the bridge
    bool items_empty;  // the provider has no item
    ReturnCode code;
    const char* log_line;  // null: nothing logged
  } cases[] = {
      {"null", [] { return std::unique_ptr<IDomainObject>(); }, true, true, false, RETURN_CODE_NULL_PARAMETER,
       "Group: action is null"},
      {"a configuration", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_configuration()); }, true,
       true, false, RETURN_CODE_NOT_SUPPORTED, nullptr},
      {"no bridge state", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_state()); }, false, true,
       false, RETURN_CODE_BRIDGE_NOT_SET, "Group: group not linked to a bridge state"},
      {"a state without bridge", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_state()); }, true,
       false, false, RETURN_CODE_BRIDGE_NOT_SET, "Group: group is not linked to a bridge"},
      {"provider empty", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_state()); }, true, true,
       true, RETURN_CODE_NOT_SUPPORTED, "Group: queue item for applying group state is null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ApplyFixture fixture;
    fixture.items.set_answer_empty(c.items_empty);
    zub_test::StubBridgeState lone_state;  // hangs under no bridge
    Group group(&ID_1);
    if (c.in_state) {
      // The group is a local, so it gets a parent directly and isn't handed to the state. Under
      // lone_state it finds a state but no bridge, which is a different refusal from having no
      // state.
      group.set_parent(c.state_bridged ? static_cast<IDomainObject*>(&fixture.state) : &lone_state);
    }
    const std::unique_ptr<IDomainObject> object = c.object();
    LogCapture capture;
    group.apply(object.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &fixture.callback);
    ASSERT_EQ(1u, fixture.callback.count());
    const auto answer = fixture.callback.events()[0].value;
    EXPECT_EQ(c.code, answer.code);
    // The answer carries the bridge the group resolves to, which may be none.
    EXPECT_EQ(group.get_bridge(), answer.bridge);
    ASSERT_EQ(1u, answer.errors.size());
    EXPECT_EQ(0u, fixture.queue.added.count());
    const std::vector<std::string> messages = capture.messages();
    if (c.log_line == nullptr) {
      // Lines from other classes may appear; what must be missing is one with the Group prefix.
      EXPECT_EQ(0u, capture.count_containing("Group:"));
    } else {
      EXPECT_EQ(1u, capture.count_containing(c.log_line));
    }
  }
}

TEST(GroupTest, ApplyQueuesACopyParentedToTheGroupAndLeavesTheCallersObjectAlone) {
  // The scene factory captures this by reference, so it has to outlive the table.
  const clip::String scene_id("scene-1");
  const struct {
    const char* label;
    std::function<std::unique_ptr<IDomainObject>()> object;
  } cases[] = {
      {"light state", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_state(3)); }},
      // A stand-in for a scene: an object of the scene kind.
      {"scene", [&scene_id] { return std::unique_ptr<IDomainObject>(new zub_test::TestObject(&scene_id, DOMAIN_TYPE_SCENE)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ApplyFixture fixture;
    Group* group = new Group(&ID_1);
    fixture.state.add(group);
    // The clone keeps the state as its parent, which lets it find the bridge although the state
    // holds the original group. It is declared after the fixture, so it ends before the state it
    // points to.
    const std::unique_ptr<Group> temporary(group->clone());  // applications apply through copies
    // An unrelated parent on the caller's object, to show at the end that apply didn't move that
    // object under the group.
    const auto caller_parent = light("9");
    const std::unique_ptr<IDomainObject> wish = c.object();
    wish->set_parent(caller_parent.get());

    temporary->apply(wish.get(), BRIDGE_CONNECTION_TYPE_REMOTE, &fixture.callback);

    // A queued request isn't answered by apply itself; the callback travels with the item.
    EXPECT_EQ(0u, fixture.callback.count());
    ASSERT_EQ(1u, fixture.items.made.count());
    const auto item = fixture.items.made.events()[0].value;
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(OPERATION_TYPE_APPLY, item->get_operation());
    EXPECT_EQ(&fixture.callback, item->get_callback());
    EXPECT_TRUE(item->has_parent());
    EXPECT_EQ(DOMAIN_TYPE_GROUP, item->get_parent_type());
    // The queued object hangs under group 1 while the caller's object still hangs under light 9,
    // so the item must hold a copy.
    EXPECT_EQ(ID_1, *item->get_parent_identifier());
    EXPECT_TRUE(item->get_object()->equals(*wish));
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
    ASSERT_EQ(1u, fixture.queue.added.count());
    EXPECT_EQ(item, fixture.queue.added.events()[0].value.item);
    // The allowed connection is passed on twice, in the item and with the call that queues it, and
    // both must agree.
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, fixture.queue.added.events()[0].value.connection_type);
    EXPECT_EQ(static_cast<IDomainObject*>(caller_parent.get()), wish->get_parent());  // unchanged
    EXPECT_EQ(static_cast<IDomainObject*>(&fixture.state), temporary->get_parent());
  }
}

}  // namespace
