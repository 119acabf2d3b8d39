/*
 * Builds Group objects from two shapes of JSON: parse reads a full group node, whose name is the
 * identifier, and parse_response reads the answer to a change, where the identifier comes from an
 * entry or its path. Both fill the same member storage through their own key table, so each clears
 * it first. State, stream and light locations go to sub-parsers and are put into the group at the
 * end. The storage makes the parser stateful: one call must end before the next begins.
 */
#include "src/zubparser/group/GroupParser.h"

#include <utility>

#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int RESPONSE_KEY_DEPTH = -1;  // /groups/1/name gives name

// A null or unset type matches nothing, so callers need no check of their own.
bool group_parser_has_type(const clip::GroupType* type, const clip::GroupType& wanted) {
  return type != nullptr && !(*type == clip::None()) && type->get() == wanted.get();
}

bool group_parser_is_unset(const clip::String* identifier) { return identifier == nullptr || *identifier == clip::None(); }

// A held part ("state", "stream", "locations") is read only when it is an
// object or array: exactly the values whose text passes the JSON validity
// check. Null otherwise.
const zubsdk_lib::JSONNode* group_parser_part_of(const zubsdk_lib::JSONNode& node, const char* key) {
  const zubsdk_lib::JSONNode* part = node.find(key);
  return part != nullptr && (part->is_object() || part->is_array()) ? part : nullptr;
}

// The first T of parser's parse of node, or null.
template <typename T>
std::unique_ptr<T> first_of(IZubParser* parser, const zubsdk_lib::JSONNode* node) {
  if (parser == nullptr || node == nullptr) {
    return nullptr;
  }
  // The object is moved out of the temporary result, which is destroyed with whatever else it
  // holds when this statement ends.
  return parser->parse(*node).take_first_domain_object<T>();
}

}  // namespace

// Both tables hold addresses of this object's members, so the parser must stay where it was built.
// The sub-parsers may be null; each use tests for that.
GroupParser::GroupParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _state_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_GROUP_STATE, connection_type, version)),
      _location_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_GROUP_LIGHT_LOCATION, connection_type, version)),
      _stream_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_GROUP_STREAM, connection_type, version)),
      _key_table{
          {A::NAME, {pu::set_string, &_name}},
          {A::LIGHTS, {pu::set_string_array, &_light_identifiers}},
          {A::TYPE, {pu::set_group_type, &_group_type}},
          {A::GROUP_CLASS, {pu::set_group_class, &_group_class}},
          {A::RECYCLE, {pu::set_boolean, &_recycle}},
      },
      _response_key_table{
          {A::IDENTIFIER, {pu::set_string_get_response, &_identifier}},
          {A::NAME, {pu::set_string_get_response, &_name}},
          {A::LIGHTS, {pu::set_string_array_get_response, &_light_identifiers}},
          {A::GROUP_CLASS, {pu::set_group_class_get_response, &_group_class}},
          {A::RECYCLE, {pu::set_boolean_get_response, &_recycle}},
          {A::LOCATIONS, {pu::set_json_string_get_response, &_locations_text}},
      } {
  create_error_parser(connection_type, version);
}

GroupParser::~GroupParser() = default;

// Must name every member that either table writes; one left out would carry a value from one group
// into the next.
void GroupParser::clear_clip_variables() {
  _identifier.reset();
  _name.reset();
  _light_identifiers.reset();
  _group_type.reset();
  _group_class.reset();
  _recycle.reset();
  _locations_text.reset();
}

std::unique_ptr<GroupParser::LightLocations> GroupParser::read_locations(const zubsdk_lib::JSONNode& node) const {
  // Starts as an empty list, so a "locations" part without members gives an empty list, while a
  // missing part leaves the caller's pointer null.
  auto locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
  if (_location_parser == nullptr) {
    return locations;
  }
  for (const zubsdk_lib::JSONNode& member : node) {
    ParseResult result = _location_parser->parse(member);
    // A member that yields no location is passed over and the rest are still read.
    if (std::unique_ptr<GroupLightLocation> location = result.take_first_domain_object<GroupLightLocation>()) {
      locations->add(location.get());
    }
  }
  return locations;
}

