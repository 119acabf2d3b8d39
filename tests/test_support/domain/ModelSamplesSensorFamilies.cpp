// The ModelSamples of the ten sensor families.
#include <string>

#include "test_support/domain/ModelSamples.h"

namespace zub_test {

using namespace zubsdk;

namespace {

// A sensor of class S with the sample identifier, the family's default type
// text, the sample software update and copies of state and configuration.
template <typename S>
std::unique_ptr<S> family_sensor(int variant, const SensorState& state, const SensorConfiguration& configuration) {
  // The decimal text of variant is the whole identifier, so variant 7 gives "7" in each family,
  // and sensors of different families made with the same variant share it.
  const clip::String identifier(std::to_string(variant).c_str());
  const clip::String& type = S::DEFAULT_SENSOR_TYPE;
  // The sample update stays owned by this function and goes when it returns. The sensor
  // constructor is handed plain pointers to it and to the local identifier.
  const auto update = ModelSamples::software_update();
  return std::make_unique<S>(&identifier, &type, &state, &configuration, update.get());
}

// The date is reached through the state, so callers keep the sample state in a local until the
// family state has been built from it.
const clip::Date* last_updated(const std::unique_ptr<SensorState>& state) { return state->get_last_updated(); }

// A family configuration holding sensor_configuration's fourteen values.
template <typename C>
std::unique_ptr<C> common_values(int variant) {
  // The plain configuration lives only until this function returns. C must have a constructor that
  // takes a pointer to it.
  const auto plain = ModelSamples::sensor_configuration(variant);
  return std::make_unique<C>(plain.get());
}

// Even variants give true and odd ones false, negative ones included, since -3 % 2 is -1 and not
// 0. The result points at a shared constant, so nobody owns or frees it. Callers use flag(variant
// + 1) for the opposite value, which keeps two flags of one sample apart.
const clip::Boolean* flag(int variant) {
  return variant % 2 == 0 ? &clip::Boolean::CLIP_TRUE : &clip::Boolean::CLIP_FALSE;
}

// A family with a configuration of nothing but the common values and a state
// of one value.
template <typename S, typename V>
std::unique_ptr<S> one_value_sensor(int variant, const V* value) {
  const auto time = ModelSamples::sensor_state(variant);
  const typename S::State state(last_updated(time), value);
  // The configuration is a temporary that lives to the end of this full expression, so the
  // reference stays valid while family_sensor builds the sensor.
  return family_sensor<S>(variant, state, *common_values<typename S::Configuration>(variant));
}

}  // namespace

// Variant 7 gives a false state flag, longitude "4.7E", latitude "52.7N", offsets 7 and -7, and a
// configured flag of true.
std::unique_ptr<DaylightSensor> ModelSamples::daylight_sensor(int variant) {
  const auto time = sensor_state(variant);
  const DaylightSensorState state(last_updated(time), flag(variant));
  auto configuration = common_values<DaylightSensorConfiguration>(variant);
  const clip::String longitude(("4." + std::to_string(variant) + "E").c_str());
  const clip::String latitude(("52." + std::to_string(variant) + "N").c_str());
  // The offsets wrap at 60 and have opposite signs, so a mix-up of the two shows, except when
  // variant is a multiple of 60 and both are 0. Variant 65 gives 5 and -5.
  const clip::Integer sunrise_offset(variant % 60);
  const clip::Integer sunset_offset(-(variant % 60));
  configuration->set_longitude(&longitude);
  configuration->set_latitude(&latitude);
  configuration->set_sunrise_offset(&sunrise_offset);
  configuration->set_sunset_offset(&sunset_offset);
  configuration->set_configured(flag(variant + 1));
  return family_sensor<DaylightSensor>(variant, state, *configuration);
}

std::unique_ptr<HumiditySensor> ModelSamples::humidity_sensor(int variant) {
  // Variants from 0 up give 2000 to 9999; variant 8000 wraps back to 2000.
  const clip::Integer humidity(2000 + variant % 8000);
  return one_value_sensor<HumiditySensor>(variant, &humidity);
}

std::unique_ptr<LightLevelSensor> ModelSamples::light_level_sensor(int variant) {
  const auto time = sensor_state(variant);
  // Variants from 0 up stay within 10000 to 39999. Variant 123 gives 10123, with 16023 and 7023
  // for the two thresholds below.
  const clip::Integer light_level(10000 + variant % 30000);
  const LightLevelSensorState state(last_updated(time), &light_level, flag(variant), flag(variant + 1));
  auto configuration = common_values<LightLevelSensorConfiguration>(variant);
  const clip::Integer threshold_dark(16000 + variant % 100);
  const clip::Integer threshold_offset(7000 + variant % 100);
  configuration->set_threshold_dark(&threshold_dark);
  configuration->set_threshold_offset(&threshold_offset);
  return family_sensor<LightLevelSensor>(variant, state, *configuration);
}

std::unique_ptr<TemperatureSensor> ModelSamples::temperature_sensor(int variant) {
  // Variants from 0 up give 1800 to 2799, repeating after 1000 steps.
  const clip::Integer temperature(1800 + variant % 1000);
  return one_value_sensor<TemperatureSensor>(variant, &temperature);
}

std::unique_ptr<Switch> ModelSamples::switch_sensor(int variant) {
  // Only two event codes occur, chosen by parity, so variants 2 and 4 differ in identifier but not
  // in event.
  const clip::ButtonEvent event(variant % 2 == 0 ? clip::BUTTON_EVENT_TYPE_CODE_TOGGLE
                                                 : clip::BUTTON_EVENT_TYPE_CODE_SCENE_1);
  return one_value_sensor<Switch>(variant, &event);
}

std::unique_ptr<GenericFlagSensor> ModelSamples::generic_flag_sensor(int variant) {
  return one_value_sensor<GenericFlagSensor>(variant, flag(variant));
}

std::unique_ptr<GenericStatusSensor> ModelSamples::generic_status_sensor(int variant) {
  // The status cycles through 0 to 6 for variants from 0 up, so variants 1 and 8 both give 1.
  const clip::Integer status(variant % 7);
  return one_value_sensor<GenericStatusSensor>(variant, &status);
}

std::unique_ptr<OpenCloseSensor> ModelSamples::open_close_sensor(int variant) {
  return one_value_sensor<OpenCloseSensor>(variant, flag(variant));
}

std::unique_ptr<PresenceSensor> ModelSamples::presence_sensor(int variant) {
  const auto time = sensor_state(variant);
  const PresenceSensorState state(last_updated(time), flag(variant));
  // The two sensitivities go in through the constructor, so common_values is not used and the
  // fourteen plain values are passed one by one, in the order of the constructor's parameters. The
  // plain configuration has to stay alive until that call is done.
  const auto plain = sensor_configuration(variant);
  // The remainder keeps the sensitivity within the maximum of 2 set below: variant 5 gives 2 and
  // variant 6 gives 0.
  const clip::Integer sensitivity(variant % 3);
  const clip::Integer maximum_sensitivity(2);
  const PresenceSensorConfiguration configuration(
      &sensitivity, &maximum_sensitivity, plain->get_name(), plain->get_model_id(), plain->get_sw_version(),
      plain->get_manufacturer_name(), plain->get_unique_id(), plain->get_recycle(), plain->is_on(),
      plain->is_reachable(), plain->get_battery(), plain->get_alert(), plain->get_usertest(), plain->get_url(),
      plain->get_pending(), plain->get_led_indication());
  return family_sensor<PresenceSensor>(variant, state, configuration);
}

std::unique_ptr<GeofenceSensor> ModelSamples::geofence_sensor(int variant) {
  const auto time = sensor_state(variant);
  const GeofenceSensorState state(last_updated(time), flag(variant));
  auto configuration = common_values<GeofenceSensorConfiguration>(variant);
  // The radius has no wrap and grows with variant: variant 5 gives 105 and the device "phone-5".
  const clip::Integer radius(100 + variant);
  const clip::String device(("phone-" + std::to_string(variant)).c_str());
  configuration->set_radius(&radius);
  configuration->set_device(&device);
  return family_sensor<GeofenceSensor>(variant, state, *configuration);
}

}  // namespace zub_test
