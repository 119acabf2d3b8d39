// GroupStreamParser reads a group's "stream" object ("active", "owner",
// "proxymode", "proxynode") into a GroupStream (values as read, without the
// stream's proxy rules), and the same keys out of the answer to a group
// request.
//
// parse: the node's error entries end the parse with only them; otherwise
// one GroupStream (also when no key is present). parse_response: one
// ClipResponse per success entry whose path ends in one of the keys, the
// errors, then always a GroupStream of what was read.
//
// get_type answers CLASS_TYPE_GROUP_STREAM_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class GroupStreamParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  GroupStreamParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GroupStreamParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;
  parser_util::Storage<clip::Boolean> _active;
  parser_util::Storage<clip::String> _owner;
  parser_util::Storage<clip::ProxyMode> _proxy_mode;
  parser_util::Storage<clip::String> _proxy_node;
};

}  // namespace zubsdk
