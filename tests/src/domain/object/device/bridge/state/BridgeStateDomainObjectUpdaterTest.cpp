/*
 * Checks what one update record does to the object list of a BridgeState and which events it
 * raises. Sample objects go through merge(), which runs the base updater directly, and stored()
 * then fetches what the state holds. Comparing addresses tells a change in place from a swap, and
 * the returned event list tells whether anything differed. Further tests cover folding events into
 * the event of a cache type, the choice of updater, and how identifiers appear in log lines.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdaterProvider.h"
#include "test_support/DynamicType.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {
namespace {

using namespace zubsdk;
using ObjectUpdaterEvents = std::vector<BridgeStateUpdatedEvent>;

// With this cache type the events come back as raised, without folding, so merge() uses it by
// default.
constexpr auto NONE = BRIDGE_STATE_CACHE_TYPE_NONE;
constexpr auto LIGHTS = BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS;

ObjectUpdaterEvents as_std(const BridgeStateDomainObjectUpdater::Events& events) { return ObjectUpdaterEvents(events.begin(), events.end()); }

// The base updater itself, whatever the object's kind (lights have their own
// updater, whose extra steps these tests leave out).
ObjectUpdaterEvents merge(BridgeState& state, const IDomainObject& object, BridgeStateUpdateType type,
             BridgeStateCacheType cache_type = NONE) {
  // The record only points to the caller's object, which must outlive the call. A temporary such
  // as *ModelSamples::light_point(1) does, since it lives to the end of the full expression.
  BridgeStateUpdate record;
  record.type = object.get_type();
  record.identifier = object.get_identifier();
  record.object = &object;
  record.update_type = type;
  // process() is called here without going through the state's own update(), so the model lock is
  // taken by hand. The result is copied by as_std() before the lock is released.
  const std::lock_guard<std::recursive_mutex> lock(state.get_model_mutex());
  return as_std(BridgeStateDomainObjectUpdater().process(state, record, cache_type));
}

// Returns the object held by the state itself, or null when there is none. Fetch it again after a
// replace or remove instead of using an older pointer.
const IDomainObject* stored(const BridgeState& state, DomainType type, const char* identifier) {
  const clip::String wanted(identifier);
  return state.find_domain_object_internal(type, &wanted);
}

TEST(BridgeStateDomainObjectUpdaterTest, AddStoresACopyParentedToTheState) {
  BridgeState state;
  const auto light = ModelSamples::light_point(1);
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_ADD), ObjectUpdaterEvents{LIGHTS});
  const IDomainObject* copy = stored(state, DOMAIN_TYPE_LIGHT, "1");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, light.get());
  EXPECT_EQ(copy->get_parent(), &state);
  EXPECT_TRUE(copy->equals(*light));
  // Adding it again is a replace: identical, so nothing changes.
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_ADD), ObjectUpdaterEvents{});
  // The same address as before shows that an identical replace keeps the held object instead of
  // swapping in an equal one.
  EXPECT_EQ(stored(state, DOMAIN_TYPE_LIGHT, "1"), copy);
}

TEST(BridgeStateDomainObjectUpdaterTest, UpdateMergesInPlaceAndOnlyADifferenceRaisesAnEvent) {
  BridgeState state;
  const auto light = ModelSamples::light_point(1);
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_UPDATE), ObjectUpdaterEvents{LIGHTS});  // not stored: added
  const IDomainObject* held = stored(state, DOMAIN_TYPE_LIGHT, "1");
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_UPDATE), ObjectUpdaterEvents{});
  // Same identifier "1" but another light state, so the merge finds the stored light and a
  // difference in it.
  auto changed = ModelSamples::light_point(1);
  const auto other_state = ModelSamples::light_state(7);
  changed->set_state(other_state.get());
  EXPECT_EQ(merge(state, *changed, BRIDGE_STATE_UPDATE_TYPE_UPDATE), ObjectUpdaterEvents{LIGHTS});
  EXPECT_EQ(stored(state, DOMAIN_TYPE_LIGHT, "1"), held);
  // A merge the stored object refuses (whitelist entries are never merged).
  const auto entry = ModelSamples::whitelist_entry(1);
  merge(state, *entry, BRIDGE_STATE_UPDATE_TYPE_ADD);
  auto renamed = ModelSamples::whitelist_entry(1);
  const clip::String app("another app");
  renamed->set_app_name(&app);
  // The app names differ, so the empty list comes from the refusal and not from equal content.
  EXPECT_EQ(merge(state, *renamed, BRIDGE_STATE_UPDATE_TYPE_UPDATE), ObjectUpdaterEvents{});
}

TEST(BridgeStateDomainObjectUpdaterTest, ReplacePutsADifferingCopyInTheSamePlace) {
  BridgeState state;
  merge(state, *ModelSamples::light_point(1), BRIDGE_STATE_UPDATE_TYPE_ADD);
  // Light "2" stands behind light "1" so that a wrong place would show: with the defaults at 0 to
  // 3, a replacement appended at the end would land at 5 instead of 4.
  merge(state, *ModelSamples::light_point(2), BRIDGE_STATE_UPDATE_TYPE_ADD);
  const IDomainObject* first = stored(state, DOMAIN_TYPE_LIGHT, "1");
  EXPECT_EQ(merge(state, *ModelSamples::light_point(1), BRIDGE_STATE_UPDATE_TYPE_REPLACE), ObjectUpdaterEvents{});
  EXPECT_EQ(stored(state, DOMAIN_TYPE_LIGHT, "1"), first);

  auto changed = ModelSamples::light_point(1);
  const auto other_state = ModelSamples::light_state(7);
  changed->set_state(other_state.get());
  EXPECT_EQ(merge(state, *changed, BRIDGE_STATE_UPDATE_TYPE_REPLACE), ObjectUpdaterEvents{LIGHTS});
  // Starts at a value no found object can have, so a lookup that left it unset would fail the
  // check below.
  int64_t position = -1;
  const clip::String one("1");
  const IDomainObject* replacement = state.find_domain_object_internal(DOMAIN_TYPE_LIGHT, &one, &position);
  ASSERT_NE(replacement, nullptr);
  EXPECT_TRUE(replacement->equals(*changed));
  EXPECT_EQ(replacement->get_parent(), &state);
  EXPECT_EQ(position, 4);  // after the four default objects, before light "2"
  // Replacing a light that is not stored adds it: four defaults plus lights "1", "2" and "3" make
  // the seven objects counted next.
  EXPECT_EQ(merge(state, *ModelSamples::light_point(3), BRIDGE_STATE_UPDATE_TYPE_REPLACE), ObjectUpdaterEvents{LIGHTS});
  EXPECT_EQ(state.get_domain_objects_internal().size(), 7u);
}

TEST(BridgeStateDomainObjectUpdaterTest, RemoveTakesTheStoredObjectOut) {
  BridgeState state;
  const auto light = ModelSamples::light_point(1);
  // Removing what is not stored is no error and raises nothing.
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_REMOVE), ObjectUpdaterEvents{});
  merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_ADD);
  EXPECT_EQ(merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_REMOVE), ObjectUpdaterEvents{LIGHTS});
  EXPECT_EQ(stored(state, DOMAIN_TYPE_LIGHT, "1"), nullptr);
  EXPECT_EQ(state.get_domain_objects_internal().size(), 4u);
}

TEST(BridgeStateDomainObjectUpdaterTest, EventsFoldIntoTheCacheTypesEvent) {
  struct Row {
    BridgeStateCacheType cache_type;
    ObjectUpdaterEvents events;
    ObjectUpdaterEvents expected;
  };
  // A given cache type turns the raised events into its single event: RULES under FULL_CONFIG
  // becomes FULL_CONFIG. An empty list stays empty for the RULES type, but DEVICE_SEARCH_STATUS
  // reports its event even then. The COUNT value, which has no event of its own, ends as
  // FULL_CONFIG.
  const Row rows[] = {
      {NONE, {LIGHTS, BRIDGE_STATE_UPDATED_EVENT_SCENES}, {LIGHTS, BRIDGE_STATE_UPDATED_EVENT_SCENES}},
      {NONE, {}, {}},
      {BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, {LIGHTS, BRIDGE_STATE_UPDATED_EVENT_SCENES}, {LIGHTS}},
      {BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, {BRIDGE_STATE_UPDATED_EVENT_RULES}, {BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG}},
      {BRIDGE_STATE_CACHE_TYPE_RULES, {}, {}},
      {BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS, {}, {BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS}},
      {BRIDGE_STATE_CACHE_TYPE_COUNT, {LIGHTS}, {BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG}},
  };
  BridgeStateDomainObjectUpdater updater;
  for (const Row& row : rows) {
    BridgeStateDomainObjectUpdater::Events events;
    for (BridgeStateUpdatedEvent event : row.events) {
      events.push_back(event);
    }
    EXPECT_EQ(as_std(updater.check_events_for_cache_type(row.cache_type, events)), row.expected)
        << "cache type " << row.cache_type;
  }
}

TEST(BridgeStateDomainObjectUpdaterTest, ProviderGivesTheBaseUpdaterForKindsWithoutOneOfTheirOwn) {
  const auto entry = ModelSamples::whitelist_entry(1);
  const auto updater = BridgeStateDomainObjectUpdaterProvider::get_updater(
      BridgeStateUpdate{DOMAIN_TYPE_WHITELIST_ENTRY, entry->get_identifier(), entry.get(), BRIDGE_STATE_UPDATE_TYPE_ADD});
  ASSERT_NE(updater, nullptr);
  // Compares the exact runtime type, as a derived updater would also pass as a base pointer.
  EXPECT_EQ(zub_test::dynamic_type(*updater), typeid(BridgeStateDomainObjectUpdater));
}

TEST(BridgeStateDomainObjectUpdaterTest, LogLinesNameTheChangeButNeverAUserName) {
  BridgeState state;
  const auto entry = ModelSamples::whitelist_entry(1);
  const auto light = ModelSamples::light_point(5);
  std::vector<std::string> messages;
  {
    LogCapture capture;
    merge(state, *entry, BRIDGE_STATE_UPDATE_TYPE_ADD);
    merge(state, *entry, BRIDGE_STATE_UPDATE_TYPE_REMOVE);
    merge(state, *light, BRIDGE_STATE_UPDATE_TYPE_ADD);
    auto changed = ModelSamples::light_point(5);
    const auto other_state = ModelSamples::light_state(7);
    changed->set_state(other_state.get());
    merge(state, *changed, BRIDGE_STATE_UPDATE_TYPE_UPDATE);
    // State 9 differs from the state 7 just merged, so the replace has a real change to log.
    const auto third_state = ModelSamples::light_state(9);
    changed->set_state(third_state.get());
    merge(state, *changed, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    messages = capture.messages();
  }
  // Comparing the whole list also catches extra lines and a changed order. Whitelist identifiers
  // are masked, light identifiers are not.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "BridgeState (BridgeStateDomainObjectUpdater): add: added domain object, id: ***, "
                          "domain type: DOMAIN_TYPE_WHITELIST_ENTRY",
                          "BridgeState (BridgeStateDomainObjectUpdater): remove: removed domain object, id: ***, "
                          "domain type: DOMAIN_TYPE_WHITELIST_ENTRY",
                          "BridgeState (BridgeStateDomainObjectUpdater): add: added domain object, id: 5, "
                          "domain type: DOMAIN_TYPE_LIGHT",
                          "BridgeState (BridgeStateDomainObjectUpdater): update: updated domain object, id: 5 "
                          "domain type: DOMAIN_TYPE_LIGHT",
                          "BridgeState (BridgeStateDomainObjectUpdater): replace: replaced domain object, id: 5 "
                          "domain type: DOMAIN_TYPE_LIGHT",
                      }));
  for (const std::string& message : messages) {
    EXPECT_EQ(message.find("sample-user-1"), std::string::npos) << message;
  }
}

TEST(BridgeStateDomainObjectUpdaterTest, IdentifierForLog) {
  const clip::String user("sample-user-1");
  const clip::String five("5");
  const clip::String unset;
  struct Row {
    DomainType type;
    const clip::String* identifier;
    const char* expected;
  };
  // For a whitelist entry the kind alone decides, so even a null identifier gives the mask. For a
  // light, a null pointer and a string without a value both give empty text.
  const Row rows[] = {
      {DOMAIN_TYPE_WHITELIST_ENTRY, &user, "***"}, {DOMAIN_TYPE_WHITELIST_ENTRY, nullptr, "***"},
      {DOMAIN_TYPE_LIGHT, &five, "5"},             {DOMAIN_TYPE_LIGHT, nullptr, ""},
      {DOMAIN_TYPE_LIGHT, &unset, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(identifier_for_log(row.type, row.identifier), row.expected);
  }
}

}  // namespace
}  // namespace zub_test
