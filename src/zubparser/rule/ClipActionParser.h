// ClipActionParser reads one action of a rule or the command of a schedule:
// "address" and "method" (texts) and "body" (any JSON object or array, kept
// as its compact text; any other value gives an empty text) into a new
// ClipAction of action type 0 whose sub address derives from the address.
// Other members are ignored; an object without any of the three still gives
// an action (every value absent). An answer with error entries gives only
// its errors. parse_response is the framework's.
//
// get_type answers CLASS_TYPE_CLIP_ACTION_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/ClipAction.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ClipActionParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  ClipActionParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ClipActionParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // A new action from the values of the last parse, owned by the caller.
  virtual std::unique_ptr<ClipAction> create_clip_action_object() const;

 private:
  void clear_clip_variables();

  parser_util::KeyTable _key_table;
  parser_util::Storage<clip::String> _address;
  parser_util::Storage<clip::String> _method;
  parser_util::Storage<clip::String> _body;  // compact JSON text
};

}  // namespace zubsdk
