/*
 * Turns one named JSON value into a light's position, telling a usable coordinate triple from
 * everything else by its shape alone.
 */
#include "src/zubparser/group/GroupLightLocationParser.h"

#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

namespace {

constexpr std::size_t COORDINATES = 3;

}  // namespace

GroupLightLocationParser::GroupLightLocationParser(BridgeConnectionType, const BridgeVersion*) {}

GroupLightLocationParser::~GroupLightLocationParser() = default;

ParseResult GroupLightLocationParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  const clip::String light_identifier(node.get_name().c_str());
  // The size is checked before indexing: [0.5, 1, 0] gives x 0.5, y 1 and z 0, while [0.5, 1]
  // takes the other branch.
  if (node.is_array() && node.size() == COORDINATES) {
    const auto x = parser_util::to_double(node[0]);
    const auto y = parser_util::to_double(node[1]);
    const auto z = parser_util::to_double(node[2]);
    result.add_domain_object(std::make_unique<GroupLightLocation>(&light_identifier, x.get(), y.get(), z.get()));
  } else {
    // Null coordinates mark the position as absent, which differs from a position at 0, 0, 0.
    result.add_domain_object(std::make_unique<GroupLightLocation>(&light_identifier, nullptr, nullptr, nullptr));
  }
  return result;
}

int32_t GroupLightLocationParser::get_type() const { return CLASS_TYPE_GROUP_LIGHT_LOCATION_PARSER; }

}  // namespace zubsdk
