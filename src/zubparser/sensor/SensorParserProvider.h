// SensorParserProvider picks the family parser of a sensor by its CLIP type
// text. Ten family words are looked for, letter case respected, anywhere in
// the text and in this order; the first one found decides: "Temperature",
// "Humidity", "Daylight", "LightLevel", "GenericFlag", "GenericStatus",
// "Presence", "Geofence", "OpenClose", "Switch". So "CLIPGenericStatus" is a
// generic-status sensor and a text holding both "Presence" and "Switch" a
// presence sensor. None found: no parser (the sensor is skipped).
//
// Stateless; any thread.
#pragma once

#include <memory>
#include <string>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"

namespace zubsdk {

class BridgeVersion;

class SensorParserProvider {
 public:
  SensorParserProvider() = delete;

  // A new family parser made with connection_type and version (borrowed,
  // may be null, only read during the call), owned by the caller; null when
  // the text names no family.
  static std::unique_ptr<AbstractSensorParser> get_parser(const std::string& type,
                                                          BridgeConnectionType connection_type,
                                                          const BridgeVersion* version);

  // The same choice in two steps, for callers that keep one parser per
  // family: the family's place in the order above (0 to FAMILY_COUNT - 1),
  // or -1 when the text names none; then a parser of that family (null for a
  // place outside the list).
  static constexpr int FAMILY_COUNT = 10;
  static int find_family(const std::string& type);
  static std::unique_ptr<AbstractSensorParser> get_parser_of_family(int family, BridgeConnectionType connection_type,
                                                                    const BridgeVersion* version);
};

}  // namespace zubsdk
