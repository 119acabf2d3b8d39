/*
 * Removes a sensor in two stages: it first leaves its parent when that is a compound sensor, then
 * the stored object goes through the base remove. Events keep that order.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateSensorUpdater.h"

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"

namespace zubsdk {

BridgeStateDomainObjectUpdater::Events BridgeStateSensorUpdater::remove(BridgeState& state,
                                                                        const BridgeStateUpdate& record) {
  int64_t position = -1;
  IDomainObject* sensor = state.find_domain_object_internal(record.type, record.identifier, &position);
  if (sensor == nullptr) {
    return Events();
  }
  Events events;
  auto* compound = dynamic_cast<CompoundSensor*>(sensor->get_parent());
  if (compound != nullptr && compound->is_of_type(DOMAIN_TYPE_COMPOUND_SENSOR) &&
      compound->remove_sensor(record.identifier) == RETURN_CODE_SUCCESS) {
    // The position from the lookup is used here, before the base remove can change what is stored
    // there.
    state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    events.push_back(BRIDGE_STATE_UPDATED_EVENT_SENSORS_AND_SWITCHES);
  }
  // Runs for sensors without a compound parent too, and when remove_sensor did not succeed.
  for (BridgeStateUpdatedEvent event : BridgeStateDomainObjectUpdater::remove(state, record)) {
    events.push_back(event);
  }
  return events;
}

}  // namespace zubsdk
