#include "test_support/domain/ModelSamples.h"

#include <cstdint>
#include <string>

#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "support/std/UniqueVectorPtr.h"

namespace zub_test {

using namespace zubsdk;

namespace {

clip::String text(const std::string& value) { return clip::String(value.c_str()); }

}  // namespace

std::unique_ptr<LightState> ModelSamples::light_state(int variant) {
  const clip::Boolean reachable(true);
  const clip::Boolean on(variant % 2 == 0);
  const clip::Integer brightness(1 + variant % 254);
  const clip::Integer hue((variant * 1000) % 65536);
  const clip::Integer saturation(variant % 255);
  const clip::DoublePair xy(0.3 + (variant % 100) / 1000.0, 0.3);
  const clip::Integer ct(153 + variant % 300);
  const clip::Integer brightness_increment(1);
  const clip::Integer hue_increment(variant % 10);
  const clip::Integer saturation_increment(-1);
  const clip::DoublePair xy_increment(0.01, -0.01);
  const clip::Integer ct_increment(5);
  auto state = std::make_unique<LightState>(
      &reachable, &on, &clip::Alert::SELECT, &brightness, &clip::Effect::COLOR_LOOP, &hue, &saturation, &xy, &ct,
      &clip::ColorMode::XY, &brightness_increment, &hue_increment, &saturation_increment, &xy_increment,
      &ct_increment, &clip::LightMode::HOME_AUTOMATION);
  const clip::Integer transition_time(4);
  state->set_transition_time(&transition_time);
  return state;
}

std::unique_ptr<LightConfiguration> ModelSamples::light_configuration(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String name = text("Light " + number);
  const clip::String model_id(LIGHT_MODEL_ID);
  const clip::String unique_id = text("02:00:5e:00:00:00:00:" + number + "-0b");
  const clip::String manufacturer("Example Lighting");
  const clip::String sw_version(LIGHT_SW_VERSION);
  const clip::String luminaire = text("02:00:5e:00:00:ff:00:" + number);
  return std::make_unique<LightConfiguration>(&name, &model_id, &unique_id, &manufacturer, &sw_version, &luminaire);
}

std::unique_ptr<DeviceSoftwareUpdate> ModelSamples::software_update() {
  const DeviceSoftwareUpdate::UpdateState state(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
  const clip::Date last_install(zubsdk_lib::Date(uint64_t{1700000000000}));
  return std::make_unique<DeviceSoftwareUpdate>(&state, &last_install);
}

std::unique_ptr<LightPoint> ModelSamples::light_point(int variant) {
  const clip::String identifier = text(std::to_string(variant));
  const auto* lights =
      dynamic_cast<const LightsKnowledgeBase*>(KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  const LightInfo* catalogued = lights == nullptr ? nullptr : lights->get_light(LIGHT_MODEL_ID, LIGHT_SW_VERSION);
  const LightInfo fallback;
  const auto state = light_state(variant);
  const auto configuration = light_configuration(variant);
  const auto update = software_update();
  return std::make_unique<LightPoint>(&identifier, catalogued != nullptr ? catalogued : &fallback, state.get(),
                                      configuration.get(), update.get());
}

std::unique_ptr<TimeZones> ModelSamples::time_zones(int variant) {
  const std::string number = std::to_string(variant);
  zubsdk_lib::UniqueVectorPtr<clip::String> names;
  for (const char* region : {"Europe/Zone", "America/Zone", "Asia/Zone"}) {
    names.push_back(new clip::String((region + number).c_str()));
  }
  auto time_zones = std::make_unique<TimeZones>();
  time_zones->set_timezones(names);
  return time_zones;
}

std::unique_ptr<GroupState> ModelSamples::group_state(int variant) {
  const clip::Boolean any_on(true);
  const clip::Boolean all_on(variant % 2 == 0);
  return std::make_unique<GroupState>(&any_on, &all_on);
}

std::unique_ptr<GroupStream> ModelSamples::group_stream(int variant) {
  const clip::Boolean active(variant % 2 == 0);
  const clip::String owner = text("owner-" + std::to_string(variant));
  const clip::String proxy_node = text("/lights/" + std::to_string(variant + 1));
  return std::make_unique<GroupStream>(&active, &owner, &clip::ProxyMode::MANUAL, &proxy_node);
}

std::unique_ptr<GroupLightLocation> ModelSamples::group_light_location(int variant) {
  const clip::String light = text(std::to_string(variant));
  const clip::Double x(-1.0 + (variant % 20) / 10.0);
  const clip::Double y(0.25);
  const clip::Double z(-0.5);
  return std::make_unique<GroupLightLocation>(&light, &x, &y, &z);
}

std::unique_ptr<WhitelistEntry> ModelSamples::whitelist_entry(int variant) {
  const std::string number = std::to_string(variant);
  const clip::String user_name = text("sample-user-" + number);
  const clip::String app_name = text("sample_app" + number);
  const clip::String device_name = text("device" + number);
  const clip::Date created(zubsdk_lib::Date(static_cast<uint64_t>(1500000000000ULL + variant)));
  const clip::Date last_used(zubsdk_lib::Date(static_cast<uint64_t>(1600000000000ULL + variant)));
  return std::make_unique<WhitelistEntry>(&user_name, &app_name, &device_name, &created, &last_used);
}

}  // namespace zub_test
