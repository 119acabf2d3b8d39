/*
 * Builds a bridge record from C strings and two dates, keeping its own copy of each text.
 */
#include "src/knownbridges/KnownBridge.h"

namespace zubsdk {

namespace {

// Building a std::string from a null pointer is undefined behaviour, so null is replaced first.
const char* known_bridge_or_empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

KnownBridge::KnownBridge(const char* unique_id, const char* ip_address, const char* name,
                         const zubsdk_lib::Date& first_connected, const zubsdk_lib::Date& last_connected)
    : _unique_id(known_bridge_or_empty(unique_id)),
      _ip_address(known_bridge_or_empty(ip_address)),
      _name(known_bridge_or_empty(name)),
      _first_connected(first_connected),
      _last_connected(last_connected) {}

}  // namespace zubsdk
