// LightStateParser reads a light's "state" object, and the bridge's answer
// to a state change, into a LightState.
//
// parse (a state object): the node's error entries end the parse with only
// them; otherwise one LightState from the keys read ("reachable", "on",
// "alert", "bri", "effect", "hue", "sat", "ct", "colormode", "xy", the five
// increments, "transitiontime", "mode"). A missing "colormode" is derived
// from the colour values read (LightState's full constructor).
//
// parse_response (an answer list): one ClipResponse per success entry (the
// key is the path's last component: /lights/1/state/bri gives "bri") and
// the errors, then, always last, a LightState of the values read, also when
// the answer confirmed none (the caller applies only what it holds).
//
// get_type answers CLASS_TYPE_LIGHT_STATE_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/device/light/LightState.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class LightStateParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  LightStateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightStateParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  // The LightState parse would give, without a result around it (for the
  // many states of scenes): null when the node holds error entries.
  std::unique_ptr<LightState> read(const zubsdk_lib::JSONNode& node);
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();
  // The state of node, its error entries added to errors; null when it holds
  // any.
  std::unique_ptr<LightState> read_into(const zubsdk_lib::JSONNode& node, ParseResult* errors);
  // A state of the values read, which it takes over.
  std::unique_ptr<LightState> make_light_state();

  // Before the tables, which hold addresses of its fields: a member is
  // constructed in the order of declaration.
  LightState::Values _values;  // what the walk read, handed to the state made from it

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;
};

}  // namespace zubsdk
