// HumiditySensorParser reads humidity sensors (a CLIP type holding "Humidity") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// HumiditySensorStateParser for "state" and HumiditySensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/environment/HumiditySensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "humidity" (a number), in both tables; makes a HumiditySensorState.
// get_type answers CLASS_TYPE_HUMIDITY_SENSOR_STATE_PARSER.
class HumiditySensorStateParser : public AbstractSensorStateParser {
 public:
  HumiditySensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~HumiditySensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _humidity;
};

// No keys of its own; makes a HumiditySensorConfiguration without the pending list
// (the family keeps none).
// get_type answers CLASS_TYPE_HUMIDITY_SENSOR_CONFIGURATION_PARSER.
class HumiditySensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  HumiditySensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~HumiditySensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a HumiditySensor of the identifier and type read. get_type answers
// CLASS_TYPE_HUMIDITY_SENSOR_PARSER.
class HumiditySensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  HumiditySensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~HumiditySensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
