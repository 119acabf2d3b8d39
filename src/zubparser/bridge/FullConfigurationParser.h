// FullConfigurationParser reads a bridge's whole state: the answer to GET of
// the user's path, and the library's own stored snapshot, which has the same
// shape. The members "lights", "scenes", "groups", "sensors", "schedules",
// "rules" and "resourcelinks" are read in that order, each child by its
// kind's parser (the child's name is the object's identifier); then "config"
// is read by the configuration parser, given the objects read so far, so
// first-generation software-update lists reach the lights and sensors of the
// same document. The whitelist entries and the configuration follow the
// resources. Finally the member lights of multi-source luminaires and the
// member sensors of compound devices are grouped into their compounds
// (MultiSourceLuminaireUtils, CompoundSensorUtils).
//
// An answer holding error entries gives only its errors. A child its parser
// cannot read contributes what that parser answers (often nothing, with the
// parser's own log line); the rest of the document is still read.
//
// get_type answers CLASS_TYPE_FULL_CONFIGURATION_PARSER. One thread at a time
// (see IZubParser.h): the sub-parsers keep the values of the parse in progress.
#pragma once

#include <memory>

#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class FullConfigurationParser : public ZubParser {
 public:
  // Makes one parser per member and the error parser with both values
  // (version borrowed, only read here; may be null).
  FullConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~FullConfigurationParser() override;

  FullConfigurationParser(const FullConfigurationParser&) = delete;
  FullConfigurationParser& operator=(const FullConfigurationParser&) = delete;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  std::unique_ptr<IZubParser> _light_parser;
  std::unique_ptr<IZubParser> _scene_parser;
  std::unique_ptr<IZubParser> _group_parser;
  std::unique_ptr<IZubParser> _sensor_parser;
  std::unique_ptr<IZubParser> _schedule_parser;
  std::unique_ptr<IZubParser> _rule_parser;
  std::unique_ptr<IZubParser> _resource_link_parser;
  std::unique_ptr<IZubParser> _configuration_parser;
};

}  // namespace zubsdk
