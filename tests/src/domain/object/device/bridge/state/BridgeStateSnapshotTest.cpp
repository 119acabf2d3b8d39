// The snapshot document and its writer: after every kind of change the
// document a write makes (which writes again only what changed) is the
// state's whole document as to_json_string writes it; it holds the model
// lock for a bounded number of copies at a time, and is still the document
// of one moment while the state changes between its holds; a write runs
// with no lock of the state held; the writer thread ends with its state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/zubserializer/bridge/BridgeStateSerializer.h"
#include "test_support/DynamicType.h"
#include "test_support/EventRecorder.h"
#include "test_support/ThreadProbe.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// The first member name of a section of document.
std::string first_of(const nlohmann::json& document, const char* section) {
  return document.at(section).begin().key();
}

// The large bridge's full state with the name of the first resource of every
// section changed, one light named, and the first rule gone.
std::string changed_large_bridge(const std::string& light) {
  nlohmann::json document = nlohmann::json::parse(LargeBridgeText::full_configuration(LargeBridgeSize::scaled(1)));
  for (const char* section : {"groups", "scenes", "sensors", "schedules", "resourcelinks", "rules"}) {
    document[section][first_of(document, section)]["name"] = "changed";
  }
  document["lights"][light]["name"] = "changed";
  document["rules"].erase(first_of(document, "rules"));
  return document.dump();
}

// A light-state record aimed at target (a light, group or scene); for a
// scene the state belongs to light.
void send_light_state(BridgeState* state, DomainType target, const std::string& id, const std::string& light,
                      int brightness = 7) {
  const clip::String light_id(light.c_str());
  LightPoint holder(&light_id, nullptr, nullptr, nullptr, nullptr);
  LightState wish;
  const clip::Boolean on(true);
  const clip::Integer bri(brightness);
  wish.set_on(&on)->set_brightness(&bri);
  holder.set_state(&wish);
  const clip::String target_id(id.c_str());
  state->update(BridgeStateUpdate{target, &target_id, holder.get_state(), BRIDGE_STATE_UPDATE_TYPE_UPDATE});
}

void remove(BridgeState* state, DomainType type, const std::string& id) {
  const clip::String identifier(id.c_str());
  const std::unique_ptr<IDomainObject> stored = state->get_domain_object(type, &identifier);
  ASSERT_NE(stored, nullptr) << id;
  state->update(BridgeStateUpdate{type, &identifier, stored.get(), BRIDGE_STATE_UPDATE_TYPE_REMOVE});
}

// Removes every light but each tenth (those still there), one record at a
// time, then adds one of them back: many entries leave the list (and the
// groups, scenes and luminaires) between two writes.
void remove_most_lights(BridgeState* state, int lights) {
  for (int i = 0; i < lights; ++i) {
    if (i % 10 == 0) {
      continue;
    }
    const std::string id = LargeBridgeText::light_id(i);
    const clip::String identifier(id.c_str());
    const std::unique_ptr<IDomainObject> stored = state->get_domain_object(DOMAIN_TYPE_LIGHT, &identifier);
    if (stored != nullptr) {
      state->update(BridgeStateUpdate{DOMAIN_TYPE_LIGHT, &identifier, stored.get(), BRIDGE_STATE_UPDATE_TYPE_REMOVE});
    }
  }
  const std::string back = LargeBridgeText::light_id(lights - 2);
  const clip::String identifier(back.c_str());
  LightPoint light(&identifier, nullptr, nullptr, nullptr, nullptr);
  state->update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
}

// The configuration with name and the CLIP version api.
void set_configuration(BridgeState* state, const char* name, const char* api) {
  std::unique_ptr<BridgeConfiguration> configuration = state->get_bridge_config();
  const clip::String new_name(name);
  const clip::String clip_version(api);
  const clip::String firmware("1940094000");
  const BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  configuration->set_name(&new_name);
  configuration->set_version(&version);
  state->set_bridge_config(configuration.get());
}

