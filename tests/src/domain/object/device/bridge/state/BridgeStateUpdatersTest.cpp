// The per-kind updaters through the state that runs them: records in, events
// out, list contents after, and the index checked against the plain scan
// after every case.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdaterProvider.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using StateUpdatersEvents = std::vector<BridgeStateUpdatedEvent>;

const clip::String GROUP_ZERO(GROUP_0_IDENTIFIER);
using UpdateState = clip::Enumeration<clip::DeviceSoftwareUpdateStateType>;

// A cache type, unlike the five constants after it, which are events. It is the default of the
// helpers below and leaves the updaters to raise the event of the object's own kind.
constexpr auto STATE_UPDATERS_NONE = BRIDGE_STATE_CACHE_TYPE_NONE;
constexpr auto STATE_UPDATERS_LIGHTS = BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS;
constexpr auto STATE_UPDATERS_SCENES = BRIDGE_STATE_UPDATED_EVENT_SCENES;
constexpr auto CONFIG = BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG;
constexpr auto FULL = BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG;
constexpr auto SEARCH = BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS;
constexpr auto ADD = BRIDGE_STATE_UPDATE_TYPE_ADD;
constexpr auto UPDATE = BRIDGE_STATE_UPDATE_TYPE_UPDATE;
constexpr auto REPLACE = BRIDGE_STATE_UPDATE_TYPE_REPLACE;
constexpr auto REMOVE = BRIDGE_STATE_UPDATE_TYPE_REMOVE;

// The state's own vector type becomes a std::vector, so results compare with the brace lists of
// the tests.
StateUpdatersEvents state_updaters_as_std(const BridgeState::Events& events) { return StateUpdatersEvents(events.begin(), events.end()); }

// Runs the events through the state's own duplicate removal, which keeps the first of each and its
// place: LIGHTS, SCENES, LIGHTS becomes LIGHTS, SCENES. Two conversions are needed as the utility
// works on the state's vector type.
StateUpdatersEvents deduplicated(const StateUpdatersEvents& events) {
  BridgeState::Events list;
  for (auto event : events) {
    list.push_back(event);
  }
  return state_updaters_as_std(BridgeStateUtil::remove_duplicate_events(list));
}

// One record of the object's own kind and identifier.
StateUpdatersEvents state_updaters_merge(BridgeState& state, const IDomainObject& object, BridgeStateUpdateType type,
             BridgeStateCacheType cache_type = STATE_UPDATERS_NONE) {
  // The returned events are raw: repeats are still in them, and folding is left to the caller.
  return state_updaters_as_std(state.update_domain_objects(&object, type, cache_type));
}

// Files the object under a kind and identifier that need not be its own. A light state can be sent
// to a light or a whole group this way, and a sample with another identifier can replace a given
// light. The record only points at id and object, which both outlive the call.
StateUpdatersEvents merge_record(BridgeState& state, DomainType type, const char* identifier, const IDomainObject& object,
                    BridgeStateUpdateType update_type, BridgeStateCacheType cache_type = STATE_UPDATERS_NONE) {
  const clip::String id(identifier);
  BridgeStateUpdate record;
  record.type = type;
  record.identifier = &id;
  record.object = &object;
  record.update_type = update_type;
  return state_updaters_as_std(state.update_domain_objects(record, cache_type));
}

// Gives the state's own object, not a copy, or null. The pointer tells by comparison whether an
// object was kept or exchanged, but must not be read after a record that removes or replaces it.
const IDomainObject* state_updaters_stored(const BridgeState& state, DomainType type, const std::string& identifier) {
  const clip::String wanted(identifier.c_str());
  return state.find_domain_object_internal(type, &wanted);
}

// Compares by text; a group without a light list, and a null identifier in it, count as not
// holding the light.
bool group_holds(const Group& group, const std::string& light) {
  const Group::LightIdentifiers* lights = group.get_light_identifiers();
  if (lights == nullptr) {
    return false;
  }
  for (const clip::String* identifier : lights->get()) {
    if (identifier != nullptr && identifier->get() != nullptr && light == identifier->get()) {
      return true;
    }
  }
  return false;
}

// The same test for a scene, with the same treatment of null.
bool scene_holds(const Scene& scene, const std::string& light) {
  const Scene::LightIdentifiers* lights = scene.get_light_identifiers();
  if (lights == nullptr) {
    return false;
  }
  for (const clip::String* identifier : lights->get()) {
    if (identifier != nullptr && identifier->get() != nullptr && light == identifier->get()) {
      return true;
    }
  }
  return false;
}

// A null object, identifier or text gives an empty string, so callers can compare without checks
// of their own.
std::string identifier_text(const IDomainObject* object) {
  const clip::String* identifier = object != nullptr ? object->get_identifier() : nullptr;
  return identifier != nullptr && identifier->get() != nullptr ? identifier->get() : "";
}

// Every identifier the list holds, members' included.
void collect_identifiers(const IDomainObject* object, std::vector<std::string>& identifiers) {
  // Depth first: a luminaire adds its own identifier, then each light source and under it that
  // source's lights. Objects that are no compound end the recursion.
  identifiers.push_back(identifier_text(object));
  if (const auto* compound = dynamic_cast<const CompoundDevice*>(object)) {
    for (const IDevice* member : compound->get_devices_internal()) {
      collect_identifiers(member, identifiers);
    }
  }
}

// Every lookup the updaters make finds through the index what the plain scan
// finds.
void expect_index_exact(const BridgeState& state, const std::string& where) {
  // Besides the identifiers in the state, "nothing" asks for an object that is not there, so
  // misses are compared as well as hits.
  std::vector<std::string> identifiers = {"", "nothing", "0"};
  for (const IDomainObject* object : state.get_domain_objects_internal()) {
    collect_identifiers(object, identifiers);
  }
  // Concrete kinds and the broader DEVICE and SENSOR, under which more than one type of object can
  // be found. Each is combined with each identifier, so many pairs are misses and both ways must
  // agree on those too.
  const DomainType kinds[] = {DOMAIN_TYPE_LIGHT,  DOMAIN_TYPE_GROUP,  DOMAIN_TYPE_SCENE,
                              DOMAIN_TYPE_SENSOR, DOMAIN_TYPE_DEVICE, DOMAIN_TYPE_LIGHT_SOURCE,
                              DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE,     DOMAIN_TYPE_COMPOUND_LIGHT,
                              DOMAIN_TYPE_BRIDGE_CONFIGURATION};
  for (DomainType kind : kinds) {
    for (const std::string& text : identifiers) {
      const clip::String identifier(text.c_str());
      // Both start from -2, a value different from the -1 of a miss, so a lookup that leaves its
      // position unwritten shows up against one that reports the miss.
      int64_t scanned_position = -2;
      int64_t indexed_position = -2;
      const IDomainObject* scanned = BridgeStateUtil::get_domain_object(
          &identifier, kind, state.get_domain_objects_internal(), &scanned_position);
      const IDomainObject* indexed = state.find_domain_object_internal(kind, &identifier, &indexed_position);
      ASSERT_EQ(indexed, scanned) << where << ": kind " << kind << " identifier " << text;
      ASSERT_EQ(indexed_position, scanned_position) << where << ": kind " << kind << " identifier " << text;
    }
  }
}

