/*
 * Merges an incoming bridge configuration into the one the state holds and reports what changed.
 * process hands a record to update and lets check_events_for_cache_type fold the resulting events.
 * Inside update the order matters: the user-name step and the device step both compare the held
 * configuration with the incoming one, so they run before the merge overwrites the held values.
 * After the merge the listed entry is keyed again if the unique id changed. Events of the device
 * step come first in the result, followed by BRIDGE_CONFIG.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateBridgeConfigurationUpdater.h"

#include <memory>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using Events = BridgeStateDomainObjectUpdater::Events;

// A value counts as set when the pointer is not null and does not hold clip::None(). The null test
// must stay first, since the second test dereferences the pointer.
template <typename T>
bool configuration_updater_is_set(const T* value) {
  return value != nullptr && !(*value == clip::None());
}

const SystemSoftwareUpdate::UpdateState* update_state_of(const SystemSoftwareUpdate* update) {
  return update != nullptr ? update->get_update_state() : nullptr;
}

bool has_version(const SystemSoftwareUpdate* update) { return update != nullptr && configuration_updater_is_set(update->get_version()); }

// The listed entry holding object, or -1.
int64_t position_of(const BridgeState& state, const IDomainObject* object) {
  // Compares addresses, not identifiers, so it finds this very object even while the key it was
  // listed under is out of date.
  const auto& list = state.get_domain_objects_internal();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == object) {
      return static_cast<int64_t>(i);
    }
  }
  return -1;
}

}  // namespace

Events BridgeStateBridgeConfigurationUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                                      BridgeStateCacheType cache_type) {
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE) {
    return Events();
  }
  return check_events_for_cache_type(cache_type, update(state, record, cache_type));
}

Events BridgeStateBridgeConfigurationUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                                     BridgeStateCacheType /*cache_type*/) {
  const auto* configuration = dynamic_cast<const BridgeConfiguration*>(record.object);
  BridgeConfiguration* current = state.get_bridge_config_internal();
  // A failed cast gives null for a missing object as well as for one of another kind. Such a
  // record, or a state without a configuration, ends here with no event at all, not even
  // BRIDGE_CONFIG.
  if (configuration == nullptr || current == nullptr) {
    return Events();
  }
  check_and_persist_username_for_old_bridge(*current, *configuration);
  Events events = update_device_update_states(state, *current, *configuration);

  // The merge changes current in place, so the old id is cloned first; a plain pointer into
  // current could not show the difference afterwards. The id may be absent before, after or both
  // times, hence the pointers in the comparison.
  const std::unique_ptr<clip::String> unique_id_before(
      current->get_unique_id() != nullptr ? current->get_unique_id()->clone() : nullptr);
  current->update_internal(configuration);
  if (!clip::is_equal(unique_id_before.get(), current->get_unique_id())) {
    // The configuration is found by its unique id too.
    const int64_t position = position_of(state, current);
    // A configuration that is not in the list gives -1, which must not reach the cast: as a size_t
    // it would become a huge index.
    if (position >= 0) {
      state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    }
  }
  events.push_back(BRIDGE_STATE_UPDATED_EVENT_BRIDGE_CONFIG);
  log_debug({"update: bridge configuration updated"});
  return events;
}

// Detects a bridge whose held unique id equals the network address in the new configuration, which
// means it was known by address so far. The user name found under that address is then written
// under the new unique id; the entry under the address is not removed here.
void BridgeStateBridgeConfigurationUpdater::check_and_persist_username_for_old_bridge(
    const BridgeConfiguration& current, const BridgeConfiguration& configuration) const {
  const clip::String* known_as = current.get_unique_id();
  const BridgeNetworkConfiguration* network = configuration.get_network_configuration();
  const clip::String* address = network != nullptr ? network->get_ip_address() : nullptr;
  const clip::String* unique_id = configuration.get_unique_id();
  // Without a unique id in the new configuration there is nothing to store
  // the user name under.
  if (!configuration_updater_is_set(known_as) || !configuration_updater_is_set(address) || !configuration_updater_is_set(unique_id) || !(*known_as == *address)) {
    return;
  }
  const std::string user_name = BridgeConnectionPersistence::retrieve_username_for_bridge_id(address->get());
  // With no user name under the address nothing is written, so an entry already kept under the
  // unique id is not overwritten with an empty name.
  if (user_name.empty()) {
    return;
  }
  BridgeConnectionPersistence::persist_username_for_bridge_id(user_name.c_str(), unique_id->get());
  log_debug({"check_and_persist_username_for_old_bridge: using a bridge which does not have a mac in the small "
             "config. Store the username also for the bridge id retrieved from the full config"});
}

