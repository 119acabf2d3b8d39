// SceneAppDataParser_1_11_0 reads a scene's "appdata" object ("version", an
// integer, and "data", a text) into a SceneAppData, and the same values out
// of the answer to a scene request (paths ending in "appdata/version" and
// "appdata/data").
//
// parse: the node's error entries end the parse with only them; otherwise
// always one SceneAppData (also when neither key is present).
// parse_response: one ClipResponse per matching success entry, the errors,
// then always a SceneAppData of what was read.
//
// get_type answers CLASS_TYPE_SCENE_APP_DATA_PARSER_1_11_0. One thread at a
// time (see IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class SceneAppDataParser_1_11_0 : public ZubParser {
 public:
  // Makes its error parser with both values.
  SceneAppDataParser_1_11_0(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SceneAppDataParser_1_11_0() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;
  parser_util::Storage<clip::Integer> _version;
  parser_util::Storage<clip::String> _data;
};

}  // namespace zubsdk
