// BridgeInternetServicesConfiguration is the part of a bridge configuration
// that reports the connection state of four of the bridge's internet
// services: internet, remote access, time and software update. Read-only
// values as the bridge reports them.
//
// A value object under the model's contract (IDomainObject.h), with two
// particulars: equals compares the identifiers as well as the values, while
// a delta never carries an identifier. So two configurations that differ only
// in their identifiers are not equal although their deltas are empty.
// Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"

namespace zubsdk {

// The internet-services configuration's kind; DomainType has no name for it.
inline constexpr DomainType DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION = static_cast<DomainType>(447);

class BridgeInternetServicesConfiguration : public DomainObject {
 public:
  // Kind 447, no identifier, the four values absent.
  BridgeInternetServicesConfiguration();
  // Copies of the arguments (null: absent).
  BridgeInternetServicesConfiguration(const clip::ConnectionState* internet, const clip::ConnectionState* remote_access,
                                      const clip::ConnectionState* time, const clip::ConnectionState* sw_update);
  ~BridgeInternetServicesConfiguration() override;

  BridgeInternetServicesConfiguration(const BridgeInternetServicesConfiguration&) = delete;
  BridgeInternetServicesConfiguration& operator=(const BridgeInternetServicesConfiguration&) = delete;

  // The held values (owned), or null.
  const clip::ConnectionState* get_internet() const { return _internet.get(); }
  const clip::ConnectionState* get_remote_access() const { return _remote_access.get(); }
  const clip::ConnectionState* get_time() const { return _time.get(); }
  const clip::ConnectionState* get_sw_update() const { return _sw_update.get(); }

  // The four values pairwise equal under clip::is_equal.
  bool is_equal(const BridgeInternetServicesConfiguration& other) const;

  // 447, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  BridgeInternetServicesConfiguration* clone() const override;
  // A new configuration holding other's values where they differ, never an
  // identifier; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no value.
  bool is_empty() const override;
  // DomainObject::equals (same kind, equal identifiers) and is_equal values.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (set or unset) replace
  // the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::ConnectionState> _internet;
  clip::Held<clip::ConnectionState> _remote_access;
  clip::Held<clip::ConnectionState> _time;
  clip::Held<clip::ConnectionState> _sw_update;
};

}  // namespace zubsdk
