// ModelSamples builds fully filled model objects for tests and benchmarks:
// every attribute present and set, values varied by a number so that many
// samples differ from each other (a large bridge model is built from them).
// Each builder returns a new object the caller owns, without parent.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/domain/object/device/sensor/environment/HumiditySensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/device/sensor/switch/Switch.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "test_support/domain/TestSensorFamily.h"

namespace zub_test {

class ModelSamples {
 public:
  ModelSamples() = delete;

  // The catalogue's model of the sample lights: a colour light with a gamut.
  static constexpr const char* LIGHT_MODEL_ID = "ZQA101";
  static constexpr const char* LIGHT_SW_VERSION = "1.46.13";

  // All seventeen attributes set, colour mode XY; variant shifts the numbers
  // (brightness 1 + variant % 254, hue, ct, xy and the increments).
  static std::unique_ptr<zubsdk::LightState> light_state(int variant = 0);

  // Name "Light <variant>", the sample model, unique id, manufacturer,
  // software version and luminaire unique id, all derived from variant.
  static std::unique_ptr<zubsdk::LightConfiguration> light_configuration(int variant = 0);

  // Update state NO_UPDATES and a last install date.
  static std::unique_ptr<zubsdk::DeviceSoftwareUpdate> software_update();

  // A light with identifier the text of variant, the catalogue's record of
  // the sample model (the default record if the catalogue lacks it), and the
  // state, configuration and software update above; light type 5.
  static std::unique_ptr<zubsdk::LightPoint> light_point(int variant = 0);

  // Three names ("Europe/Zone<variant>", "America/Zone<variant>",
  // "Asia/Zone<variant>").
  static std::unique_ptr<zubsdk::TimeZones> time_zones(int variant = 0);

  // Any on true, all on true when variant is even.
  static std::unique_ptr<zubsdk::GroupState> group_state(int variant = 0);

  // Active when variant is even, owner and proxy node derived from variant,
  // proxy mode MANUAL.
  static std::unique_ptr<zubsdk::GroupStream> group_stream(int variant = 0);

  // Light identifier the text of variant, coordinates derived from it.
  static std::unique_ptr<zubsdk::GroupLightLocation> group_light_location(int variant = 0);

  // User name, app and device names derived from variant, created and last
  // used dates; no resource name (entries do not use one).
  static std::unique_ptr<zubsdk::WhitelistEntry> whitelist_entry(int variant = 0);

  // The catalogue's compound sensor model.
  static constexpr const char* COMPOUND_SENSOR_MODEL_ID = "KVT904";

  // A last-updated time derived from variant.
  static std::unique_ptr<zubsdk::SensorState> sensor_state(int variant = 0);

  // All fourteen values set: name "Sensor <variant>", model id model_id, a
  // unique id derived from variant, battery 100 - variant % 100.
  static std::unique_ptr<zubsdk::SensorConfiguration> sensor_configuration(
      int variant = 0, const char* model_id = "SML901");

  // A sensor of the test family with identifier the text of variant, type
  // "ZLLTestFamily1", a family state (flag and time) and configuration
  // (sensor_configuration's values and a sensitivity), and software update.
  static std::unique_ptr<TestFamilySensor> test_family_sensor(int variant = 0);

  // A compound of kind 257 named "02:00:5e:00:00:<variant>" made of a
  // presence, a light-level and a temperature sensor of the compound model
  // (identifiers 3 * variant + 1 to + 3), complete, known count 3.
  static std::unique_ptr<zubsdk::CompoundSensor> compound_sensor(int variant = 0);

  // One sensor of each family, everything filled: identifier the text of
  // variant, the family's default type text, the sample software update, a
  // family state (sensor_state's time and every family value) and a family
  // configuration (sensor_configuration's fourteen values, pending list and
  // LED indication included, and every family value); values vary with
  // variant.
  static std::unique_ptr<zubsdk::DaylightSensor> daylight_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::HumiditySensor> humidity_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::LightLevelSensor> light_level_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::TemperatureSensor> temperature_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::Switch> switch_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::GenericFlagSensor> generic_flag_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::GenericStatusSensor> generic_status_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::OpenCloseSensor> open_close_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::PresenceSensor> presence_sensor(int variant = 0);
  static std::unique_ptr<zubsdk::GeofenceSensor> geofence_sensor(int variant = 0);