// The sample light of that variant with only on or off forced. Equal arguments give equal lights,
// so checks build a second one to show that the stored light did not change.
std::unique_ptr<LightPoint> light_with_on(int variant, bool on) {
  auto light = ModelSamples::light_point(variant);
  auto state = ModelSamples::light_state(variant);
  state->set_on(on ? &clip::Boolean::CLIP_TRUE : &clip::Boolean::CLIP_FALSE);
  light->set_state(state.get());
  return light;
}

// Writes into the stored configuration directly, past the updaters: no event is returned and no
// device state follows. It prepares the bridge side before a test sends records.
void set_bridge_update(BridgeState& state, const SystemSoftwareUpdate::Version* version,
                       const SystemSoftwareUpdate::UpdateState* update_state) {
  SystemSoftwareUpdate update;
  update.set_version(version);
  update.set_update_state(update_state);
  state.get_bridge_config_internal()->set_system_software_update(&update);
}

// Null when the object is no device, has no software update or has one without a state.
const UpdateState* update_state_of(const IDomainObject* object) {
  const auto* device = dynamic_cast<const IDevice*>(object);
  const DeviceSoftwareUpdate* update = device != nullptr ? device->get_device_software_update() : nullptr;
  return update != nullptr ? update->get_update_state() : nullptr;
}

// One row of the table below. Each row runs on a state of its own in the order setup, records,
// check; the events setup causes are dropped.
struct Case {
  const char* name;
  std::function<void(BridgeState&)> setup;
  std::function<StateUpdatersEvents(BridgeState&)> records;  // the raw events, in order
  StateUpdatersEvents expected;                               // after duplicate removal
  std::function<void(const BridgeState&)> check;
};

