/*
 * Adds three sub-counts per sensor subtype to the resource parser. The constructor ties each key
 * to its own storage, the inherited parse fills them, and the creating override puts them in one
 * array by subtype.
 */
#include "src/zubparser/capabilities/SensorCapabilitiesParser.h"

#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

SensorCapabilitiesParser::SensorCapabilitiesParser(BridgeConnectionType connection_type,
                                                   const BridgeVersion* version)
    : ResourceCapabilitiesParser(connection_type, version) {
  // Registration order does not matter, since values are found by key; only the array built below
  // depends on order.
  add_sub_count(clip::Constants::Attribute::CLIP, &_clip);
  add_sub_count(clip::Constants::Attribute::ZLL, &_zll);
  add_sub_count(clip::Constants::Attribute::ZGP, &_zgp);
}

SensorCapabilitiesParser::~SensorCapabilitiesParser() = default;

void SensorCapabilitiesParser::clear_clip_variables() {
  // Each storage registered above needs its reset here, or an old count would reach the next
  // object.
  ResourceCapabilitiesParser::clear_clip_variables();
  _clip.reset();
  _zll.reset();
  _zgp.reset();
}

std::unique_ptr<BridgeResourceCapabilities> SensorCapabilitiesParser::create_resource_capabilities_object() const {
  // The indexes of SensorSubType: CLIP 0, ZLL 1, ZGP 2.
  return std::make_unique<BridgeSensorCapabilities>(
      get_available(), BridgeSensorCapabilities::PerSubType{_clip.get(), _zll.get(), _zgp.get()}, get_last_updated());
}

int32_t SensorCapabilitiesParser::get_type() const { return CLASS_TYPE_SENSOR_CAPABILITIES_PARSER; }

}  // namespace zubsdk
