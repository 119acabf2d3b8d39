/*
 * Implements a small value object that owns private copies of an optional status and an optional
 * error code. Null means absent throughout, which lets a delta or a merge carry just one of the
 * two. Equality is built on get_deltas and is_empty, so a value added here has to appear in both,
 * and in clone and update_internal, to be compared, copied and merged.
 */
#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

BridgeBackup::BridgeBackup() : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP, nullptr) {}

BridgeBackup::BridgeBackup(const clip::BridgeBackupStatus* status, const clip::BridgeBackupErrorCode* error_code)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP, nullptr),
      _status(copy_of(status)),
      _error_code(copy_of(error_code)) {}

// Runs here, while both values still exist; the base destructor runs only after they are gone.
BridgeBackup::~BridgeBackup() { end_fetch(); }

void BridgeBackup::set_status(const clip::BridgeBackupStatus* status) { store(_status, status); }

void BridgeBackup::set_error_code(const clip::BridgeBackupErrorCode* error_code) { store(_error_code, error_code); }

bool BridgeBackup::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP || DomainObject::is_of_type(type);
}

BridgeBackup* BridgeBackup::clone() const {
  auto* copy = new BridgeBackup(_status.get(), _error_code.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeBackup::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeBackup>();
  const auto* backup = dynamic_cast<const BridgeBackup*>(other);
  if (backup == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), backup->get_identifier())) {
    delta->set_identifier(backup->get_identifier());
  }
  take_differing(delta->_status, _status, backup->_status);
  take_differing(delta->_error_code, _error_code, backup->_error_code);
  return delta;
}

bool BridgeBackup::is_empty() const {
  return DomainObject::is_empty() && _status == nullptr && _error_code == nullptr;
}

// A delta holds other's side only: with a status here and none in other, the first delta is empty
// and the second one finds the difference. The cast comes first because another kind would also
// give an empty delta.
bool BridgeBackup::equals(const IDomainObject& other) const {
  if (dynamic_cast<const BridgeBackup*>(&other) == nullptr) {
    return false;
  }
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeBackup::update_internal(const IDomainObject* other) {
  // The base goes first so that null gets its own answer; the cast below would report null as a
  // wrong kind.
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* backup = dynamic_cast<const BridgeBackup*>(other);
  if (backup == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_status, backup->_status);
  take_held(_error_code, backup->_error_code);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
