// The ModelSamples builders of scenes, rules, schedules and resource links.
#include <cstdint>
#include <string>

#include "test_support/domain/ModelSamples.h"

#include "src/domain/types/ClipConditionAttributes.h"

namespace zub_test {

using namespace zubsdk;

namespace {

clip::String sample_text(const std::string& value) { return clip::String(value.c_str()); }

// Gives the same padding as the light identifiers of group and light_source, so 5 becomes "05" and
// 12 stays "12". Numbers of 100 and more keep all their digits.
std::string two_digits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

}  // namespace

std::unique_ptr<SceneAppData> ModelSamples::scene_app_data(int variant) {
  const clip::Integer version(1 + variant);
  const clip::String data = sample_text("app-data-" + std::to_string(variant));
  return std::make_unique<SceneAppData>(&version, &data);
}

std::unique_ptr<Scene> ModelSamples::scene(int variant, int light_count) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = sample_text(number);
  const clip::String name = sample_text("Scene " + number);
  Scene::Lights lights(zubsdk_lib::Vector<LightPoint*>{});
  for (int i = 0; i < light_count; ++i) {
    // Scene and group samples of one variant name the same lights: scene 1 and group 1 both start
    // with "100", "101", "102".
    const clip::String light_identifier = sample_text(number + two_digits(i));
    const std::unique_ptr<LightState> state = light_state(variant + i);
    // Only the identifier and state are given; the nulls stand where light_point passes the
    // catalogue record, configuration and software update. The object ends with this loop pass, so
    // lights must keep its own copy.
    const LightPoint light(&light_identifier, nullptr, state.get(), nullptr, nullptr);
    lights.add(&light);
  }
  const clip::Boolean is_active(variant % 2 == 0);
  const clip::Integer transition_time(4 + variant % 10);
  const clip::String owner = sample_text("owner-" + number);
  const clip::Boolean recycle(false);
  const clip::Boolean locked(variant % 3 == 0);
  const clip::Date last_updated(zubsdk_lib::Date(uint64_t{1700000000000} + uint64_t(variant) * 1000));
  const std::unique_ptr<SceneAppData> app_data = scene_app_data(variant);
  const clip::String picture = sample_text("picture-" + number);
  const clip::Boolean store_light_state(true);
  const clip::Integer version(2);
  return std::make_unique<Scene>(&identifier, &name, &lights, &is_active, &transition_time, &owner, &recycle,
                                 &locked, &last_updated, app_data.get(), &picture, &store_light_state, &version);
}

std::unique_ptr<ClipAction> ModelSamples::clip_action(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String address = sample_text("/api/user-" + number + "/lights/" + number + "/state");
  const clip::String method("PUT");
  // The brightness formula is the one light_state uses, so the text and the body object below
  // agree on it: variant 254 gives 1 in both.
  const clip::String body = sample_text("{\"on\":true,\"bri\":" + std::to_string(1 + variant % 254) + "}");
  const clip::String username = sample_text("user-" + number);
  // Address, device and state all come from one variant, so variant 7 speaks of light 7
  // throughout. The light and the state are temporaries that last until the whole expression ends,
  // which covers the constructor call.
  return std::make_unique<ClipAction>(&address, &method, &body, CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, &username,
                                      light_point(variant).get(), nullptr, light_state(variant).get());
}

std::unique_ptr<ClipCondition> ModelSamples::clip_condition(int variant) {
  const clip::String address = sample_text("/lights/" + std::to_string(variant) + "/state/on");
  // Uses the same parity as light_state, so the value compared with is the one the attached light
  // is built with: variant 4 gives "true" and a light that is on.
  const clip::String value(variant % 2 == 0 ? "true" : "false");
  return std::make_unique<ClipCondition>(&address, &clip::ClipConditionOperator::EQ, &value,
                                         &ClipConditionAttributes::Light::State::ON, light_point(variant).get(),
                                         nullptr);
}

