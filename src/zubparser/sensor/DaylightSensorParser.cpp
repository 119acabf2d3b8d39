/*
 * Turns the JSON of a daylight sensor into domain objects through three cooperating parsers. The
 * sensor parser owns one state parser and one configuration parser, both made in its constructor.
 * Each of those two registers its own keys with add_key, so that parsing fills its storages, and
 * the create method then hands the stored values to a new domain object. A create call therefore
 * belongs after a parse and before the next one, which clears the storages.
 */
#include "src/zubparser/sensor/DaylightSensorParser.h"

#include "src/domain/object/device/sensor/environment/DaylightSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/DaylightSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

// Keys are added in the constructor body because the storage members exist only after the base
// constructor has finished; the addresses handed to add_key are valid from here on.
DaylightSensorStateParser::DaylightSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  add_key<clip::Boolean>(A::DAYLIGHT, pu::set_boolean, pu::set_boolean_get_response, &_daylight);
}

DaylightSensorStateParser::~DaylightSensorStateParser() = default;

std::unique_ptr<SensorState> DaylightSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<DaylightSensorState>(last_updated(), _daylight.get());
}

int32_t DaylightSensorStateParser::get_type() const { return CLASS_TYPE_DAYLIGHT_SENSOR_STATE_PARSER; }

DaylightSensorConfigurationParser::DaylightSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                     const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {
  // For each key the template type, the setters and the storage's element type have to agree: a
  // clip::String key goes with the string setters and a Storage of clip::String.
  add_key<clip::String>(A::LONGITUDE, pu::set_string, pu::set_string_get_response, &_longitude);
  add_key<clip::String>(A::LATITUDE, pu::set_string, pu::set_string_get_response, &_latitude);
  add_key<clip::Integer>(A::SUNRISE_OFFSET, pu::set_integer, pu::set_integer_get_response, &_sunrise_offset);
  add_key<clip::Integer>(A::SUNSET_OFFSET, pu::set_integer, pu::set_integer_get_response, &_sunset_offset);
  // The null in the answer setter's place keeps this key out of the answer table. An object
  // holding "configured": true fills _configured, while the same pair in an answer leaves it as
  // the clearing at the start of parse_response left it.
  add_key<clip::Boolean>(A::CONFIGURED, pu::set_boolean, nullptr, &_configured);
}

DaylightSensorConfigurationParser::~DaylightSensorConfigurationParser() = default;

// Arguments go by position. Longitude comes before latitude and sunrise before sunset; each pair
// shares one type, so a swap would compile and mix up the values. The six nulls keep on() in
// eleventh place, and _configured closes the list after the LED indication.
std::unique_ptr<SensorConfiguration> DaylightSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<DaylightSensorConfiguration>(
      _longitude.get(), _latitude.get(), _sunrise_offset.get(), _sunset_offset.get(), nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, on(), reachable(), battery(), alert(), usertest(), url(), pending(), led_indication(),
      _configured.get());
}

int32_t DaylightSensorConfigurationParser::get_type() const { return CLASS_TYPE_DAYLIGHT_SENSOR_CONFIGURATION_PARSER; }

// The same version pointer goes to the base and to both child parsers, so none of the three may
// treat itself as its sole owner.
DaylightSensorParser::DaylightSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<DaylightSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<DaylightSensorConfigurationParser>(connection_type, version));
}

DaylightSensorParser::~DaylightSensorParser() = default;

std::unique_ptr<Sensor> DaylightSensorParser::create_sensor_object() const {
  return std::make_unique<DaylightSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t DaylightSensorParser::get_type() const { return CLASS_TYPE_DAYLIGHT_SENSOR_PARSER; }

}  // namespace zubsdk
