// Setters and adders handed an object the receiver itself holds, as an
// application does when it edits what a getter returned and hands it back.
// Each case compares the receiver with a copy that got the same call with an
// independent copy of the argument; under ASan a setter that frees the held
// object before copying from it fails the run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/Schedule.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

// Runs call on subject with what pick finds in subject, and on a clone of
// subject with a copy of what pick finds there; then both must be equal.
template <typename T, typename Held>
void expect_same_as_with_a_copy(const T& original, const std::function<Held*(T&)>& pick,
                                const std::function<void(T&, Held*)>& call) {
  // Both clones come from the same original, so subject and expected start out equal, and a
  // difference at the end can only stem from the call.
  const std::unique_ptr<T> subject(original.clone());
  const std::unique_ptr<T> expected(original.clone());
  // held points into subject and stays the receiver's property. It is not read again after the
  // call, because the call may have replaced and deleted it.
  Held* const held = pick(*subject);
  ASSERT_NE(nullptr, held);
  // Taken from expected before either call runs, so it has the value that held has but belongs to
  // this function. The cast is there for types whose clone() is declared to return a base class
  // pointer. The null check above serves for expected too, as both are clones of one original.
  const std::unique_ptr<Held> copy(static_cast<Held*>(pick(*expected)->clone()));
  call(*subject, held);
  call(*expected, copy.get());
  // The check is relative: it shows that handing over the held object makes no difference, not
  // what the result of the call should be.
  EXPECT_TRUE(subject->equals(*expected));
}

// The identifier is needed for the lookup only. The callers test the result for null, so a sample
// without a location "000" fails the case instead of crashing it.
GroupLightLocation* first_location(Group& group) {
  const clip::String identifier("000");
  return group.get_light_location(&identifier);
}

// Counterpart of first_location for scenes, with the same identifier "000".
LightPoint* first_scene_light(Scene& scene) {
  const clip::String identifier("000");
  return scene.get_light(&identifier);
}

// One row of the table below. run makes its own expectations and returns nothing; name only labels
// its failures.
struct HeldCase {
  const char* name;
  std::function<void()> run;
};

