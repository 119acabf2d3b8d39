/*
 * Chooses the updater class for one record by walking a fixed table that pairs a domain type with
 * a function creating the matching updater. The object is asked is_of_type for one row after
 * another and the first match decides, so the order of the rows is part of the logic. The table is
 * constant and shared, while each call returns a newly made updater that the caller owns.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdaterProvider.h"

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateBridgeConfigurationUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateCapabilitiesUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceConfigurationUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceSearchStatusUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceStateUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateGroupUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateLightStateUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateLightUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateSceneUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateSensorUpdater.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateTimeZonesUpdater.h"

namespace zubsdk {

namespace {

using Make = std::unique_ptr<BridgeStateDomainObjectUpdater> (*)();

// Gives each updater class a factory with the same signature, so that a row can hold it as a plain
// function pointer and the table can be constexpr. No updater is made until the pointer is called.
template <typename Updater>
std::unique_ptr<BridgeStateDomainObjectUpdater> updater_provider_make() {
  return std::make_unique<Updater>();
}

struct Row {
  DomainType type;
  Make make;
};

// Tested in order: a compound light is a light before anything else, a
// light state a device state, the bridge configuration a device
// configuration. The last row catches every object.
constexpr Row ROWS[] = {
    {DOMAIN_TYPE_LIGHT, &updater_provider_make<BridgeStateLightUpdater>},
    {DOMAIN_TYPE_LIGHT_STATE, &updater_provider_make<BridgeStateLightStateUpdater>},
    {DOMAIN_TYPE_SENSOR, &updater_provider_make<BridgeStateSensorUpdater>},
    {DOMAIN_TYPE_GROUP, &updater_provider_make<BridgeStateGroupUpdater>},
    {DOMAIN_TYPE_SCENE, &updater_provider_make<BridgeStateSceneUpdater>},
    {DOMAIN_TYPE_BRIDGE_CONFIGURATION, &updater_provider_make<BridgeStateBridgeConfigurationUpdater>},
    {DOMAIN_TYPE_DEVICE_SEARCH_STATUS, &updater_provider_make<BridgeStateDeviceSearchStatusUpdater>},
    {DOMAIN_TYPE_TIMEZONES, &updater_provider_make<BridgeStateTimeZonesUpdater>},
    {DOMAIN_TYPE_CAPABILITIES, &updater_provider_make<BridgeStateCapabilitiesUpdater>},
    {DOMAIN_TYPE_DEVICE_STATE, &updater_provider_make<BridgeStateDeviceStateUpdater>},
    {DOMAIN_TYPE_DEVICE_CONFIGURATION, &updater_provider_make<BridgeStateDeviceConfigurationUpdater>},
    {DOMAIN_TYPE_DOMAIN_OBJECT, &updater_provider_make<BridgeStateDomainObjectUpdater>},
};

}  // namespace

std::unique_ptr<BridgeStateDomainObjectUpdater> BridgeStateDomainObjectUpdaterProvider::get_updater(
    const BridgeStateUpdate& record) {
  // A kind placed below a more general one is never reached: with DOMAIN_TYPE_DEVICE_STATE above
  // DOMAIN_TYPE_LIGHT_STATE, a light state would get the device state updater.
  for (const Row& row : ROWS) {
    if (record.object != nullptr && record.object->is_of_type(row.type)) {
      return row.make();
    }
  }
  // Without an object every row fails the test, and the record gets the base updater.
  return std::make_unique<BridgeStateDomainObjectUpdater>();
}

}  // namespace zubsdk
