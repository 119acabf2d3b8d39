/*
 * Reads a geofence sensor: a presence boolean for its state, and a radius and a device string for
 * its configuration. The sensor parser hands a parser for each part to its base, and these fill
 * their storages from the keys they registered on construction. The create methods then join those
 * values with the ones the base classes read. Because the storages are reused from one parse to
 * the next, a result has to be created before the same parser is run again.
 */
#include "src/zubparser/sensor/GeofenceSensorParser.h"

#include "src/domain/object/device/sensor/presence/GeofenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/GeofenceSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

GeofenceSensorStateParser::GeofenceSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // add_key gets the address of _presence, not a value, so the setters can write to the member on
  // each parse. The member is destroyed before the base class, whose destructor must therefore not
  // reach through that address.
  add_key<clip::Boolean>(A::PRESENCE, pu::set_boolean, pu::set_boolean_get_response, &_presence);
}

GeofenceSensorStateParser::~GeofenceSensorStateParser() = default;

std::unique_ptr<SensorState> GeofenceSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<GeofenceSensorState>(last_updated(), _presence.get());
}

int32_t GeofenceSensorStateParser::get_type() const { return CLASS_TYPE_GEOFENCE_SENSOR_STATE_PARSER; }

GeofenceSensorConfigurationParser::GeofenceSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                     const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {
  // Radius is a number and device a string, so the two calls differ in template type, setters and
  // storage type alike.
  add_key<clip::Integer>(A::RADIUS, pu::set_integer, pu::set_integer_get_response, &_radius);
  add_key<clip::String>(A::DEVICE, pu::set_string, pu::set_string_get_response, &_device);
}

GeofenceSensorConfigurationParser::~GeofenceSensorConfigurationParser() = default;

// The family's own two values come first, then six nulls, so on() is the ninth argument. Unlike
// the families without a pending list, this one passes pending() between url() and
// led_indication(), and the order matters.
std::unique_ptr<SensorConfiguration> GeofenceSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<GeofenceSensorConfiguration>(_radius.get(), _device.get(), nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, on(), reachable(), battery(), alert(),
                                                       usertest(), url(), pending(), led_indication());
}

int32_t GeofenceSensorConfigurationParser::get_type() const { return CLASS_TYPE_GEOFENCE_SENSOR_CONFIGURATION_PARSER; }

// The children are built with the sensor parser's own arguments; a different version or connection
// type in one of them would let the parts of one sensor be read under different settings.
GeofenceSensorParser::GeofenceSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<GeofenceSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<GeofenceSensorConfigurationParser>(connection_type, version));
}

GeofenceSensorParser::~GeofenceSensorParser() = default;

// The returned sensor carries just the identifier and type; the two trailing nulls mean that
// nothing from the child parsers is attached in this method.
std::unique_ptr<Sensor> GeofenceSensorParser::create_sensor_object() const {
  return std::make_unique<GeofenceSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t GeofenceSensorParser::get_type() const { return CLASS_TYPE_GEOFENCE_SENSOR_PARSER; }

}  // namespace zubsdk
