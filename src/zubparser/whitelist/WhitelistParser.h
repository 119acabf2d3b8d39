// WhitelistParser reads the whitelist of a bridge: one member of the
// configuration's "whitelist" object into a WhitelistEntry (parse), and the
// bridge's answer to the creation of a user (parse_response).
//
// A whitelist member is named by the user name it grants and holds
// "last use date", "create date" (dates) and "name" (the application name,
// "#", the device name). parse gives one entry whose user name is the node's
// own name (none for a node without name); "name" is split at its first "#" (without one, the whole text is
// the app name and the device name is ""); an absent or unset "name" leaves
// both names absent. Other members are logged and skipped. An answer with
// error entries gives only its errors.
//
// parse_response gives the answer's responses and errors in order, then,
// when a success entry carried "username", one WhitelistEntry holding only
// that user name (pairing takes the new user name from it).
//
// User names are bridge credentials: no line this parser writes carries one
// (the unexpected-member line names an attribute, and a member whose value
// is an object, which may be a whitelist member keyed by a user name, is not
// named).
//
// get_type answers CLASS_TYPE_WHITELIST_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class WhitelistParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  WhitelistParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~WhitelistParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();

  parser_util::KeyTable _entry_table;             // members of a whitelist member
  parser_util::ResponseKeyTable _answer_table;    // success members of a creation answer
  parser_util::Storage<clip::Date> _last_used;
  parser_util::Storage<clip::Date> _created;
  parser_util::Storage<clip::String> _name;       // "app#device"
  parser_util::Storage<clip::String> _user_name;  // from a creation answer
};

}  // namespace zubsdk
