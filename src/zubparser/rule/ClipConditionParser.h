// ClipConditionParser reads one condition of a rule: "address" and "value"
// (texts) and "operator" (one of "eq", "gt", "lt", "dx", "ddx", "stable",
// "not stable", "in", "not in"; another text is logged and leaves the
// operator absent) into a new ClipCondition without attribute, device or
// resource. Other members are ignored; an object without any of the three
// still gives a condition. An answer with error entries gives only its
// errors. parse_response is the framework's.
//
// get_type answers CLASS_TYPE_CLIP_CONDITION_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ClipConditionParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  ClipConditionParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ClipConditionParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();

  parser_util::KeyTable _key_table;
  parser_util::Storage<clip::String> _address;
  parser_util::Storage<clip::ClipConditionOperator> _operator;
  parser_util::Storage<clip::String> _value;
};

}  // namespace zubsdk