TEST(BridgeStateSnapshotTest, TheDocumentIsTheWholeStateAfterEveryKindOfChange) {
  const LargeBridgeSize size = LargeBridgeSize::scaled(1);
  const std::string plain = LargeBridgeText::light_id(size.lights - 1);
  const std::string member = LargeBridgeText::light_id(LargeBridgeText::luminaire_first_light(0));
  const nlohmann::json document = nlohmann::json::parse(LargeBridgeText::full_configuration(size));
  const std::string group = first_of(document, "groups");
  const std::string scene = first_of(document, "scenes");
  const std::string user = first_of(document["config"], "whitelist");
  BridgeState state;
  const struct {
    const char* change;
    std::function<void()> make;
  } steps[] = {
      {"a first full poll, handed over",
       [&] {
         state.update(full_parse(LargeBridgeText::full_configuration(size)).take<IDomainObject>(),
                      BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
       }},
      {"nothing", [] {}},
      {"a light's state", [&] { send_light_state(&state, DOMAIN_TYPE_LIGHT, plain, plain); }},
      {"a group's state, on its lights", [&] { send_light_state(&state, DOMAIN_TYPE_GROUP, group, plain); }},
      {"a scene's state for a light", [&] { send_light_state(&state, DOMAIN_TYPE_SCENE, scene, plain); }},
      {"a full poll changing every kind", [&] { full_load_into(&state, changed_large_bridge(plain)); }},
      {"a light removed (also from groups and scenes)", [&] { remove(&state, DOMAIN_TYPE_LIGHT, plain); }},
      {"a member light of a luminaire removed", [&] { remove(&state, DOMAIN_TYPE_LIGHT, member); }},
      {"a whitelist entry removed", [&] { remove(&state, DOMAIN_TYPE_WHITELIST_ENTRY, user); }},
      {"the configuration renamed", [&] { set_configuration(&state, "renamed", "1.40.0"); }},
      {"a version whose scenes are written the older way", [&] { set_configuration(&state, "older", "1.10.0"); }},
      {"most lights removed one by one, one added back", [&] { remove_most_lights(&state, size.lights); }},
      {"the full poll again", [&] { full_load_into(&state, LargeBridgeText::full_configuration(size)); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    const BridgeStateSnapshot::Document made = state.make_snapshot();
    ASSERT_TRUE(made.storable);
    const std::unique_ptr<char[]> whole = state.to_json_string();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(made.text, std::string(whole.get()));
  }
}

// How many objects an action or condition holds that it was resolved to.
int resolved_in(const ClipAction* action) {
  return action == nullptr ? 0
                           : (action->get_device() != nullptr) + (action->get_resource() != nullptr) +
                                 (action->get_body_object() != nullptr);
}
int resolved_in(const ClipCondition* condition) {
  return (condition->get_device() != nullptr) + (condition->get_resource() != nullptr);
}

// Rules, schedules and timers are copied for writing without what they
// were resolved to; the copy is of the same class, has the same parent and
// its own children, and is written exactly as the stored object is.
TEST(BridgeStateSnapshotTest, RulesAndSchedulesAreCopiedForWritingWithoutWhatTheyResolvedTo) {
  BridgeState state;
  state.update(full_parse(LargeBridgeText::full_configuration(LargeBridgeSize::scaled(1))).take<IDomainObject>(),
               BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  const std::unique_ptr<BridgeConfiguration> configuration = state.get_bridge_config();
  ASSERT_NE(configuration->get_version(), nullptr);
  BridgeStateSerializer::TextWriter writer(configuration->get_version());
  int rules = 0;
  int schedules = 0;
  int timers = 0;
  int resolved_in_stored = 0;
  int resolved_in_copies = 0;
  for (const IDomainObject* entry : state.get_domain_objects_internal()) {
    std::unique_ptr<IDomainObject> copy;
    BridgeStateSerializer::Slot slot = BridgeStateSerializer::SLOT_RULES;
    if (const auto* rule = dynamic_cast<const Rule*>(entry)) {
      ++rules;
      std::unique_ptr<Rule> rule_copy = rule->unresolved_copy();
      for (const ClipCondition* condition : rule->get_conditions()->elements()) {
        resolved_in_stored += resolved_in(condition);
      }
      for (const ClipAction* action : rule->get_actions()->elements()) {
        resolved_in_stored += resolved_in(action);
      }
      for (const ClipCondition* condition : rule_copy->get_conditions()->elements()) {
        resolved_in_copies += resolved_in(condition);
        EXPECT_EQ(condition->get_parent(), rule_copy.get());
      }
      for (const ClipAction* action : rule_copy->get_actions()->elements()) {
        resolved_in_copies += resolved_in(action);
        EXPECT_EQ(action->get_parent(), rule_copy.get());
      }
      copy = std::move(rule_copy);
    } else if (const auto* schedule = dynamic_cast<const Schedule*>(entry)) {
      ++(entry->is_of_type(DOMAIN_TYPE_TIMER) ? timers : schedules);
      slot = BridgeStateSerializer::SLOT_SCHEDULES;
      std::unique_ptr<Schedule> schedule_copy = schedule->unresolved_copy();
      resolved_in_stored += resolved_in(schedule->get_clip_action());
      resolved_in_copies += resolved_in(schedule_copy->get_clip_action());
      ASSERT_NE(schedule_copy->get_clip_action(), nullptr);
      EXPECT_EQ(schedule_copy->get_clip_action()->get_parent(), schedule_copy.get());
      copy = std::move(schedule_copy);
    } else {
      continue;
    }
    SCOPED_TRACE(entry->get_identifier()->get());
    EXPECT_EQ(zub_test::dynamic_type(*copy), zub_test::dynamic_type(*entry));
    EXPECT_EQ(copy->get_parent(), entry->get_parent());
    EXPECT_EQ(writer.text(*copy, slot), writer.text(*entry, slot));
  }
  EXPECT_GT(rules, 0);
  EXPECT_GT(schedules, 0);
  EXPECT_GT(timers, 0);
  EXPECT_GT(resolved_in_stored, rules + schedules + timers);
  EXPECT_EQ(resolved_in_copies, 0);
}

// Every light of the state at brightness, one record each.
void set_every_brightness(BridgeState* state, int lights, int brightness) {
  for (int i = 0; i < lights; ++i) {
    const std::string id = LargeBridgeText::light_id(i);
    send_light_state(state, DOMAIN_TYPE_LIGHT, id, id, brightness);
  }
}

std::string whole_text(const BridgeState& state) {
  const std::unique_ptr<char[]> whole = state.to_json_string();
  return whole != nullptr ? std::string(whole.get()) : std::string();
}

// The first make of a large state copies every entry, yet never more than
// a bounded number under one hold of the model lock, whatever the size.
TEST(BridgeStateSnapshotTest, AHoldCopiesABoundedNumberOfEntriesWhateverTheStateSize) {
  for (const int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    BridgeState state;
    full_load_into(&state, LargeBridgeText::full_configuration(LargeBridgeSize::scaled(factor)));
    ASSERT_GT(state.get_indexed_objects_internal().size(), 8 * BridgeStateSnapshot::COPIES_PER_HOLD);
    BridgeStateSnapshot snapshot;
    const BridgeStateSnapshot::Document made = snapshot.make(state);
    EXPECT_EQ(made.text, whole_text(state));
    EXPECT_LE(snapshot.get_last_most_copies_in_a_hold(), BridgeStateSnapshot::COPIES_PER_HOLD);
  }
}

// Between the holds of a make the state changes (every light's brightness,
// which a document of one moment has equal everywhere): the document is
// still the state as it is when the make ends, never early copies of some
// lights with late ones of others. A state that changes between every hold
// gets its document too: the last look copies all it finds.
TEST(BridgeStateSnapshotTest, TheDocumentIsOneMomentWhenTheStateChangesBetweenHolds) {
  const LargeBridgeSize size = LargeBridgeSize::scaled(1);
  const struct {
    const char* changes;
    int times;  // changes made, one after each of the first holds
  } cases[] = {
      {"after the first two holds", 2},
      {"after every hold", 1000},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.changes);
    BridgeState state;
    full_load_into(&state, LargeBridgeText::full_configuration(size));
    BridgeStateSnapshot snapshot;
    int changed = 0;
    snapshot.set_between_holds([&] {
      if (changed < each.times) {
        ++changed;
        set_every_brightness(&state, size.lights, 100 + changed);
      }
    });
    const BridgeStateSnapshot::Document made = snapshot.make(state);
    ASSERT_GT(changed, 0) << "no change between holds";
    EXPECT_EQ(made.text, whole_text(state));
    if (changed == each.times) {
      continue;
    }
    // The make that did not wait for a quiet moment copied the lights in
    // one hold at the end.
    EXPECT_GT(snapshot.get_last_most_copies_in_a_hold(), BridgeStateSnapshot::COPIES_PER_HOLD);
  }
}

// Makes run while another thread changes every light of a small state
// again and again, one moment at a time (under the model lock), each change
// once the makes have moved on (a hold or a make ended), so that changes
// fall between holds: each document is the state's text at one of those
// moments.
TEST(BridgeStateSnapshotTest, DocumentsMadeWhileAnotherThreadChangesTheStateAreEachOneMoment) {
  // Lights, groups, one user, nothing else.
  const int lights = 4 * static_cast<int>(BridgeStateSnapshot::COPIES_PER_HOLD);
  const LargeBridgeSize size{lights, 2, 0, 0, 0, 0, 0, 1};
  BridgeState state;
  full_load_into(&state, LargeBridgeText::full_configuration(size));
  std::set<std::string> moments{whole_text(state)};
  std::mutex moments_mutex;  // guards moments
  EventRecorder<int> progress;  // a hold between two of a make, or a make ended
  std::atomic<bool> changing{true};
  std::thread changer([&] {
    for (int brightness = 1; brightness <= 40; ++brightness) {
      const std::size_t seen = progress.count();
      {
        std::lock_guard<std::recursive_mutex> model_lock(state.get_model_mutex());
        set_every_brightness(&state, size.lights, brightness);
        const std::string moment = whole_text(state);
        std::lock_guard<std::mutex> lock(moments_mutex);
        moments.insert(moment);
      }
      if (!progress.wait_for_count(seen + 1)) {
        break;
      }
    }
    changing = false;
  });
  BridgeStateSnapshot snapshot;
  snapshot.set_between_holds([&] { progress.record(0); });
  std::vector<std::string> made;
  do {
    made.push_back(snapshot.make(state).text);
    progress.record(1);
  } while (changing.load());
  changer.join();
  ASSERT_GT(made.size(), 1u);
  std::lock_guard<std::mutex> lock(moments_mutex);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(moments.count(made[i]), 1u) << "document " << i << " of " << made.size() << " mixes moments";
  }
}

// A state without configuration id or version is not storable; one of
// nothing but its default objects writes the document of them.
TEST(BridgeStateSnapshotTest, AStateWithoutIdOrVersionIsNotStorable) {
  BridgeState state;
  EXPECT_FALSE(state.make_snapshot().storable);
  set_configuration(&state, "bare", "1.40.0");
  EXPECT_FALSE(state.make_snapshot().storable) << "no unique id";
}

// The write runs on the writer thread while the updating thread goes on:
// with a write held, another thread takes the model lock at once, and an
// update asking for the next write returns.
TEST(BridgeStateSnapshotTest, AWriteRunsWithNoLockOfTheStateHeld) {
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> update_returned;
  std::shared_future<void> updated = update_returned.get_future().share();
  std::atomic<int> writes{0};
  std::atomic<bool> lock_was_free{false};
  // Declared after what its writer uses: its destruction writes once more.
  BridgeState state;
  state.set_snapshot_writer([&](const BridgeState& written) {
    if (writes++ == 0) {
      // The update that asked for this write holds the model lock until it
      // returns, and the write may begin before that: the lock is tried once
      // the update has returned, when only the write itself could hold it.
      updated.wait_for(std::chrono::seconds(10));
      std::thread other([&] {
        std::unique_lock<std::recursive_mutex> lock(written.get_model_mutex(), std::try_to_lock);
        lock_was_free = lock.owns_lock();
      });
      other.join();
      entered.set_value();
      released.wait();
    }
  });
  state.set_persistence_enabled(true);
  const clip::String identifier("5");
  LightPoint light(&identifier, nullptr, nullptr, nullptr, nullptr);
  state.update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
  update_returned.set_value();
  ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(lock_was_free);
  // Held inside the first write: an update still returns, and reads work.
  state.update(&light, BRIDGE_STATE_UPDATE_TYPE_REMOVE);
  EXPECT_EQ(state.get_domain_object(DOMAIN_TYPE_LIGHT, &identifier), nullptr);
  release.set_value();
  ASSERT_TRUE(state.wait_until_snapshot_written(std::chrono::seconds(10)));
  EXPECT_EQ(writes.load(), 2) << "the update made while the first write ran was written after it";
}

// The writer thread starts with the first write asked for and ends with the
// state; a state that never writes starts none.
TEST(BridgeStateSnapshotTest, TheWriterThreadLivesNoLongerThanItsState) {
  const std::size_t before = process_threads().size();
  {
    BridgeState quiet;
    const clip::String identifier("5");
    LightPoint light(&identifier, nullptr, nullptr, nullptr, nullptr);
    quiet.update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
    // The dispatcher's worker is the state's only thread.
    EXPECT_EQ(process_threads().size(), before + 1);
  }
  {
    BridgeState writing;
    writing.set_snapshot_writer([](const BridgeState&) {});
    writing.set_persistence_enabled(true);
    const clip::String identifier("5");
    LightPoint light(&identifier, nullptr, nullptr, nullptr, nullptr);
    writing.update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
    ASSERT_TRUE(writing.wait_until_snapshot_written(std::chrono::seconds(10)));
    EXPECT_EQ(process_threads().size(), before + 2);
  }
  EXPECT_EQ(process_threads().size(), before);
}

}  // namespace
}  // namespace zub_test
