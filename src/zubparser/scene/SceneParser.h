// SceneParser reads a scene of a bridge before CLIP API version 1.11.0: one
// member of the "scenes" object (the member's name is the scene's
// identifier), and the answer to a scene request. SceneParser_1_11_0 reads
// the newer form; ZubParserProvider chooses by the bridge's version.
//
// parse: the node's error entries end the parse with only them; otherwise
// one Scene of "name", "lights" (each identifier a light holding only it)
// and "active".
//
// parse_response: one ClipResponse per success entry whose path, after the
// resource and identifier (/scenes/ab12/name), is "name", "lights" or
// "transitiontime"; the errors; then, when the answer names a scene (the
// identifier of its first success path) that is set, one Scene of those
// values.
//
// get_type answers CLASS_TYPE_SCENE_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class SceneParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  SceneParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SceneParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 protected:
  // Deletes and resets the values of the last parse.
  virtual void clear_clip_variables();
  // The walk over an answer with the response table; the identifier the
  // answer names (null when none).
  ParseResult walk_response(const zubsdk_lib::JSONNode& node, clip::Held<clip::String>* identifier);

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;

  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::Array<clip::String>> _light_identifiers;
  parser_util::Storage<clip::Boolean> _is_active;
  parser_util::Storage<clip::Integer> _transition_time;
};

}  // namespace zubsdk
