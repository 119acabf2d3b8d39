/*
 * Stores the device-search status in the state's object list and also sets it as the state's
 * current status. process sends ADD and UPDATE to update, and REPLACE to replace; add is reached
 * when nothing is held yet. The base class makes and lists the copy, and the overrides then take
 * it from the out parameter and register it.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceSearchStatusUpdater.h"

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

using Events = BridgeStateDomainObjectUpdater::Events;

Events BridgeStateDeviceSearchStatusUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                                     BridgeStateCacheType cache_type) {
  Events events;
  switch (record.update_type) {
    case BRIDGE_STATE_UPDATE_TYPE_ADD:
    case BRIDGE_STATE_UPDATE_TYPE_UPDATE:
      events = update(state, record, cache_type);
      break;
    case BRIDGE_STATE_UPDATE_TYPE_REPLACE: {
      IDomainObject* stored = nullptr;
      events = replace(state, record, &stored, cache_type);
      break;
    }
    default:
      break;
  }
  // Under the DEVICE_SEARCH_STATUS cache type the base folding raises its event even for an empty
  // list, so a REPLACE that changed nothing is still reported there.
  return check_events_for_cache_type(cache_type, events);
}

Events BridgeStateDeviceSearchStatusUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                                    BridgeStateCacheType cache_type) {
  DeviceSearchStatus* held = state.get_device_search_status_internal();
  if (held == nullptr) {
    add(state, record, nullptr, cache_type);
  } else {
    held->update_internal(record.object);  // refused: a status is replaced, never merged
  }
  return one_event(BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS);
}

Events BridgeStateDeviceSearchStatusUpdater::replace(BridgeState& state, const BridgeStateUpdate& record,
                                                     IDomainObject** stored, BridgeStateCacheType cache_type) {
  IDomainObject* copy = nullptr;
  // The base leaves copy null when the values are equal or the list refuses the object, and the
  // cast below then ends the call without an event. If no status is listed yet, the base calls the
  // virtual add, so the override below runs and hands its object back through copy.
  BridgeStateDomainObjectUpdater::replace(state, record, &copy, cache_type);
  auto* status = dynamic_cast<DeviceSearchStatus*>(copy);
  if (status == nullptr) {
    return Events();
  }
  // The list already holds the new copy; this makes the state's own status pointer follow it.
  state.set_device_search_status_internal(status);
  if (stored != nullptr) {
    *stored = copy;
  }
  return one_event(BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS);
}

Events BridgeStateDeviceSearchStatusUpdater::add(BridgeState& state, const BridgeStateUpdate& record,
                                                 IDomainObject** stored, BridgeStateCacheType cache_type) {
  IDomainObject* copy = nullptr;
  BridgeStateDomainObjectUpdater::add(state, record, &copy, cache_type);
  auto* status = dynamic_cast<DeviceSearchStatus*>(copy);
  if (status == nullptr) {
    return Events();
  }
  status->set_parent(&state);
  state.set_device_search_status_internal(status);
  // update passes null here, since it has no use for the stored object.
  if (stored != nullptr) {
    *stored = copy;
  }
  return one_event(BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS);
}

}  // namespace zubsdk
