// ZubParserProvider makes the parser of a ZubParserType for a bridge: one
// switch, one row per type. A row is added when its parser class exists;
// types without a row (and 0 and every value outside 1..40) give null, which
// callers report as a missing parser.
//
// Stateless; any thread.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/zubparser/IZubParser.h"
#include "src/zubparser/ZubParserType.h"

namespace zubsdk {

class BridgeVersion;

class ZubParserProvider {
 public:
  ZubParserProvider() = delete;

  // A new parser, owned by the caller, made with the bridge's connection type
  // and version (borrowed, may be null, only read during the call); null for
  // a type without a parser.
  static std::unique_ptr<IZubParser> get_parser(ZubParserType type, BridgeConnectionType connection_type,
                                                const BridgeVersion* version);
};

}  // namespace zubsdk