TEST(BridgeStateUpdatersTest, RecordsInEventsAndListAfter) {
  const std::vector<Case> cases = {
      {"a light added with cache NONE: the add and group 0's gain fold to one event", [](BridgeState&) {},
       [](BridgeState& state) {
         // Two raw events from one record: one for the light, one for group 0 taking it in. Both
         // are LIGHTS_AND_GROUPS, so they fold to one.
         const StateUpdatersEvents raw = state_updaters_merge(state, *ModelSamples::light_point(1), ADD);
         EXPECT_EQ(raw, (StateUpdatersEvents{STATE_UPDATERS_LIGHTS, STATE_UPDATERS_LIGHTS}));
         return raw;
       },
       {STATE_UPDATERS_LIGHTS},
       [](const BridgeState& state) {
         EXPECT_NE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1"), nullptr);
         EXPECT_TRUE(group_holds(*state.get_group_zero_internal(), "1"));
       }},
      {"an identical replace changes nothing",
       [](BridgeState& state) { state_updaters_merge(state, *ModelSamples::light_point(1), ADD); },
       [](BridgeState& state) { return state_updaters_merge(state, *ModelSamples::light_point(1), REPLACE); }, {},
       [](const BridgeState&) {}},
      {"cache DEVICE_SEARCH_STATUS raises its event even when nothing changed",
       [](BridgeState& state) { state_updaters_merge(state, *ModelSamples::light_point(1), ADD); },
       [](BridgeState& state) {
         // The light equals the stored one, so without this cache type the replace would raise
         // nothing, as in the row above. The time zones raise nothing of their own either, yet
         // each call gives SEARCH.
         StateUpdatersEvents events = state_updaters_merge(state, *ModelSamples::light_point(1), REPLACE, BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS);
         for (auto event :
              state_updaters_merge(state, *ModelSamples::time_zones(), UPDATE, BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS)) {
           events.push_back(event);
         }
         EXPECT_EQ(events, (StateUpdatersEvents{SEARCH, SEARCH}));
         // The configuration updater folds only for FULL_CONFIG.
         const std::unique_ptr<BridgeConfiguration> same(state.get_bridge_config());
         // The cache type is ignored here and the configuration's own event comes back, even for
         // an unchanged copy.
         EXPECT_EQ(state_updaters_merge(state, *same, UPDATE, BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS), StateUpdatersEvents{CONFIG});
         return events;
       },
       {SEARCH}, [](const BridgeState&) {}},
      {"time zones and capabilities raise nothing", [](BridgeState&) {},
       [](BridgeState& state) {
         // Not even a cache type with an event of its own, LIGHTS_AND_GROUPS, makes the time zones
         // raise one. They are stored all the same, as the check shows.
         StateUpdatersEvents events = state_updaters_merge(state, *ModelSamples::time_zones(3), UPDATE, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS);
         for (auto event : state_updaters_merge(state, *ModelSamples::capabilities(3), REPLACE)) {
           events.push_back(event);
         }
         return events;
       },
       {},
       [](const BridgeState& state) {
         EXPECT_TRUE(state.get_time_zones_internal()->equals(*ModelSamples::time_zones(3)));
       }},
      {"a light REMOVE clears it from groups, group 0 and scenes",
       [](BridgeState& state) {
         // Group and scene come first and name lights 100 to 102, of which only 100 and 101 are
         // then added; references to lights the state does not have are allowed.
         state_updaters_merge(state, *ModelSamples::group(1), ADD);  // lights 100, 101, 102
         state_updaters_merge(state, *ModelSamples::scene(1), ADD);  // lights 100, 101, 102
         state_updaters_merge(state, *ModelSamples::light_point(100), ADD);
         state_updaters_merge(state, *ModelSamples::light_point(101), ADD);
       },
       [](BridgeState& state) {
         // One removal touches three places besides the light itself. The raw events repeat LIGHTS
         // after SCENES, and folding leaves LIGHTS, SCENES.
         const StateUpdatersEvents raw = state_updaters_merge(state, *ModelSamples::light_point(100), REMOVE);
         EXPECT_EQ(raw, (StateUpdatersEvents{STATE_UPDATERS_LIGHTS, STATE_UPDATERS_SCENES, STATE_UPDATERS_LIGHTS}));
         return raw;
       },
       {STATE_UPDATERS_LIGHTS, STATE_UPDATERS_SCENES},
       [](const BridgeState& state) {
         EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "100"), nullptr);
         const auto* group = dynamic_cast<const Group*>(state_updaters_stored(state, DOMAIN_TYPE_GROUP, "1"));
         const auto* scene = dynamic_cast<const Scene*>(state_updaters_stored(state, DOMAIN_TYPE_SCENE, "1"));
         ASSERT_NE(group, nullptr);
         ASSERT_NE(scene, nullptr);
         EXPECT_FALSE(group_holds(*group, "100"));
         // Light 101 was not removed and must still be in each place, so the removal takes out one
         // entry and not the list.
         EXPECT_TRUE(group_holds(*group, "101"));
         EXPECT_FALSE(scene_holds(*scene, "100"));
         EXPECT_TRUE(scene_holds(*scene, "101"));
         EXPECT_FALSE(group_holds(*state.get_group_zero_internal(), "100"));
         EXPECT_TRUE(group_holds(*state.get_group_zero_internal(), "101"));
       }},
      {"the last light of the last light source takes both backing groups and the luminaire",
       [](BridgeState& state) {
         const auto luminaire = ModelSamples::luminaire(1, 1, 1);  // MSL_1 > LS_101 > light 10100
         // The two backing groups are added as list entries of their own, so that their removal
         // can be seen apart from the luminaire's. Light 7 belongs to neither and shows that the
         // removal stops at the luminaire.
         state_updaters_merge(state, *luminaire->get_group(), ADD);                // group 1
         const auto sources = luminaire->get_devices(DOMAIN_TYPE_LIGHT_SOURCE);
         state_updaters_merge(state, *dynamic_cast<const LightSource*>(sources->get()[0])->get_group(), ADD);  // group 101
         state_updaters_merge(state, *luminaire, ADD);
         state_updaters_merge(state, *ModelSamples::light_point(7), ADD);
       },
       [](BridgeState& state) {
         const IDomainObject* member = state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "10100");
         EXPECT_NE(member, nullptr);
         // The record carries a clone, as the removal deletes the stored light that member points
         // at while the record may still be read.
         const std::unique_ptr<IDomainObject> light(member->clone());
         return merge_record(state, DOMAIN_TYPE_LIGHT, "10100", *light, REMOVE);
       },
       {STATE_UPDATERS_LIGHTS},
       [](const BridgeState& state) {
         // The removal climbs: light 10100 was the only one of LS_101, which was the only source
         // of MSL_1, so groups 101 and 1 and the luminaire go with it.
         EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "10100"), nullptr);
         EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, "MSL_1"), nullptr);
         EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_GROUP, "1"), nullptr);
         EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_GROUP, "101"), nullptr);
         EXPECT_NE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "7"), nullptr);
         EXPECT_FALSE(group_holds(*state.get_group_zero_internal(), "10100"));
       }},
      {"a group 0 record changes nothing, whatever the update type", [](BridgeState&) {},
       [](BridgeState& state) {
         const std::unique_ptr<Group> before(state.get_group_zero_internal()->clone());
         auto zero = ModelSamples::group(0, 2);
         StateUpdatersEvents events;
         // REMOVE is included, since group 0 is a default object that a record may not delete. The
         // result is compared with a copy taken before, as the stored object itself could have
         // been altered.
         for (auto type : {ADD, UPDATE, REPLACE, REMOVE}) {
           for (auto event : state_updaters_merge(state, *zero, type)) {
             events.push_back(event);
           }
         }
         EXPECT_TRUE(state.get_group_zero_internal()->equals(*before));
         return events;
       },
       {}, [](const BridgeState&) {}},
      {"a group light state that switches no light on changes none and still raises",
       [](BridgeState& state) {
         state_updaters_merge(state, *ModelSamples::group(1), ADD);
         for (int light : {100, 101, 102}) {
           state_updaters_merge(state, *light_with_on(light, false), ADD);
         }
       },
       [](BridgeState& state) {
         auto off = ModelSamples::light_state(40);
         off->set_on(&clip::Boolean::CLIP_FALSE);
         // The object is a light state but the record's kind is GROUP, so it is meant for the
         // lights of group 1.
         return merge_record(state, DOMAIN_TYPE_GROUP, "1", *off, UPDATE);
       },
       {STATE_UPDATERS_LIGHTS},
       [](const BridgeState& state) {
         for (int light : {100, 101, 102}) {
           const auto* stored_light =
               dynamic_cast<const LightPoint*>(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, std::to_string(light)));
           ASSERT_NE(stored_light, nullptr);
           // The lights were off already, and a state that turns nothing on must not alter their
           // other values; only the event is raised.
           EXPECT_TRUE(stored_light->equals(*light_with_on(light, false))) << light;
         }
       }},
      {"a group light state reaches the lights that are on",
       [](BridgeState& state) {
         state_updaters_merge(state, *ModelSamples::group(1), ADD);
         // Of the group's three lights one is on, one is off and 102 is not in the state at all,
         // so the spread to the members has to cope with a missing light.
         state_updaters_merge(state, *light_with_on(100, true), ADD);
         state_updaters_merge(state, *light_with_on(101, false), ADD);
       },
       [](BridgeState& state) {
         auto state_40 = ModelSamples::light_state(40);
         // With on cleared the state switches nothing and carries only the other values, which
         // reach light 100 because it is on and pass over 101 because it is off.
         state_40->set_on(nullptr);
         return merge_record(state, DOMAIN_TYPE_GROUP, "1", *state_40, UPDATE);
       },
       {STATE_UPDATERS_LIGHTS},
       [](const BridgeState& state) {
         EXPECT_FALSE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "100")->equals(*light_with_on(100, true)));
         EXPECT_TRUE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "101")->equals(*light_with_on(101, false)));
       }},
      {"a REPLACE light state is ignored",
       [](BridgeState& state) { state_updaters_merge(state, *light_with_on(1, true), ADD); },
       [](BridgeState& state) {
         // The same state sent as UPDATE in the next row does change the light, so it is the
         // update type that stops it here.
         StateUpdatersEvents events = merge_record(state, DOMAIN_TYPE_LIGHT, "1", *ModelSamples::light_state(40), REPLACE);
         for (auto event : merge_record(state, DOMAIN_TYPE_LIGHT, "1", *ModelSamples::light_state(40), ADD)) {
           events.push_back(event);
         }
         return events;
       },
       {},
       [](const BridgeState& state) { EXPECT_TRUE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1")->equals(*light_with_on(1, true))); }},
      {"an UPDATE light state merges into the light",
       [](BridgeState& state) { state_updaters_merge(state, *light_with_on(1, true), ADD); },
       [](BridgeState& state) {
         return merge_record(state, DOMAIN_TYPE_LIGHT, "1", *ModelSamples::light_state(40), UPDATE);
       },
       {STATE_UPDATERS_LIGHTS},
       [](const BridgeState& state) {
         const auto* light = dynamic_cast<const LightPoint*>(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1"));
         EXPECT_FALSE(light->get_state()->equals(*light_with_on(1, true)->get_state()));
       }},
      {"configuration records always raise", [](BridgeState&) {},
       [](BridgeState& state) {
         const std::unique_ptr<BridgeConfiguration> same(state.get_bridge_config());
         // An unchanged configuration still raises. The cache type FULL_CONFIG turns the event
         // into FULL, without it the event is CONFIG, and REMOVE raises nothing.
         EXPECT_EQ(state_updaters_merge(state, *same, UPDATE, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG), StateUpdatersEvents{FULL});
         EXPECT_EQ(state_updaters_merge(state, *same, REMOVE), StateUpdatersEvents{});
         return state_updaters_merge(state, *same, REPLACE);
       },
       {CONFIG}, [](const BridgeState&) {}},
      {"NOT_UPDATABLE is kept and NO_UPDATES turns TRANSFERRING when the bridge starts transferring",
       [](BridgeState& state) {
         const SystemSoftwareUpdate::Version v2(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
         const SystemSoftwareUpdate::UpdateState no_updates(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
         // The bridge starts on second-generation updates at NO_UPDATES, set directly so that no
         // device state moves. The two lights then differ in their update state: light 1 has
         // NO_UPDATES and can follow the bridge, light 2 is NOT_UPDATABLE and must not.
         set_bridge_update(state, &v2, &no_updates);
         state_updaters_merge(state, *ModelSamples::light_point(1), ADD);  // NO_UPDATES
         auto fixed = ModelSamples::light_point(2);
         auto update = ModelSamples::software_update();
         const UpdateState not_updatable(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE);
         update->set_update_state(&not_updatable);
         fixed->set_device_software_update(update.get());
         state_updaters_merge(state, *fixed, ADD);
       },
       [](BridgeState& state) {
         const std::unique_ptr<BridgeConfiguration> changed(state.get_bridge_config());
         SystemSoftwareUpdate update;
         const SystemSoftwareUpdate::UpdateState transferring(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING);
         update.set_update_state(&transferring);
         changed->set_system_software_update(&update);
         // The configuration record also reaches the devices: light 1 changes, which raises LIGHTS
         // ahead of the configuration's own event.
         return state_updaters_merge(state, *changed, UPDATE);
       },
       {STATE_UPDATERS_LIGHTS, CONFIG},
       [](const BridgeState& state) {
         EXPECT_EQ(update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1"))->get(),
                   clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING);
         EXPECT_EQ(update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "2"))->get(),
                   clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE);
         EXPECT_EQ(state.get_bridge_config_internal()->get_system_software_update()->get_update_state()->get(),
                   clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING);
       }},
      {"a bridge back at NO_UPDATES, which tells nothing of a device, leaves every device's state",
       [](BridgeState& state) {
         const SystemSoftwareUpdate::Version v2(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
         const SystemSoftwareUpdate::UpdateState installing(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
         // The reverse of the row above: the bridge goes from INSTALLING to NO_UPDATES. Light 2 is
         // READY_TO_INSTALL and would lose that if the bridge's state were copied to it, so only
         // CONFIG is expected.
         set_bridge_update(state, &v2, &installing);
         state_updaters_merge(state, *ModelSamples::light_point(1), ADD);  // NO_UPDATES
         auto ready = ModelSamples::light_point(2);
         auto update = ModelSamples::software_update();
         const UpdateState ready_to_install(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
         update->set_update_state(&ready_to_install);
         ready->set_device_software_update(update.get());
         state_updaters_merge(state, *ready, ADD);
       },
       [](BridgeState& state) {
         const std::unique_ptr<BridgeConfiguration> changed(state.get_bridge_config());
         SystemSoftwareUpdate update;
         const SystemSoftwareUpdate::UpdateState no_updates(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
         update.set_update_state(&no_updates);
         changed->set_system_software_update(&update);
         return state_updaters_merge(state, *changed, UPDATE);
       },
       {CONFIG},
       [](const BridgeState& state) {
         EXPECT_EQ(update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1"))->get(),
                   clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
         EXPECT_EQ(update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "2"))->get(),
                   clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
       }},
      {"a search status is stored once, then only replaced", [](BridgeState&) {},
       [](BridgeState& state) {
         DeviceSearchStatus status;
         status.set_active(&clip::Boolean::CLIP_TRUE);
         // There is no status yet, so even an UPDATE stores it; active is then true, and that
         // value is what the next two steps are measured against.
         StateUpdatersEvents events = state_updaters_merge(state, status, UPDATE);  // stored
         EXPECT_NE(state.get_device_search_status_internal(), nullptr);
         status.set_active(&clip::Boolean::CLIP_FALSE);
         for (auto event : state_updaters_merge(state, status, UPDATE)) {  // refused merge, still raised
           events.push_back(event);
         }
         // Still true: the second UPDATE raised its event without changing the stored status. The
         // REPLACE after it is what brings false.
         EXPECT_TRUE(state.get_device_search_status_internal()->is_active()->get());
         for (auto event : state_updaters_merge(state, status, REPLACE)) {
           events.push_back(event);
         }
         EXPECT_FALSE(state.get_device_search_status_internal()->is_active()->get());
         // Replacing by an equal status raises nothing, and neither does REMOVE, so three events
         // remain from the five calls.
         EXPECT_EQ(state_updaters_merge(state, status, REPLACE), StateUpdatersEvents{});
         EXPECT_EQ(state_updaters_merge(state, status, REMOVE), StateUpdatersEvents{});
         EXPECT_EQ(events, (StateUpdatersEvents{SEARCH, SEARCH, SEARCH}));
         return events;
       },
       {SEARCH}, [](const BridgeState&) {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    BridgeState state;
    row.setup(state);
    const StateUpdatersEvents raw = row.records(state);
    EXPECT_EQ(deduplicated(raw), row.expected);
    row.check(state);
    // A check that fails with ASSERT ends only its own lambda, so the index is still compared for
    // the row.
    expect_index_exact(state, row.name);
  }
}

TEST(BridgeStateUpdatersTest, ProviderTableInOrder) {
  struct Row {
    std::unique_ptr<IDomainObject> object;
    const char* expected;
  };
  std::vector<Row> rows;
  rows.push_back({ModelSamples::light_point(1), "BridgeStateLightUpdater"});
  // A luminaire and a light source share the updater of a plain light; compound sensors likewise
  // share that of single sensors.
  rows.push_back({ModelSamples::luminaire(1), "BridgeStateLightUpdater"});
  rows.push_back({ModelSamples::light_source(1), "BridgeStateLightUpdater"});
  rows.push_back({ModelSamples::light_state(1), "BridgeStateLightStateUpdater"});
  rows.push_back({ModelSamples::presence_sensor(1), "BridgeStateSensorUpdater"});
  rows.push_back({ModelSamples::compound_sensor(1), "BridgeStateSensorUpdater"});
  rows.push_back({ModelSamples::group(1), "BridgeStateGroupUpdater"});
  rows.push_back({ModelSamples::scene(1), "BridgeStateSceneUpdater"});
  rows.push_back({std::make_unique<BridgeConfiguration>(), "BridgeStateBridgeConfigurationUpdater"});
  rows.push_back({std::make_unique<DeviceSearchStatus>(), "BridgeStateDeviceSearchStatusUpdater"});
  rows.push_back({ModelSamples::time_zones(1), "BridgeStateTimeZonesUpdater"});
  rows.push_back({ModelSamples::capabilities(1), "BridgeStateCapabilitiesUpdater"});
  rows.push_back({ModelSamples::sensor_state(1), "BridgeStateDeviceStateUpdater"});
  rows.push_back({ModelSamples::light_configuration(1), "BridgeStateDeviceConfigurationUpdater"});
  // From here on no kind has an updater of its own, and the provider falls back to the general
  // one.
  rows.push_back({ModelSamples::rule(1), "BridgeStateDomainObjectUpdater"});
  rows.push_back({ModelSamples::schedule(1), "BridgeStateDomainObjectUpdater"});
  rows.push_back({ModelSamples::whitelist_entry(1), "BridgeStateDomainObjectUpdater"});
  for (const Row& row : rows) {
    // Only the object is set, so the choice rests on its type and not on the record's kind.
    BridgeStateUpdate record;
    record.object = row.object.get();
    const auto updater = BridgeStateDomainObjectUpdaterProvider::get_updater(record);
    EXPECT_EQ(updater->class_name(), row.expected) << row.expected;
  }
}

TEST(BridgeStateUpdatersTest, EmptyFullConfigUpdateKeepsOnlyTheStatesOwnObjects) {
  BridgeState state;
  state_updaters_merge(state, *ModelSamples::light_point(1), ADD);
  state_updaters_merge(state, *ModelSamples::luminaire(2), ADD);
  state_updaters_merge(state, *ModelSamples::group(1), ADD);
  state_updaters_merge(state, *ModelSamples::scene(1), ADD);
  state_updaters_merge(state, *ModelSamples::rule(1), ADD);
  state_updaters_merge(state, *ModelSamples::schedule(1), ADD);
  state_updaters_merge(state, *ModelSamples::timer(2), ADD);
  state_updaters_merge(state, *ModelSamples::resource_link(1), ADD);
  state_updaters_merge(state, *ModelSamples::presence_sensor(1), ADD);
  state_updaters_merge(state, *ModelSamples::compound_sensor(2), ADD);
  state_updaters_merge(state, *ModelSamples::whitelist_entry(1), ADD);
  // The search status is not a default object but, once stored, survives the removal pass like
  // one; hence five entries below instead of four.
  state_updaters_merge(state, DeviceSearchStatus(), UPDATE);
  // Nothing was polled, so the removal pass has to clear the objects of each kind added above,
  // compounds with their members included.
  state.update(BridgeState::ObjectList{}, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, UPDATE);

  const auto& list = state.get_domain_objects_internal();
  ASSERT_EQ(list.size(), 5u);
  // Compared by address with the state's direct getters, so the list and those getters must still
  // agree after the removals.
  EXPECT_EQ(list[0], state.get_group_zero_internal());
  EXPECT_EQ(list[1], state.get_time_zones_internal());
  EXPECT_EQ(list[2], state.get_bridge_config_internal());
  EXPECT_EQ(list[3], state.get_capabilities_internal());
  EXPECT_EQ(list[4], state.get_device_search_status_internal());
  // Group 0 lost the removed lights with them.
  EXPECT_FALSE(group_holds(*state.get_group_zero_internal(), "1"));
  expect_index_exact(state, "after the empty full configuration");
}

// The medium fixture's bridge says "noupdates" in its second-generation form
// while light 3 says "readytoinstall" and light 5 "noupdates": the first full
// load keeps what each light says.
TEST(BridgeStateUpdatersTest, FirstFullLoadKeepsTheLightsOwnUpdateStates) {
  const std::unique_ptr<BridgeState> state = first_full_load(read_fixture("clip/full-config-medium.json"));
  const SystemSoftwareUpdate* bridge_update = state->get_bridge_config_internal()->get_system_software_update();
  ASSERT_NE(bridge_update, nullptr);
  ASSERT_NE(bridge_update->get_update_state(), nullptr);
  // The bridge's NO_UPDATES has to be there for the test to mean anything: light 3 then shows that
  // it was not copied over READY_TO_INSTALL.
  EXPECT_EQ(bridge_update->get_update_state()->get(), clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
  const struct {
    const char* light;
    clip::DeviceSoftwareUpdateStateType expected;
  } cases[] = {
      {"3", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL},
      {"5", clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.light);
    const UpdateState* kept = update_state_of(state_updaters_stored(*state, DOMAIN_TYPE_LIGHT, c.light));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get(), c.expected);
  }
}

// A bridge still on first-generation updates sends a device's software
// update only with the full configuration: a replace outside it keeps it.
TEST(BridgeStateUpdatersTest, FirstGenerationSoftwareUpdateCarriedOverOutsideTheFullConfig) {
  const SystemSoftwareUpdate::Version v1(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1);
  // NONE and LIGHTS_AND_GROUPS carry the stored update over; FULL_CONFIG is the counter-case,
  // where a missing software update means there is none.
  for (auto cache_type : {STATE_UPDATERS_NONE, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG}) {
    SCOPED_TRACE(cache_type);
    BridgeState state;
    // Only the version is set; V1 is what makes a replace keep the old software update.
    set_bridge_update(state, &v1, nullptr);
    state_updaters_merge(state, *ModelSamples::light_point(1), ADD);
    auto polled = ModelSamples::light_point(1);
    // Another state makes the polled light differ, so the replace goes through; the software
    // update is then cleared to see whether the stored one survives.
    polled->set_state(ModelSamples::light_state(9).get());
    polled->set_device_software_update(nullptr);
    EXPECT_FALSE(state_updaters_merge(state, *polled, REPLACE, cache_type).empty());
    const UpdateState* kept = update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1"));
    if (cache_type == BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG) {
      EXPECT_EQ(kept, nullptr);
    } else {
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->get(), clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
    }
    // The caller's object is left as it was.
    EXPECT_EQ(polled->get_device_software_update(), nullptr);
  }
  // Without a first-generation bridge nothing is carried over.
  BridgeState state;
  state_updaters_merge(state, *ModelSamples::light_point(1), ADD);
  auto polled = light_with_on(1, false);
  polled->set_device_software_update(nullptr);
  // No version was set on this bridge, so the replacement's missing software update is taken as it
  // is and the stored one is lost.
  state_updaters_merge(state, *polled, REPLACE);
  EXPECT_EQ(update_state_of(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "1")), nullptr);
}

TEST(BridgeStateUpdatersTest, CompoundMemberReplacedInPlace) {
  BridgeState state;
  state_updaters_merge(state, *ModelSamples::luminaire(1, 2, 2), ADD);
  state_updaters_merge(state, *ModelSamples::light_point(9), ADD);
  const IDomainObject* luminaire = state_updaters_stored(state, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, "MSL_1");
  ASSERT_NE(luminaire, nullptr);
  const std::size_t size = state.get_domain_objects_internal().size();
  // Luminaire 1 has two sources with two lights each, so 10201 is the second light of the second
  // source. It is not a list entry but is found inside the luminaire.
  const IDomainObject* member = state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "10201");
  ASSERT_NE(member, nullptr);
  const IDomainObject* source = member->get_parent();

  // A sample with identifier 7 is filed under 10201: the stored light takes the state of the
  // sample but the identifier of the record.
  auto changed = light_with_on(7, false);
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_LIGHT, "10201", *changed, REPLACE), StateUpdatersEvents{STATE_UPDATERS_LIGHTS});
  // Looked up afresh, as member may point at a light the replace has deleted.
  const IDomainObject* replaced = state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "10201");
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->get_parent(), source);
  EXPECT_EQ(identifier_text(replaced), "10201");
  EXPECT_TRUE(dynamic_cast<const LightPoint*>(replaced)->get_state()->equals(*changed->get_state()));
  // The luminaire is the same object in a list of the same length: the exchange took place inside
  // its light source only.
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, "MSL_1"), luminaire);
  EXPECT_EQ(state.get_domain_objects_internal().size(), size);
  // The same again changes nothing.
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_LIGHT, "10201", *changed, REPLACE), StateUpdatersEvents{});
  expect_index_exact(state, "after the member replace");
}

