/*
 * Adds to the abstract sensor parsers what is particular to temperature sensors: one state key,
 * and the factory methods that turn the values read into model objects. The sensor parser installs
 * a state parser and a configuration parser in its constructor, so each of those parts is read by
 * an object of its own. The factory methods are const and only look at what a parse has left
 * behind, so they are of use after a parse.
 */
#include "src/zubparser/sensor/TemperatureSensorParser.h"

#include "src/domain/object/device/sensor/environment/TemperatureSensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

TemperatureSensorStateParser::TemperatureSensorStateParser(BridgeConnectionType connection_type,
                                                           const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // One slot serves two setters, one for a parse and one for an answer. The constructor body runs
  // after _temperature is constructed, so the address registered here is that of a live slot
  // inside this object.
  add_key<clip::Integer>(A::TEMPERATURE, pu::set_integer, pu::set_integer_get_response, &_temperature);
}

TemperatureSensorStateParser::~TemperatureSensorStateParser() = default;

std::unique_ptr<SensorState> TemperatureSensorStateParser::create_sensor_state_object() const {
  // get() lends the slot's pointer without giving up the slot; when no temperature was read, the
  // null goes on to the state object.
  return std::make_unique<TemperatureSensorState>(last_updated(), _temperature.get());
}

int32_t TemperatureSensorStateParser::get_type() const { return CLASS_TYPE_TEMPERATURE_SENSOR_STATE_PARSER; }

TemperatureSensorConfigurationParser::TemperatureSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                           const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

TemperatureSensorConfigurationParser::~TemperatureSensorConfigurationParser() = default;

// Arguments go by position: six nulls, then the seven values read by the configuration base, so a
// changed constructor needs the same change here.
std::unique_ptr<SensorConfiguration> TemperatureSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<TemperatureSensorConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
                                                          reachable(), battery(), alert(), usertest(), url(),
                                                          led_indication());
}

int32_t TemperatureSensorConfigurationParser::get_type() const {
  return CLASS_TYPE_TEMPERATURE_SENSOR_CONFIGURATION_PARSER;
}

TemperatureSensorParser::TemperatureSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  // Both family parsers get the same connection type and version as this parser, which takes them
  // over as unique_ptrs.
  set_state_parser(std::make_unique<TemperatureSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<TemperatureSensorConfigurationParser>(connection_type, version));
}

TemperatureSensorParser::~TemperatureSensorParser() = default;

std::unique_ptr<Sensor> TemperatureSensorParser::create_sensor_object() const {
  // The last two arguments are null: neither family parser is consulted here, so the result rests
  // on the identifier and type alone.
  return std::make_unique<TemperatureSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t TemperatureSensorParser::get_type() const { return CLASS_TYPE_TEMPERATURE_SENSOR_PARSER; }

}  // namespace zubsdk
