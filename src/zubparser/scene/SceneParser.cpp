/*
 * Reads a scene from its own node or from an answer, each through its own key table into shared
 * storages, and builds a Scene from them. Both routes first call clear_clip_variables, which is
 * virtual, so storages added by a subclass are emptied in the same step. The answer walk is a
 * separate method, which SceneParser_1_11_0 also calls before building its own Scene.
 */
#include "src/zubparser/scene/SceneParser.h"

#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int RESPONSE_KEY_DEPTH = 2;  // /scenes/ab12/name gives name

}  // namespace

SceneParser::SceneParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {A::NAME, {pu::set_string, &_name}},
          {A::LIGHTS, {pu::set_string_array, &_light_identifiers}},
          {A::ACTIVE, {pu::set_boolean, &_is_active}},
      },
      _response_key_table{
          {A::NAME, {pu::set_string_get_response, &_name}},
          {A::LIGHTS, {pu::set_string_array_get_response, &_light_identifiers}},
          {A::TRANSITION_TIME, {pu::set_integer_get_response, &_transition_time}},
      } {
  create_error_parser(connection_type, version);
}

SceneParser::~SceneParser() = default;

void SceneParser::clear_clip_variables() {
  _name.reset();
  _light_identifiers.reset();
  _is_active.reset();
  _transition_time.reset();
}

ParseResult SceneParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);
  const clip::String identifier(node.get_name().c_str());
  // The null is the transition time, which only the answer table reads.
  result.add_domain_object(
      std::make_unique<Scene>(&identifier, _name.get(), _light_identifiers.get(), _is_active.get(), nullptr));
  return result;
}

ParseResult SceneParser::walk_response(const zubsdk_lib::JSONNode& node, clip::Held<clip::String>* identifier) {
  clear_clip_variables();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, RESPONSE_KEY_DEPTH, identifier, false);
  // An identifier equal to None is turned into null, so callers have one test for a scene that was
  // not named.
  if (*identifier != nullptr && **identifier == clip::None()) {
    identifier->reset();
  }
  return result;
}

ParseResult SceneParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clip::Held<clip::String> identifier;
  ParseResult result = walk_response(node, &identifier);
  // Without an identifier the result still carries what the walk gathered, but no Scene.
  if (identifier != nullptr) {
    // The null is the active flag, which has no row in the answer table.
    result.add_domain_object(std::make_unique<Scene>(identifier.get(), _name.get(), _light_identifiers.get(), nullptr,
                                                     _transition_time.get()));
  }
  return result;
}

int32_t SceneParser::get_type() const { return CLASS_TYPE_SCENE_PARSER; }

}  // namespace zubsdk
