#include "test_support/domain/ModelSamples.h"

#include <cstdint>
#include <string>

#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"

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

}  // namespace zub_test
