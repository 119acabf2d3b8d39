/*
 * Stores, copies, compares and merges the software-update values of a bridge system, leaning on
 * the shared part and value helpers. Arguments come in as const pointers and are copied; the two
 * parts are also given this object as parent, which the plain values do not need. get_deltas is
 * the centre: it builds a fresh object with what other has differently, and equals asks for it in
 * both directions. update_internal goes the other way and folds what other holds into this object.
 */
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::assign_part;
using part_values::copy_of;
using part_values::merge_part;
using part_values::part_difference;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

// Makes the two parts before the body runs, because set_parent is called on them there. get_deltas
// builds its result with this constructor and then overwrites both parts.
SystemSoftwareUpdate::SystemSoftwareUpdate()
    : DomainObject(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE, nullptr),
      _bridge_software_update(std::make_unique<DeviceSoftwareUpdate>()),
      _auto_install(std::make_unique<SystemSoftwareUpdateAutoInstall>()) {
  _bridge_software_update->set_parent(this);
  _auto_install->set_parent(this);
}

SystemSoftwareUpdate::SystemSoftwareUpdate(const DeviceSoftwareUpdate* bridge_software_update,
                                           const UpdateState* update_state,
                                           const SystemSoftwareUpdateAutoInstall* auto_install,
                                           const clip::Boolean* install, const clip::Boolean* check_for_update,
                                           const clip::Date* last_change, const Version* version)
    : DomainObject(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE, nullptr),
      _update_state(copy_of(update_state)),
      _install(copy_of(install)),
      _check_for_update(copy_of(check_for_update)),
      _last_change(copy_of(last_change)),
      _version(copy_of(version)) {
  assign_part(_bridge_software_update, bridge_software_update, this);
  assign_part(_auto_install, auto_install, this);
}

SystemSoftwareUpdate::~SystemSoftwareUpdate() { end_fetch(); }

void SystemSoftwareUpdate::set_bridge_software_update(const DeviceSoftwareUpdate* bridge_software_update) {
  assign_part(_bridge_software_update, bridge_software_update, this);
}
void SystemSoftwareUpdate::set_update_state(const UpdateState* update_state) { store(_update_state, update_state); }
void SystemSoftwareUpdate::set_auto_install(const SystemSoftwareUpdateAutoInstall* auto_install) {
  assign_part(_auto_install, auto_install, this);
}
void SystemSoftwareUpdate::set_install(const clip::Boolean* install) { store(_install, install); }
void SystemSoftwareUpdate::set_check_for_update(const clip::Boolean* check_for_update) {
  store(_check_for_update, check_for_update);
}
void SystemSoftwareUpdate::set_last_change(const clip::Date* last_change) { store(_last_change, last_change); }
void SystemSoftwareUpdate::set_version(const Version* version) { store(_version, version); }

bool SystemSoftwareUpdate::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE || DomainObject::is_of_type(type);
}

SystemSoftwareUpdate* SystemSoftwareUpdate::clone() const {
  auto* copy = new SystemSoftwareUpdate(_bridge_software_update.get(), _update_state.get(), _auto_install.get(),
                                        _install.get(), _check_for_update.get(), _last_change.get(), _version.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> SystemSoftwareUpdate::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<SystemSoftwareUpdate>();
  // The cast gives null for a null other as well as for another kind, so one test covers both.
  const auto* update = dynamic_cast<const SystemSoftwareUpdate*>(other);
  if (update == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), update->get_identifier())) {
    delta->set_identifier(update->get_identifier());
  }
  // Both part setters run even without a difference, so the default parts the delta was made with
  // are replaced or cleared. The helper's result is a temporary that lives until the setter has
  // copied it.
  delta->set_bridge_software_update(
      part_difference(_bridge_software_update.get(), update->_bridge_software_update.get()).get());
  delta->set_auto_install(part_difference(_auto_install.get(), update->_auto_install.get()).get());
  take_differing(delta->_update_state, _update_state, update->_update_state);
  take_differing(delta->_install, _install, update->_install);
  take_differing(delta->_check_for_update, _check_for_update, update->_check_for_update);
  take_differing(delta->_last_change, _last_change, update->_last_change);
  take_differing(delta->_version, _version, update->_version);
  return delta;
}

// A part that is present but empty counts as nothing, whereas a held value counts even when it is
// unset, because only its presence is tested.
bool SystemSoftwareUpdate::is_empty() const {
  return DomainObject::is_empty() && (_bridge_software_update == nullptr || _bridge_software_update->is_empty()) &&
         (_auto_install == nullptr || _auto_install->is_empty()) && _update_state == nullptr &&
         _install == nullptr && _check_for_update == nullptr && _last_change == nullptr && _version == nullptr;
}

bool SystemSoftwareUpdate::equals(const IDomainObject& other) const {
  if (dynamic_cast<const SystemSoftwareUpdate*>(&other) == nullptr) {
    return false;
  }
  // One direction is not enough, because a delta carries other's values only. With install true
  // here and absent in other, the first delta has no install, while the second, asked of other,
  // holds true and makes the result false.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode SystemSoftwareUpdate::update_internal(const IDomainObject* other) {
  // The base goes first, and its refusal is passed on before a member of this class is touched.
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* update = dynamic_cast<const SystemSoftwareUpdate*>(other);
  if (update == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  merge_part(_bridge_software_update, update->_bridge_software_update.get(), this);
  // A value that other does not hold stays as it is here, so a partial object such as a delta can
  // be merged in.
  take_held(_update_state, update->_update_state);
  merge_part(_auto_install, update->_auto_install.get(), this);
  take_held(_install, update->_install);
  take_held(_check_for_update, update->_check_for_update);
  take_held(_last_change, update->_last_change);
  take_held(_version, update->_version);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
