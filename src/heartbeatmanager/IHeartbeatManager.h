// IHeartbeatManager keeps the bridge model of one authenticated connection
// current by polling the bridge per cache type. The application starts and
// stops polling through the external operations; the connection's states use
// the internal ones (start and stop by HeartbeatType with the internal flag),
// and a heartbeat held by one side is not stopped by the other.
//
// Ownership: the connection keeps its manager in a shared pointer; library
// code takes a copy for each use, so a manager being replaced or dropped
// stays alive until the last use ends.
//
// Threads: any.
#pragma once

#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/ReturnCode.h"
#include "src/domain/types/HeartbeatType.h"

namespace zubsdk {

class IHeartbeatManager {
 public:
  virtual ~IHeartbeatManager() = default;

  // Polls cache_type at once and then every interval_ms (at least the
  // floor). RETURN_CODE_WRONG_PARAMETER for a cache type the bridge is not
  // polled for (NONE, COUNT, anything outside the table) or an interval
  // above 2^31 - 1 ms; RETURN_CODE_NOT_ALLOWED while the connection is not
  // authenticated. Nothing is polled after a refusal.
  virtual ReturnCode start_heartbeat(BridgeStateCacheType cache_type, unsigned int interval_ms) = 0;
  // RETURN_CODE_NOT_ALLOWED while the internal side still holds it;
  // RETURN_CODE_WRONG_PARAMETER for a cache type outside the table.
  virtual ReturnCode stop_heartbeat(BridgeStateCacheType cache_type) = 0;
  virtual ReturnCode stop_all_heartbeats() = 0;
  // Polls cache_type once, at once; no authentication check.
  // RETURN_CODE_WRONG_PARAMETER (nothing polled) for a cache type outside
  // the table, as for start_heartbeat.
  virtual ReturnCode perform_one_heartbeat(BridgeStateCacheType cache_type) = 0;
  // While false, polls run but their results do not reach the bridge state.
  virtual void set_should_update_bridge_state(bool should_update) = 0;

  // The same by heartbeat type, for the connection's states (internal true)
  // and the external operations above (internal false). CONNECTION_RECOVERY
  // may start on a connection that is not authenticated. A start answers
  // RETURN_CODE_WRONG_PARAMETER for a type outside HeartbeatType's table
  // (RECURRING_OFFSET is none) or an interval above 2^31 - 1 ms.
  virtual ReturnCode start_heartbeat(HeartbeatType type, unsigned int interval_ms, bool internal) = 0;
  virtual ReturnCode stop_heartbeat(HeartbeatType type, bool internal) = 0;

  // The connection gives the manager up (it dropped its reference): polling
  // stops for good and the connection is not touched again, though holders
  // of a copy may still call the operations (they then answer without
  // effect). Nothing here.
  virtual void detach_connection() {}
};

}  // namespace zubsdk
