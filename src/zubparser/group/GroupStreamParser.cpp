/*
 * Fills four member storages from JSON through tables of key, setter and target, then builds a
 * GroupStream from them. A plain node and an answer to a request use separate tables but the same
 * storages, so a read starts by clearing what the one before left.
 */
#include "src/zubparser/group/GroupStreamParser.h"

#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int GROUP_STREAM_PARSER_RESPONSE_KEY_DEPTH = -1;  // /groups/1/stream/active gives active

}  // namespace

// The tables keep the addresses of this object's own storages, which are declared after them;
// taking the address of a member not yet constructed is allowed, as nothing reads it here. Each
// setter has to fit the type of its storage.
GroupStreamParser::GroupStreamParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {A::ACTIVE, {pu::set_boolean, &_active}},
          {A::OWNER, {pu::set_string, &_owner}},
          {A::PROXY_MODE, {pu::set_proxy_mode, &_proxy_mode}},
          {A::PROXY_NODE, {pu::set_string, &_proxy_node}},
      },
      _response_key_table{
          {A::ACTIVE, {pu::set_boolean_get_response, &_active}},
          {A::OWNER, {pu::set_string_get_response, &_owner}},
          {A::PROXY_MODE, {pu::set_proxy_mode_get_response, &_proxy_mode}},
          {A::PROXY_NODE, {pu::set_string_get_response, &_proxy_node}},
      } {
  create_error_parser(connection_type, version);
}

GroupStreamParser::~GroupStreamParser() = default;

// A storage added to the tables has to be reset here too, or its value would carry over from one
// group to the next.
void GroupStreamParser::clear_clip_variables() {
  _active.reset();
  _owner.reset();
  _proxy_mode.reset();
  _proxy_node.reset();
}

ParseResult GroupStreamParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);
  result.add_domain_object(
      std::make_unique<GroupStream>(_active.get(), _owner.get(), _proxy_mode.get(), _proxy_node.get()));
  return result;
}

ParseResult GroupStreamParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, GROUP_STREAM_PARSER_RESPONSE_KEY_DEPTH, nullptr, false);
  result.add_domain_object(
      std::make_unique<GroupStream>(_active.get(), _owner.get(), _proxy_mode.get(), _proxy_node.get()));
  return result;
}

int32_t GroupStreamParser::get_type() const { return CLASS_TYPE_GROUP_STREAM_PARSER; }

}  // namespace zubsdk
