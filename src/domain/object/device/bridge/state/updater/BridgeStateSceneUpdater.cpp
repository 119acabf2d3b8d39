/*
 * Picks the inherited remove for a REMOVE record and the inherited update for every other type,
 * then passes the events through the cache type check, so both paths are filtered alike.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateSceneUpdater.h"

namespace zubsdk {

BridgeStateDomainObjectUpdater::Events BridgeStateSceneUpdater::process(BridgeState& state,
                                                                        const BridgeStateUpdate& record,
                                                                        BridgeStateCacheType cache_type) {
  const Events events = record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE ? remove(state, record)
                                                                              : update(state, record, cache_type);
  return check_events_for_cache_type(cache_type, events);
}

}  // namespace zubsdk
