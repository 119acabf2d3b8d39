// OpenCloseSensorParser reads open/close sensors (a CLIP type holding "OpenClose") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// OpenCloseSensorStateParser for "state" and OpenCloseSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "open" (a boolean), in both tables; makes a OpenCloseSensorState.
// get_type answers CLASS_TYPE_OPEN_CLOSE_SENSOR_STATE_PARSER.
class OpenCloseSensorStateParser : public AbstractSensorStateParser {
 public:
  OpenCloseSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~OpenCloseSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Boolean> _open;
};

// No keys of its own; makes a OpenCloseSensorConfiguration without the pending list
// (the family keeps none).
// get_type answers CLASS_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION_PARSER.
class OpenCloseSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  OpenCloseSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~OpenCloseSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a OpenCloseSensor of the identifier and type read. get_type answers
// CLASS_TYPE_OPEN_CLOSE_SENSOR_PARSER.
class OpenCloseSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  OpenCloseSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~OpenCloseSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
