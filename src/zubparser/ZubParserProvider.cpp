#include "src/zubparser/ZubParserProvider.h"

#include "src/zubparser/ClipErrorParser.h"
#include "src/zubparser/DefaultResponseParser.h"
#include "src/zubparser/capabilities/CapabilitiesParser.h"
#include "src/zubparser/whitelist/WhitelistParser.h"

namespace zubsdk {

std::unique_ptr<IZubParser> ZubParserProvider::get_parser(ZubParserType type, BridgeConnectionType connection_type,
                                                          const BridgeVersion* version) {
  switch (type) {
    case ZUB_PARSER_TYPE_DEFAULT_RESPONSE:
      return std::make_unique<DefaultResponseParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CLIP_ERROR:
      return std::make_unique<ClipErrorParser>(connection_type, version);
    case ZUB_PARSER_TYPE_WHITELIST:
      return std::make_unique<WhitelistParser>(connection_type, version);
    case ZUB_PARSER_TYPE_CAPABILITIES:
      return std::make_unique<CapabilitiesParser>(connection_type, version);
    // ZUB_PARSER_TYPE_SCENE: SceneParser_1_11_0 when uses_scene_format_1_11_0(version),
    // else SceneParser (SceneFormat.h), added with the scene parsers.
    default:
      return nullptr;
  }
}

}  // namespace zubsdk
