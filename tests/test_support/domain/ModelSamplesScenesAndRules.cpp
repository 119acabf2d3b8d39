// The ModelSamples builders of scenes, rules, schedules and resource links.
#include <cstdint>
#include <string>

#include "test_support/domain/ModelSamples.h"

namespace zub_test {

using namespace zubsdk;

namespace {

clip::String text(const std::string& value) { return clip::String(value.c_str()); }

std::string two_digits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

}  // namespace

std::unique_ptr<SceneAppData> ModelSamples::scene_app_data(int variant) {
  const clip::Integer version(1 + variant);
  const clip::String data = text("app-data-" + std::to_string(variant));
  return std::make_unique<SceneAppData>(&version, &data);
}

std::unique_ptr<Scene> ModelSamples::scene(int variant, int light_count) {
  const std::string number = std::to_string(variant);
  const clip::String identifier = text(number);
  const clip::String name = text("Scene " + number);
  Scene::Lights lights(zubsdk_lib::Vector<LightPoint*>{});
  for (int i = 0; i < light_count; ++i) {
    const clip::String light_identifier = text(number + two_digits(i));
    const std::unique_ptr<LightState> state = light_state(variant + i);
    const LightPoint light(&light_identifier, nullptr, state.get(), nullptr, nullptr);
    lights.add(&light);
  }
  const clip::Boolean is_active(variant % 2 == 0);
  const clip::Integer transition_time(4 + variant % 10);
  const clip::String owner = text("owner-" + number);
  const clip::Boolean recycle(false);
  const clip::Boolean locked(variant % 3 == 0);
  const clip::Date last_updated(zubsdk_lib::Date(uint64_t{1700000000000} + uint64_t(variant) * 1000));
  const std::unique_ptr<SceneAppData> app_data = scene_app_data(variant);
  const clip::String picture = text("picture-" + number);
  const clip::Boolean store_light_state(true);
  const clip::Integer version(2);
  return std::make_unique<Scene>(&identifier, &name, &lights, &is_active, &transition_time, &owner, &recycle,
                                 &locked, &last_updated, app_data.get(), &picture, &store_light_state, &version);
}

}  // namespace zub_test
