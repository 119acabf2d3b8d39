/*
 * Reads a light-level sensor, whose state combines a number with two booleans and whose
 * configuration adds two numeric thresholds to the shared keys. The sensor parser builds one child
 * parser for each part and passes it to its base class. Each child ties its JSON keys to storages
 * once, on construction, and every later parse reuses those ties. The create methods then turn the
 * stored values into domain objects, so they give the results of the most recent parse.
 */
#include "src/zubparser/sensor/LightLevelSensorParser.h"

#include "src/domain/object/device/sensor/environment/LightLevelSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

LightLevelSensorStateParser::LightLevelSensorStateParser(BridgeConnectionType connection_type,
                                                         const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // Each key has a storage of its own, so the three values are read independently. In particular,
  // "daylight" and "dark" are not derived from each other or from the light level here.
  add_key<clip::Integer>(A::LIGHT_LEVEL, pu::set_integer, pu::set_integer_get_response, &_light_level);
  add_key<clip::Boolean>(A::DAYLIGHT, pu::set_boolean, pu::set_boolean_get_response, &_daylight);
  add_key<clip::Boolean>(A::DARK, pu::set_boolean, pu::set_boolean_get_response, &_dark);
}

LightLevelSensorStateParser::~LightLevelSensorStateParser() = default;

// Daylight goes before dark. Both come from boolean storages, so the compiler would not notice a
// swap, and the state would report the two flags exchanged.
std::unique_ptr<SensorState> LightLevelSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<LightLevelSensorState>(last_updated(), _light_level.get(), _daylight.get(), _dark.get());
}

int32_t LightLevelSensorStateParser::get_type() const { return CLASS_TYPE_LIGHT_LEVEL_SENSOR_STATE_PARSER; }

LightLevelSensorConfigurationParser::LightLevelSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                         const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {
  // Both thresholds are integers stored the same way, so the pairing of key and member in these
  // two lines is all that keeps them apart. No check compares one with the other.
  add_key<clip::Integer>(A::THRESHOLD_DARK, pu::set_integer, pu::set_integer_get_response, &_threshold_dark);
  add_key<clip::Integer>(A::THRESHOLD_OFFSET, pu::set_integer, pu::set_integer_get_response, &_threshold_offset);
}

LightLevelSensorConfigurationParser::~LightLevelSensorConfigurationParser() = default;

// The dark threshold has to come before the offset, for the two share a type. With these two and
// the six nulls in front, on() is the ninth of sixteen arguments, and pending() stands just before
// the LED indication.
std::unique_ptr<SensorConfiguration> LightLevelSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<LightLevelSensorConfiguration>(
      _threshold_dark.get(), _threshold_offset.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
      reachable(), battery(), alert(), usertest(), url(), pending(), led_indication());
}

int32_t LightLevelSensorConfigurationParser::get_type() const {
  return CLASS_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION_PARSER;
}

// The state parser and the configuration parser go to different setters of the base, which takes
// over ownership of both.
LightLevelSensorParser::LightLevelSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<LightLevelSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<LightLevelSensorConfigurationParser>(connection_type, version));
}

LightLevelSensorParser::~LightLevelSensorParser() = default;

// Identifier and type come from the base class's last parse, so calling this before any parse has
// nothing read from JSON to pass on.
std::unique_ptr<Sensor> LightLevelSensorParser::create_sensor_object() const {
  return std::make_unique<LightLevelSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t LightLevelSensorParser::get_type() const { return CLASS_TYPE_LIGHT_LEVEL_SENSOR_PARSER; }

}  // namespace zubsdk
