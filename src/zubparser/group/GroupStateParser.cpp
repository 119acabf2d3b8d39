/*
 * Turns the any_on and all_on flags into a GroupState by way of two lookup tables, each tying a
 * key to a setter and to the member storage it fills. Reading a node and reading an answer share
 * those storages, so both reset them before parser_util walks the table, and then build the object
 * from whatever the walk left there.
 */
#include "src/zubparser/group/GroupStateParser.h"

#include "src/domain/object/resource/GroupState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int GROUP_STATE_PARSER_RESPONSE_KEY_DEPTH = -1;  // /groups/1/state/any_on gives any_on

}  // namespace

GroupStateParser::GroupStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {A::ANY_ON, {pu::set_boolean, &_any_on}},
          {A::ALL_ON, {pu::set_boolean, &_all_on}},
      },
      _response_key_table{
          {A::ANY_ON, {pu::set_boolean_get_response, &_any_on}},
          {A::ALL_ON, {pu::set_boolean_get_response, &_all_on}},
      } {
  create_error_parser(connection_type, version);
}

GroupStateParser::~GroupStateParser() = default;

ParseResult GroupStateParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  _any_on.reset();
  _all_on.reset();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);
  result.add_domain_object(std::make_unique<GroupState>(_any_on.get(), _all_on.get()));
  return result;
}

ParseResult GroupStateParser::parse_response(const zubsdk_lib::JSONNode& node) {
  _any_on.reset();
  _all_on.reset();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, GROUP_STATE_PARSER_RESPONSE_KEY_DEPTH, nullptr, false);
  // Added without looking at the error count, unlike in parse: an answer with one success and one
  // error still delivers the flag that was read.
  result.add_domain_object(std::make_unique<GroupState>(_any_on.get(), _all_on.get()));
  return result;
}

int32_t GroupStateParser::get_type() const { return CLASS_TYPE_GROUP_STATE_PARSER; }

}  // namespace zubsdk
