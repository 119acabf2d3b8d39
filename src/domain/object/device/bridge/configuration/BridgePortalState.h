// BridgePortalState is the detailed state of a bridge's link to the cloud
// portal, as the bridge reports it: signed on, incoming and outgoing traffic
// working, and the state of the portal communication. Read-only values; it
// lives inside a BridgePortalConfiguration, which does not parent it.
//
// A value object under the model's contract (IDomainObject.h), with two
// particulars: its clone carries neither identifier nor parent, and is_empty
// does not look at the identifier. Deltas and equals are field-wise like its
// siblings'. Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"

namespace zubsdk {

// The portal state's kind; DomainType has no name for it.
inline constexpr DomainType DOMAIN_TYPE_BRIDGE_PORTAL_STATE = static_cast<DomainType>(448);

class BridgePortalState : public DomainObject {
 public:
  // Kind 448, no identifier, the four values absent.
  BridgePortalState();
  // Copies of the arguments (null: absent).
  BridgePortalState(const clip::Boolean* signed_on, const clip::Boolean* incoming, const clip::Boolean* outgoing,
                    const clip::PortalConnectionState* communication);
  ~BridgePortalState() override;

  BridgePortalState(const BridgePortalState&) = delete;
  BridgePortalState& operator=(const BridgePortalState&) = delete;

  // The held values (owned), or null.
  const clip::Boolean* get_signed_on() const { return _signed_on.get(); }
  const clip::Boolean* get_incoming() const { return _incoming.get(); }
  const clip::Boolean* get_outgoing() const { return _outgoing.get(); }
  const clip::PortalConnectionState* get_communication() const { return _communication.get(); }

  // The four values pairwise equal under clip::is_equal; the identifier is
  // not compared.
  bool is_equal(const BridgePortalState& other) const;

  // 448, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The four values; no identifier and no parent.
  BridgePortalState* clone() const override;
  // A BridgePortalState with other's identifier and values where they
  // differ; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // The four values absent (the identifier is not looked at).
  bool is_empty() const override;
  // Another BridgePortalState with an equal identifier (clip::is_equal) and
  // is_equal values.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (set or unset) replace
  // the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _signed_on;
  clip::Held<clip::Boolean> _incoming;
  clip::Held<clip::Boolean> _outgoing;
  clip::Held<clip::PortalConnectionState> _communication;
};

}  // namespace zubsdk
