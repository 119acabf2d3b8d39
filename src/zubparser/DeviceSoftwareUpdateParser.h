// DeviceSoftwareUpdateParser reads the software-update object of a light or
// sensor (its "swupdate" member): "state" (an update-state text; null or an
// unknown text reads as UNKNOWN) and "lastinstall" (a UTC date; null or
// "none" an unset date) into one DeviceSoftwareUpdate.
//
// parse answers the error entries of the node when it holds some, else one
// DeviceSoftwareUpdate (also when neither key is present: both values are
// then absent). parse_response answers an empty successful result.
// get_type answers CLASS_TYPE_DEVICE_SOFTWARE_UPDATE_PARSER. One thread at a
// time (see IZubParser.h).
#pragma once

#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class DeviceSoftwareUpdateParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  DeviceSoftwareUpdateParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DeviceSoftwareUpdateParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  parser_util::KeyTable _key_table;
  parser_util::Storage<parser_util::DeviceSoftwareUpdateState> _state;
  parser_util::Storage<clip::Date> _last_install;
};

}  // namespace zubsdk
