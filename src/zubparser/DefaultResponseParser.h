// DefaultResponseParser reads answers to change requests whose success
// values need no typing: every success member becomes a string response of
// its address and its value's text (an object or array value as compact
// JSON), every error entry a ClipError. parse of a node alone answers an
// empty successful result. get_type answers CLASS_TYPE_DEFAULT_RESPONSE_PARSER.
// One thread at a time.
#pragma once

#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class DefaultResponseParser : public ZubParser {
 public:
  // Makes its error parser (ClipErrorParser).
  DefaultResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DefaultResponseParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
