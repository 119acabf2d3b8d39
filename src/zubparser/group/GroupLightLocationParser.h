// GroupLightLocationParser reads one member of a group's "locations" object
// (name: the light identifier; value: [x, y, z]) into a GroupLightLocation.
// An array of exactly three elements gives the three coordinates (a JSON
// null an unset one); anything else a location with the light identifier
// only. No error check: every node gives one location.
//
// get_type answers CLASS_TYPE_GROUP_LIGHT_LOCATION_PARSER. Stateless between
// parses; one thread at a time.
#pragma once

#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class GroupLightLocationParser : public ZubParser {
 public:
  // Both arguments are ignored.
  GroupLightLocationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~GroupLightLocationParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;
};

}  // namespace zubsdk
