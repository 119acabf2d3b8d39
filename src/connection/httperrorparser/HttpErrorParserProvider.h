// HttpErrorParserProvider picks the parser of failed HTTP answers for a
// connection type: the portal's for REMOTE, the bridge's for every other.
#pragma once

#include <memory>

#include "src/connection/httperrorparser/IHttpErrorParser.h"
#include "src/domain/types/BridgeConnectionType.h"

namespace zubsdk {

class HttpErrorParserProvider {
 public:
  HttpErrorParserProvider() = delete;

  // A new parser, never null.
  static std::unique_ptr<IHttpErrorParser> get_parser(BridgeConnectionType connection_type);
};

}  // namespace zubsdk
