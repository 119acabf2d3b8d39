// SensorParserGeneric reads sensors of any family: it picks the family parser
// by each sensor's "type" (SensorParserProvider) and hands the sensor to it.
// A sensor without "type", or whose type names no family, is skipped without
// error. The family parser's errors are dropped: only the sensor counts.
//
// parse (one sensor object): error entries end it with only them; else the
// sensor, when one results. parse_collection (a "sensors" object): error
// entries end it with only them; else every member's sensor in order, then
// the sensors of one physical device joined into compound sensors
// (CompoundSensorUtils). parse_response: an empty successful result (change
// answers are read by the family parsers). get_type answers
// CLASS_TYPE_SENSOR_PARSER_GENERIC.
//
// One parser per family serves every sensor this parser reads (each of its
// parses starts from cleared storage); it is made when the first sensor of
// its family comes. One thread at a time (see IZubParser.h).
#pragma once

#include <array>
#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/SensorParserProvider.h"

namespace zubsdk {

class SensorParserGeneric : public ZubParser {
 public:
  // Keeps the connection type and a copy of version (borrowed, may be null,
  // only read during the call) for the family parsers it makes.
  SensorParserGeneric(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SensorParserGeneric() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_collection(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // The sensor node describes, read by its family's parser, owned by the
  // caller; null when it has no "type", names no family, or the family
  // parser gives no sensor.
  std::unique_ptr<Sensor> parse_sensor(const zubsdk_lib::JSONNode& node) const;

 private:
  // The parser of family (SensorParserProvider's numbering), made on first
  // use; null for a family that has none.
  AbstractSensorParser* parser_of_family(int family) const;

  BridgeConnectionType _connection_type;
  std::unique_ptr<BridgeVersion> _version;  // null when made without one
  mutable std::array<std::unique_ptr<AbstractSensorParser>, SensorParserProvider::FAMILY_COUNT> _family_parsers;
};

}  // namespace zubsdk
