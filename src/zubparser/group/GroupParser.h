// GroupParser reads one group of a bridge's "groups" object (the member's
// name is the group's identifier) into a Group, and the answer to a group
// request.
//
// parse: the node's error entries end the parse with only them. Otherwise
// one Group of "name", "lights" (identifiers; a JSON null or "none" element
// an unset entry), "type", "class", "recycle", "state" (GroupStateParser),
// "stream" (GroupStreamParser), "locations" (each member through
// GroupLightLocationParser), "uniqueid" (for a Luminaire or LightSource
// only) and "modelid" (for a Luminaire only). A "state", "stream" or
// "locations" that is not an object or array is left out silently. The
// is-complete flag is false exactly when "lights" holds an unset entry.
//
// parse_response: one ClipResponse per success entry whose path ends in
// "id", "name", "lights", "class", "recycle" or "locations", plus those
// of the state and stream keys, and the errors; then, when the answer names
// a group (its "id" value, else the identifier of the first success path),
// one Group of those values with a GroupState and a GroupStream that are
// always present (empty when the answer names none of their keys).
//
// get_type answers CLASS_TYPE_GROUP_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class Group;
class GroupLightLocation;
class GroupState;
class GroupStream;

class GroupParser : public ZubParser {
 public:
  // Makes its state, location, stream and error parsers through the provider
  // with both values.
  GroupParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GroupParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  using LightLocations = clip::Array<GroupLightLocation>;

  void clear_clip_variables();
  // The locations of a "locations" object: one per member, in order.
  std::unique_ptr<LightLocations> read_locations(const zubsdk_lib::JSONNode& node) const;

  std::unique_ptr<IZubParser> _state_parser;
  std::unique_ptr<IZubParser> _location_parser;
  std::unique_ptr<IZubParser> _stream_parser;

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;

  parser_util::Storage<clip::String> _identifier;  // the "id" of an answer
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::Array<clip::String>> _light_identifiers;
  parser_util::Storage<clip::GroupType> _group_type;
  parser_util::Storage<clip::GroupClass> _group_class;
  parser_util::Storage<clip::Boolean> _recycle;
  parser_util::Storage<clip::String> _locations_text;  // the "locations" of an answer
};

}  // namespace zubsdk