// Carries a change of the bridge's system update state over to the devices and returns one event
// for each kind touched, lights or sensors. It must see the held configuration before the merge,
// or the old and new states would be equal and no device would change.
Events BridgeStateBridgeConfigurationUpdater::update_device_update_states(
    BridgeState& state, const BridgeConfiguration& current, const BridgeConfiguration& configuration) const {
  const SystemSoftwareUpdate* new_update = configuration.get_system_software_update();
  const SystemSoftwareUpdate* current_update = current.get_system_software_update();
  const SystemSoftwareUpdate::UpdateState* new_state = update_state_of(new_update);
  const SystemSoftwareUpdate::UpdateState* current_state = update_state_of(current_update);
  // Goes on when the new state is set, differs from the held one and at least one side has a
  // version. A held state that is absent counts as different, so the first state a bridge reports
  // is passed on too.
  if (!configuration_updater_is_set(new_state) || (configuration_updater_is_set(current_state) && *current_state == *new_state) ||
      !(has_version(current_update) || has_version(new_update))) {
    return Events();
  }
  const DeviceSoftwareUpdate::UpdateState mapped(
      BridgeStateUtil::map_system_update_state_to_device_update_state(new_state));
  // The bridge's state says nothing about a device then ("noupdates" of a
  // second-generation bridge maps here): the devices keep their own.
  if (mapped.get() == clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN) {
    return Events();
  }
  bool lights_changed = false;
  bool sensors_changed = false;
  // Objects that are not a Device give null here and fall out at the test below, as do devices
  // without a software-update record.
  for (IDomainObject* object : state.get_domain_objects_internal()) {
    auto* device = dynamic_cast<Device*>(object);
    const DeviceSoftwareUpdate* software_update = device != nullptr ? device->get_device_software_update() : nullptr;
    const DeviceSoftwareUpdate::UpdateState* device_state =
        software_update != nullptr ? software_update->get_update_state() : nullptr;
    // A device takes the new state only if it already has a usable one: unset, UNKNOWN and
    // NOT_UPDATABLE are left alone. A device already in the mapped state is skipped too, so it
    // raises no event.
    if (!configuration_updater_is_set(device_state) || device_state->get() == clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN ||
        device_state->get() == clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE || *device_state == mapped) {
      continue;
    }
    // The device gives out its record as const, so a clone is altered and set as a whole, which
    // keeps the record's other values. The clone stays owned here and is freed at the end of the
    // pass.
    const std::unique_ptr<DeviceSoftwareUpdate> changed(software_update->clone());
    changed->set_update_state(&mapped);
    device->set_device_software_update(changed.get());
    // Flags rather than events are collected, so three changed lights and one changed sensor give
    // two events, not four. A changed device of neither kind adds no event.
    lights_changed = lights_changed || device->is_of_type(DOMAIN_TYPE_LIGHT);
    sensors_changed = sensors_changed || device->is_of_type(DOMAIN_TYPE_SENSOR);
  }
  Events events;
  if (lights_changed) {
    events.push_back(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
  }
  if (sensors_changed) {
    events.push_back(BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES);
  }
  return events;
}

// Narrower than the base version, which folds for every cache type but NONE. LIGHTS_AND_GROUPS
// with BRIDGE_CONFIG becomes a single FULL_CONFIG under the FULL_CONFIG cache type; under another
// type both pass through unchanged.
Events BridgeStateBridgeConfigurationUpdater::check_events_for_cache_type(BridgeStateCacheType cache_type,
                                                                          const Events& events) {
  if (cache_type == BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG && !events.empty()) {
    return one_event(BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG);
  }
  return events;
}

}  // namespace zubsdk
