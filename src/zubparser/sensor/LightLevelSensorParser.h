// LightLevelSensorParser reads light-level sensors (a CLIP type holding "LightLevel") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// LightLevelSensorStateParser for "state" and LightLevelSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "lightlevel" (a number), "daylight" (a boolean), "dark" (a boolean), in both tables; makes a LightLevelSensorState.
// get_type answers CLASS_TYPE_LIGHT_LEVEL_SENSOR_STATE_PARSER.
class LightLevelSensorStateParser : public AbstractSensorStateParser {
 public:
  LightLevelSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightLevelSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _light_level;
  parser_util::Storage<clip::Boolean> _daylight;
  parser_util::Storage<clip::Boolean> _dark;
};

// "tholddark" (a number), "tholdoffset" (a number) in both tables;
// makes a LightLevelSensorConfiguration keeping the pending list and LED indication.
// get_type answers CLASS_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION_PARSER.
class LightLevelSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  LightLevelSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightLevelSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _threshold_dark;
  parser_util::Storage<clip::Integer> _threshold_offset;
};

// Makes a LightLevelSensor of the identifier and type read. get_type answers
// CLASS_TYPE_LIGHT_LEVEL_SENSOR_PARSER.
class LightLevelSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  LightLevelSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightLevelSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
