// BridgePathMethod is what a CLIP request needs besides its body: the path,
// relative to the user's API root (the connection puts its connection
// string in front), and the HTTP method. An empty path means no path could
// be built; BridgePathMethodConstructor logged why (the bridge's own
// collection path, which is the API root, is the one silent empty path).
// A plain value.
#pragma once

#include <string>
#include <utility>

#include "src/connection/bridgeconnection/IBridgeConnection.h"

namespace zubsdk {

struct BridgePathMethod {
  BridgePathMethod() = default;
  BridgePathMethod(std::string path, IBridgeConnection::RequestType method) : path(std::move(path)), method(method) {}

  std::string path;  // empty, or beginning with "/"
  IBridgeConnection::RequestType method = IBridgeConnection::REQUEST_TYPE_PUT;

  bool operator==(const BridgePathMethod& other) const { return path == other.path && method == other.method; }
  bool operator!=(const BridgePathMethod& other) const { return !(*this == other); }
};

}  // namespace zubsdk
