// SystemSoftwareUpdate is the software-update part of a bridge
// configuration: the update state of the bridge system as a whole, the
// bridge's own device software update, the automatic-install settings, two
// commands (install now, check for updates), the time of the last change, and
// which of the bridge's two software-update interfaces the values follow.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. The bridge software update and the auto
// install are parts hung under the software update. A default one holds a
// default bridge software update (update state UNKNOWN, present), so it is
// not empty, and neither is a delta against null or another kind.
// Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdateAutoInstall.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"

namespace zubsdk {

// The software update's kind; DomainType has no name for it.
inline constexpr DomainType DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE = static_cast<DomainType>(461);

class SystemSoftwareUpdate : public DomainObject {
 public:
  using UpdateState = clip::Enumeration<clip::SystemSoftwareUpdateStateType>;
  using Version = clip::Enumeration<clip::SystemSoftwareUpdateVersionType>;

  // Kind 461, no identifier: a default bridge software update and an empty
  // auto install, both hung under this object; the five values absent.
  SystemSoftwareUpdate();
  // Copies of the arguments (null: absent); the two parts are hung under
  // this object.
  SystemSoftwareUpdate(const DeviceSoftwareUpdate* bridge_software_update, const UpdateState* update_state,
                       const SystemSoftwareUpdateAutoInstall* auto_install, const clip::Boolean* install,
                       const clip::Boolean* check_for_update, const clip::Date* last_change, const Version* version);
  ~SystemSoftwareUpdate() override;

  SystemSoftwareUpdate(const SystemSoftwareUpdate&) = delete;
  SystemSoftwareUpdate& operator=(const SystemSoftwareUpdate&) = delete;

  // The held values and parts (owned), or null. Setters keep a copy (null
  // clears); the held pointer itself changes nothing. A copied part hangs
  // under this object.
  const DeviceSoftwareUpdate* get_bridge_software_update() const { return _bridge_software_update.get(); }
  void set_bridge_software_update(const DeviceSoftwareUpdate* bridge_software_update);
  const UpdateState* get_update_state() const { return _update_state.get(); }
  void set_update_state(const UpdateState* update_state);
  const SystemSoftwareUpdateAutoInstall* get_auto_install() const { return _auto_install.get(); }
  void set_auto_install(const SystemSoftwareUpdateAutoInstall* auto_install);
  const clip::Boolean* get_install() const { return _install.get(); }
  void set_install(const clip::Boolean* install);
  const clip::Boolean* get_check_for_update() const { return _check_for_update.get(); }
  void set_check_for_update(const clip::Boolean* check_for_update);
  const clip::Date* get_last_change() const { return _last_change.get(); }
  void set_last_change(const clip::Date* last_change);
  const Version* get_version() const { return _version.get(); }
  void set_version(const Version* version);

  // 461, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values, parts and parent; no identifier.
  SystemSoftwareUpdate* clone() const override;
  // Starts from a default software update (so never empty for null or
  // another kind). Otherwise: other's identifier when they differ; each part
  // the receiver's part's delta against other's (the part's default object
  // when other lacks it), or a copy of other's when the receiver lacks it;
  // other's values where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, both parts absent or empty, the five values absent.
  bool is_empty() const override;
  // Another SystemSoftwareUpdate with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind. Otherwise each held part merges other's (unchanged when
  // other lacks it), a missing part takes a copy of other's; the values other
  // holds (set or unset) replace the receiver's. The identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  std::unique_ptr<DeviceSoftwareUpdate> _bridge_software_update;
  clip::Held<UpdateState> _update_state;
  std::unique_ptr<SystemSoftwareUpdateAutoInstall> _auto_install;
  clip::Held<clip::Boolean> _install;
  clip::Held<clip::Boolean> _check_for_update;
  clip::Held<clip::Date> _last_change;
  clip::Held<Version> _version;
};

}  // namespace zubsdk
