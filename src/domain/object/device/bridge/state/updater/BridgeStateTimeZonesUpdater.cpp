/*
 * Merges a record's time zones in place into the object the state already holds. No path yields an
 * event, yet process still sends the empty list through the cache type check.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateTimeZonesUpdater.h"

#include <string>

#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

using Events = BridgeStateDomainObjectUpdater::Events;

Events BridgeStateTimeZonesUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                            BridgeStateCacheType cache_type) {
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE) {
    return check_events_for_cache_type(cache_type, Events());
  }
  return check_events_for_cache_type(cache_type, update(state, record, cache_type));
}

Events BridgeStateTimeZonesUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                           BridgeStateCacheType /*cache_type*/) {
  const auto* time_zones = dynamic_cast<const TimeZones*>(record.object);
  TimeZones* held = state.get_time_zones_internal();
  // Both sides must exist: a record carrying another kind of object, or none, changes nothing, and
  // a state without time zones does not gain any here.
  if (time_zones != nullptr && held != nullptr) {
    held->update_internal(time_zones);
    log_debug({"update: time zones updated"});
  }
  return Events();  // the time zones raise no event
}

}  // namespace zubsdk
