/*
 * Reads a generic status sensor, whose state carries one number of its own and whose configuration
 * has nothing beyond the shared keys. The sensor parser installs a state parser and a
 * configuration parser in its constructor, before any parse can run. During a parse the number
 * lands in the state parser's storage, and the create methods afterwards copy nothing back: they
 * only build new domain objects from what was read. Each parser answers get_type with a constant
 * of its own.
 */
#include "src/zubparser/sensor/GenericStatusSensorParser.h"

#include "src/domain/object/device/sensor/generic/GenericStatusSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

GenericStatusSensorStateParser::GenericStatusSensorStateParser(BridgeConnectionType connection_type,
                                                               const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // The integer type, the integer setters and the integer storage belong together; changing the
  // kind of value means changing all of them, along with the GenericStatusSensorState constructor
  // call below.
  add_key<clip::Integer>(A::STATUS, pu::set_integer, pu::set_integer_get_response, &_status);
}

GenericStatusSensorStateParser::~GenericStatusSensorStateParser() = default;

// No conversion or range check happens here: the number goes on to the state as the setter stored
// it, next to the last-updated time read by the base.
std::unique_ptr<SensorState> GenericStatusSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<GenericStatusSensorState>(last_updated(), _status.get());
}

int32_t GenericStatusSensorStateParser::get_type() const { return CLASS_TYPE_GENERIC_STATUS_SENSOR_STATE_PARSER; }

// The body is empty because this family adds no keys; a new one would need an add_key call here, a
// storage member and a place in the create call below.
GenericStatusSensorConfigurationParser::GenericStatusSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                               const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

GenericStatusSensorConfigurationParser::~GenericStatusSensorConfigurationParser() = default;

// The six nulls hold the places before on(), which has to be the seventh argument. The remaining
// values come from the base class's accessors, so they reflect its latest parse.
std::unique_ptr<SensorConfiguration> GenericStatusSensorConfigurationParser::create_sensor_configuration_object()
    const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<GenericStatusSensorConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
                                                            reachable(), battery(), alert(), usertest(), url(),
                                                            led_indication());
}

int32_t GenericStatusSensorConfigurationParser::get_type() const {
  return CLASS_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION_PARSER;
}

// Ownership of each child moves to the base with the temporary unique_ptr, so this class keeps no
// pointer to them.
GenericStatusSensorParser::GenericStatusSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<GenericStatusSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<GenericStatusSensorConfigurationParser>(connection_type, version));
}

GenericStatusSensorParser::~GenericStatusSensorParser() = default;

std::unique_ptr<Sensor> GenericStatusSensorParser::create_sensor_object() const {
  return std::make_unique<GenericStatusSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t GenericStatusSensorParser::get_type() const { return CLASS_TYPE_GENERIC_STATUS_SENSOR_PARSER; }

}  // namespace zubsdk
