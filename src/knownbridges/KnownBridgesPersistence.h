// KnownBridgesPersistence keeps the known-bridges list between runs: one
// compact JSON text, an array with one object per bridge in list order,
// stored through GenericDataPersistence under the empty key of the database
// "known_bridges". Each object carries, in this order:
//   "unique id"        string
//   "ip address"       string
//   "name"             string
//   "first connected"  integer, milliseconds since 1970-01-01 UTC
//   "last connected"   integer, milliseconds since 1970-01-01 UTC
// so dates keep millisecond resolution only.
//
// All operations are static and take no lock of their own beyond the blob
// store's (KnownBridges serialises read-change-write). Store failures are
// logged by the blob store only; a missing, oversized or unreadable stored
// text reads as an empty list.
#pragma once

#include <string>

#include "src/knownbridges/KnownBridge.h"
#include "support/std/Vector.h"

namespace zubsdk_lib {
class JSONNode;
}

namespace zubsdk {

class KnownBridgesPersistence {
 public:
  KnownBridgesPersistence() = delete;

  static constexpr const char* DATABASE_NAME = "known_bridges";
  static constexpr const char* ATTRIBUTE_UNIQUE_ID = "unique id";
  static constexpr const char* ATTRIBUTE_IP_ADDRESS = "ip address";
  static constexpr const char* ATTRIBUTE_NAME = "name";
  static constexpr const char* ATTRIBUTE_FIRST_CONNECTED = "first connected";
  static constexpr const char* ATTRIBUTE_LAST_CONNECTED = "last connected";

  // The stored list; empty when nothing (readable) is stored.
  static zubsdk_lib::Vector<KnownBridge> retrieve();
  // Replaces the stored list by bridges.
  static void persist(const zubsdk_lib::Vector<KnownBridge>& bridges);

  // The bridges a stored text holds: the children of its root in order (the
  // elements of an array, the member values of an object), each that is an
  // object with all five keys (extra keys ignored; others skipped silently).
  // A text that fails JSONValidator::is_valid (longer than 32 MiB, or not one
  // object or array) gives an empty list.
  static zubsdk_lib::Vector<KnownBridge> parse_known_bridges(const std::string& text);
  // Appends the bridge node describes to bridges, when it is an object with
  // all five keys; otherwise leaves bridges alone.
  static void parse_node_into_known_bridges(const zubsdk_lib::JSONNode& node, zubsdk_lib::Vector<KnownBridge>& bridges);
  // The stored text of bridges (compact JSON array).
  static std::string serialize_known_bridges(const zubsdk_lib::Vector<KnownBridge>& bridges);
  // One bridge as an unnamed JSON object, members in the stored order.
  static zubsdk_lib::JSONNode serialize_known_bridge(const KnownBridge& bridge);
};

}  // namespace zubsdk
