// GroupStateParser reads a group's "state" object ("any_on", "all_on") into
// a GroupState, and the same keys out of the answer to a group request.
//
// parse: the node's error entries end the parse with only them; otherwise
// one GroupState (also when neither key is present). parse_response: one
// ClipResponse per success entry whose path ends in one of the keys, the
// errors, then always a GroupState of what was read.
//
// get_type answers CLASS_TYPE_GROUP_STATE_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class GroupStateParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  GroupStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GroupStateParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;
  parser_util::Storage<clip::Boolean> _any_on;
  parser_util::Storage<clip::Boolean> _all_on;
};

}  // namespace zubsdk
