#include "src/knownbridges/KnownBridge.h"

namespace zubsdk {

namespace {

const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

KnownBridge::KnownBridge(const char* unique_id, const char* ip_address, const char* name,
                         const zubsdk_lib::Date& first_connected, const zubsdk_lib::Date& last_connected)
    : _unique_id(or_empty(unique_id)),
      _ip_address(or_empty(ip_address)),
      _name(or_empty(name)),
      _first_connected(first_connected),
      _last_connected(last_connected) {}

}  // namespace zubsdk
