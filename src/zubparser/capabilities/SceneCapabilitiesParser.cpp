/*
 * Adds the light-state sub-count to the resource parser; the inherited parse calls the clearing
 * and creating overrides here around the table walk.
 */
#include "src/zubparser/capabilities/SceneCapabilitiesParser.h"

#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

SceneCapabilitiesParser::SceneCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : ResourceCapabilitiesParser(connection_type, version) {
  // Registered once per parser; later parses refill the same storage.
  add_sub_count(clip::Constants::Attribute::LIGHT_STATES, &_light_states);
}

SceneCapabilitiesParser::~SceneCapabilitiesParser() = default;

void SceneCapabilitiesParser::clear_clip_variables() {
  // Without the base call, "available" would survive from the last parse.
  ResourceCapabilitiesParser::clear_clip_variables();
  _light_states.reset();
}

std::unique_ptr<BridgeResourceCapabilities> SceneCapabilitiesParser::create_resource_capabilities_object() const {
  // A missing "lightstates" is passed as null, distinct from a count of 0.
  return std::make_unique<BridgeSceneCapabilities>(get_available(), _light_states.get(), get_last_updated());
}

int32_t SceneCapabilitiesParser::get_type() const { return CLASS_TYPE_SCENE_CAPABILITIES_PARSER; }

}  // namespace zubsdk
