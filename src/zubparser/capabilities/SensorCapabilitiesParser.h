// SensorCapabilitiesParser reads the "sensors" member of a capabilities
// answer: "available" and the sub-counts "clip", "zll" and "zgp" (each an
// object with "available") into a BridgeSensorCapabilities, the three counts
// at the indexes 0, 1 and 2. See ResourceCapabilitiesParser.h. get_type
// answers 163.
#pragma once

#include "src/zubparser/capabilities/ResourceCapabilitiesParser.h"

namespace zubsdk {

class SensorCapabilitiesParser : public ResourceCapabilitiesParser {
 public:
  SensorCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SensorCapabilitiesParser() override;

  int32_t get_type() const override;
  void clear_clip_variables() override;
  std::unique_ptr<BridgeResourceCapabilities> create_resource_capabilities_object() const override;

 private:
  parser_util::Storage<clip::Integer> _clip;
  parser_util::Storage<clip::Integer> _zll;
  parser_util::Storage<clip::Integer> _zgp;
};

}  // namespace zubsdk