// The texts object can be found by: its identifier and its configuration's
// unique id.
std::vector<std::string> lookup_texts(const IDomainObject& object) {
  // A unique id is added only when the object is a device with a configuration that has one. Such
  // a device can be found under both texts, and both must be forgotten on removal.
  std::vector<std::string> texts = {identifier_text(&object)};
  const auto* device = dynamic_cast<const IDevice*>(&object);
  const IDeviceConfiguration* configuration = device != nullptr ? device->get_configuration() : nullptr;
  if (configuration != nullptr && configuration->get_unique_id() != nullptr &&
      configuration->get_unique_id()->get() != nullptr) {
    texts.push_back(configuration->get_unique_id()->get());
  }
  return texts;
}

TEST(BridgeStateUpdatersTest, CompoundSensorMemberRemovedFromItsCompound) {
  constexpr auto SENSORS = BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES;
  BridgeState state;
  state_updaters_merge(state, *ModelSamples::compound_sensor(1), ADD);  // members "4", "5", "6"
  state_updaters_merge(state, *ModelSamples::light_point(9), ADD);
  const std::string compound_id = "02:00:5e:00:00:1";
  const IDomainObject* compound = state_updaters_stored(state, DOMAIN_TYPE_SENSOR, compound_id);
  ASSERT_NE(compound, nullptr);
  const std::size_t size = state.get_domain_objects_internal().size();
  const IDomainObject* member = state_updaters_stored(state, DOMAIN_TYPE_SENSOR, "5");
  ASSERT_NE(member, nullptr);
  // The member's parent must be the compound, otherwise the removal from the compound below would
  // test nothing.
  ASSERT_EQ(member->get_parent(), compound);
  // The record carries a copy: the removal deletes the stored member.
  const std::unique_ptr<IDomainObject> removed(member->clone());
  // Collected while the copy is at hand, then searched for at the end to show that neither text
  // still leads to a sensor.
  std::vector<std::string> gone = lookup_texts(*removed);
  ASSERT_EQ(gone.size(), 2u) << "the member has a unique id to be found by";

  // The compound loses the member and stays listed in its place; the base
  // removal then finds nothing more, so one event.
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_SENSOR, "5", *removed, REMOVE), StateUpdatersEvents{SENSORS});
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_SENSOR, compound_id), compound);
  EXPECT_EQ(state.get_domain_objects_internal().size(), size);
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_SENSOR, "5"), nullptr);
  for (const char* kept : {"4", "6"}) {
    const IDomainObject* other = state_updaters_stored(state, DOMAIN_TYPE_SENSOR, kept);
    ASSERT_NE(other, nullptr) << kept;
    EXPECT_EQ(other->get_parent(), compound) << kept;
  }
  EXPECT_NE(state_updaters_stored(state, DOMAIN_TYPE_LIGHT, "9"), nullptr);

  // Under a cache type the event folds to the type's own; a member removed
  // already raises nothing.
  const std::unique_ptr<IDomainObject> second(state_updaters_stored(state, DOMAIN_TYPE_SENSOR, "6")->clone());
  for (const std::string& text : lookup_texts(*second)) {
    gone.push_back(text);
  }
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_SENSOR, "6", *second, REMOVE,
                         BRIDGE_STATE_CACHE_TYPE_SENSORS_AND_SWITCHES),
            StateUpdatersEvents{SENSORS});
  // The copy still describes member 5, which is gone; removing it a second time neither raises an
  // event nor harms the compound, which still has member 4.
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_SENSOR, "5", *removed, REMOVE), StateUpdatersEvents{});
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_SENSOR, compound_id), compound);
  EXPECT_NE(state_updaters_stored(state, DOMAIN_TYPE_SENSOR, "4"), nullptr);

  // The index forgot the removed members under every text they were filed
  // by, and still finds what is left.
  expect_index_exact(state, "after the member removals");
  for (const std::string& text : gone) {
    const clip::String identifier(text.c_str());
    for (DomainType kind : {DOMAIN_TYPE_SENSOR, DOMAIN_TYPE_DEVICE}) {
      int64_t position = -2;
      // A miss has to write -1, not leave the -2 in place.
      EXPECT_EQ(state.find_domain_object_internal(kind, &identifier, &position), nullptr) << text;
      EXPECT_EQ(position, -1) << text;
      EXPECT_EQ(BridgeStateUtil::get_domain_object(&identifier, kind, state.get_domain_objects_internal()), nullptr)
          << text;
    }
  }
}

