// BridgeStatePersistence stores the whole model of a bridge as JSON text in
// the encrypted key-value database "bridge_states", keyed by the bridge id
// (its configuration's unique id), together with the bridge's version texts,
// and reads it back into a new BridgeState.
//
// The bodies here are placeholders that store and find nothing; the snapshot
// store fills them in. (For it: a failed store of the JSON text is logged as
// a failure, never followed by "bridge state persisted in db".)
//
// Threads: every operation holds one process-wide mutex for its whole run.
// persist is called with the state's model lock held (from updates) or while
// the state is built or destroyed; retrieve and remove with no model lock.
#pragma once

#include <memory>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeState;

class BridgeStatePersistence {
 public:
  BridgeStatePersistence() = delete;

  // Writes the snapshot of state (borrowed). Failures are logged, never
  // reported.
  static void persist(const BridgeState* state);
  // A new state (persistence disabled) built from the snapshot stored under
  // bridge_id, or null.
  static std::unique_ptr<BridgeState> retrieve(const char* bridge_id);
  // Deletes the snapshot stored under bridge_id: 0, also when there was
  // none, or -3.
  static ReturnCode remove(const char* bridge_id);
};

}  // namespace zubsdk
