/*
 * Reads one condition object into a ClipCondition, passing its address, operator and value through
 * storages that a key table fills and that are cleared at the start of each parse.
 */
#include "src/zubparser/rule/ClipConditionParser.h"

#include "src/domain/object/ClipCondition.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

ClipConditionParser::ClipConditionParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {clip::Constants::Attribute::ADDRESS, {parser_util::set_string, &_address}},
          {clip::Constants::Attribute::OPERATOR, {parser_util::set_clip_operator, &_operator}},
          {clip::Constants::Attribute::VALUE, {parser_util::set_string, &_value}},
      } {
  create_error_parser(connection_type, version);
}

ClipConditionParser::~ClipConditionParser() = default;

// Keeps a member absent from this condition from inheriting the value of the one read before, as
// one parser can read a whole list.
void ClipConditionParser::clear_clip_variables() {
  _address.reset();
  _operator.reset();
  _value.reset();
}

ParseResult ClipConditionParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_key_table, node);
  // Storages the table left empty are passed as null, so an incomplete condition is still added.
  result.add_domain_object(
      std::make_unique<ClipCondition>(_address.get(), _operator.get(), _value.get(), nullptr, nullptr, nullptr));
  return result;
}

int32_t ClipConditionParser::get_type() const { return CLASS_TYPE_CLIP_CONDITION_PARSER; }

}  // namespace zubsdk
