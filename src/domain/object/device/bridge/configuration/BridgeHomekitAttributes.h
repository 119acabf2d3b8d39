// BridgeHomekitAttributes is the home-automation part of a bridge
// configuration: one command, reset pairing, that an application sets in a
// configuration it sends. A parsed configuration always holds an empty one.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class BridgeHomekitAttributes : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT, no identifier, reset pairing
  // absent.
  BridgeHomekitAttributes();
  // A copy of reset_pairing (null: absent).
  explicit BridgeHomekitAttributes(const clip::Boolean* reset_pairing);
  ~BridgeHomekitAttributes() override;

  BridgeHomekitAttributes(const BridgeHomekitAttributes&) = delete;
  BridgeHomekitAttributes& operator=(const BridgeHomekitAttributes&) = delete;

  // The held value (owned), or null. The setter keeps a copy (null clears);
  // the held pointer itself changes nothing.
  const clip::Boolean* get_reset_pairing() const { return _reset_pairing.get(); }
  void set_reset_pairing(const clip::Boolean* reset_pairing);

  // 446, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The value and the parent; no identifier.
  BridgeHomekitAttributes* clone() const override;
  // A BridgeHomekitAttributes with other's identifier and value where they
  // differ; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no value.
  bool is_empty() const override;
  // Another BridgeHomekitAttributes with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise a value other holds (set or unset) replaces the
  // receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _reset_pairing;
};

}  // namespace zubsdk
