// GenericFlagSensorParser reads generic flag sensors (a CLIP type holding "GenericFlag") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// GenericFlagSensorStateParser for "state" and GenericFlagSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "flag" (a boolean), in both tables; makes a GenericFlagSensorState.
// get_type answers CLASS_TYPE_GENERIC_FLAG_SENSOR_STATE_PARSER.
class GenericFlagSensorStateParser : public AbstractSensorStateParser {
 public:
  GenericFlagSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericFlagSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Boolean> _flag;
};

// No keys of its own; makes a GenericFlagSensorConfiguration without the pending list
// (the family keeps none).
// get_type answers CLASS_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION_PARSER.
class GenericFlagSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  GenericFlagSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericFlagSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a GenericFlagSensor of the identifier and type read. get_type answers
// CLASS_TYPE_GENERIC_FLAG_SENSOR_PARSER.
class GenericFlagSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  GenericFlagSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GenericFlagSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
