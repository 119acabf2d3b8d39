/*
 * Drives one BridgeState, in some tests two, and checks what it stores, whom it tells and when it
 * writes. Objects go in through the constructor or update; the cache type of a list update decides
 * which stored kinds the removal pass covers, and the update type whether that pass runs. Contents
 * are then read from the internal list as kind and identifier, while events reach a recorder in
 * their own time, so tests wait for a count before comparing. The snapshot tests swap in a writer,
 * one of them a clock too, and wait for the state's writer thread after an update.
 */
#include "src/domain/object/device/bridge/state/BridgeState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "test_support/LogCapture.h"
#include "test_support/ManualClock.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/LargeBridgeModel.h"
#include "test_support/domain/LargeBridgeText.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StateEventRecorder.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using BridgeStateEvents = std::vector<BridgeStateUpdatedEvent>;
using BridgeStateObjectList = zubsdk_lib::Vector<IDomainObject*>;

// Owns objects handed to updates (the state stores copies).
class Objects {
 public:
  // The raw pointer is read before the move, which empties the unique_ptr. It stays valid as
  // _owned grows, because only the owning pointers move, not the objects.
  template <typename T>
  T* add(std::unique_ptr<T> object) {
    T* raw = object.get();
    _owned.emplace_back(std::move(object));
    _list.push_back(raw);
    return raw;
  }
  const BridgeStateObjectList& list() const { return _list; }

 private:
  std::vector<std::unique_ptr<IDomainObject>> _owned;
  // Borrowed pointers into _owned, in the order added; tests index the list to get at the
  // originals.
  BridgeStateObjectList _list;
};

// Writes each listed object as its numeric kind, a slash and its identifier, or a dash when the
// identifier or its text is null: group 0 reads 102/0 and the bridge configuration 401/-. Members
// of compounds do not show up, only the entries of the list itself.
std::vector<std::string> kinds_and_identifiers(const BridgeState& state) {
  std::vector<std::string> result;
  for (const IDomainObject* object : state.get_domain_objects_internal()) {
    const clip::String* identifier = object->get_identifier();
    result.push_back(std::to_string(object->get_type()) + "/" +
                     (identifier == nullptr || identifier->get() == nullptr ? "-" : identifier->get()));
  }
  return result;
}

// Every event delivered to recorder once the state has no delivery left:
// waits for count events, then for nothing more by registering a second
// recorder and raising one last event... kept simple: waits for count.
BridgeStateEvents wait_for_events(StateEventRecorder& recorder, std::size_t count) {
  // On a timeout the expectation fails but the events so far are still returned, so the caller's
  // comparison shows what did arrive.
  EXPECT_TRUE(recorder.deliveries.wait_for_count(count));
  return recorder.events();
}

