#include "src/zubparser/rule/RuleParser.h"

#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

// The key of a success entry is its address after "/rules/<id>".
constexpr int RULE_PARSER_ANSWER_KEY_DEPTH = 2;

// The list a JSON value reads as: none unless it is an object or array
// (what its compact text would need to pass the validity check); else one
// element (T) per child that parser reads as one, in order.
template <typename T>
std::unique_ptr<clip::Array<T>> parse_list(const zubsdk_lib::JSONNode& value, IZubParser* parser) {
  if ((!value.is_object() && !value.is_array()) || parser == nullptr) {
    return nullptr;  // no list, silently
  }
  auto list = std::make_unique<clip::Array<T>>();
  list->reserve(value.size());
  for (const zubsdk_lib::JSONNode& child : value) {
    ParseResult child_result = parser->parse(child);
    if (child_result.success) {
      list->add_owned(child_result.take_first_domain_object<T>());
    }
  }
  return list;
}

// The same for a list kept as compact JSON text (from an answer): none for
// an absent, unset or invalid text.
template <typename T>
std::unique_ptr<clip::Array<T>> parse_list(const clip::String* text, IZubParser* parser) {
  if (text == nullptr || *text == clip::None()) {
    return nullptr;
  }
  std::unique_ptr<zubsdk_lib::JSONNode> tree = zubsdk_lib::JSONWorker::parse(text->get());
  return tree != nullptr ? parse_list<T>(*tree, parser) : nullptr;
}

// The list of member key of an object node: read from the member itself
// (the first of that name, as the key table reads), which gives what its
// compact text would give without writing and reading it again.
template <typename T>
std::unique_ptr<clip::Array<T>> parse_member_list(const zubsdk_lib::JSONNode& node, const char* key,
                                                  IZubParser* parser) {
  const zubsdk_lib::JSONNode* member = node.is_object() ? node.find(key) : nullptr;
  return member != nullptr ? parse_list<T>(*member, parser) : nullptr;
}

}  // namespace

RuleParser::RuleParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _action_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CLIP_ACTION, connection_type, version)),
      _condition_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CLIP_CONDITION, connection_type, version)) {
  // One row per field: the object setter, the answer setter (null where the
  // bridge sends the field on one side only) and the storage both fill.
  pu::add_table_fields(&_object_table, &_answer_table,
                       {
                           {A::NAME, pu::set_string, pu::set_string_get_response, &_name},
                           {A::OWNER, pu::set_string, pu::set_string_get_response, &_owner},
                           {A::LAST_TRIGGERED, pu::set_date, pu::set_date_get_response, &_last_triggered},
                           {A::CREATED, pu::set_date, pu::set_date_get_response, &_created},
                           {A::TIMES_TRIGGERED, pu::set_integer, pu::set_integer_get_response, &_times_triggered},
                           {A::STATUS, pu::set_rule_status, pu::set_rule_status_get_response, &_status},
                           {A::RECYCLE, pu::set_boolean, pu::set_boolean_get_response, &_recycle},
                           {A::ACTIONS, nullptr, pu::set_json_string_get_response, &_actions},
                           {A::CONDITIONS, nullptr, pu::set_json_string_get_response, &_conditions},
                       });
  create_error_parser(connection_type, version);
}

RuleParser::~RuleParser() = default;

void RuleParser::clear_clip_variables() {
  _identifier.reset();
  _name.reset();
  _owner.reset();
  _actions.reset();
  _conditions.reset();
  _last_triggered.reset();
  _created.reset();
  _times_triggered.reset();
  _status.reset();
  _recycle.reset();
}

ParseResult RuleParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_object_table, node);
  if (!node.get_name().empty()) {
    _identifier = std::make_unique<clip::String>(node.get_name().c_str());
  }
  // Actions first, then conditions (the order their log lines come in).
  std::unique_ptr<Rule::Actions> actions =
      parse_member_list<ClipAction>(node, clip::Constants::Attribute::ACTIONS, _action_parser.get());
  std::unique_ptr<Rule::Conditions> conditions =
      parse_member_list<ClipCondition>(node, clip::Constants::Attribute::CONDITIONS, _condition_parser.get());
  add_rule(std::move(conditions), std::move(actions), &result);
  return result;
}

ParseResult RuleParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      parser_util::parse_response(&_answer_table, get_error_parser(), node, RULE_PARSER_ANSWER_KEY_DEPTH, &_identifier, true);
  if (result.get_domain_object_count() != 0) {
    std::unique_ptr<Rule::Actions> actions = parse_list<ClipAction>(_actions.get(), _action_parser.get());
    std::unique_ptr<Rule::Conditions> conditions =
        parse_list<ClipCondition>(_conditions.get(), _condition_parser.get());
    add_rule(std::move(conditions), std::move(actions), &result);
  }
  return result;
}

void RuleParser::add_rule(std::unique_ptr<Rule::Conditions> conditions, std::unique_ptr<Rule::Actions> actions,
                          ParseResult* result) const {
  auto rule = std::make_unique<Rule>(_identifier.get(), _name.get(), _owner.get(), nullptr, nullptr, _status.get(),
                                     _last_triggered.get(), _created.get(), _times_triggered.get(), _recycle.get());
  rule->take_conditions(std::move(conditions));
  rule->take_actions(std::move(actions));
  result->add_domain_object(std::move(rule));
}

int32_t RuleParser::get_type() const { return CLASS_TYPE_RULE_PARSER; }

}  // namespace zubsdk