std::unique_ptr<Rule> ModelSamples::rule(int variant, int condition_count, int action_count) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = sample_text(number);
  const clip::String name = sample_text("Rule " + number);
  const clip::String owner = sample_text("owner-" + number);
  Rule::Conditions conditions(zubsdk_lib::Vector<ClipCondition*>{});
  for (int i = 0; i < condition_count; ++i) {
    // Ten numbers are set aside for each rule, so rule 2 uses 20, 21 and 22; beyond ten conditions
    // it would run into the numbers of rule 3. The condition is destroyed at the end of this
    // statement, so the list has to take a copy.
    conditions.add(clip_condition(variant * 10 + i).get());
  }
  Rule::Actions actions(zubsdk_lib::Vector<ClipAction*>{});
  for (int i = 0; i < action_count; ++i) {
    // Numbered like the conditions, so action i and condition i of a rule concern the same light.
    actions.add(clip_action(variant * 10 + i).get());
  }
  const clip::Date last_triggered(zubsdk_lib::Date(uint64_t{1700000500000} + uint64_t(variant) * 1000));
  const clip::Date created(zubsdk_lib::Date(uint64_t{1690000000000} + uint64_t(variant) * 1000));
  const clip::Integer times_triggered(variant);
  const clip::Boolean recycle(false);
  return std::make_unique<Rule>(&identifier, &name, &owner, &conditions, &actions, &clip::RuleStatus::ENABLED,
                                &last_triggered, &created, &times_triggered, &recycle);
}

std::unique_ptr<Schedule> ModelSamples::schedule(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = sample_text(number);
  const clip::String name = sample_text("Schedule " + number);
  const clip::String description = sample_text("Wake up " + number);
  // The remainder keeps the seconds between 00 and 59, so the text stays a valid time: variant 75
  // ends in ":15". In the local time the same number fills the minutes.
  const clip::String utc_time = sample_text("2027-01-02T03:04:" + two_digits(variant % 60));
  const clip::String local_time = sample_text("W127/T07:" + two_digits(variant % 60) + ":00");
  const clip::Date creation_time(zubsdk_lib::Date(uint64_t{1690000000000} + uint64_t(variant) * 1000));
  const clip::Boolean auto_delete(true);
  const clip::Boolean recycle(false);
  return std::make_unique<Schedule>(&identifier, &name, &description, &utc_time, &local_time, &creation_time,
                                    &auto_delete, &clip::ScheduleStatus::ENABLED, clip_action(variant).get(),
                                    &recycle);
}

std::unique_ptr<Timer> ModelSamples::timer(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = sample_text(number);
  const clip::String name = sample_text("Timer " + number);
  const clip::String description = sample_text("Count down " + number);
  // The number fills the minutes here, so variant 75 gives "PT00:15:00" and variant 60 is back at
  // zero.
  const clip::String utc_time = sample_text("PT00:" + two_digits(variant % 60) + ":00");
  const clip::String local_time = sample_text("PT00:" + two_digits(variant % 60) + ":00");
  // Start and creation time are both dates and stand side by side in the constructor call, so
  // swapping them would still compile; the start is the later one for each variant.
  const clip::Date start_time(zubsdk_lib::Date(uint64_t{1700000900000} + uint64_t(variant) * 1000));
  const clip::Date creation_time(zubsdk_lib::Date(uint64_t{1690000000000} + uint64_t(variant) * 1000));
  const clip::Boolean auto_delete(true);
  const clip::Boolean recycle(false);
  return std::make_unique<Timer>(&identifier, &name, &description, &utc_time, &local_time, &start_time,
                                 &creation_time, &auto_delete, &clip::ScheduleStatus::ENABLED,
                                 clip_action(variant).get(), &recycle);
}

std::unique_ptr<ResourceLink> ModelSamples::resource_link(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = sample_text(number);
  const clip::String name = sample_text("Link " + number);
  const clip::String description = sample_text("Links of " + number);
  const clip::Integer class_id(10000 + variant);
  const clip::String owner = sample_text("owner-" + number);
  const clip::Boolean recycle(false);
  // One identifier serves all five targets, so the links are told apart by their class alone.
  const clip::String target = sample_text(number);
  ResourceLink::Links links(zubsdk_lib::Vector<IDomainObject*>{});
  // Each target is a temporary destroyed at the end of its statement, so the list has to take a
  // copy. No value other than the identifier is supplied.
  links.add(std::make_unique<LightPoint>(&target, nullptr, nullptr, nullptr, nullptr).get());
  links.add(std::make_unique<Group>(&target).get());
  links.add(std::make_unique<Scene>(&target).get());
  links.add(std::make_unique<Rule>(&target, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr)
                .get());
  links.add(std::make_unique<Schedule>(&target, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr)
                .get());
  return std::make_unique<ResourceLink>(&identifier, &name, &description, &clip::ResourceLinkType::LINK, &class_id,
                                        &owner, &recycle, &links);
}

}  // namespace zub_test
