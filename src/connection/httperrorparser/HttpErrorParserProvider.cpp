/*
 * Decides with a single comparison, so a connection type added later gets the plain
 * HttpErrorParser unless a branch for it is put in here.
 */
#include "src/connection/httperrorparser/HttpErrorParserProvider.h"

#include "src/connection/httperrorparser/HttpErrorParser.h"
#include "src/connection/httperrorparser/PortalConnectionErrorParser.h"

namespace zubsdk {

std::unique_ptr<IHttpErrorParser> HttpErrorParserProvider::get_parser(BridgeConnectionType connection_type) {
  if (connection_type == BRIDGE_CONNECTION_TYPE_REMOTE) {
    return std::make_unique<PortalConnectionErrorParser>();
  }
  return std::make_unique<HttpErrorParser>();
}

}  // namespace zubsdk
