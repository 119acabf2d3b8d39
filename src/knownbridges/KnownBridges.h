// KnownBridges is the list of the bridges this device has been connected to,
// kept between runs (KnownBridgesPersistence), and the way to the other
// stores the library keeps per bridge: the stored model (bridge-state
// snapshot) and the stored whitelist user name.
//
// Ids: the list compares unique ids exactly, byte for byte, while the
// per-bridge stores are keyed by the upper-cased id. So forgetting a bridge
// by the lower-case form of a stored upper-case id finds nothing in the list
// (RETURN_CODE_DOES_NOT_EXIST) but still removes its model and user name.
//
// Threads: every operation may be called from any thread. One process-wide
// recursive lock, the known-bridges lock, serialises get_all, the list step
// of forget_bridge and update_bridge_connected (each loads the list afresh
// and stores it whole). store, forget_all_bridges as a whole and the four
// per-id operations take no lock of their own: the stores have theirs.
// Lock order when recording: a bridge's updater mutex, the bridge state's
// model lock, the known-bridges lock, the blob store's lock, the database's.
#pragma once

#include <memory>

#include "src/domain/types/ReturnCode.h"
#include "src/knownbridges/KnownBridge.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeState;

class KnownBridges {
 public:
  KnownBridges() = delete;

  // The stored list, in stored order (empty when nothing readable is stored).
  static zubsdk_lib::Vector<KnownBridge> get_all();
  // Records a connection of the bridge now: a new entry (first and last
  // connected now) or, for a unique id already listed, an entry with the old
  // first date that goes to the end of the list in place of the old one. An
  // empty (or null) IP address is logged and changes nothing. Null texts
  // are taken as "".
  static void update_bridge_connected(const char* unique_id, const char* ip_address, const char* name);
  // Replaces the stored list by bridges.
  static void store(const zubsdk_lib::Vector<KnownBridge>& bridges);

  // Removes the bridge from the list, its stored model and its stored user
  // name, each step whatever the others gave. Answers the first failure in
  // that order: RETURN_CODE_DOES_NOT_EXIST when no list entry has exactly this
  // id, then the model store's and the user-name store's codes; 0 when all
  // three succeeded. RETURN_CODE_WRONG_PARAMETER for a null or empty id,
  // nothing removed.
  static ReturnCode forget_bridge(const char* id);
  // forget_bridge for every listed bridge; RETURN_CODE_ERROR when one of them
  // failed (each failure logged), else 0.
  static ReturnCode forget_all_bridges();

  // Removes every entry with exactly this unique id from the list: 0 when one
  // was removed (the list is stored), RETURN_CODE_DOES_NOT_EXIST when none was
  // (nothing stored).
  static ReturnCode remove_from_known_bridges(const char* id);
  // Loads the stored list into bridges and answers the first entry whose
  // unique id is exactly id, or bridges.end(). A null id finds nothing.
  static KnownBridge* get_bridge(const char* id, zubsdk_lib::Vector<KnownBridge>& bridges);

  // Per-bridge stores, keyed by the upper-cased id. For a null id (the
  // bindings never pass one) the removals answer RETURN_CODE_NULL_PARAMETER and
  // the retrievals null.
  //
  // The stored model of that bridge, a new state the caller owns
  // (persistence disabled), or null when none is stored.
  static std::unique_ptr<BridgeState> retrieve_bridge_state(const char* id);
  // Removes the stored model: 0 also when none was stored, RETURN_CODE_INTERNAL
  // when the store failed.
  static ReturnCode remove_bridge_state(const char* id);
  // A NUL-terminated copy of the stored user name the caller owns, or null
  // when none or an empty one is stored. The user name is a secret: never
  // log it.
  static std::unique_ptr<char[]> retrieve_whitelist_entry(const char* id);
  // Removes the stored user name: 0 also when none was stored,
  // RETURN_CODE_INTERNAL when the removal failed, RETURN_CODE_NULL_PARAMETER
  // when the database could not be opened.
  static ReturnCode remove_whitelist_entry(const char* id);
};

}  // namespace zubsdk
