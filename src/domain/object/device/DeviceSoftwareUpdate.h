// DeviceSoftwareUpdate is the software-update data of one device: the update
// state (a clip::Enumeration of clip::DeviceSoftwareUpdateStateType) and the
// time of the last install. Kind 460, which has no name of its own.
//
// A default-built one holds the update state UNKNOWN (present and set), so it
// is not empty; a delta against null or another class is such a default
// object too. equals compares through deltas and ignores get_type.
//
// Ownership: both values are owned; getters return the stored pointers (valid
// until set again or the object dies); setters store a copy and delete the
// value they replace, and the stored pointer itself changes nothing. clone
// and get_deltas follow IDomainObject.h. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"

namespace zubsdk {

class DeviceSoftwareUpdate : public DomainObject {
 public:
  using UpdateState = clip::Enumeration<clip::DeviceSoftwareUpdateStateType>;

  // The kind of every DeviceSoftwareUpdate.
  static constexpr DomainType DOMAIN_TYPE = static_cast<DomainType>(460);

  // Update state UNKNOWN, no last install, no identifier.
  DeviceSoftwareUpdate();
  // Copies of both values (null gives none); no identifier.
  DeviceSoftwareUpdate(const UpdateState* update_state, const clip::Date* last_install);
  ~DeviceSoftwareUpdate() override;

  const UpdateState* get_update_state() const { return _update_state.get(); }
  void set_update_state(const UpdateState* update_state);
  const clip::Date* get_last_install() const { return _last_install.get(); }
  void set_last_install(const clip::Date* last_install);

  // 460, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of both values and the same parent; no identifier.
  DeviceSoftwareUpdate* clone() const override;

  // A new default object (update state UNKNOWN). When other is a
  // DeviceSoftwareUpdate: its identifier when the identifiers differ; the
  // update state removed when the two are equal, else a copy of other's (none
  // when other has none); a copy of other's last install when they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no update state, no last install.
  bool is_empty() const override;

  // other is a DeviceSoftwareUpdate and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // A quick test that allocates nothing: true when other is of exactly this
  // class, as this object is, and every value get_deltas compares is equal
  // (null where this one has null): then the delta is empty either way.
  // False says nothing; compare through get_deltas then.
  bool has_same_values(const IDomainObject& other) const;

  // DomainObject's checks; RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is
  // not a DeviceSoftwareUpdate; then each value present in other replaces the
  // receiver's. The identifier is not taken.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  DeviceSoftwareUpdate(const DeviceSoftwareUpdate& other);

 private:
  clip::Held<UpdateState> _update_state;
  clip::Held<clip::Date> _last_install;
};

}  // namespace zubsdk
