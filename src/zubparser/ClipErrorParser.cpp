/*
 * Fills three storages through a key table and builds one ClipError from them. The table is wired
 * once in the constructor, and every parse clears the storages, refills them and wraps the error
 * in a failed result.
 */
#include "src/zubparser/ClipErrorParser.h"

#include "src/domain/object/error/ClipError.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

// The table holds the addresses of this object's own storages, so parsing the node writes straight
// into the members.
ClipErrorParser::ClipErrorParser(BridgeConnectionType, const BridgeVersion*)
    : _key_table{
          {clip::Constants::Attribute::TYPE, {parser_util::set_error_type, &_type}},
          {clip::Constants::Attribute::ADDRESS, {parser_util::set_string, &_address}},
          {clip::Constants::Attribute::DESCRIPTION, {parser_util::set_string, &_description}},
      } {}

ClipErrorParser::~ClipErrorParser() = default;

void ClipErrorParser::clear_clip_variables() {
  _type.reset();
  _address.reset();
  _description.reset();
}

ParseResult ClipErrorParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // Must come before the table is applied, or a member missing from this node would keep the
  // previous error's value.
  clear_clip_variables();
  parser_util::parse(_key_table, node);
  result.add_error(std::make_unique<ClipError>(nullptr, _type.get(), _address.get(), _description.get()));
  result.success = false;
  return result;
}

int32_t ClipErrorParser::get_type() const { return CLASS_TYPE_CLIP_ERROR_PARSER; }

}  // namespace zubsdk
