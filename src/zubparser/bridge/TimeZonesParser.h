// TimeZonesParser reads the bridge's list of time-zone names (the answer of
// "/info/timezones", an array of strings) into one TimeZones (identifier
// "0"); a null element or "none" becomes an unset name. An empty array, or
// a node that is no array or object, gives no object.
//
// parse is parse_response. It has no error parser: an error answer read
// through the collection or fetch entry points is logged and fails the
// result (see ZubParser.h). get_type answers CLASS_TYPE_TIME_ZONES_PARSER. One
// thread at a time.
#pragma once

#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class TimeZonesParser : public ZubParser {
 public:
  // Both arguments are ignored.
  TimeZonesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~TimeZonesParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
