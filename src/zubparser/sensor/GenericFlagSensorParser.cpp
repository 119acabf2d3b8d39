/*
 * Reads a generic flag sensor by splitting the work between a state parser, which adds one boolean
 * key, and a configuration parser, which relies wholly on the keys its base class reads. The
 * sensor parser creates both and hands them to its base, which owns them from then on. Values
 * travel from the JSON into storages or base accessors, and from there into the domain objects the
 * create methods build. Those methods only read what the last parse left behind.
 */
#include "src/zubparser/sensor/GenericFlagSensorParser.h"

#include "src/domain/object/device/sensor/generic/GenericFlagSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

GenericFlagSensorStateParser::GenericFlagSensorStateParser(BridgeConnectionType connection_type,
                                                           const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // The key is registered with both an object setter and an answer setter that write to the same
  // _flag, so a full read and an answer end up in one place.
  add_key<clip::Boolean>(A::FLAG, pu::set_boolean, pu::set_boolean_get_response, &_flag);
}

GenericFlagSensorStateParser::~GenericFlagSensorStateParser() = default;

// Each call builds a separate object that the caller owns. The parser itself stays unchanged, as
// the method is const.
std::unique_ptr<SensorState> GenericFlagSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<GenericFlagSensorState>(last_updated(), _flag.get());
}

int32_t GenericFlagSensorStateParser::get_type() const { return CLASS_TYPE_GENERIC_FLAG_SENSOR_STATE_PARSER; }

GenericFlagSensorConfigurationParser::GenericFlagSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                           const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

GenericFlagSensorConfigurationParser::~GenericFlagSensorConfigurationParser() = default;

// The thirteen arguments are positional: six nulls, then the shared values. led_indication()
// follows url() directly, since this configuration takes no pending list; adding pending() between
// them would not match the constructor's order.
std::unique_ptr<SensorConfiguration> GenericFlagSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<GenericFlagSensorConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
                                                          reachable(), battery(), alert(), usertest(), url(),
                                                          led_indication());
}

int32_t GenericFlagSensorConfigurationParser::get_type() const {
  return CLASS_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION_PARSER;
}

// Both child parsers get the same connection type and version as the sensor parser, so all three
// work under the same settings.
GenericFlagSensorParser::GenericFlagSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<GenericFlagSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<GenericFlagSensorConfigurationParser>(connection_type, version));
}

GenericFlagSensorParser::~GenericFlagSensorParser() = default;

// Only the identifier and the type are passed on; the last two constructor arguments are null at
// this point.
std::unique_ptr<Sensor> GenericFlagSensorParser::create_sensor_object() const {
  return std::make_unique<GenericFlagSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t GenericFlagSensorParser::get_type() const { return CLASS_TYPE_GENERIC_FLAG_SENSOR_PARSER; }

}  // namespace zubsdk
