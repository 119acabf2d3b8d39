/*
 * Finds the device a record names and merges the record's device state into it. As with device
 * configurations, process skips the merge for a REMOVE and leaves the final choice of event to the
 * base class's folding by cache type.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceStateUpdater.h"

#include <string>

#include "src/EnumNames.h"
#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

using Events = BridgeStateDomainObjectUpdater::Events;

Events BridgeStateDeviceStateUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                              BridgeStateCacheType cache_type) {
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE) {
    return check_events_for_cache_type(cache_type, Events());
  }
  return check_events_for_cache_type(cache_type, update(state, record, cache_type));
}

Events BridgeStateDeviceStateUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                             BridgeStateCacheType /*cache_type*/) {
  // No position is asked for, because the entry is not keyed again after a state merge, unlike
  // after a configuration merge.
  auto* device = dynamic_cast<IDevice*>(state.find_domain_object_internal(record.type, record.identifier));
  const auto* device_state = dynamic_cast<const IDeviceState*>(record.object);
  // All three tests must hold: the named object exists, it is a device, and the record really
  // carries a device state. Otherwise nothing is merged or logged, but the event below is still
  // returned.
  if (device != nullptr && device->is_of_type(DOMAIN_TYPE_DEVICE) && device_state != nullptr) {
    device->update_state_internal(device_state);
    const std::string id = identifier_for_log(record.type, record.identifier);
    log_debug({"update: device state updated for device, id: ", id.c_str(), ", domain type: ",
               EnumNames::lookup(record.type)});
  }
  // Raised even when no device was found: the application asked for it.
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

}  // namespace zubsdk
