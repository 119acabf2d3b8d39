/*
 * Builds a SceneAppData by two routes, from the object itself or from an answer, which share the
 * storages _version and _data. Each route empties them, lets its own key table fill them through
 * the pointers set in the constructor, then makes the object from what they hold.
 */
#include "src/zubparser/scene/SceneAppDataParser_1_11_0.h"

#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int SCENE_APP_DATA_RESPONSE_KEY_DEPTH = 2;  // /scenes/ab12/appdata/version gives appdata/version

// Answer keys keep two path parts, so this table needs the joined form where _key_table uses the
// bare key.
const std::string APP_DATA_VERSION = std::string(A::APP_DATA) + "/" + A::VERSION;
const std::string APP_DATA_DATA = std::string(A::APP_DATA) + "/" + A::DATA;

}  // namespace

SceneAppDataParser_1_11_0::SceneAppDataParser_1_11_0(BridgeConnectionType connection_type,
                                                     const BridgeVersion* version)
    : _key_table{
          {A::VERSION, {pu::set_integer, &_version}},
          {A::DATA, {pu::set_string, &_data}},
      },
      _response_key_table{
          {APP_DATA_VERSION, {pu::set_integer_get_response, &_version}},
          {APP_DATA_DATA, {pu::set_string_get_response, &_data}},
      } {
  create_error_parser(connection_type, version);
}

SceneAppDataParser_1_11_0::~SceneAppDataParser_1_11_0() = default;

ParseResult SceneAppDataParser_1_11_0::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // Values of an earlier parse must not reach this object when the node lacks a key.
  _version.reset();
  _data.reset();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);
  result.add_domain_object(std::make_unique<SceneAppData>(_version.get(), _data.get()));
  return result;
}

ParseResult SceneAppDataParser_1_11_0::parse_response(const zubsdk_lib::JSONNode& node) {
  _version.reset();
  _data.reset();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, SCENE_APP_DATA_RESPONSE_KEY_DEPTH, nullptr, false);
  // Added even beside errors, unlike in parse, and last, which is where SceneParser_1_11_0 takes
  // it from.
  result.add_domain_object(std::make_unique<SceneAppData>(_version.get(), _data.get()));
  return result;
}

int32_t SceneAppDataParser_1_11_0::get_type() const { return CLASS_TYPE_SCENE_APP_DATA_PARSER_1_11_0; }

}  // namespace zubsdk
