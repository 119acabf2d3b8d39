// GroupState says whether any or all lights of a group are on
// (DOMAIN_TYPE_GROUP_STATE). It hangs inside a Group, which is its parent and
// replaces it whole.
//
// Where it departs from the value pattern (BridgeResource.h):
// - update_internal is DomainObject's: RETURN_CODE_NULL_PARAMETER for null,
//   RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another kind, otherwise 0 and
//   nothing copied. A group sets a new state instead.
// - get_deltas compares the identifier too; clone carries none.
//
// Ownership: both values are owned; getters return the held pointers.
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class GroupState : public DomainObject {
 public:
  // DOMAIN_TYPE_GROUP_STATE, nothing held.
  GroupState();
  // Copies of both values (null gives none); no identifier.
  GroupState(const clip::Boolean* any_on, const clip::Boolean* all_on);
  ~GroupState() override;

  const clip::Boolean* get_any_on() const { return _any_on.get(); }
  void set_any_on(const clip::Boolean* any_on);
  const clip::Boolean* get_all_on() const { return _all_on.get(); }
  void set_all_on(const clip::Boolean* all_on);

  // 161, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of both values and the same parent; no identifier.
  GroupState* clone() const override;

  // A new empty GroupState; when other is one: other's identifier and values
  // where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and neither value.
  bool is_empty() const override;

  // other is a GroupState and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

 private:
  clip::Held<clip::Boolean> _any_on;
  clip::Held<clip::Boolean> _all_on;
};

}  // namespace zubsdk