ParseResult GroupParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // Cleared before the error check, so a parse that ends early leaves no old values behind.
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);

  // Stays null when the part is missing or a plain value; unlike parse_response, no empty state or
  // stream is put in its place.
  const std::unique_ptr<GroupState> state = first_of<GroupState>(_state_parser.get(), group_parser_part_of(node, A::STATE));
  const std::unique_ptr<GroupStream> stream = first_of<GroupStream>(_stream_parser.get(), group_parser_part_of(node, A::STREAM));
  std::unique_ptr<LightLocations> locations;
  if (const zubsdk_lib::JSONNode* locations_node = group_parser_part_of(node, A::LOCATIONS)) {
    locations = read_locations(*locations_node);
  }

  std::unique_ptr<clip::String> unique_id;
  std::unique_ptr<clip::String> model_id;
  // The type decides which extra attributes are read, so the table walk must come first. A
  // luminaire gets unique and model identifiers, a light source only the unique one, and other
  // types neither, even when the node has them.
  if (group_parser_has_type(_group_type.get(), clip::GroupType::LUMINAIRE) ||
      group_parser_has_type(_group_type.get(), clip::GroupType::LIGHT_SOURCE)) {
    unique_id = pu::parse_string_attribute(A::UNIQUE_ID, node);
  }
  if (group_parser_has_type(_group_type.get(), clip::GroupType::LUMINAIRE)) {
    model_id = pu::parse_string_attribute(A::MODEL_ID, node);
  }

  // One unset light identifier makes the group incomplete: "1", unset, "3" stops at the second
  // with false. A missing or empty list leaves it true.
  bool complete = true;
  if (_light_identifiers != nullptr) {
    for (const clip::String* identifier : _light_identifiers->get()) {
      if (group_parser_is_unset(identifier)) {
        complete = false;
        break;
      }
    }
  }
  const clip::Boolean is_complete(complete);
  // The identifier is the node's own name, so the node must be passed as the named member of its
  // parent.
  const clip::String identifier(node.get_name().c_str());
  result.add_domain_object(std::make_unique<Group>(
      &identifier, _name.get(), _group_type.get(), _group_class.get(), model_id.get(), unique_id.get(),
      _light_identifiers.get(), _recycle.get(), state.get(), locations.get(), stream.get(), &is_complete));
  return result;
}

ParseResult GroupParser::parse_response(const zubsdk_lib::JSONNode& node) {
  // The response table writes to the same members as parse, so values of an earlier group must go
  // first.
  clear_clip_variables();
  pu::Storage<clip::String> path_identifier;
  ParseResult result = pu::parse_response(&_response_key_table, get_error_parser(), node, RESPONSE_KEY_DEPTH,
                                          &path_identifier, false);
  pu::Storage<clip::String> identifier;
  if (_identifier != nullptr) {
    // An identifier entry wins over the path. When it is present but unset, identifier stays null
    // and the path is not used instead.
    if (!(*_identifier == clip::None())) {
      identifier = std::make_unique<clip::String>(pu::id_from_path(_identifier->get()).c_str());
    }
  } else {
    identifier = std::move(path_identifier);
  }
  // Without an identifier no group can be named: the result goes back with what the walk reported,
  // and state and stream are not read.
  if (group_parser_is_unset(identifier.get())) {
    return result;
  }

  // The state and stream keys of the same answer, through their own tables.
  // The walk above already reported the errors: theirs are dropped.
  std::unique_ptr<GroupState> state;
  std::unique_ptr<GroupStream> stream;
  if (_state_parser != nullptr) {
    ParseResult state_result = _state_parser->parse_response(node);
    // Taken out before the merge, so the state ends up inside the group and not as a separate
    // object in the result.
    state = state_result.take_last_domain_object<GroupState>();
    state_result.take<const Error>();
    pu::merge_results(std::move(state_result), &result);
  }
  if (_stream_parser != nullptr) {
    ParseResult stream_result = _stream_parser->parse_response(node);
    stream = stream_result.take_last_domain_object<GroupStream>();
    // Dropped before the merge for the same reason as the state's errors: each would be reported
    // again.
    stream_result.take<const Error>();
    pu::merge_results(std::move(stream_result), &result);
  }
  // The group of a response carries a state and a stream even when the answer held neither; in
  // that case they are empty objects.
  if (state == nullptr) {
    state = std::make_unique<GroupState>();
  }
  if (stream == nullptr) {
    stream = std::make_unique<GroupStream>();
  }
  std::unique_ptr<LightLocations> locations;
  // Here the locations were stored as JSON text, so they are parsed again before read_locations
  // can walk them. If that gives no node, locations stays null and the group is still made.
  if (_locations_text != nullptr && !(*_locations_text == clip::None())) {
    if (std::unique_ptr<zubsdk_lib::JSONNode> parsed = zubsdk_lib::JSONWorker::parse(_locations_text->get())) {
      locations = read_locations(*parsed);
    }
  }
  // The null arguments are the type, the model and unique identifiers and the completeness flag,
  // which this method does not read from a response.
  result.add_domain_object(std::make_unique<Group>(identifier.get(), _name.get(), nullptr, _group_class.get(),
                                                   nullptr, nullptr, _light_identifiers.get(), _recycle.get(),
                                                   state.get(), locations.get(), stream.get(), nullptr));
  return result;
}

int32_t GroupParser::get_type() const { return CLASS_TYPE_GROUP_PARSER; }

}  // namespace zubsdk