// Each case builds its own samples, so the cases don't depend on their order. A failed ASSERT
// returns from the lambda or helper it stands in, so the loop goes on with the next case.
TEST(HeldObjectsHandedBackTest, AReceiverTakesBackWhatItHolds) {
  // Declared outside the table because the first case captures it by reference and runs only in
  // the loop at the end.
  const clip::Double moved(0.25);
  const std::vector<HeldCase> cases = {
      {"group: a location edited through the getter and added back",
       [&] {
         const std::unique_ptr<Group> group = ModelSamples::group(0);
         GroupLightLocation* location = first_location(*group);
         ASSERT_NE(nullptr, location);
         // Edits the group's own object in place, so the group already has x = 0.25 before
         // anything is added back.
         location->set_x(&moved);
         // The snapshot has to come before the add: afterwards location may point to a deleted
         // object and can't serve as the expected value.
         const std::unique_ptr<GroupLightLocation> edited(location->clone());
         group->add_light_location(location, nullptr);
         // Looks the location up again instead of using the old pointer, for the same reason.
         ASSERT_NE(nullptr, first_location(*group));
         EXPECT_TRUE(first_location(*group)->equals(*edited));
         EXPECT_EQ(3u, group->get_light_locations()->get().size());  // replaced, not added
       }},
      {"group: a held location added for a light",
       [] {
         const std::unique_ptr<Group> group = ModelSamples::group(0);
         const std::unique_ptr<LightPoint> light = ModelSamples::light_point(0);
         const clip::String identifier("000");
         // Gives the light the identifier "000" that first_location looks up, so light and
         // location speak of the same entry.
         light->set_identifier(&identifier);
         // Both receivers get the same light, so the two calls differ only in whether the location
         // is held or copied.
         expect_same_as_with_a_copy<Group, GroupLightLocation>(
             *group, first_location,
             [&](Group& g, GroupLightLocation* l) { g.add_light_location(light.get(), l); });
       }},
      {"group: a held location added through the identifier form",
       [] {
         // The sample is a temporary that lives until the end of this full expression, so the
         // helper can refer to it for the whole call.
         expect_same_as_with_a_copy<Group, GroupLightLocation>(
             *ModelSamples::group(0), first_location,
             [](Group& g, GroupLightLocation* l) { g.add_light_location(l, nullptr); });
       }},
      {"group: its location list, state and stream",
       [] {
         const std::unique_ptr<Group> group = ModelSamples::group(0);
         const std::unique_ptr<Group> before(group->clone());
         // Three calls on one group share the comparison below. Handing back unedited parts must
         // leave the group equal to the clone taken before them.
         group->set_light_locations(group->get_light_locations(), nullptr);
         group->set_group_state(group->get_group_state());
         group->set_stream(group->get_stream());
         EXPECT_TRUE(group->equals(*before));
       }},
      {"scene: a light's own state set for it",
       [] {
         // On subject both arguments lie inside the scene, the state being a part of the light l.
         // On expected both lie inside the copy.
         expect_same_as_with_a_copy<Scene, LightPoint>(*ModelSamples::scene(0), first_scene_light,
                                                       [](Scene& s, LightPoint* l) {
                                                         // Checked inside the lambda, so the return code
                                                         // counts for the held light as well as for the
                                                         // copied one.
                                                         EXPECT_EQ(RETURN_CODE_SUCCESS,
                                                                   s.set_state_for_light(l, l->get_state()));
                                                       });
       }},
      {"scene: one light's state given to all lights",
       [] {
         // The source state belongs to one of the lights being reset. If that light's state were
         // replaced first without a copy, the lights after it would be filled from a deleted
         // object.
         expect_same_as_with_a_copy<Scene, LightPoint>(
             *ModelSamples::scene(0), first_scene_light,
             [](Scene& s, LightPoint* l) { s.reset_light_states(l->get_state()); });
       }},
      {"scene: a held light added again",
       [] {
         expect_same_as_with_a_copy<Scene, LightPoint>(
             *ModelSamples::scene(0), first_scene_light,
             [](Scene& s, LightPoint* l) { EXPECT_EQ(RETURN_CODE_SUCCESS, s.add_light(l)); });
       }},
      {"scene: its light list",
       [] {
         const std::unique_ptr<Scene> scene = ModelSamples::scene(0);
         const std::unique_ptr<Scene> before(scene->clone());
         // The argument is the very list being replaced, so its lights have to be copied before
         // the old ones go.
         EXPECT_EQ(RETURN_CODE_SUCCESS, scene->set_lights(scene->get_lights()));
         EXPECT_TRUE(scene->equals(*before));
       }},
      {"rule: a held condition added",
       [] {
         // Whether an equal condition is appended or left out is not fixed here; the two rules
         // only have to end up alike.
         expect_same_as_with_a_copy<Rule, ClipCondition>(
             *ModelSamples::rule(0), [](Rule& r) { return r.get_conditions()->get()[0]; },
             [](Rule& r, ClipCondition* c) { r.add_condition(c); });
       }},
      {"rule: a held action added",
       [] {
         // Takes the second action, so the held object is not at the front of its list. The sample
         // needs at least two actions.
         expect_same_as_with_a_copy<Rule, ClipAction>(
             *ModelSamples::rule(0), [](Rule& r) { return r.get_actions()->get()[1]; },
             [](Rule& r, ClipAction* a) { r.add_action(a); });
       }},
      {"rule: its condition and action lists",
       [] {
         const std::unique_ptr<Rule> rule = ModelSamples::rule(0);
         const std::unique_ptr<Rule> before(rule->clone());
         rule->set_conditions(rule->get_conditions());
         rule->set_actions(rule->get_actions());
         EXPECT_TRUE(rule->equals(*before));
       }},
      {"schedule: its command and the command's body and device",
       [] {
         const std::unique_ptr<Schedule> schedule = ModelSamples::schedule(0);
         const std::unique_ptr<Schedule> before(schedule->clone());
         schedule->set_clip_action(schedule->get_clip_action());
         // Fetched after set_clip_action, which may have put a new command in place of the old
         // one. The getter returns a const pointer, and the setters below need a mutable one.
         auto* command = const_cast<ClipAction*>(schedule->get_clip_action());
         // Here the receiver is the command, one level below the schedule, while the comparison is
         // still made on the whole schedule.
         command->set_body_object(command->get_body_object());
         command->set_device(command->get_device());
         EXPECT_TRUE(schedule->equals(*before));
       }},
      {"luminaire: its state given to every light source",
       [] {
         const std::unique_ptr<MultiSourceLuminaire> luminaire = ModelSamples::luminaire(0);
         const std::unique_ptr<LightState> copy(luminaire->get_state()->clone());
         // The yardstick is a clone that gets the copied state, not an untouched one, since giving
         // one state to all sources can change those that had another.
         const std::unique_ptr<MultiSourceLuminaire> expected(luminaire->clone());
         EXPECT_EQ(RETURN_CODE_SUCCESS, luminaire->set_state(luminaire->get_state()));
         EXPECT_EQ(RETURN_CODE_SUCCESS, expected->set_state(copy.get()));
         EXPECT_TRUE(luminaire->equals(*expected));
       }},
      {"light source: its state given to every light",
       [] {
         const std::unique_ptr<LightSource> source = ModelSamples::light_source(0);
         // Copied before source is changed, so expected receives the value the state had at the
         // start.
         const std::unique_ptr<LightState> copy(source->get_state()->clone());
         const std::unique_ptr<LightSource> expected(source->clone());
         EXPECT_EQ(RETURN_CODE_SUCCESS, source->set_state(source->get_state()));
         EXPECT_EQ(RETURN_CODE_SUCCESS, expected->set_state(copy.get()));
         EXPECT_TRUE(source->equals(*expected));
       }},
      {"luminaire: one of its light sources added again",
       [] {
         const std::unique_ptr<MultiSourceLuminaire> luminaire = ModelSamples::luminaire(0);
         const std::unique_ptr<MultiSourceLuminaire> before(luminaire->clone());
         // Hands over the middle one of three sources. The size of 3 shows that it was neither
         // doubled nor dropped.
         luminaire->add_device(luminaire->get_devices_internal()[1]);
         EXPECT_EQ(3u, luminaire->get_devices_internal().size());
         EXPECT_TRUE(luminaire->equals(*before));
       }},
      {"sensor: its state, configuration and software update",
       [] {
         const std::unique_ptr<PresenceSensor> sensor = ModelSamples::presence_sensor(0);
         const std::unique_ptr<PresenceSensor> before(sensor->clone());
         EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->set_state(sensor->get_state()));
         EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->set_configuration(sensor->get_configuration()));
         // Returns no code, so the comparison below is its only check.
         sensor->set_device_software_update(sensor->get_device_software_update());
         EXPECT_TRUE(sensor->equals(*before));
       }},
      {"compound sensor: its configuration and software update given to its members",
       [] {
         const std::unique_ptr<CompoundSensor> sensor = ModelSamples::compound_sensor(0);
         const std::unique_ptr<CompoundSensor> expected(sensor->clone());
         const std::unique_ptr<SensorConfiguration> copy(sensor->get_configuration()->clone());
         EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->set_configuration(sensor->get_configuration()));
         EXPECT_EQ(RETURN_CODE_SUCCESS, expected->set_configuration(copy.get()));
         // Done on sensor alone. The comparison therefore also requires that handing back the
         // software update changes nothing.
         sensor->set_device_software_update(sensor->get_device_software_update());
         EXPECT_TRUE(sensor->equals(*expected));
       }},
      {"light: its state and configuration",
       [] {
         const std::unique_ptr<LightPoint> light = ModelSamples::light_point(0);
         const std::unique_ptr<LightPoint> before(light->clone());
         EXPECT_EQ(RETURN_CODE_SUCCESS, light->set_state(light->get_state()));
         EXPECT_EQ(RETURN_CODE_SUCCESS, light->set_configuration(light->get_configuration()));
         EXPECT_TRUE(light->equals(*before));
       }},
  };
  for (const HeldCase& c : cases) {
    // Puts the case name into each failure message, which matters for the shared helper, where the
    // line number alone doesn't tell which case failed.
    SCOPED_TRACE(c.name);
    c.run();
  }
}

}  // namespace
