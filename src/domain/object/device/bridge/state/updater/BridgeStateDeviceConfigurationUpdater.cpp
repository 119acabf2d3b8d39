/*
 * Finds the device a record names, merges the record's configuration into it and keys its listed
 * entry again. process sends the result through the base class's event folding, so under cache
 * type NONE the event of the device's kind comes out, and under another type the event of that
 * cache type.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceConfigurationUpdater.h"

#include <string>

#include "src/EnumNames.h"
#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"

namespace zubsdk {

using Events = BridgeStateDomainObjectUpdater::Events;

Events BridgeStateDeviceConfigurationUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                                      BridgeStateCacheType cache_type) {
  // A REMOVE reaches the folding with no events, which gives none unless the cache type is
  // DEVICE_SEARCH_STATUS.
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE) {
    return check_events_for_cache_type(cache_type, Events());
  }
  return check_events_for_cache_type(cache_type, update(state, record, cache_type));
}

Events BridgeStateDeviceConfigurationUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                                     BridgeStateCacheType /*cache_type*/) {
  int64_t position = -1;
  // The lookup also fills in position, the index of the listed entry. It is used only in the
  // branch where a device was found, so the starting -1 does not reach the cast to size_t.
  auto* device =
      dynamic_cast<IDevice*>(state.find_domain_object_internal(record.type, record.identifier, &position));
  const auto* configuration = dynamic_cast<const IDeviceConfiguration*>(record.object);
  if (device != nullptr && device->is_of_type(DOMAIN_TYPE_DEVICE) && configuration != nullptr) {
    device->update_configuration_internal(configuration);
    // The configuration holds the unique id the device is found by.
    state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    // Kept in a local string because log_debug takes plain character pointers, which must stay
    // valid during the call.
    const std::string id = identifier_for_log(record.type, record.identifier);
    log_debug({"update: device configuration updated for device, id: ", id.c_str(), ", domain type: ",
               EnumNames::lookup(record.type)});
  }
  // Raised even when no device was found: the application asked for it.
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

}  // namespace zubsdk
