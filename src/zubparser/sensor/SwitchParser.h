// SwitchParser reads switch sensors (a CLIP type holding "Switch") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// SwitchStateParser for "state" and SwitchConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/switch/Switch.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "buttonevent" (a number) in both tables, always read as a set button event:
// null and "none" give code 0. Makes a SwitchState. get_type answers
// CLASS_TYPE_SWITCH_STATE_PARSER.
class SwitchStateParser : public AbstractSensorStateParser {
 public:
  SwitchStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SwitchStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::ButtonEvent> _button_event;
};

// No keys of its own; makes a SwitchConfiguration without the pending list
// and the LED indication (the family keeps neither).
// get_type answers CLASS_TYPE_SWITCH_CONFIGURATION_PARSER.
class SwitchConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  SwitchConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SwitchConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;
};

// Makes a Switch of the identifier and type read. get_type answers
// CLASS_TYPE_SWITCH_PARSER.
class SwitchParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  SwitchParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SwitchParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
