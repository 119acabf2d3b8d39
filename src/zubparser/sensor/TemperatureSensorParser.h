// TemperatureSensorParser reads temperature sensors (a CLIP type holding "Temperature") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// TemperatureSensorStateParser for "state" and TemperatureSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "temperature" (a number), in both tables; makes a TemperatureSensorState.
// get_type answers CLASS_TYPE_TEMPERATURE_SENSOR_STATE_PARSER.
class TemperatureSensorStateParser : public AbstractSensorStateParser {
 public:
  TemperatureSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~TemperatureSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _temperature;
};

// No keys of its own; makes a TemperatureSensorConfiguration without the pending list
// (the family keeps none).
// get_type answers CLASS_TYPE_TEMPERATURE_SENSOR_CONFIGURATION_PARSER.
class TemperatureSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  TemperatureSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~TemperatureSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a TemperatureSensor of the identifier and type read. get_type answers
// CLASS_TYPE_TEMPERATURE_SENSOR_PARSER.
class TemperatureSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  TemperatureSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~TemperatureSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
