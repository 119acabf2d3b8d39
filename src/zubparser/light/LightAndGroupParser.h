// LightAndGroupParser reads an answer holding both "lights" and "groups"
// (each a collection keyed by identifier) into LightPoints and Groups, then
// groups the lights of multi-source fixtures into compound lights
// (MultiSourceLuminaireUtils::filter_and_construct_luminaires): the result
// holds the remaining lights and the groups in answer order, then the
// luminaires.
//
// Error entries: those of the node end the parse with only them; those of
// "lights" or of "groups" give a result with the errors and no object. A
// missing "lights" or "groups" is logged ("LightAndGroupParser: lights node
// missing", "... groups node missing") and the other half is still read.
//
// get_type answers CLASS_TYPE_LIGHT_AND_GROUP_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class LightAndGroupParser : public ZubParser {
 public:
  // Makes its light, group and error parsers through the provider with both
  // values.
  LightAndGroupParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~LightAndGroupParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  std::unique_ptr<IZubParser> _light_parser;
  std::unique_ptr<IZubParser> _group_parser;
};

}  // namespace zubsdk
