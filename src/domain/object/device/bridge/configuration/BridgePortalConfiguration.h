// BridgePortalConfiguration is the portal part of a bridge configuration:
// whether the bridge's portal services are on (the one value an application
// sets), the bridge's portal connection state, and the detailed
// BridgePortalState.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. The portal state it holds has no parent,
// and a delta carries a differing portal state whole (never the state's own
// delta). Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"

namespace zubsdk {

class BridgePortalConfiguration : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_PORTAL, no identifier, services and
  // connection absent, an empty portal state.
  BridgePortalConfiguration();
  // Copies of the arguments (null: absent).
  BridgePortalConfiguration(const clip::Boolean* portal_services, const clip::PortalConnectionState* portal_connection,
                            const BridgePortalState* portal_state);
  ~BridgePortalConfiguration() override;

  BridgePortalConfiguration(const BridgePortalConfiguration&) = delete;
  BridgePortalConfiguration& operator=(const BridgePortalConfiguration&) = delete;

  // The held values (owned), or null. Setters keep a copy (null clears); the
  // held pointer itself changes nothing. The stored portal state has no
  // parent.
  const clip::Boolean* get_portal_services() const { return _portal_services.get(); }
  void set_portal_services(const clip::Boolean* portal_services);
  const clip::PortalConnectionState* get_portal_connection() const { return _portal_connection.get(); }
  void set_portal_connection(const clip::PortalConnectionState* portal_connection);
  const BridgePortalState* get_portal_state() const { return _portal_state.get(); }
  void set_portal_state(const BridgePortalState* portal_state);

  // 442, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  BridgePortalConfiguration* clone() const override;
  // A BridgePortalConfiguration with other's identifier, services and
  // connection where they differ, and a portal state: an empty one when both
  // states are absent or is_equal, otherwise a copy of other's whole state
  // (none when other has none). Null or another kind gives the default
  // (empty) configuration.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, services and connection absent, the state absent or empty.
  bool is_empty() const override;
  // Another BridgePortalConfiguration with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind. Otherwise the held state merges other's (which it
  // refuses, unchanged, when other has none), or a missing state takes a copy
  // of other's; then services and connection other holds (set or unset) replace
  // the receiver's. The identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _portal_services;
  clip::Held<clip::PortalConnectionState> _portal_connection;
  std::unique_ptr<BridgePortalState> _portal_state;
};

}  // namespace zubsdk
