/*
 * Builds sample model objects whose values are computed from a variant number, so equal numbers
 * give equal data. Small builders feed larger ones: state, configuration and software update make
 * a light, lights make a light source, and light sources make a luminaire; sensors and groups are
 * put together in the same way. Parts are passed as raw pointers to locals or temporaries that are
 * gone once the builder returns, so the code relies on the constructors and lists keeping copies.
 * Variants are expected to be zero or more, since a negative remainder would push values such as
 * brightness out of range.
 */
#include "test_support/domain/ModelSamples.h"

#include <cstdint>
#include <string>

#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "support/std/UniqueVectorPtr.h"

namespace zub_test {

using namespace zubsdk;

namespace {

clip::String text(const std::string& value) { return clip::String(value.c_str()); }

}  // namespace

// Each remainder keeps a value inside a fixed range while neighbouring variants differ. Brightness
// runs from 1 to 254 and starts over: variant 253 gives 254, variant 254 gives 1 again. Hue steps
// by 1000 and wraps at 65536, so variant 66 gives 464, and ct stays within 153 to 452.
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

// Model id and software version are the constants that light_point looks up in the catalogue, so
// the configuration and the catalogue record describe one model.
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
  // The cast gives null both when no knowledge base is returned and when it is of another type.
  // Either way, and also when get_light returns null, the default record in fallback is used, so
  // the light is always built with a non-null record.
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
  // Because any_on is fixed to true, all_on, which is true for even variants, cannot contradict
  // it.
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

std::unique_ptr<SensorState> ModelSamples::sensor_state(int variant) {
  // The variant is widened to 64 bits before the multiplication, so large variants do not overflow
  // int. Variant 3 gives 1700000003000.
  const clip::Date last_updated(zubsdk_lib::Date(uint64_t{1700000000000} + uint64_t(variant) * 1000));
  return std::make_unique<SensorState>(&last_updated);
}

std::unique_ptr<SensorConfiguration> ModelSamples::sensor_configuration(int variant, const char* model_id) {
  const std::string number = std::to_string(variant);
  const clip::String name = text("Sensor " + number);
  const clip::String model(model_id);
  const clip::String sw_version("6.1.1.27575");
  const clip::String manufacturer("Example Sensors");
  const clip::String unique_id = text("02:00:5e:00:00:00:01:" + number + "-02-0406");
  // Runs from 100 down to 1 and then starts over, so it never reaches 0: variant 99 gives 1,
  // variant 100 gives 100.
  const clip::Integer battery(100 - variant % 100);
  const clip::String url = text("http://sensor-" + number + ".example.com");
  SensorConfiguration::Pending pending;
  const clip::String on_text("on");
  pending.add(&on_text);
  return std::make_unique<SensorConfiguration>(&name, &model, &sw_version, &manufacturer, &unique_id,
                                               &clip::Boolean::CLIP_FALSE, &clip::Boolean::CLIP_TRUE,
                                               &clip::Boolean::CLIP_TRUE, &battery, &clip::Alert::NONE,
                                               &clip::Boolean::CLIP_FALSE, &url, &pending, &clip::Boolean::CLIP_TRUE);
}

std::unique_ptr<TestFamilySensor> ModelSamples::test_family_sensor(int variant) {
  const clip::String identifier = text(std::to_string(variant));
  const clip::String type("ZLLTestFamily1");
  const auto plain_state = sensor_state(variant);
  const clip::Boolean flag(variant % 2 == 0);
  const TestFamilyState<1> state(&flag, plain_state->get_last_updated());
  const auto plain_configuration = sensor_configuration(variant);
  TestFamilyConfiguration<1> configuration(plain_configuration.get());
  const clip::Integer sensitivity(variant % 3);
  configuration.set_sensitivity(&sensitivity);
  const auto update = software_update();
  return std::make_unique<TestFamilySensor>(&identifier, &type, &state, &configuration, update.get());
}

namespace {

// A member of kind Kind of the compound model with identifier id.
template <typename Member>
std::unique_ptr<Member> compound_member(int id, const char* name, int variant) {
  // The id sets the identifier and, through the configuration, the member's unique id, battery and
  // url, while variant sets only the state. Members of one compound therefore differ in identity
  // but share the same last-updated time.
  const clip::String identifier = text(std::to_string(id));
  const clip::String type("ZLLTestKind");
  const auto state = ModelSamples::sensor_state(variant);
  auto configuration = ModelSamples::sensor_configuration(id, ModelSamples::COMPOUND_SENSOR_MODEL_ID);
  const clip::String member_name(name);
  configuration->set_name(&member_name);
  const auto update = ModelSamples::software_update();
  return std::make_unique<Member>(&identifier, &type, state.get(), configuration.get(), update.get());
}

}  // namespace

std::unique_ptr<CompoundSensor> ModelSamples::compound_sensor(int variant) {
  // Each compound takes three consecutive identifiers, so neighbouring variants do not overlap:
  // variant 0 uses 1 to 3, variant 1 uses 4 to 6.
  const int first = 3 * variant + 1;
  const auto light_level = compound_member<TestLightLevelSensor>(first, "Light level", variant);
  const auto presence = compound_member<TestPresenceSensor>(first + 1, "Motion", variant);
  const auto temperature = compound_member<TestTemperatureSensor>(first + 2, "Temperature", variant);
  zubsdk_lib::Vector<IDevice*> members;
  members.push_back(light_level.get());
  members.push_back(presence.get());
  members.push_back(temperature.get());
  const std::string name = "02:00:5e:00:00:" + std::to_string(variant);
  auto compound = std::make_unique<CompoundSensor>(name.c_str(), DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR,
                                                   members, true);
  // Equals the number of members pushed above; change the two together if a sensor is added.
  compound->set_known_device_count(3);
  return compound;
}

std::unique_ptr<BridgeCapabilities> ModelSamples::capabilities(int variant) {
  const clip::Date last_updated(zubsdk_lib::Date(uint64_t{1700000000000} + uint64_t(variant) * 1000));
  // Four distinct figures are shared out over the eight kinds. For variant 0 they are 10, 20, 30
  // and 40, so lights and rules both lead with 10, sensors and schedules with 20, groups and links
  // with 30, scenes and the whitelist with 40.
  const clip::Integer counts[] = {clip::Integer(10 + variant), clip::Integer(20 + variant),
                                  clip::Integer(30 + variant), clip::Integer(40 + variant)};
  BridgeResourceCapabilities lights(&counts[0], &last_updated);
  BridgeSensorCapabilities sensors(&counts[1], {&counts[0], &counts[2], &counts[3]}, &last_updated);
  BridgeResourceCapabilities groups(&counts[2], &last_updated);
  BridgeSceneCapabilities scenes(&counts[3], &counts[0], &last_updated);
  BridgeRuleCapabilities rules(&counts[0], &counts[1], &counts[2], &last_updated);
  BridgeResourceCapabilities schedules(&counts[1], &last_updated);
  BridgeResourceCapabilities links(&counts[2], &last_updated);
  BridgeResourceCapabilities whitelist(&counts[3], &last_updated);
  const BridgeCapabilities::Entries entries = {
      {DOMAIN_TYPE_LIGHT, &lights},
      {DOMAIN_TYPE_SENSOR, &sensors},
      {DOMAIN_TYPE_GROUP, &groups},
      {DOMAIN_TYPE_SCENE, &scenes},
      {DOMAIN_TYPE_RULE, &rules},
      {DOMAIN_TYPE_SCHEDULE, &schedules},
      {DOMAIN_TYPE_RESOURCE_LINK, &links},
      {DOMAIN_TYPE_WHITELIST_ENTRY, &whitelist},
  };
  return std::make_unique<BridgeCapabilities>(&entries);
}

namespace {

// Pads the index to two digits, so variant 1 with index 5 gives "105". This keeps variants apart
// only while the index is below 100: variant 1 with index 100 would give "1100", the same as
// variant 11 with index 0.
std::string light_identifier(int variant, int index) {
  return std::to_string(variant) + (index < 10 ? "0" : "") + std::to_string(index);
}

// A group of kind type with the given lights, named after variant.
std::unique_ptr<Group> backing_group(int variant, const clip::GroupType& type,
                                     const zubsdk_lib::Vector<IDevice*>& lights) {
  const clip::String identifier = text(std::to_string(variant));
  const clip::String name = text("Fixture " + std::to_string(variant));
  const clip::String model_id("ZQF300");
  const clip::String unique_id = text("02:00:5e:00:00:ff:" + std::to_string(variant));
  Group::LightIdentifiers identifiers(zubsdk_lib::Vector<clip::String*>{});
  // Identifiers are read from the lights here, so callers must have given the lights their final
  // identifiers first.
  for (const IDevice* light : lights) {
    identifiers.add(light->get_identifier());
  }
  // The three nulls stand where ModelSamples::group passes its state, light locations and stream,
  // so a backing group is given none of these.
  return std::make_unique<Group>(&identifier, &name, &type, &clip::GroupClass::NONE, &model_id, &unique_id,
                                 &identifiers, &clip::Boolean::CLIP_FALSE, nullptr, nullptr, nullptr,
                                 &clip::Boolean::CLIP_TRUE);
}

}  // namespace

std::unique_ptr<Group> ModelSamples::group(int variant, int light_count) {
  const clip::String identifier = text(std::to_string(variant));
  const clip::String name = text("Group " + std::to_string(variant));
  const clip::String model_id("ZQG200");
  const clip::String unique_id = text("02:00:5e:00:00:aa:" + std::to_string(variant));
  Group::LightIdentifiers lights(zubsdk_lib::Vector<clip::String*>{});
  Group::LightLocations locations(zubsdk_lib::Vector<GroupLightLocation*>{});
  for (int i = 0; i < light_count; ++i) {
    const clip::String light = text(light_identifier(variant, i));
    lights.add(&light);
    // The location number sets the coordinates: variant 2 uses 200, 201 and 202, which gives x
    // values of -1.0, -0.9 and -0.8.
    const std::unique_ptr<GroupLightLocation> location = group_light_location(variant * 100 + i);
    // Overwrites the identifier derived from that number so that it matches the entry in lights.
    // For variant 0 the two differ: the number gives "0", the list holds "000".
    location->set_light_identifier(&light);
    locations.add(location.get());
  }
  return std::make_unique<Group>(&identifier, &name, &clip::GroupType::ENTERTAINMENT, &clip::GroupClass::LIVING_ROOM,
                                 &model_id, &unique_id, &lights, &clip::Boolean::CLIP_FALSE,
                                 group_state(variant).get(), &locations, group_stream(variant).get(),
                                 &clip::Boolean::CLIP_TRUE);
}

std::unique_ptr<LightSource> ModelSamples::light_source(int variant, int light_count) {
  zubsdk_lib::UniqueVectorPtr<IDevice> lights;
  for (int i = 0; i < light_count; ++i) {
    std::unique_ptr<LightPoint> light = light_point(variant * 100 + i);
    const clip::String identifier = text(light_identifier(variant, i));
    // The light was named after the plain number, which lacks the padding for variant 0: "1"
    // becomes "001" here. This must happen before backing_group reads the identifiers.
    light->set_identifier(&identifier);
    lights.push_back(light.release());
  }
  // Lists the same devices as plain pointers, the form that backing_group and the constructor
  // take. The pointers are borrowed, so lights must stay in scope until the result is built.
  zubsdk_lib::Vector<IDevice*> members;
  for (IDevice* light : lights) {
    members.push_back(light);
  }
  const std::unique_ptr<Group> group = backing_group(variant, clip::GroupType::LIGHT_SOURCE, members);
  return std::make_unique<LightSource>(nullptr, group.get(), members, true);
}

std::unique_ptr<MultiSourceLuminaire> ModelSamples::luminaire(int variant, int source_count, int lights_per_source) {
  zubsdk_lib::UniqueVectorPtr<IDevice> sources;
  zubsdk_lib::UniqueVectorPtr<IDevice> all_lights;
  // Sources count from 1, unlike lights: luminaire 2 with three sources has sources 201, 202 and
  // 203, whose lights are "20100", "20101", "20200" and so on.
  for (int i = 1; i <= source_count; ++i) {
    std::unique_ptr<LightSource> source = light_source(variant * 100 + i, lights_per_source);
    for (IDevice* light : source->get_devices_internal()) {
      // Cloned because all_lights needs lights of its own, while the originals stay with the
      // source that is handed to sources below.
      all_lights.push_back(light->clone());
    }
    sources.push_back(source.release());
  }
  zubsdk_lib::Vector<IDevice*> members;
  for (IDevice* source : sources) {
    members.push_back(source);
  }
  zubsdk_lib::Vector<IDevice*> lights;
  for (IDevice* light : all_lights) {
    lights.push_back(light);
  }
  // The group lists the lights of all sources, whereas the luminaire's members are the sources
  // themselves: three sources of two lights give three members and six light identifiers.
  const std::unique_ptr<Group> group = backing_group(variant, clip::GroupType::LUMINAIRE, lights);
  return std::make_unique<MultiSourceLuminaire>(nullptr, group.get(), members, true);
}

}  // namespace zub_test
