// RuleParser reads rules: a rule object (parse; a rules collection gives one
// rule per member, keyed by identifier) and the answer to a rule update
// (parse_response).
//
// A rule object holds "name", "owner", "lasttriggered", "created" (dates),
// "timestriggered", "status" (a rule-status text), "recycle", and the lists
// "conditions" and "actions". The node's own name is the identifier (none
// for a node without name). A list value that is not a JSON object or array
// gives no list; one that is gives a list, unset while empty, of the
// conditions or actions its children (array elements or object members, in
// order) read as; a child that reads as none is dropped silently. So
// "actions": [] gives an empty, unset list, and a string gives none. (A
// list is read from its subtree where it stands; answers carry it as
// compact JSON text, which is read again with the same result.)
//
// parse_response walks the answer's success entries (the key is the address
// after the rule's identifier) and error entries; when it gave at least one
// response, a Rule of the confirmed values (identifier from the first
// address) follows them.
//
// Answers with error entries give their errors and no rule. get_type
// answers 114. One thread at a time (see IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/resource/Rule.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class RuleParser : public ZubParser {
 public:
  // Makes its error parser and its action and condition parsers with both
  // values.
  RuleParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~RuleParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();
  // Appends a new Rule from the values read and the two lists.
  void add_rule(std::unique_ptr<Rule::Conditions> conditions, std::unique_ptr<Rule::Actions> actions,
                ParseResult* result) const;

  std::unique_ptr<IZubParser> _action_parser;
  std::unique_ptr<IZubParser> _condition_parser;
  parser_util::KeyTable _object_table;
  parser_util::ResponseKeyTable _answer_table;
  parser_util::Storage<clip::String> _identifier;
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _owner;
  parser_util::Storage<clip::String> _actions;     // compact JSON text
  parser_util::Storage<clip::String> _conditions;  // compact JSON text
  parser_util::Storage<clip::Date> _last_triggered;
  parser_util::Storage<clip::Date> _created;
  parser_util::Storage<clip::Integer> _times_triggered;
  parser_util::Storage<clip::RuleStatus> _status;
  parser_util::Storage<clip::Boolean> _recycle;
};

}  // namespace zubsdk
