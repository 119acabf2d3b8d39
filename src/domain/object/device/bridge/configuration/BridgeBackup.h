// BridgeBackup is the backup part of a bridge configuration: the state of the
// bridge's backup and migration process and the error of the last backup or
// restore. A configuration whose backup holds only START_MIGRATION starts a
// migration.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"

namespace zubsdk {

class BridgeBackup : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP, no identifier, both values absent.
  BridgeBackup();
  // Copies of the arguments (null: absent).
  BridgeBackup(const clip::BridgeBackupStatus* status, const clip::BridgeBackupErrorCode* error_code);
  ~BridgeBackup() override;

  BridgeBackup(const BridgeBackup&) = delete;
  BridgeBackup& operator=(const BridgeBackup&) = delete;

  // The held values (owned), or null. Setters keep a copy (null clears); the
  // held pointer itself changes nothing.
  const clip::BridgeBackupStatus* get_status() const { return _status.get(); }
  void set_status(const clip::BridgeBackupStatus* status);
  const clip::BridgeBackupErrorCode* get_error_code() const { return _error_code.get(); }
  void set_error_code(const clip::BridgeBackupErrorCode* error_code);

  // 440, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  BridgeBackup* clone() const override;
  // A BridgeBackup with other's identifier and values where they differ;
  // empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no value.
  bool is_empty() const override;
  // Another BridgeBackup with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (set or unset) replace
  // the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::BridgeBackupStatus> _status;
  clip::Held<clip::BridgeBackupErrorCode> _error_code;
};

}  // namespace zubsdk