TEST(BridgeStateUpdatersTest, CompoundLightUpdatedFromItsLightSourceGroup) {
  BridgeState state;
  const auto source = ModelSamples::light_source(5);  // LS_5, group 5
  // The group is stored twice from here on: as its own list entry and as the copy inside the light
  // source. The test follows how a change of the first reaches the second.
  state_updaters_merge(state, *source->get_group(), ADD);
  state_updaters_merge(state, *source, ADD);
  std::unique_ptr<Group> group(source->get_group()->clone());
  const clip::String model("changed-model");
  group->set_model_id(&model);
  // The group's own event, then the compound light's.
  EXPECT_EQ(state_updaters_merge(state, *group, UPDATE), (StateUpdatersEvents{STATE_UPDATERS_LIGHTS, STATE_UPDATERS_LIGHTS}));
  const auto* stored_source = dynamic_cast<const LightSource*>(state_updaters_stored(state, DOMAIN_TYPE_LIGHT_SOURCE, "LS_5"));
  ASSERT_NE(stored_source, nullptr);
  ASSERT_NE(stored_source->get_group(), nullptr);
  EXPECT_EQ(std::string(stored_source->get_group()->get_model_id()->get()), "changed-model");
  // A REPLACE of the group does not reach the compound light.
  const clip::String other("other-model");
  group->set_model_id(&other);
  EXPECT_EQ(state_updaters_merge(state, *group, REPLACE), StateUpdatersEvents{STATE_UPDATERS_LIGHTS});
  // stored_source is still the listed object, as neither record replaced the light source, so it
  // can be read again without a new lookup.
  EXPECT_EQ(std::string(stored_source->get_group()->get_model_id()->get()), "changed-model");
  expect_index_exact(state, "after the group updates");
}

