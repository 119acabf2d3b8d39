// BridgeStatePersistence stores the whole model of a bridge as JSON text in
// the encrypted key-value database "bridge_states", keyed by the bridge id
// (its configuration's unique id), together with the bridge's version texts,
// and reads it back into a new BridgeState. For the bridge id ID:
//   ID                              the snapshot (BridgeStateUtil::to_json_string)
//   ID + "_bridge_version"          the CLIP API version
//   ID + "_bridge_datastore_version" the datastore version, when it is set
//   ID + "_bridge_fw"               the firmware version
// An absent CLIP or firmware version is stored as "", so every snapshot has
// its version entries and reads back with the version it was written for.
//
// The snapshot holds every application's user name; it lives only in the
// encrypted database, and no line logged here carries its text or a user
// name. Stored texts over MAX_SNAPSHOT_LENGTH bytes are not read.
//
// A persist stores the document and its version entries in one transaction.
//
// Failures are logged, never reported to the caller: persist writes nothing
// (a failed store of the JSON text is logged with its code, and the version
// entries are then not written); retrieve answers null.
//
// Threads: every operation holds one process-wide mutex while it touches the
// store, so a write never interleaves with a read or delete of another
// bridge's snapshot. persist makes the document first (BridgeStateSnapshot:
// the state's model lock only to look and copy), then takes the mutex; it
// is called with no lock of the state held (the state's writer thread, its
// destructor). retrieve and remove are called with no model lock, and
// retrieve builds the new state (which takes that state's model lock) after
// letting the mutex go. Each Db has its own lock below.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "src/domain/object/device/bridge/state/BridgeStateSnapshot.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk_lib {
class Db;
}

namespace zubsdk {

class BridgeState;
class BridgeVersion;

class BridgeStatePersistence {
 public:
  BridgeStatePersistence() = delete;

  static constexpr const char* DB_NAME = "bridge_states";
  static constexpr std::size_t MAX_SNAPSHOT_LENGTH = 33554432;  // 32 MiB

  // Writes the snapshot of state (borrowed). A state without configuration,
  // set unique id or version is not written (warning on each attempt).
  static void persist(const BridgeState* state);
  // A new state (persistence disabled) built from the snapshot stored under
  // bridge_id, or null.
  static std::unique_ptr<BridgeState> retrieve(const char* bridge_id);
  // Deletes the snapshot stored under bridge_id (the version entries stay
  // until the next persist overwrites them): 0, also when there was none, or
  // RETURN_CODE_INTERNAL.
  static ReturnCode remove(const char* bridge_id);

  // Stores a made snapshot (BridgeStateSnapshot::make) as persist does once
  // it has made it.
  static void store_snapshot(const BridgeStateSnapshot::Document& snapshot);

  // Writes the three version entries of key into db; true when the firmware
  // entry was stored.
  static bool persist_bridge_version(const std::string& key, const BridgeVersion& version, zubsdk_lib::Db* db);
  // The version stored under key (no identifier), or null when its CLIP or
  // firmware entry cannot be read.
  static std::unique_ptr<BridgeVersion> retrieve_bridge_version(zubsdk_lib::Db* db, const std::string& key);
};

}  // namespace zubsdk
