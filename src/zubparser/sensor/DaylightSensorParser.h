// DaylightSensorParser reads daylight sensors (a CLIP type holding "Daylight") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// DaylightSensorStateParser for "state" and DaylightSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "daylight" (a boolean), in both tables; makes a DaylightSensorState.
// get_type answers CLASS_TYPE_DAYLIGHT_SENSOR_STATE_PARSER.
class DaylightSensorStateParser : public AbstractSensorStateParser {
 public:
  DaylightSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DaylightSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Boolean> _daylight;
};

// "long" (a string), "lat" (a string), "sunriseoffset" (a number), "sunsetoffset" (a number) in both tables;
// "configured" (a boolean) in the object table only (an answer's value is not taken);
// makes a DaylightSensorConfiguration keeping the pending list and LED indication.
// get_type answers CLASS_TYPE_DAYLIGHT_SENSOR_CONFIGURATION_PARSER.
class DaylightSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  DaylightSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DaylightSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::String> _longitude;
  parser_util::Storage<clip::String> _latitude;
  parser_util::Storage<clip::Integer> _sunrise_offset;
  parser_util::Storage<clip::Integer> _sunset_offset;
  parser_util::Storage<clip::Boolean> _configured;
};

// Makes a DaylightSensor of the identifier and type read. get_type answers
// CLASS_TYPE_DAYLIGHT_SENSOR_PARSER.
class DaylightSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  DaylightSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DaylightSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