TEST(BridgeStateUpdatersTest, SceneRecordsAreAlwaysMerged) {
  BridgeState state;
  EXPECT_EQ(state_updaters_merge(state, *ModelSamples::scene(1), REPLACE), StateUpdatersEvents{STATE_UPDATERS_SCENES});  // added
  const IDomainObject* held = state_updaters_stored(state, DOMAIN_TYPE_SCENE, "1");
  EXPECT_EQ(state_updaters_merge(state, *ModelSamples::scene(1), REPLACE), StateUpdatersEvents{});
  // Other contents under the same identifier: even REPLACE merges them into the scene held, so
  // pointers to it stay valid.
  EXPECT_EQ(merge_record(state, DOMAIN_TYPE_SCENE, "1", *ModelSamples::scene(2), REPLACE), StateUpdatersEvents{STATE_UPDATERS_SCENES});
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_SCENE, "1"), held);  // merged in place, not replaced
  EXPECT_EQ(state_updaters_merge(state, *ModelSamples::scene(1), REMOVE), StateUpdatersEvents{STATE_UPDATERS_SCENES});
  EXPECT_EQ(state_updaters_stored(state, DOMAIN_TYPE_SCENE, "1"), nullptr);
}

// Group "0" gains every light of a poll; each light's membership is a
// lookup, not a walk of the list it has so far. Counted as the light-list
// entries the lookups examine, over a first poll and a steady one of many
// lights; walking the list would examine about lights^2 / 2.
TEST(BridgeStateUpdatersTest, GroupZeroCompletionExaminesEachLightAFewTimesNotEveryOther) {
  // The bound of 8 * 4000 = 32000 entries over two polls is four per light and poll; walking the
  // growing list would come to about 4000 * 4000 / 2 = 8 million in the first poll alone.
  const int lights = 4000;
  zubsdk_lib::UniqueVectorPtr<IDomainObject> owned;
  BridgeState::ObjectList list;
  for (int i = 1; i <= lights; ++i) {
    std::unique_ptr<LightPoint> light = ModelSamples::light_point(i);
    // The raw pointer is listed before release passes the light to owned, which keeps it alive
    // over both polls.
    list.push_back(light.get());
    owned.push_back(light.release());
  }
  BridgeState state;
  // The counter belongs to the class, not to one group, and may hold counts from before, so the
  // test works with the difference.
  const std::uint64_t before = Group::get_light_entries_examined();
  state.update(list, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  // The steady poll: the lights are in group 0 already, and finding that out must not cost a walk
  // of the list either.
  state.update(list, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  const std::uint64_t examined = Group::get_light_entries_examined() - before;
  EXPECT_LE(examined, static_cast<std::uint64_t>(8 * lights)) << "entries examined for " << lights << " lights";
  // Read after the count was taken, so this copy does not weigh on it. The size shows that the
  // second poll did not list the lights a second time.
  const std::unique_ptr<IBridgeResource> zero = state.get_resource(DOMAIN_TYPE_GROUP, &GROUP_ZERO);
  const auto* group_zero = dynamic_cast<const Group*>(zero.get());
  ASSERT_NE(group_zero, nullptr);
  ASSERT_NE(group_zero->get_light_identifiers(), nullptr);
  EXPECT_EQ(group_zero->get_light_identifiers()->get().size(), static_cast<std::size_t>(lights));
}

// A bridge that goes back from many lights to a tenth of them: each light
// leaves group 0, a room that held every light and the state's list without
// a walk of any of them. Counted as the light-list entries the groups
// examine and the list entries the state moves, reading the result back
// included; a walk per light would examine and move about lights^2 / 2.
TEST(BridgeStateUpdatersTest, ShrinkingFromManyLightsExaminesEachLightAFewTimesNotEveryOther) {
  const int lights = 4000;
  zubsdk_lib::UniqueVectorPtr<IDomainObject> owned;
  BridgeState::ObjectList all;
  BridgeState::ObjectList kept;
  Group::LightIdentifiers all_ids(zubsdk_lib::Vector<clip::String*>{});
  Group::LightIdentifiers kept_ids(zubsdk_lib::Vector<clip::String*>{});
  for (int i = 1; i <= lights; ++i) {
    std::unique_ptr<LightPoint> light = ModelSamples::light_point(i);
    all.push_back(light.get());
    all_ids.add(light->get_identifier());
    // Every tenth light stays, 10 to 4000, so 400 remain and 3600 leave in one update.
    if (i % 10 == 0) {
      kept.push_back(light.get());
      kept_ids.add(light->get_identifier());
    }
    owned.push_back(light.release());
  }
  const clip::String room_id("1");
  // Both answers hold a room with identifier 1, once with all lights and once with the kept ones.
  // The second poll therefore also changes the room's own list, not only group 0.
  for (auto* answer : {&all, &kept}) {
    auto room = std::make_unique<Group>(&room_id);
    room->set_light_identifiers(answer == &all ? &all_ids : &kept_ids, nullptr);
    answer->push_back(room.get());
    owned.push_back(room.release());
  }
  BridgeState state;
  state.update(all, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  // Taken after the first update, so filling the state is not counted, only the shrinking and the
  // reads that follow.
  const std::uint64_t examined_before = Group::get_light_entries_examined();
  const std::uint64_t moved_before = IndexedDomainObjectList::get_entries_moved();

  state.update(kept, BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  // The reads belong to the measurement: a group may put off applying removals until its list is
  // read, and that cost would otherwise be missed.
  EXPECT_EQ(state.get_devices(DOMAIN_TYPE_LIGHT).size(), static_cast<std::size_t>(lights / 10));
  for (const clip::String* id : {&GROUP_ZERO, &room_id}) {
    const std::unique_ptr<IBridgeResource> read = state.get_resource(DOMAIN_TYPE_GROUP, id);
    const auto* group = dynamic_cast<const Group*>(read.get());
    ASSERT_NE(group, nullptr) << id->get();
    ASSERT_NE(group->get_light_identifiers(), nullptr) << id->get();
    // Group 0 gets no list from the poll and must still end with exactly the identifiers the room
    // was given, through the removals alone.
    EXPECT_EQ(*group->get_light_identifiers(), kept_ids) << id->get();
  }
  const std::uint64_t examined = Group::get_light_entries_examined() - examined_before;
  const std::uint64_t moved = IndexedDomainObjectList::get_entries_moved() - moved_before;
  // The limit is 8 * 4000 = 32000 for each counter, against about 8 million for a walk per light.
  EXPECT_LE(examined, static_cast<std::uint64_t>(8 * lights)) << "group entries examined for " << lights << " lights";
  EXPECT_LE(moved, static_cast<std::uint64_t>(8 * lights)) << "list entries moved for " << lights << " lights";
  expect_index_exact(state, "after the shrinking poll");
}

// Lights removed one by one leave group 0 while its list is read between
// removals, and one removed and added back before the list is read again
// stays listed once: the removals a group has not yet applied to its list
// never hide a later entry or a change.
TEST(BridgeStateUpdatersTest, GroupZeroReadAndRefilledBetweenRemovalsListsTheLightsLeft) {
  BridgeState state;
  for (int i = 1; i <= 6; ++i) {
    state.update(ModelSamples::light_point(i).get(), ADD);
  }
  // The state's own group 0 and not a copy, so each read of the list happens on the object the
  // removals are pending in.
  Group* zero = state.get_group_zero_internal();
  const auto listed = [zero] {
    std::vector<std::string> ids;
    for (const clip::String* id : zero->get_light_identifiers()->get()) {
      ids.push_back(id->get());
    }
    return ids;
  };
  // The order is taken as found and not assumed; the later lists are written as positions in it.
  const std::vector<std::string> six = listed();
  ASSERT_EQ(six.size(), 6u);
  state.update(ModelSamples::light_point(2).get(), REMOVE);
  EXPECT_EQ(listed(), (std::vector<std::string>{six[0], six[2], six[3], six[4], six[5]}));
  // No read comes between these three updates. Light 4 is removed and added again while its
  // removal may still be pending, so it must appear once, at the end as a new entry, and light 5
  // must not appear.
  state.update(ModelSamples::light_point(4).get(), REMOVE);
  state.update(ModelSamples::light_point(5).get(), REMOVE);
  state.update(ModelSamples::light_point(4).get(), ADD);
  EXPECT_EQ(listed(), (std::vector<std::string>{six[0], six[2], six[5], six[3]}));
  expect_index_exact(state, "after the removals");
}

}  // namespace
}  // namespace zub_test
