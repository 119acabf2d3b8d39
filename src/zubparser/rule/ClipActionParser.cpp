/*
 * Reads one action object into a ClipAction: a key table copies the known members into storages,
 * and create_clip_action_object builds the result from whatever they hold.
 */
#include "src/zubparser/rule/ClipActionParser.h"

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

// The table is initialised before the storages it points to, as it is declared first. That works
// because only their addresses are taken here.
ClipActionParser::ClipActionParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {clip::Constants::Attribute::ADDRESS, {parser_util::set_string, &_address}},
          {clip::Constants::Attribute::METHOD, {parser_util::set_string, &_method}},
          {clip::Constants::Attribute::BODY, {parser_util::set_json_string, &_body}},
      } {
  create_error_parser(connection_type, version);
}

ClipActionParser::~ClipActionParser() = default;

void ClipActionParser::clear_clip_variables() {
  _address.reset();
  _method.reset();
  _body.reset();
}

ParseResult ClipActionParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  // Errors end the call before the table runs, so no action is added.
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_key_table, node);
  result.add_domain_object(create_clip_action_object());
  return result;
}

// Depends on the storages, so it gives an action with no values until a parse has filled them.
std::unique_ptr<ClipAction> ClipActionParser::create_clip_action_object() const {
  return std::make_unique<ClipAction>(_address.get(), _method.get(), _body.get(), CLIP_ACTION_TYPE_NONE, nullptr,
                                      nullptr, nullptr, nullptr);
}

int32_t ClipActionParser::get_type() const { return CLASS_TYPE_CLIP_ACTION_PARSER; }

}  // namespace zubsdk
