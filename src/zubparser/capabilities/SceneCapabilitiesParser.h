// SceneCapabilitiesParser reads the "scenes" member of a capabilities answer:
// "available" and the sub-count "lightstates" (an object with "available")
// into a BridgeSceneCapabilities. See ResourceCapabilitiesParser.h. get_type
// answers 162.
#pragma once

#include "src/zubparser/capabilities/ResourceCapabilitiesParser.h"

namespace zubsdk {

class SceneCapabilitiesParser : public ResourceCapabilitiesParser {
 public:
  SceneCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SceneCapabilitiesParser() override;

  int32_t get_type() const override;
  void clear_clip_variables() override;
  std::unique_ptr<BridgeResourceCapabilities> create_resource_capabilities_object() const override;

 private:
  parser_util::Storage<clip::Integer> _light_states;
};

}  // namespace zubsdk
