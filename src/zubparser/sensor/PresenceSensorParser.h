// PresenceSensorParser reads presence sensors (a CLIP type holding "Presence") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// PresenceSensorStateParser for "state" and PresenceSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "presence" (a boolean), in both tables; makes a PresenceSensorState.
// get_type answers CLASS_TYPE_PRESENCE_SENSOR_STATE_PARSER.
class PresenceSensorStateParser : public AbstractSensorStateParser {
 public:
  PresenceSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~PresenceSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Boolean> _presence;
};

// "sensitivity" (a number), "sensitivitymax" (a number) in both tables;
// makes a PresenceSensorConfiguration keeping the pending list and LED indication.
// get_type answers CLASS_TYPE_PRESENCE_SENSOR_CONFIGURATION_PARSER.
class PresenceSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  PresenceSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~PresenceSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _sensitivity;
  parser_util::Storage<clip::Integer> _maximum_sensitivity;
};

// Makes a PresenceSensor of the identifier and type read. get_type answers
// CLASS_TYPE_PRESENCE_SENSOR_PARSER.
class PresenceSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  PresenceSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~PresenceSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
