// DeviceSearchStatusParser reads the status of a search for new devices: a
// node with up to two members, "lights" and "sensors", each the bridge's
// answer of one search (the found devices by identifier, each an object with
// "name", plus "lastscan": "active", "none" or the UTC time of the last
// scan). It makes one DeviceSearchStatus: the found lights (DOMAIN_TYPE_LIGHT)
// then the found sensors (DOMAIN_TYPE_SENSOR), in order; active when either
// answer's "lastscan" is "active"; otherwise the last scan is the lights' time
// when it has one, else the sensors'.
//
// Error entries: the node's own end the parse with only them. Those of
// "lights" are kept and leave "sensors" unread; the status is still made
// from what was read. parse_response answers an empty failed result (the
// status is never the answer to a change). get_type answers
// CLASS_TYPE_DEVICE_SEARCH_STATUS_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class DeviceSearchStatusParser : public ZubParser {
 public:
  // Makes its error parser with both values.
  DeviceSearchStatusParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~DeviceSearchStatusParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // One entry per member of answer (an object or array) except "lastscan",
  // in order: the kind, the member's name as identifier and its "name" (none
  // when missing or when the member is no object). Nothing for other nodes.
  static DeviceSearchStatus::DeviceInfoList parse_device_info(DomainType type, const zubsdk_lib::JSONNode& answer);
};

}  // namespace zubsdk
