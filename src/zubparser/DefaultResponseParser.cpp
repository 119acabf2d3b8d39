/*
 * Hands whole answers to the shared response walk without a key table of its own, adding only the
 * error parser made in the constructor.
 */
#include "src/zubparser/DefaultResponseParser.h"

#include "src/zubparser/ClassType.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

namespace {

// Success paths are kept whole: no key table looks at them.
constexpr int DEFAULT_RESPONSE_PARSER_KEY_DEPTH = 2;

}  // namespace

DefaultResponseParser::DefaultResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version) {
  create_error_parser(connection_type, version);
}

DefaultResponseParser::~DefaultResponseParser() = default;

ParseResult DefaultResponseParser::parse(const zubsdk_lib::JSONNode&) { return ParseResult(); }

ParseResult DefaultResponseParser::parse_response(const zubsdk_lib::JSONNode& node) {
  // The null first argument means no success member is matched to a typed storage, so no state
  // from one answer can reach the next.
  return parser_util::parse_response(nullptr, get_error_parser(), node, DEFAULT_RESPONSE_PARSER_KEY_DEPTH, nullptr, true);
}

int32_t DefaultResponseParser::get_type() const { return CLASS_TYPE_DEFAULT_RESPONSE_PARSER; }

}  // namespace zubsdk
