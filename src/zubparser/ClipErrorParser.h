// ClipErrorParser reads one "error" entry of a CLIP answer (the "error"
// member, whose value holds "type", "address" and "description") into a
// ClipError. Its result always fails (success false) and holds exactly one
// error, with each value absent when its member is missing; the callers merge
// it into theirs, where success stays as it was.
//
// It has no error parser of its own. get_type answers
// CLASS_TYPE_CLIP_ERROR_PARSER. One thread at a time (it keeps the values of
// the last parse until the next).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ClipErrorParser : public ZubParser {
 public:
  // Both arguments are ignored: errors read alike everywhere.
  ClipErrorParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ClipErrorParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();

  parser_util::KeyTable _key_table;
  parser_util::Storage<clip::ErrorType> _type;
  parser_util::Storage<clip::String> _address;
  parser_util::Storage<clip::String> _description;
};

}  // namespace zubsdk
