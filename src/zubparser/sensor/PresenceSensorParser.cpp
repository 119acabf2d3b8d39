/*
 * Extends the shared sensor parsing with the presence family's values, one for the state and two
 * for the configuration, and builds the family's objects from them. The constructors register keys
 * against member storages, a parse or change answer fills these, and the create methods turn their
 * contents into new objects. The create methods are const and change no storage, so what they
 * return depends on the latest parse alone.
 */
#include "src/zubparser/sensor/PresenceSensorParser.h"

#include "src/domain/object/device/sensor/presence/PresenceSensorConfiguration.h"
#include "src/domain/object/device/sensor/presence/PresenceSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

PresenceSensorStateParser::PresenceSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // The base class, with its tables, and _presence are both constructed before this body runs, so
  // the address can be registered here.
  add_key<clip::Boolean>(A::PRESENCE, pu::set_boolean, pu::set_boolean_get_response, &_presence);
}

PresenceSensorStateParser::~PresenceSensorStateParser() = default;

std::unique_ptr<SensorState> PresenceSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<PresenceSensorState>(last_updated(), _presence.get());
}

int32_t PresenceSensorStateParser::get_type() const { return CLASS_TYPE_PRESENCE_SENSOR_STATE_PARSER; }

PresenceSensorConfigurationParser::PresenceSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                     const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {
  // Each number has its own storage and is cleared on its own. A change answer naming only the
  // sensitivity therefore leaves _maximum_sensitivity empty instead of keeping the number of an
  // earlier parse.
  add_key<clip::Integer>(A::SENSITIVITY, pu::set_integer, pu::set_integer_get_response, &_sensitivity);
  add_key<clip::Integer>(A::MAXIMUM_SENSITIVITY, pu::set_integer, pu::set_integer_get_response, &_maximum_sensitivity);
}

PresenceSensorConfigurationParser::~PresenceSensorConfigurationParser() = default;

// The family's two numbers lead the argument list and six nulls follow, so on() is the ninth
// argument. The order must match the constructor, because neighbouring arguments such as the two
// sensitivities share a type and a swap would still compile.
std::unique_ptr<SensorConfiguration> PresenceSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<PresenceSensorConfiguration>(_sensitivity.get(), _maximum_sensitivity.get(), nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, on(), reachable(), battery(),
                                                       alert(), usertest(), url(), pending(), led_indication());
}

int32_t PresenceSensorConfigurationParser::get_type() const { return CLASS_TYPE_PRESENCE_SENSOR_CONFIGURATION_PARSER; }

PresenceSensorParser::PresenceSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  // The state and configuration parsers are separate objects with separate storages, so clearing
  // one does not touch the other.
  set_state_parser(std::make_unique<PresenceSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<PresenceSensorConfigurationParser>(connection_type, version));
}

PresenceSensorParser::~PresenceSensorParser() = default;

// Called on a const parser, this makes a new sensor each time and passes its ownership to the
// caller.
std::unique_ptr<Sensor> PresenceSensorParser::create_sensor_object() const {
  return std::make_unique<PresenceSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t PresenceSensorParser::get_type() const { return CLASS_TYPE_PRESENCE_SENSOR_PARSER; }

}  // namespace zubsdk
