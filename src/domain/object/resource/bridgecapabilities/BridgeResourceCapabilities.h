// BridgeResourceCapabilities tells how many more objects of one kind (lights,
// groups, rules, ...) a bridge still accepts, and when the bridge last said
// so (DOMAIN_TYPE_RESOURCE_CAPABILITIES). BridgeRuleCapabilities,
// BridgeSceneCapabilities and BridgeSensorCapabilities add the counts of their
// kind. They have no identifier, name or setters: values come in through the
// constructors and update_internal. BridgeCapabilities holds one per kind.
//
// A resource value object (BridgeResource.h), with these departures:
// - get_deltas answers null for null or an object of another class (even a
//   base or derived one): callers only compare objects of one kind;
// - update_internal replaces every value, an absent one clearing the
//   receiver's; it takes nothing from an object of another class
//   (RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE), and never touches identifier or
//   name;
// - is_empty and equals look at the counts and the time only.
//
// Ownership: every value is owned; getters return the held pointer. Not
// locked.
#pragma once

#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"

namespace zubsdk {

class BridgeResourceCapabilities : public BridgeResource {
 public:
  // Both values absent.
  BridgeResourceCapabilities();
  // Copies of both values (null: absent).
  BridgeResourceCapabilities(const clip::Integer* available, const clip::Date* last_updated);

  ~BridgeResourceCapabilities() override;

  BridgeResourceCapabilities& operator=(const BridgeResourceCapabilities&) = delete;

  // How many more objects of the kind the bridge accepts.
  virtual const clip::Integer* get_available_resources() const { return _available.get(); }
  virtual const clip::Date* get_last_updated() const { return _last_updated.get(); }

  // 113, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;

  // Both values and the parent.
  BridgeResourceCapabilities* clone() const override;

  // Null unless other is of this very class; then a new object with other's
  // values where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // Both values absent.
  bool is_empty() const override;

  // other is of this very class and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // when other is not of the receiver's class (a derived receiver) or not
  // capabilities at all; otherwise both values replaced by copies of other's
  // (absent clears). 0. Identifier and name stay.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // The given kind with copies of both values.
  BridgeResourceCapabilities(DomainType type, const clip::Integer* available, const clip::Date* last_updated);

  // True when other's dynamic class is the receiver's.
  bool is_same_class(const IDomainObject* other) const;

  // Puts into delta other's available count and time where they differ
  // from the receiver's.
  void fill_delta(const BridgeResourceCapabilities& other, BridgeResourceCapabilities& delta) const;

  // The base part of update_internal: both values replaced by other's.
  void replace_values(const BridgeResourceCapabilities& other);

 private:
  clip::Held<clip::Integer> _available;
  clip::Held<clip::Date> _last_updated;
};

}  // namespace zubsdk
