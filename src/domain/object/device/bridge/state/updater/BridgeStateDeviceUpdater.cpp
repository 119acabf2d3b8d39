/*
 * Replaces a stored device by one of three routes. A member of a compound device is exchanged
 * inside its compound; a plain device under a bridge with first-generation updates first hands its
 * software-update record to the incoming object; everything else, including a device not stored
 * yet, goes straight to the base replace. An object handed over through the record's owner is
 * either stored or given back to that owner.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateDeviceUpdater.h"

#include <memory>
#include <utility>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"

namespace zubsdk {

namespace {

// Whether the bridge's system software update is of the first generation.
bool bridge_reports_v1_updates(const BridgeState& state) {
  // A missing configuration, update record or version counts as not first generation, so the
  // caller then carries nothing over.
  const BridgeConfiguration* configuration = state.get_bridge_config_internal();
  const SystemSoftwareUpdate* update = configuration != nullptr ? configuration->get_system_software_update() : nullptr;
  const SystemSoftwareUpdate::Version* version = update != nullptr ? update->get_version() : nullptr;
  return version != nullptr && *version != clip::None() &&
         version->get() == clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1;
}

}  // namespace

BridgeStateDomainObjectUpdater::Events BridgeStateDeviceUpdater::replace(BridgeState& state,
                                                                         const BridgeStateUpdate& record,
                                                                         IDomainObject** stored,
                                                                         BridgeStateCacheType cache_type) {
  // Looked at through the const state: only a change takes the stored
  // object for change, which marks it as changed.
  int64_t position = -1;
  const IDomainObject* current =
      std::as_const(state).find_domain_object_internal(record.type, record.identifier, &position);
  const auto* device = dynamic_cast<const IDevice*>(current);
  const IDomainObject* parent = current != nullptr ? current->get_parent() : nullptr;
  // A member found inside a compound has the compound as its parent, while a directly listed
  // object has the state.
  if (device != nullptr && parent != nullptr && parent->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE)) {
    // This may move the object out of the record's owner, so each exit before it is stored has to
    // call give_back.
    std::unique_ptr<IDomainObject> copy = take_object(record);
    auto* copied_device = dynamic_cast<IDevice*>(copy.get());
    if (dynamic_cast<const CompoundDevice*>(parent) == nullptr || copied_device == nullptr) {
      give_back(record, std::move(copy));
      return Events();
    }
    // Compared with the identifier it would be stored under, so a record
    // naming the member by another identifier is no change by itself.
    copy->set_identifier(record.identifier);
    if (!differs(*current, copy.get())) {
      give_back(record, std::move(copy));
      return Events();
    }
    // The second lookup goes through the non-const state to get a member that may be changed. It
    // waits until a real difference is known, so an equal record does not mark the compound as
    // changed.
    IDomainObject* member = state.find_domain_object_internal(record.type, record.identifier);
    auto* compound = member != nullptr ? dynamic_cast<CompoundDevice*>(member->get_parent()) : nullptr;
    if (compound == nullptr) {
      give_back(record, std::move(copy));
      return Events();
    }
    // The old member goes first: both carry the same identifier, so removing after adding could
    // hit the new one. From here on current, device and member dangle, and only record, position
    // and the new object may be used.
    compound->remove_device(DOMAIN_TYPE_DEVICE, record.identifier);  // deletes current
    // Ownership leaves the unique_ptr before the compound takes the object; copied_device still
    // points to the same object.
    copy.release();
    compound->add_device(copied_device);
    // position is the index of the listed compound, whose members have just changed.
    state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    log_change("replace", "replaced domain object", record, " ");
    return one_event(BridgeStateUtil::get_update_event(record.type));
  }

  const auto* stored_device = dynamic_cast<const Device*>(current);
  // Without the carry-over, an ordinary poll would replace the device with one lacking its update
  // record, and the missing record alone could count as a difference. A stored device that has no
  // such record has nothing to pass on.
  if (stored_device != nullptr && !stored_device->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE) &&
      stored_device->get_device_software_update() != nullptr && cache_type != BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG &&
      dynamic_cast<const Device*>(record.object) != nullptr && bridge_reports_v1_updates(state)) {
    // A handed-over object takes the carried-over record itself; otherwise
    // the record's object stays the caller's and a copy stands in for it.
    if (record.owner != nullptr && record.owner->get() == record.object) {
      if (auto* handed = dynamic_cast<Device*>(record.owner->get())) {
        // The handed-over object is changed in place, so if the base finds no difference, its
        // owner gets it back with the carried record in it.
        handed->set_device_software_update(stored_device->get_device_software_update());
        return BridgeStateDomainObjectUpdater::replace(state, record, stored, cache_type);
      }
    }
    // Lives until this function returns, which outlasts the base call that reads it. As it is not
    // the object in record.owner, the base clones it again for storing instead of taking it over.
    std::unique_ptr<IDomainObject> carried(record.object->clone());
    auto* carried_device = dynamic_cast<Device*>(carried.get());
    if (carried_device != nullptr) {
      carried_device->set_device_software_update(stored_device->get_device_software_update());
      // The copied record differs in its object pointer alone; type, identifier and owner stay as
      // they were.
      BridgeStateUpdate carried_record = record;
      carried_record.object = carried.get();
      return BridgeStateDomainObjectUpdater::replace(state, carried_record, stored, cache_type);
    }
  }
  return BridgeStateDomainObjectUpdater::replace(state, record, stored, cache_type);
}

}  // namespace zubsdk