  // Capabilities of all eight kinds, the rule, scene and sensor kinds with
  // their own classes, counts derived from variant.
  static std::unique_ptr<zubsdk::BridgeCapabilities> capabilities(int variant = 0);

  // Identifier the text of variant, name "Group <variant>", type
  // Entertainment, class Living room, model id, unique id, recycle false,
  // light_count lights "<variant>00", "<variant>01", ... (so groups of
  // different variants share no light), a location for each, the group state
  // and stream above, complete.
  static std::unique_ptr<zubsdk::Group> group(int variant = 0, int light_count = 3);

  // A light source built from a light-source group of identifier variant and
  // light_count sample lights "<variant>00", "<variant>01", ...; complete.
  // Its identifier is "LS_<variant>".
  static std::unique_ptr<zubsdk::LightSource> light_source(int variant = 0, int light_count = 2);

  // A luminaire built from a luminaire group of identifier variant and
  // source_count light sources (variant * 100 + 1, + 2, ...) of
  // lights_per_source lights each; complete. Its identifier is
  // "MSL_<variant>".
  static std::unique_ptr<zubsdk::MultiSourceLuminaire> luminaire(int variant = 0, int source_count = 3,
                                                                 int lights_per_source = 2);

  // ---- scenes (ModelSamplesScenesAndRules.cpp)

  // Version 1 + variant and data "app-data-<variant>".
  static std::unique_ptr<zubsdk::SceneAppData> scene_app_data(int variant = 0);

  // Identifier the text of variant, name "Scene <variant>", light_count
  // lights "<variant>00", "<variant>01", ... each holding only its identifier
  // and light_state(variant + i); active, transition time, owner, recycle,
  // locked, last updated, app data, picture, store light state and version
  // derived from variant.
  static std::unique_ptr<zubsdk::Scene> scene(int variant = 0, int light_count = 3);

  // ---- rules, schedules and resource links (ModelSamplesScenesAndRules.cpp)

  // A light-state command as resolved: address "/api/user-<variant>/lights/
  // <variant>/state", method "PUT", a JSON body, kind 1, user name
  // "user-<variant>", the sample light as device and light_state(variant)
  // as body object.
  static std::unique_ptr<zubsdk::ClipAction> clip_action(int variant = 0);

  // A condition on the sample light's "on" state as resolved: address
  // "/lights/<variant>/state/on", operator EQ, value "true" or "false" by
  // variant, the light-state "on" attribute and the sample light as device.
  static std::unique_ptr<zubsdk::ClipCondition> clip_condition(int variant = 0);

  // Identifier the text of variant, name "Rule <variant>", owner, status
  // ENABLED, dates, times triggered, recycle; condition_count conditions and
  // action_count actions (variants variant * 10 + i).
  static std::unique_ptr<zubsdk::Rule> rule(int variant = 0, int condition_count = 3, int action_count = 2);

  // Identifier the text of variant, name "Schedule <variant>", description,
  // an absolute UTC time and a recurring local time, creation time,
  // auto-delete, status ENABLED, clip_action(variant), recycle.
  static std::unique_ptr<zubsdk::Schedule> schedule(int variant = 0);

  // As schedule, with timer patterns and a start time.
  static std::unique_ptr<zubsdk::Timer> timer(int variant = 0);

  // Identifier the text of variant, name "Link <variant>", description, type
  // LINK, class id, owner, recycle, and links of five classes holding only
  // identifiers: a light, a group, a scene, a rule and a schedule.
  static std::unique_ptr<zubsdk::ResourceLink> resource_link(int variant = 0);
};

}  // namespace zub_test
