// The bridge's UPnP device description, served at "/description.xml". An
// address check that finds no bridge id in the public configuration falls
// back to it and reads the serial number from five consecutive elements:
//
//   <modelDescription>MODEL_DESCRIPTION</modelDescription>
//   <modelName>MODEL_NAME_PREFIX...</modelName>
//   <modelNumber>...</modelNumber>
//   <modelURL>MODEL_URL</modelURL>
//   <serialNumber>12 letters or digits</serialNumber>
//
// one per line, without indentation or carriage returns, so the document is
// written that way throughout. The fixed texts below are the ones a checker
// looks for; the rest (names, URLs) is neutral invented content.
#pragma once

#include <string>

#include "simulator/core/BridgeModel.h"

namespace zubsim {

struct DeviceDescription {
  static constexpr const char* MODEL_DESCRIPTION = "Quillmoor lighting bridge";
  static constexpr const char* MODEL_NAME_PREFIX = "Quillmoor bridge ";
  static constexpr const char* MODEL_URL = "http://www.example.com/bridge";
  static constexpr const char* CONTENT_TYPE = "text/xml";

  // The 12 lower-case hex digits a checker turns back into the bridge id by
  // inserting "FFFE" after the sixth: the id without that infix when the id
  // has it, otherwise the MAC address without its colons.
  static std::string serial_number(const BridgeConfig& config);

  // The document; address is the "host:port" the bridge listens on.
  static std::string xml(const BridgeConfig& config, const std::string& address);
};

}  // namespace zubsim
