// LightParser reads one light of a bridge's "lights" object (the member's
// name is the light's identifier; an unnamed root gives the empty
// identifier) into a LightPoint, and the answer to a rename.
//
// parse: the node's error entries end the parse with only them. Otherwise
// the light gets
// - its state from "state" read by a LightStateParser (a "state" that is not
//   an object or array logs "LightParser: invalid json", a state read that
//   yields none logs "LightParser: light state could not be parsed"; either
//   way the light has no state, and that read's errors stay in the result);
// - its configuration from "name", "modelid", "uniqueid",
//   "manufacturername", "swversion" and "luminaireuniqueid";
// - its catalogue entry for the model id and software version (a copy of
//   the default entry when either is missing or unknown), with the features
//   "STREAM_RENDERING" and "STREAM_PROXYING" added or removed by
//   "capabilities"/"streaming"/"renderer" and "proxy" when "capabilities" is
//   present (nothing carries over from the light read before);
// - its software update read from "swupdate" by a DeviceSoftwareUpdateParser
//   (its errors appended; none when that read yields nothing), or a default
//   one (update state UNKNOWN) without "swupdate".
// Other members ("type", "config", ...) are ignored.
//
// parse_response: one ClipResponse per success entry whose path ends in
// "name" after its resource and identifier (/lights/1/name), the errors,
// then a LightConfiguration holding only the name read.
//
// get_type answers CLASS_TYPE_LIGHT_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class LightInfo;

class LightParser : public ZubParser {
 public:
  // Streaming capabilities of one light as read from "capabilities".
  struct Capabilities {
    bool renderer = false;
    bool proxy = false;
  };

  // Makes its light-state, software-update and error parsers through the
  // provider with both values.
  LightParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // Null without a "capabilities" member; otherwise the flags "streaming"
  // holds (false where a key or "streaming" is missing, null or "none").
  std::unique_ptr<Capabilities> parse_capabilities(const zubsdk_lib::JSONNode& node);

  // A copy of the catalogue entry of the model id and software version last
  // read (the default entry when either is missing or unset, or the
  // catalogue has none), its streaming features set by capabilities when
  // given. Owned by the caller.
  std::unique_ptr<LightInfo> create_light_info(const Capabilities* capabilities) const;

 private:
  void clear_clip_variables();

  std::unique_ptr<IZubParser> _light_state_parser;
  std::unique_ptr<IZubParser> _software_update_parser;

  parser_util::KeyTable _key_table;
  parser_util::KeyTable _streaming_key_table;
  parser_util::ResponseKeyTable _response_key_table;

  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _model_id;
  parser_util::Storage<clip::String> _unique_id;
  parser_util::Storage<clip::String> _manufacturer_name;
  parser_util::Storage<clip::String> _sw_version;
  parser_util::Storage<clip::String> _luminaire_unique_id;
  parser_util::Storage<clip::Boolean> _renderer;
  parser_util::Storage<clip::Boolean> _proxy;
};

}  // namespace zubsdk
