/*
 * Reads a humidity sensor, adding one integer to the state keys and none to the configuration
 * keys. The sensor parser makes one child parser for each of the two parts and gives both to its
 * base class. The state value passes from the registered setter to a storage and then to a new
 * state object, while the configuration is put together purely from base class accessors. The
 * create methods are const and leave the parsed values in place.
 */
#include "src/zubparser/sensor/HumiditySensorParser.h"

#include "src/domain/object/device/sensor/environment/HumiditySensorConfiguration.h"
#include "src/domain/object/device/sensor/environment/HumiditySensorState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

HumiditySensorStateParser::HumiditySensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorStateParser(connection_type, version) {
  // Both setters write to _humidity, so whichever kind of parse ran last decides the value that
  // the state object receives.
  add_key<clip::Integer>(A::HUMIDITY, pu::set_integer, pu::set_integer_get_response, &_humidity);
}

HumiditySensorStateParser::~HumiditySensorStateParser() = default;

// The number is passed on without scaling, so its unit is whatever the sensor's JSON uses; code
// that displays it has to do any conversion.
std::unique_ptr<SensorState> HumiditySensorStateParser::create_sensor_state_object() const {
  return std::make_unique<HumiditySensorState>(last_updated(), _humidity.get());
}

int32_t HumiditySensorStateParser::get_type() const { return CLASS_TYPE_HUMIDITY_SENSOR_STATE_PARSER; }

HumiditySensorConfigurationParser::HumiditySensorConfigurationParser(BridgeConnectionType connection_type,
                                                                     const BridgeVersion* version)
    : AbstractSensorConfigurationParser(connection_type, version) {}

HumiditySensorConfigurationParser::~HumiditySensorConfigurationParser() = default;

// Positions matter here: six nulls, then on() as the seventh of thirteen arguments. The LED
// indication comes straight after the URL because no pending list is passed.
std::unique_ptr<SensorConfiguration> HumiditySensorConfigurationParser::create_sensor_configuration_object() const {
  // Name, model id, software version, manufacturer name, unique id and
  // recycle are the sensor's own keys: the sensor parser sets them.
  return std::make_unique<HumiditySensorConfiguration>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, on(),
                                                       reachable(), battery(), alert(), usertest(), url(),
                                                       led_indication());
}

int32_t HumiditySensorConfigurationParser::get_type() const { return CLASS_TYPE_HUMIDITY_SENSOR_CONFIGURATION_PARSER; }

// The children are made in the constructor body, after the base is complete, because the two set
// calls are base class methods that store into it.
HumiditySensorParser::HumiditySensorParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : AbstractSensorParser(connection_type, version) {
  set_state_parser(std::make_unique<HumiditySensorStateParser>(connection_type, version));
  set_config_parser(std::make_unique<HumiditySensorConfigurationParser>(connection_type, version));
}

HumiditySensorParser::~HumiditySensorParser() = default;

// Every call gives the caller a new sensor, with null in the last two places.
std::unique_ptr<Sensor> HumiditySensorParser::create_sensor_object() const {
  return std::make_unique<HumiditySensor>(identifier(), sensor_type(), nullptr, nullptr);
}

int32_t HumiditySensorParser::get_type() const { return CLASS_TYPE_HUMIDITY_SENSOR_PARSER; }

}  // namespace zubsdk