TEST(BridgeStateTest, ANewStateHoldsItsFourDefaultObjectsInOrder) {
  BridgeState state;
  // In order: group 0, time zones, bridge configuration, capabilities. Other tests below expect
  // these four first, so a change of order breaks them too.
  EXPECT_EQ(kinds_and_identifiers(state), (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0"}));
  const auto group_zero = state.get_domain_object(DOMAIN_TYPE_GROUP, state.get_group_zero_internal()->get_identifier());
  ASSERT_NE(group_zero, nullptr);
  EXPECT_STREQ(dynamic_cast<const Group&>(*group_zero).get_name()->get(), "all lights");
  // A search status is no default object; it is there only once an update has stored one.
  EXPECT_EQ(state.get_device_search_status(), nullptr);
  EXPECT_NE(state.get_bridge_config(), nullptr);
  EXPECT_NE(state.get_time_zones(), nullptr);
  EXPECT_NE(state.get_capabilities(), nullptr);
  for (const IDomainObject* object : state.get_domain_objects_internal()) {
    EXPECT_EQ(object->get_parent(), &state);
  }
  // A state cannot be cloned or asked for deltas; both calls answer null.
  EXPECT_EQ(state.clone(), nullptr);
  EXPECT_EQ(state.get_deltas(&state), nullptr);
  EXPECT_FALSE(state.is_empty());
  EXPECT_TRUE(state.is_of_type(DOMAIN_TYPE_BRIDGE_STATE));
  EXPECT_TRUE(state.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(state.is_initialized());
}

TEST(BridgeStateTest, OnlyABridgeBecomesTheParent) {
  BridgeState state;
  RecordingBridge bridge;
  const auto group = ModelSamples::group(1);
  {
    LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR);
    state.set_parent(group.get());
    // Null is refused just as a group is, so the parent cannot be cleared this way; each refusal
    // logs the error once, hence two.
    state.set_parent(nullptr);
    EXPECT_EQ(capture.count_containing("BridgeState: set_parent: can only set a bridge as parent object"), 2u);
  }
  EXPECT_EQ(state.get_parent(), nullptr);
  state.set_parent(&bridge);
  EXPECT_EQ(state.get_parent(), &bridge);
  // A refused parent leaves the bridge set before in place.
  state.set_parent(group.get());
  EXPECT_EQ(state.get_parent(), &bridge);
  EXPECT_EQ(state.get_bridge(), &bridge);
}

TEST(BridgeStateTest, GettersHandOutCopies) {
  Objects objects;
  objects.add(ModelSamples::light_point(1));
  objects.add(ModelSamples::group(2));
  objects.add(ModelSamples::luminaire(3, 1, 2));  // lights "30100", "30101"
  objects.add(ModelSamples::whitelist_entry(4));
  BridgeState state(objects.list(), false);

  const clip::String one("1");
  const clip::String two("2");
  const clip::String member("30101");
  const auto light = state.get_device(DOMAIN_TYPE_LIGHT, &one);
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->equals(*objects.list()[0]));
  // Equal in content but at another address than the stored light, which shows that a caller can
  // change what it got without touching the state.
  EXPECT_NE(light.get(), state.find_domain_object_internal(DOMAIN_TYPE_LIGHT, &one));
  EXPECT_EQ(state.get_device(DOMAIN_TYPE_GROUP, &two), nullptr);  // not a device
  EXPECT_NE(state.get_resource(DOMAIN_TYPE_GROUP, &two), nullptr);
  EXPECT_EQ(state.get_resource(DOMAIN_TYPE_LIGHT, &one), nullptr);  // not a resource
  // has_resource does not filter by kind as get_resource does: light 1 counts here although
  // get_resource gave null for it.
  EXPECT_TRUE(state.has_resource(DOMAIN_TYPE_LIGHT, &one));
  EXPECT_FALSE(state.has_resource(DOMAIN_TYPE_LIGHT, &two));

  // A compound's member is copied alone.
  const auto member_copy = state.get_device(DOMAIN_TYPE_LIGHT, &member);
  ASSERT_NE(member_copy, nullptr);
  EXPECT_EQ(member_copy->get_type(), DOMAIN_TYPE_LIGHT);
  EXPECT_STREQ(member_copy->get_identifier()->get(), "30101");

  EXPECT_EQ(state.get_devices().size(), 2u);                          // the light and the luminaire
  EXPECT_EQ(state.get_devices(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE).size(), 1u);
  EXPECT_EQ(state.get_resources().size(), 5u);  // groups "0" and "2", time zones, capabilities, the entry
  EXPECT_EQ(state.get_resources(DOMAIN_TYPE_GROUP).size(), 2u);
  EXPECT_EQ(state.get_domain_objects(DOMAIN_TYPE_WHITELIST_ENTRY).size(), 1u);
  // The four default objects and the four added; the luminaire's members are not counted on their
  // own.
  EXPECT_EQ(state.get_domain_objects().size(), 8u);
  EXPECT_EQ(state.get_devices(zubsdk_lib::Vector<const char*>{}).size(), 0u);
  EXPECT_EQ(state.get_devices("SCENES").size(), 1u);  // the luminaire has no catalogue info
}

TEST(BridgeStateTest, APollLackingAStoredObjectRemovesItAndRaisesItsEventOnce) {
  Objects stored;
  for (int i = 1; i <= 3; ++i) {
    stored.add(ModelSamples::light_point(i));
  }
  stored.add(ModelSamples::whitelist_entry(9));
  BridgeState state(stored.list(), false);
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);

  Objects polled;
  // Lights 2 and 3 are missing from the poll and go. The whitelist entry is missing too but lies
  // outside LIGHTS_AND_GROUPS, and group 0 is a default object, so both stay. Two removals still
  // raise a single event.
  polled.add(ModelSamples::light_point(1));
  {
    LogCapture capture;  // the removal's log line names the object it deleted
    state.update(polled.list(), BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    EXPECT_EQ(capture.count_containing("remove: removed domain object, id: 2, domain type: DOMAIN_TYPE_LIGHT"), 1u);
  }
  EXPECT_EQ(kinds_and_identifiers(state),
            (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0", "202/1", "101/sample-user-9"}));
  EXPECT_EQ(wait_for_events(recorder, 1), BridgeStateEvents{BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS});
}

TEST(BridgeStateTest, ARulesPollLackingAStoredRuleRemovesItAndRaisesRulesOnce) {
  Objects stored;
  for (int i = 1; i <= 3; ++i) {
    stored.add(ModelSamples::rule(i));
  }
  stored.add(ModelSamples::schedule(1));
  BridgeState state(stored.list(), false);
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);

  Objects polled;
  polled.add(ModelSamples::rule(1));
  // Rule 3 changes, rule 2 is missing and rule 1 stays equal, so one poll both replaces and
  // removes and must still raise RULES once. The changed rule keeps its place ahead of schedule 1.
  auto changed = ModelSamples::rule(3);
  const clip::String name("Renamed");
  changed->set_name(&name);
  polled.add(std::move(changed));
  state.update(polled.list(), BRIDGE_STATE_CACHE_TYPE_RULES, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  EXPECT_EQ(kinds_and_identifiers(state),
            (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0", "104/1", "104/3", "107/1"}));
  // A last update with another event shows nothing else was delivered.
  const auto entry = ModelSamples::whitelist_entry(1);
  state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
  EXPECT_EQ(wait_for_events(recorder, 2),
            (BridgeStateEvents{BRIDGE_STATE_UPDATED_EVENT_RULES, BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG}));
  state.remove_updated_callback(&recorder);
  EXPECT_EQ(recorder.deliveries.count(), 2u);
}

TEST(BridgeStateTest, AddAndRemoveListsSkipTheRemovalPass) {
  Objects stored;
  stored.add(ModelSamples::light_point(1));
  stored.add(ModelSamples::light_point(2));
  BridgeState state(stored.list(), false);
  Objects other;
  other.add(ModelSamples::light_point(3));
  // With ADD, lights 1 and 2 stay although the list lacks them, giving three; under REPLACE the
  // same list would have removed both.
  state.update(other.list(), BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_ADD);
  EXPECT_EQ(state.get_devices(DOMAIN_TYPE_LIGHT).size(), 3u);
  Objects gone;
  gone.add(ModelSamples::light_point(2));
  // A REMOVE list names what has to go, so light 2 goes and lights 1 and 3, which it does not
  // name, stay.
  state.update(gone.list(), BRIDGE_STATE_UPDATE_TYPE_REMOVE);
  EXPECT_EQ(kinds_and_identifiers(state),
            (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0", "202/1", "202/3"}));
}

TEST(BridgeStateTest, AnEmptyFullUpdateKeepsOnlyTheDefaultObjects) {
  Objects stored;
  stored.add(ModelSamples::light_point(1));
  stored.add(ModelSamples::group(2));
  stored.add(ModelSamples::whitelist_entry(3));
  stored.add(ModelSamples::compound_sensor(4));
  BridgeState state(stored.list(), false);
  const Group* group_zero = state.get_group_zero_internal();
  // FULL_CONFIG covers the kinds stored here, and UPDATE runs the removal pass just as REPLACE
  // does, so an empty list clears the four added objects. Group 0 must also be the same object
  // afterwards, not a new one.
  state.update(BridgeStateObjectList(), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_UPDATE);
  EXPECT_EQ(kinds_and_identifiers(state), (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0"}));
  EXPECT_EQ(state.get_group_zero_internal(), group_zero);
}

TEST(BridgeStateTest, EqualStatesHoldEqualObjectsInTheSameOrder) {
  Objects forward;
  forward.add(ModelSamples::light_point(1));
  forward.add(ModelSamples::group(2));
  Objects backward;
  backward.add(ModelSamples::group(2));
  backward.add(ModelSamples::light_point(1));
  BridgeState first(forward.list(), false);
  BridgeState same(forward.list(), false);
  BridgeState reordered(backward.list(), false);
  EXPECT_TRUE(first.equals(same));
  EXPECT_TRUE(same.equals(first));
  // The same two objects in another order make unequal states, so the order of the list is part of
  // equality.
  EXPECT_FALSE(first.equals(reordered));
  EXPECT_FALSE(first.equals(*forward.list()[0]));
}

TEST(BridgeStateTest, RecordsTakeTheObjectsKindAndIdentifierWhenTheyHaveNone) {
  BridgeState state;
  const auto light = ModelSamples::light_point(5);
  // The record says neither kind nor identifier; both come from the light, which is then found as
  // light 5.
  state.update(BridgeStateUpdate{DOMAIN_TYPE_UNKNOWN, nullptr, light.get(), BRIDGE_STATE_UPDATE_TYPE_ADD});
  const clip::String five("5");
  EXPECT_NE(state.get_device(DOMAIN_TYPE_LIGHT, &five), nullptr);
  // Kind and identifier alone do not suffice: without an object the record is ignored and light 5
  // stays. The next record is the same with the object and does remove it.
  state.update(BridgeStateUpdate{DOMAIN_TYPE_LIGHT, &five, nullptr, BRIDGE_STATE_UPDATE_TYPE_REMOVE});  // no object
  EXPECT_NE(state.get_device(DOMAIN_TYPE_LIGHT, &five), nullptr);
  state.update(zubsdk_lib::Vector<BridgeStateUpdate>{
      BridgeStateUpdate{DOMAIN_TYPE_LIGHT, &five, light.get(), BRIDGE_STATE_UPDATE_TYPE_REMOVE}});
  EXPECT_EQ(state.get_device(DOMAIN_TYPE_LIGHT, &five), nullptr);
}

TEST(BridgeStateTest, TheBridgeConfigurationIsMergedInPlace) {
  BridgeState state;
  const BridgeConfiguration* held = state.get_bridge_config_internal();
  const clip::String name("Hall bridge");
  BridgeConfiguration configuration;
  configuration.set_name(&name);
  state.set_bridge_config(&configuration);
  // Pointers to the stored configuration stay valid over a change, as the new values are merged
  // into the object held.
  EXPECT_EQ(state.get_bridge_config_internal(), held);
  EXPECT_STREQ(state.get_bridge_config()->get_name()->get(), "Hall bridge");
}

TEST(BridgeStateTest, AnotherStateIsMergedAsAFullConfiguration) {
  Objects objects;
  objects.add(ModelSamples::light_point(1));
  BridgeState stored(objects.list(), false);
  Objects mine;
  mine.add(ModelSamples::light_point(2));
  BridgeState state(mine.list(), false);
  StateEventRecorder recorder;
  state.add_updated_callback(&recorder);
  // The other state's list counts as a full poll: light 2, which it lacks, is removed and light 1
  // is added. The first full configuration also initializes the state, hence the second event.
  state.update(stored, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  EXPECT_EQ(kinds_and_identifiers(state), (std::vector<std::string>{"102/0", "111/0", "401/-", "112/0", "202/1"}));
  EXPECT_EQ(wait_for_events(recorder, 2),
            (BridgeStateEvents{BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG, BRIDGE_STATE_UPDATED_EVENT_INITIALIZED}));
}

// Each update asks for a write on the state's writer thread; waiting for it
// after each update counts one write per request.
TEST(BridgeStateTest, SnapshotsAreWrittenEveryUpdateUntilInitializedThenOncePerSecond) {
  const auto clock = ManualClock::make();
  // Atomic because the writer runs on the state's thread, and declared outside the block because
  // the state's destructor writes once more.
  std::atomic<int> writes{0};
  {
    BridgeState state;
    state.set_clock(clock);
    state.set_snapshot_writer([&writes](const BridgeState&) { ++writes; });
    state.set_persistence_enabled(true);
    // Waits for the pending write before reading the count; read at once, the number could still
    // be the old one.
    const auto written = [&state, &writes] {
      EXPECT_TRUE(state.wait_until_snapshot_written(std::chrono::seconds(10)));
      return writes.load();
    };
    const auto entry = ModelSamples::whitelist_entry(1);
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 1);
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);  // nothing changed: still written
    EXPECT_EQ(written(), 2);
    const auto light = ModelSamples::light_point(1);
    BridgeStateObjectList full;
    full.push_back(light.get());
    state.update(full, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);  // initializes
    ASSERT_TRUE(state.is_initialized());
    EXPECT_EQ(written(), 3);

    // The clock has not moved until here, so the first three writes fell in one instant. From now
    // on a write needs more than 1000 ms since the last one: 1001 passes, 500 does not, and 500 +
    // 501 passes again.
    clock->advance(std::chrono::milliseconds(1001));
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 4);
    clock->advance(std::chrono::milliseconds(500));
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 4);  // 500 ms apart: once
    clock->advance(std::chrono::milliseconds(501));
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 5);  // 1001 ms after the last write
    clock->advance(std::chrono::milliseconds(1001));
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 6);  // 1001 ms apart: twice
    clock->advance(std::chrono::milliseconds(1000));
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    EXPECT_EQ(written(), 6);  // exactly 1000 ms is not more than 1000 ms
  }
  EXPECT_EQ(writes.load(), 7);  // the last snapshot at destruction
}

TEST(BridgeStateTest, NothingIsWrittenWithPersistenceDisabled) {
  std::atomic<int> writes{0};
  {
    BridgeState state;
    state.set_snapshot_writer([&writes](const BridgeState&) { ++writes; });
    const auto entry = ModelSamples::whitelist_entry(1);
    state.update(entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
    // Returns true with nothing to write. The count is read after the block, so the destructor's
    // snapshot is covered as well.
    EXPECT_TRUE(state.wait_until_snapshot_written(std::chrono::seconds(10)));
  }
  EXPECT_EQ(writes.load(), 0);
}

TEST(BridgeStateTest, ALargeBridgeFindsEveryObjectByItsKindAndIdentifier) {
  const auto state = LargeBridgeModel::state(LargeBridgeSize::scaled(1));
  const auto& objects = state->get_domain_objects_internal();
  // Four default objects plus 850 loaded ones, 854 in all.
  EXPECT_EQ(objects.size(), 4u + 100 + 50 + 300 + 200 + 100 + 100);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Reset to -1 for each object, so a lookup that reports no position fails the comparison
    // below.
    int64_t position = -1;
    EXPECT_EQ(state->find_domain_object_internal(objects[i]->get_type(), objects[i]->get_identifier(), &position),
              objects[i]);
    EXPECT_EQ(position, static_cast<int64_t>(i));
  }
}

// The large bridge's full state with the brightness of each given light
// changed.
std::string large_bridge_with_changed_lights(const std::vector<std::string>& lights) {
  nlohmann::json document = nlohmann::json::parse(LargeBridgeText::full_configuration(LargeBridgeSize::scaled(1)));
  for (const std::string& light : lights) {
    nlohmann::json& bri = document["lights"][light]["state"]["bri"];
    // Gives a different value that is still in range for a brightness from 1 to 254: 100 becomes
    // 101 and 254 becomes 1.
    bri = bri.get<int>() % 254 + 1;
  }
  return document.dump();
}

// Collects addresses, not contents, so that a later list can be checked for the very same objects.
std::set<const IDomainObject*> listed(const BridgeState& state) {
  const auto& objects = state.get_domain_objects_internal();
  return std::set<const IDomainObject*>(objects.begin(), objects.end());
}

// A poll whose parsed objects are handed over ends in the state a copying
// poll gives, with the same events, but the state keeps the parsed objects
// themselves: what it stores new (every object of a first poll, a changed
// light, a changed member light of a luminaire) is the object handed over,
// and what it does not store leaves the state as it was (ASan sees the rest
// freed).
TEST(BridgeStateTest, AHandedOverPollStoresTheParsedObjectsThemselves) {
  const std::string first = LargeBridgeText::full_configuration(LargeBridgeSize::scaled(1));
  const std::string member = LargeBridgeText::light_id(LargeBridgeText::luminaire_first_light(0));
  const std::string plain = LargeBridgeText::light_id(LargeBridgeSize::scaled(1).lights - 1);
  // Two different lights are needed: one listed by itself, and one inside a luminaire, whose
  // change replaces the luminaire.
  ASSERT_NE(member, plain);
  const std::string second = large_bridge_with_changed_lights({plain, member});

  BridgeState copying;
  BridgeState handed;
  StateEventRecorder copying_events;
  StateEventRecorder handed_events;
  copying.add_updated_callback(&copying_events);
  handed.add_updated_callback(&handed_events);

  full_load_into(&copying, first);
  ParseResult parsed = full_parse(first);
  // Noted before take hands the objects over; the set holds addresses only and owns nothing.
  std::set<const IDomainObject*> given(parsed.get_domain_objects().begin(), parsed.get_domain_objects().end());
  handed.update(parsed.take<IDomainObject>(), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  EXPECT_TRUE(handed.equals(copying));
  std::size_t kept = 0;
  for (const IDomainObject* object : handed.get_domain_objects_internal()) {
    kept += given.count(object);
  }
  // All but the four default objects (the configuration merges into its own).
  EXPECT_EQ(kept, handed.get_domain_objects_internal().size() - 4);

  const std::set<const IDomainObject*> copying_before = listed(copying);
  const std::set<const IDomainObject*> before = listed(handed);
  full_load_into(&copying, second);
  parsed = full_parse(second);
  given = std::set<const IDomainObject*>(parsed.get_domain_objects().begin(), parsed.get_domain_objects().end());
  handed.update(parsed.take<IDomainObject>(), BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  EXPECT_TRUE(handed.equals(copying));
  // What the copying poll replaced, the handed-over poll replaced with the
  // parsed object itself; everything else stayed where it was.
  const auto& copying_objects = copying.get_domain_objects_internal();
  const auto& handed_objects = handed.get_domain_objects_internal();
  ASSERT_EQ(handed_objects.size(), copying_objects.size());
  std::size_t replaced = 0;
  for (std::size_t i = 0; i < handed_objects.size(); ++i) {
    // The copying state is the yardstick: an entry whose address was not listed before the second
    // poll was replaced by it. At the same index the handed state must then hold a parsed object,
    // and otherwise the object it held before.
    const bool copy_replaced = copying_before.count(copying_objects[i]) == 0;
    replaced += copy_replaced;
    EXPECT_EQ(given.count(handed_objects[i]), copy_replaced ? 1u : 0u) << i;
    EXPECT_EQ(before.count(handed_objects[i]), copy_replaced ? 0u : 1u) << i;
  }
  int64_t position = -1;
  const clip::String plain_id(plain.c_str());
  const clip::String member_id(member.c_str());
  EXPECT_EQ(given.count(handed.find_domain_object_internal(DOMAIN_TYPE_LIGHT, &plain_id)), 1u);
  // For a member the position is that of the listed compound which holds it, here the luminaire.
  ASSERT_NE(handed.find_domain_object_internal(DOMAIN_TYPE_LIGHT, &member_id, &position), nullptr);
  EXPECT_EQ(given.count(handed_objects[static_cast<std::size_t>(position)]), 1u);  // its luminaire
  // The plain light and the luminaire at least.
  EXPECT_GE(replaced, 2u);

  // Both polls raised the same events: FULL_CONFIG and INITIALIZED, then
  // FULL_CONFIG.
  ASSERT_TRUE(copying_events.deliveries.wait_for_count(3));
  ASSERT_TRUE(handed_events.deliveries.wait_for_count(3));
  EXPECT_EQ(handed_events.events(), copying_events.events());
}

TEST(BridgeStateTest, RefreshNeedsABridgeWithThatConnection) {
  BridgeState state;
  EXPECT_EQ(state.refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL),
            RETURN_CODE_NO_PARENT_SET);
  // A parent alone is not enough: this bridge has no local connection, so the answer changes from
  // NO_PARENT_SET to CONNECTION_TYPE_NOT_ALLOWED.
  RecordingBridge bridge;
  state.set_parent(&bridge);
  EXPECT_EQ(state.refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL),
            RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED);
}

}  // namespace
}  // namespace zub_test
