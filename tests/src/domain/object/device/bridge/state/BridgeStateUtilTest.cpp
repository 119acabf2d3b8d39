/*
 * Checks the BridgeStateUtil helpers that map kinds, cache types and events onto each other and
 * that search, compare, select and copy plain lists of object pointers. The list tests build
 * sample objects, hand them to a StateUtilObjects that keeps them alive, and pass its raw list to
 * the helper under test. Lookups and selections are compared by pointer, so a listed object is
 * told apart from an equal copy, while copies are checked by value or identifier.
 */
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {
namespace {

using namespace zubsdk;
namespace util = zubsdk::BridgeStateUtil;

using StateUtilObjectList = zubsdk_lib::Vector<IDomainObject*>;

// Owns the objects a test lists.
class StateUtilObjects {
 public:
  // Returns the raw pointer with its concrete type, so a test can use it as an expected result.
  template <typename T>
  T* add(std::unique_ptr<T> object) {
    // Taken before the move, because a moved-from unique_ptr is null. The pointer stays valid when
    // _owned grows, since growth moves the unique_ptrs and not the objects.
    T* raw = object.get();
    _owned.emplace_back(std::move(object));
    _list.push_back(raw);
    return raw;
  }
  const StateUtilObjectList& list() const { return _list; }

 private:
  // Holds the same objects in the same order as _list. Pointers in _list, or in a copy of it, must
  // not be used after this fixture is gone.
  std::vector<std::unique_ptr<IDomainObject>> _owned;
  StateUtilObjectList _list;
};

// Copies the pointers, not the objects, so EXPECT_EQ compares identity and order.
std::vector<IDomainObject*> as_std(const StateUtilObjectList& list) { return std::vector<IDomainObject*>(list.begin(), list.end()); }

TEST(BridgeStateUtilTest, UpdateEventOfEachKind) {
  struct Row {
    int type;
    BridgeStateUpdatedEvent event;
  };
  // Neighbouring rows pin the edges of the ranges: 253 still gives lights and groups while 254
  // gives the full config, and 238 still gives sensors and switches while 239 does not.
  const Row rows[] = {
      {101, BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG},        {201, BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG},
      {102, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},    {202, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},
      {251, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},    {252, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},
      {253, BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS},    {254, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {255, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {256, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {257, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {103, BRIDGE_STATE_UPDATED_EVENT_SCENES},
      {203, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES}, {204, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES},
      {231, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES}, {238, BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES},
      {239, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {104, BRIDGE_STATE_UPDATED_EVENT_RULES},
      {107, BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS}, {108, BRIDGE_STATE_UPDATED_EVENT_SCHEDULES_AND_TIMERS},
      {110, BRIDGE_STATE_UPDATED_EVENT_RESOURCE_LINKS},       {24, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {111, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {112, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {302, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {339, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {401, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},          {0, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
      {-1, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(util::get_update_event(static_cast<DomainType>(row.type)), row.event) << "kind " << row.type;
  }
}

TEST(BridgeStateUtilTest, CacheTypesAndEventsMapOntoEachOther) {
  // Cache values 0 to 8 pair with events 1 to 9: cache 0 gives event 1, and event 1 leads back to
  // cache 0. A value inserted in the middle of just one of the two enums would break the pairing.
  for (int cache = 0; cache <= 8; ++cache) {
    const BridgeStateUpdatedEvent event = util::get_update_event(static_cast<BridgeStateCacheType>(cache));
    EXPECT_EQ(event, cache + 1);
    EXPECT_EQ(util::get_cache_type(event), cache);
  }
  // NONE and COUNT fall back to the full config event, whereas an event without a cache gives NONE
  // in the other direction.
  EXPECT_EQ(util::get_update_event(BRIDGE_STATE_CACHE_TYPE_NONE), BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  EXPECT_EQ(util::get_update_event(BRIDGE_STATE_CACHE_TYPE_COUNT), BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  EXPECT_EQ(util::get_cache_type(BRIDGE_STATE_UPDATED_EVENT_INITIALIZED), BRIDGE_STATE_CACHE_TYPE_NONE);
  // 10 is one past the highest event the loop reaches, 8 + 1 = 9.
  EXPECT_EQ(util::get_cache_type(static_cast<BridgeStateUpdatedEvent>(10)), BRIDGE_STATE_CACHE_TYPE_NONE);
}

TEST(BridgeStateUtilTest, DuplicateEventsKeepTheirFirstPlace) {
  const zubsdk_lib::Vector<BridgeStateUpdatedEvent> events = {
      BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATED_EVENT_SCENES,
      BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG,
      BRIDGE_STATE_UPDATED_EVENT_SCENES};
  // Lights, scenes, lights, full config, scenes becomes lights, scenes, full config: later repeats
  // are dropped and nothing is regrouped.
  const auto unique = util::remove_duplicate_events(events);
  EXPECT_EQ(std::vector<BridgeStateUpdatedEvent>(unique.begin(), unique.end()),
            (std::vector<BridgeStateUpdatedEvent>{BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS,
                                                  BRIDGE_STATE_UPDATED_EVENT_SCENES,
                                                  BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG}));
  EXPECT_TRUE(util::remove_duplicate_events({}).empty());
}

TEST(BridgeStateUtilTest, SystemUpdateStateMapsToDeviceUpdateState) {
  using System = clip::Enumeration<clip::SystemSoftwareUpdateStateType>;
  struct Row {
    int system;
    clip::DeviceSoftwareUpdateStateType device;
  };
  // Only 2, 3 and 5 have a device state of their own; the other values from 0 to 6 give unknown.
  const Row rows[] = {
      {0, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {1, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {2, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING},
      {3, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL},
      {4, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {5, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING},
      {6, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
  };
  for (const Row& row : rows) {
    const System state(static_cast<clip::SystemSoftwareUpdateStateType>(row.system));
    EXPECT_EQ(util::map_system_update_state_to_device_update_state(&state), row.device) << "state " << row.system;
  }
  // Default-constructed, unlike row 0, which sets the value 0 explicitly. Both of them, and a null
  // pointer, end as unknown, so a caller need not test for them first.
  const System unset;
  EXPECT_EQ(util::map_system_update_state_to_device_update_state(&unset),
            clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
  EXPECT_EQ(util::map_system_update_state_to_device_update_state(nullptr),
            clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
}

TEST(BridgeStateUtilTest, LookupFindsMembersByKindIdentifierAndUniqueId) {
  StateUtilObjects objects;
  objects.add(ModelSamples::group(7));
  const auto* luminaire = objects.add(ModelSamples::luminaire(3, 2, 2));  // lights "30100", "30101", ...
  const auto* light = objects.add(ModelSamples::light_point(9));
  // This entry has no identifier, which the last row relies on: a null identifier is not rejected
  // but matches an object that has none.
  const auto* whitelist = objects.add(std::make_unique<WhitelistEntry>());
  // By the luminaire's numbering this is the second light of its second source. It has no entry of
  // its own in the list.
  const clip::String light_in_luminaire("30201");
  const clip::String light_nine("9");
  const clip::String unique_id_nine("02:00:5e:00:00:00:00:9-0b");
  const clip::String group_seven("7");
  const clip::String nobody("42");

  struct Row {
    const char* name;
    const clip::String* identifier;
    DomainType type;
    const IDomainObject* expected;  // null: the member "30201" (checked separately)
    // Place in the list, or -1 when nothing matches. Places follow the add calls: group 0,
    // luminaire 1, light 2, entry 3.
    int64_t position;
  };
  const Row rows[] = {
      {"group by identifier", &group_seven, DOMAIN_TYPE_GROUP, objects.list()[0], 0},
      {"group by identifier is not a light", &group_seven, DOMAIN_TYPE_LIGHT, nullptr, -1},
      {"luminaire by its own identifier", luminaire->get_identifier(), DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, luminaire, 1},
      {"light by identifier", &light_nine, DOMAIN_TYPE_LIGHT, light, 2},
      {"light by unique id", &unique_id_nine, DOMAIN_TYPE_LIGHT, light, 2},
      {"no such identifier", &nobody, DOMAIN_TYPE_LIGHT, nullptr, -1},
      {"absent identifier matches an entry without one", nullptr, DOMAIN_TYPE_WHITELIST_ENTRY, whitelist, 3},
  };
  for (const Row& row : rows) {
    // No row expects 99, so a lookup that misses must really write -1 and not leave the variable
    // untouched.
    int64_t position = 99;
    EXPECT_EQ(util::get_domain_object(row.identifier, row.type, objects.list(), &position), row.expected)
        << row.name;
    EXPECT_EQ(position, row.position) << row.name;
  }

  // A light inside a luminaire's light source is found through the
  // luminaire, at the luminaire's place.
  int64_t position = -1;
  const IDomainObject* member = util::get_domain_object(&light_in_luminaire, DOMAIN_TYPE_LIGHT, objects.list(), &position);
  ASSERT_NE(member, nullptr);
  EXPECT_TRUE(clip::is_equal(member->get_identifier(), &light_in_luminaire));
  // The result is the light itself, yet the position is that of the luminaire holding it. A caller
  // must not assume that the list entry at the returned position is the returned object.
  EXPECT_NE(member, luminaire);
  EXPECT_EQ(position, 1);

  const auto copy = util::get_and_clone_domain_object<IDevice>(&light_in_luminaire, DOMAIN_TYPE_LIGHT, objects.list());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->equals(*member));
  // The kind and identifier match the group, but a Group is not an IDevice, so the typed copy is
  // null. Asking for the same object as IBridgeResource gives one.
  EXPECT_EQ(util::get_and_clone_domain_object<IDevice>(&group_seven, DOMAIN_TYPE_GROUP, objects.list()), nullptr);
  EXPECT_NE(util::get_and_clone_domain_object<IBridgeResource>(&group_seven, DOMAIN_TYPE_GROUP, objects.list()),
            nullptr);
}

TEST(BridgeStateUtilTest, FirstMatchInListOrderWins) {
  StateUtilObjects objects;
  objects.add(ModelSamples::light_source(5, 2));  // lights "500", "501"
  const auto* later = objects.add(ModelSamples::light_point(500));
  const clip::String wanted("500");
  int64_t position = -1;
  const IDomainObject* found = util::get_domain_object(&wanted, DOMAIN_TYPE_LIGHT, objects.list(), &position);
  // A miss would pass this check too; position 0 below shows that the light inside the source was
  // found, ahead of the listed light with the same identifier.
  EXPECT_NE(found, later);
  EXPECT_EQ(position, 0);
}

TEST(BridgeStateUtilTest, DeltaCountsOnlyCounterpartsOfTheSameExactKind) {
  StateUtilObjects stored;
  auto* light_one = stored.add(ModelSamples::light_point(1));
  stored.add(ModelSamples::light_point(2));
  StateUtilObjects polled;
  polled.add(ModelSamples::light_point(2));
  polled.add(ModelSamples::group(1));  // kind 102 with identifier "1": no counterpart of light "1"
  // The comparison runs one way: stored objects that the polled list lacks are returned, while the
  // polled group, which nothing stored matches, is not.
  EXPECT_EQ(as_std(util::get_domain_objects_delta(stored.list(), polled.list())),
            std::vector<IDomainObject*>{light_one});

  // Two stored objects with one counterpart: neither is missing. A null
  // stored entry is no object.
  StateUtilObjects twice;
  twice.add(ModelSamples::light_point(2));
  twice.add(ModelSamples::light_point(2));
  auto* light_three = twice.add(ModelSamples::light_point(3));
  StateUtilObjectList with_gap;
  with_gap.push_back(nullptr);
  for (IDomainObject* object : twice.list()) {
    with_gap.push_back(object);
  }
  // The single polled light "2" answers for both stored ones, because a match does not use up the
  // counterpart.
  EXPECT_EQ(as_std(util::get_domain_objects_delta(with_gap, polled.list())),
            std::vector<IDomainObject*>{light_three});

  StateUtilObjects without_identifier;
  auto* entry = without_identifier.add(std::make_unique<WhitelistEntry>());
  StateUtilObjectList with_null = polled.list();
  with_null.push_back(nullptr);
  // The null polled element must not pass for a match of an entry that has no identifier.
  EXPECT_EQ(as_std(util::get_domain_objects_delta(without_identifier.list(), with_null)),
            std::vector<IDomainObject*>{entry});
  // Two entries of the same kind that both lack an identifier do count as counterparts, so nothing
  // is reported.
  StateUtilObjects other_entry;
  other_entry.add(std::make_unique<WhitelistEntry>());
  EXPECT_TRUE(util::get_domain_objects_delta(without_identifier.list(), other_entry.list()).empty());
}

// In the last check the light fits both DEVICE and LIGHT but is returned once, and the group fits
// none of the three kinds and is left out.
TEST(BridgeStateUtilTest, CacheTypeSelectsItsKinds) {
  StateUtilObjects objects;
  auto* light = objects.add(ModelSamples::light_point(1));
  auto* source = objects.add(ModelSamples::light_source(2));
  auto* group = objects.add(ModelSamples::group(3));
  auto* sensor = objects.add(ModelSamples::compound_sensor(4));
  auto* entry = objects.add(ModelSamples::whitelist_entry(5));
  EXPECT_EQ(as_std(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, objects.list())),
            (std::vector<IDomainObject*>{light, source, group}));
  EXPECT_EQ(as_std(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_SENSORS_AND_SWITCHES, objects.list())),
            std::vector<IDomainObject*>{sensor});
  EXPECT_TRUE(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_RULES, objects.list()).empty());
  const std::vector<IDomainObject*> all{light, source, group, sensor, entry};
  EXPECT_EQ(as_std(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, objects.list())), all);
  // NONE and COUNT select the whole list, just like the full config. Code that passed NONE to mean
  // "nothing" would get every object.
  EXPECT_EQ(as_std(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_NONE, objects.list())), all);
  EXPECT_EQ(as_std(util::get_domain_objects(BRIDGE_STATE_CACHE_TYPE_COUNT, objects.list())), all);
  // Several kinds: each object once, in list order.
  EXPECT_EQ(as_std(util::get_domain_objects(zubsdk_lib::Vector<DomainType>{DOMAIN_TYPE_DEVICE, DOMAIN_TYPE_LIGHT,
                                                                           DOMAIN_TYPE_WHITELIST_ENTRY},
                                            objects.list())),
            (std::vector<IDomainObject*>{light, source, sensor, entry}));
}

TEST(BridgeStateUtilTest, CopyingSelectionsCopyInListOrder) {
  StateUtilObjects objects;
  objects.add(ModelSamples::light_point(1));
  objects.add(ModelSamples::group(2));
  objects.add(ModelSamples::light_point(3));
  // DEVICE takes in both light points and skips the group between them, so places shift: light "3"
  // is at 2 in the list and at 1 here.
  const auto devices = util::get_and_clone_domain_objects<IDevice>(objects.list(), DOMAIN_TYPE_DEVICE);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_STREQ(devices[0]->get_identifier()->get(), "1");
  EXPECT_STREQ(devices[1]->get_identifier()->get(), "3");
  EXPECT_NE(devices[0], objects.list()[0]);
  // The kind picks the group, but the template type filters as well: an object that does not fit
  // it is left out, not returned as null.
  EXPECT_EQ(util::get_and_clone_domain_objects<IDevice>(objects.list(), DOMAIN_TYPE_GROUP).size(), 0u);
  EXPECT_EQ(util::get_and_clone_domain_objects<IBridgeResource>(objects.list(), DOMAIN_TYPE_GROUP).size(), 1u);

  // Features: every named one must be supported; no names select nothing.
  EXPECT_EQ(util::get_and_clone_domain_objects(objects.list(), zubsdk_lib::Vector<const char*>{"SCENES"}).size(), 2u);
  EXPECT_EQ(util::get_and_clone_domain_objects(objects.list(), zubsdk_lib::Vector<const char*>{"SCENES", "NONE_SUCH"})
                .size(),
            0u);
  EXPECT_EQ(util::get_and_clone_domain_objects(objects.list(), zubsdk_lib::Vector<const char*>{}).size(), 0u);

  StateUtilObjectList with_null = objects.list();
  with_null.push_back(nullptr);
  const auto copies = util::clone_vector(with_null);
  // Unlike the typed selections, clone_vector drops nothing: three objects and a null give four
  // elements, each at the place of its source.
  ASSERT_EQ(copies.size(), 4u);
  EXPECT_TRUE(copies[1]->equals(*objects.list()[1]));
  EXPECT_EQ(copies[3], nullptr);
}

}  // namespace
}  // namespace zub_test
