/*
 * Reads the button event of a switch and builds the family's state, configuration and sensor
 * objects. The state parser registers the family's single key, while the configuration parser
 * relies wholly on inherited ones. Values travel from the node into storages and from there,
 * through the create methods, into new objects.
 */
#include "src/zubparser/sensor/SwitchParser.h"

#include "src/domain/object/device/sensor/switch/SwitchConfiguration.h"
#include "src/domain/object/device/sensor/switch/SwitchState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

SwitchStateParser::SwitchStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // The button event has its own pair of setters, one for each table, and both write to
  // _button_event. The storage is typed to match, so setters of another value type would not
  // compile here.
  add_key<clip::ButtonEvent>(A::BUTTON_EVENT, pu::set_buttonevent, pu::set_buttonevent_get_response, &_button_event);
}

SwitchStateParser::~SwitchStateParser() = default;

std::unique_ptr<SensorState> SwitchStateParser::create_sensor_state_object() const {
  return std::make_unique<SwitchState>(last_updated(), _button_event.get());
}

int32_t SwitchStateParser::get_type() const { return CLASS_TYPE_SWITCH_STATE_PARSER; }

SwitchConfigurationParser::SwitchConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

SwitchConfigurationParser::~SwitchConfigurationParser() = default;

// Six nulls precede on(), and the list ends with url(). The inherited pending and LED values are
// not passed, so they do not reach this object.
std::unique_ptr<SensorConfiguration> SwitchConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<SwitchConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(), reachable(),
                                               battery(), alert(), usertest(), url());
}

int32_t SwitchConfigurationParser::get_type() const { return CLASS_TYPE_SWITCH_CONFIGURATION_PARSER; }

SwitchParser::SwitchParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  // The version pointer is passed on as received, to this parser's base and to both part parsers.
  set_state_parser(std::make_unique<SwitchStateParser>(connection_type, version));
  set_config_parser(std::make_unique<SwitchConfigurationParser>(connection_type, version));
}

SwitchParser::~SwitchParser() = default;

// The switch starts with its identifier and type alone; the button event is carried by the
// separate SwitchState object.
std::unique_ptr<Sensor> SwitchParser::create_sensor_object() const {
  return std::make_unique<Switch>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t SwitchParser::get_type() const { return CLASS_TYPE_SWITCH_PARSER; }

}  // namespace zubsdk
