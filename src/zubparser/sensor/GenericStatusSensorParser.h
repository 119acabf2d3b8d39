// GenericStatusSensorParser reads generic status sensors (a CLIP type holding "GenericStatus") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// GenericStatusSensorStateParser for "state" and GenericStatusSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "status" (a number), in both tables; makes a GenericStatusSensorState.
// get_type answers CLASS_TYPE_GENERIC_STATUS_SENSOR_STATE_PARSER.
class GenericStatusSensorStateParser : public AbstractSensorStateParser {
 public:
  GenericStatusSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericStatusSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _status;
};

// No keys of its own; makes a GenericStatusSensorConfiguration without the pending list
// (the family keeps none).
// get_type answers CLASS_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION_PARSER.
class GenericStatusSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  GenericStatusSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericStatusSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a GenericStatusSensor of the identifier and type read. get_type answers
// CLASS_TYPE_GENERIC_STATUS_SENSOR_PARSER.
class GenericStatusSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  GenericStatusSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericStatusSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
