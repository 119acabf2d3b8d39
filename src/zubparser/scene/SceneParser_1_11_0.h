// SceneParser_1_11_0 reads a scene of a bridge from CLIP API version 1.11.0
// on: what SceneParser reads, and "owner", "recycle", "locked", "appdata"
// (SceneAppDataParser_1_11_0), "lastupdated", "picture", "version" and
// "lightstates" (one light state per light identifier, read by a
// LightStateParser).
//
// parse: the node's error entries end the parse with only them. Otherwise
// one Scene whose lights are those of "lights", in order (none when
// "lights" is missing; the light states are then not looked at), each with
// the state "lightstates" holds for its identifier (the first light of that
// identifier). Logged as errors, and left out, the scene still made:
// - "SceneParser_1_11_0: invalid json for light states" (or "... for app
//   data") for a "lightstates" (or "appdata") that is present but no JSON
//   object or array;
// - "SceneParser_1_11_0: light state could not be parsed" for a member whose
//   state reads as nothing or as an empty state (that light keeps no state;
//   the lights after it are kept);
// - "SceneParser_1_11_0: light state can not be linked to any light" for a
//   member naming no light of "lights".
//
// parse_response: SceneParser's, also reading "recycle" and "picture", and
// the app data of "appdata/version" and "appdata/data" (only when one of
// them is answered); the scene's lights carry no state.
//
// get_type answers CLASS_TYPE_SCENE_PARSER_1_11_0. One thread at a time (see
// IZubParser.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "src/zubparser/scene/SceneParser.h"

namespace zubsdk {

class LightState;
class LightStateParser;

class SceneParser_1_11_0 : public SceneParser {
 public:
  // Makes its error, light-state and app-data parsers with both values.
  SceneParser_1_11_0(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~SceneParser_1_11_0() override;

  using SceneParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 protected:
  void clear_clip_variables() override;

 private:
  std::unique_ptr<LightStateParser> _light_state_parser;
  std::unique_ptr<IZubParser> _app_data_parser;

  parser_util::Storage<clip::String> _owner;
  parser_util::Storage<clip::Boolean> _recycle;
  parser_util::Storage<clip::Boolean> _locked;
  parser_util::Storage<clip::Date> _last_updated;
  parser_util::Storage<clip::String> _picture;
  parser_util::Storage<clip::Integer> _version;

  // One scene's light states and its lights' identifiers with their places
  // (viewing the identifiers read): emptied at the start of each scene, so
  // that their room is kept for the next; read only while their scene is.
  using Place = std::pair<std::string_view, std::size_t>;
  std::vector<std::unique_ptr<LightState>> _states;
  std::vector<Place> _by_identifier;
};

}  // namespace zubsdk
