/*
 * Adds the "open" value to the shared sensor parsing and builds the open/close family's state,
 * configuration and sensor objects. The state constructor ties the key to a storage, the inherited
 * parse steps fill that storage, and the create methods afterwards only read what was stored. The
 * sensor parser gets one parser for each part and gives both the same connection type and version.
 */
#include "src/zubparser/sensor/OpenCloseSensorParser.h"

#include "src/domain/object/device/sensor/generic/OpenCloseSensorConfiguration.h"
#include "src/domain/object/device/sensor/generic/OpenCloseSensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

OpenCloseSensorStateParser::OpenCloseSensorStateParser(BridgeConnectionType connection_type,
                                                       const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // One storage serves both tables: set_boolean fills it from a state object,
  // set_boolean_get_response from a change answer. The tables and the clear step keep the address
  // of _open, so the storage must live as long as they do.
  add_key<clip::Boolean>(A::OPEN, pu::set_boolean, pu::set_boolean_get_response, &_open);
}

OpenCloseSensorStateParser::~OpenCloseSensorStateParser() = default;

std::unique_ptr<SensorState> OpenCloseSensorStateParser::create_sensor_state_object() const {
  return std::make_unique<OpenCloseSensorState>(last_updated(), _open.get());
}

int32_t OpenCloseSensorStateParser::get_type() const { return CLASS_TYPE_OPEN_CLOSE_SENSOR_STATE_PARSER; }

OpenCloseSensorConfigurationParser::OpenCloseSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                       const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

OpenCloseSensorConfigurationParser::~OpenCloseSensorConfigurationParser() = default;

// The arguments are told apart by position only: six nulls come first, so on() is the seventh.
// Adding or dropping one shifts every value after it.
std::unique_ptr<SensorConfiguration> OpenCloseSensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<OpenCloseSensorConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
                                                        reachable(), battery(), alert(), usertest(), url(),
                                                        led_indication());
}

int32_t OpenCloseSensorConfigurationParser::get_type() const {
  return CLASS_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION_PARSER;
}

OpenCloseSensorParser::OpenCloseSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  // Each part parser is handed over as a unique_ptr, so this class keeps no pointer of its own to
  // it.
  set_state_parser(std::make_unique<OpenCloseSensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<OpenCloseSensorConfigurationParser>(connection_type, version));
}

OpenCloseSensorParser::~OpenCloseSensorParser() = default;

// Only the identifier and type go in here; nothing read by the state or configuration parser is
// passed at this point.
std::unique_ptr<Sensor> OpenCloseSensorParser::create_sensor_object() const {
  return std::make_unique<OpenCloseSensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t OpenCloseSensorParser::get_type() const { return CLASS_TYPE_OPEN_CLOSE_SENSOR_PARSER; }

}  // namespace zubsdk
