/*
 * Merges incoming bridge capabilities into the object the state already holds, for any record that
 * is not a REMOVE. process passes the empty event list from update through
 * check_events_for_cache_type, so the cache type alone decides whether anything is reported.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateCapabilitiesUpdater.h"

#include <string>

#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

using Events = BridgeStateDomainObjectUpdater::Events;

Events BridgeStateCapabilitiesUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                               BridgeStateCacheType cache_type) {
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE) {
    return check_events_for_cache_type(cache_type, Events());
  }
  return check_events_for_cache_type(cache_type, update(state, record, cache_type));
}

Events BridgeStateCapabilitiesUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                              BridgeStateCacheType /*cache_type*/) {
  const auto* capabilities = dynamic_cast<const BridgeCapabilities*>(record.object);
  BridgeCapabilities* held = state.get_capabilities_internal();
  // Nothing is created here: if the state holds no capabilities, or the record's object is null or
  // of another kind, the record has no effect.
  if (capabilities != nullptr && held != nullptr) {
    held->update_internal(capabilities);
    log_debug({"update: bridgecapabilities updated"});
  }
  return Events();  // the capabilities raise no event
}

}  // namespace zubsdk
