// GeofenceSensorParser reads geofence sensors (a CLIP type holding "Geofence") with the
// sensor framework (AbstractSensorParser.h) and the family's own parsers below:
// GeofenceSensorStateParser for "state" and GeofenceSensorConfigurationParser for "config".
// The family parsers clear every value they hold at the start of every parse
// and parse_response. One thread at a time.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/presence/GeofenceSensor.h"
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

namespace zubsdk {

// "presence" (a boolean), in both tables; makes a GeofenceSensorState.
// get_type answers CLASS_TYPE_GEOFENCE_SENSOR_STATE_PARSER.
class GeofenceSensorStateParser : public AbstractSensorStateParser {
 public:
  GeofenceSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GeofenceSensorStateParser() override;

  std::unique_ptr<SensorState> create_sensor_state_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Boolean> _presence;
};

// "radius" (a number), "device" (a string) in both tables;
// makes a GeofenceSensorConfiguration keeping the pending list and LED indication.
// get_type answers CLASS_TYPE_GEOFENCE_SENSOR_CONFIGURATION_PARSER.
class GeofenceSensorConfigurationParser : public AbstractSensorConfigurationParser {
 public:
  GeofenceSensorConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GeofenceSensorConfigurationParser() override;

  std::unique_ptr<SensorConfiguration> create_sensor_configuration_object() const override;
  int32_t get_type() const override;

 private:
  parser_util::Storage<clip::Integer> _radius;
  parser_util::Storage<clip::String> _device;
};

// Makes a GeofenceSensor of the identifier and type read. get_type answers
// CLASS_TYPE_GEOFENCE_SENSOR_PARSER.
class GeofenceSensorParser : public AbstractSensorParser {
 public:
  // Makes its state and configuration parsers with both values.
  GeofenceSensorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GeofenceSensorParser() override;

  std::unique_ptr<Sensor> create_sensor_object() const override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
