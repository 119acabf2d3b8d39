// CapabilitiesParser reads a bridge's "capabilities" answer, one member per
// resource kind, into one BridgeCapabilities (identifier "0") holding an
// entry for each kind found:
//
//   "lights" 202, "sensors" 203, "groups" 102, "scenes" 103, "rules" 104,
//   "schedules" 107, "resourcelinks" 110, "whitelists" 101
//
// each read by its kind parser (ResourceCapabilitiesParser, or the scene,
// sensor and rule ones for their sub-counts). A kind whose value is not a
// JSON object gives no entry; other members (totals) are not read.
//
// There is no error parser: an answer of error entries fails the result
// (success false) with the framework's capped log line and still gives a
// BridgeCapabilities without entries. parse_response is the framework's
// (empty). get_type answers CLASS_TYPE_CAPABILITIES_PARSER. One thread at a
// time (see IZubParser.h).
#pragma once

#include "src/domain/types/BridgeConnectionType.h"
#include "src/zubparser/ZubParser.h"

namespace zubsdk {

class CapabilitiesParser : public ZubParser {
 public:
  // Both values are handed to the kind parsers; version (borrowed, may be
  // null) must outlive this parser.
  CapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CapabilitiesParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  BridgeConnectionType _connection_type;
  const BridgeVersion* _version;  // borrowed
};

}  // namespace zubsdk
