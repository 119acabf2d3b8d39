// BridgeNetworkConfiguration is the network part of a bridge configuration:
// the ZigBee channel and the IP settings. Its IP address is what the library
// treats as the bridge's current address (connections, queue items and the
// known-bridges store read it).
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class BridgeNetworkConfiguration : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK, no identifier, the six values
  // absent.
  BridgeNetworkConfiguration();
  // Copies of the arguments (null: absent).
  BridgeNetworkConfiguration(const clip::Integer* zigbee_channel, const clip::String* mac, const clip::Boolean* dhcp,
                             const clip::String* ip_address, const clip::String* netmask,
                             const clip::String* gateway);
  ~BridgeNetworkConfiguration() override;

  BridgeNetworkConfiguration(const BridgeNetworkConfiguration&) = delete;
  BridgeNetworkConfiguration& operator=(const BridgeNetworkConfiguration&) = delete;

  // The held values (owned), or null. Setters keep a copy (null clears); the
  // held pointer itself changes nothing.
  const clip::Integer* get_zigbee_channel() const { return _zigbee_channel.get(); }
  void set_zigbee_channel(const clip::Integer* zigbee_channel);
  const clip::String* get_mac() const { return _mac.get(); }
  void set_mac(const clip::String* mac);
  const clip::Boolean* get_dhcp() const { return _dhcp.get(); }
  void set_dhcp(const clip::Boolean* dhcp);
  const clip::String* get_ip_address() const { return _ip_address.get(); }
  void set_ip_address(const clip::String* ip_address);
  const clip::String* get_netmask() const { return _netmask.get(); }
  void set_netmask(const clip::String* netmask);
  const clip::String* get_gateway() const { return _gateway.get(); }
  void set_gateway(const clip::String* gateway);

  // 441, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  BridgeNetworkConfiguration* clone() const override;
  // A BridgeNetworkConfiguration with other's identifier and values where
  // they differ; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no value.
  bool is_empty() const override;
  // Another BridgeNetworkConfiguration with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (set or unset) replace
  // the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Integer> _zigbee_channel;
  clip::Held<clip::String> _mac;
  clip::Held<clip::Boolean> _dhcp;
  clip::Held<clip::String> _ip_address;
  clip::Held<clip::String> _netmask;
  clip::Held<clip::String> _gateway;
};

}  // namespace zubsdk
