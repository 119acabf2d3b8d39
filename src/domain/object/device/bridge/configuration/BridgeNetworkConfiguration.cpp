/*
 * Keeps the network settings of a bridge configuration as six separately optional values. Because
 * each can be absent on its own, a partly filled object can describe a change to just some of
 * them: get_deltas produces such an object and update_internal applies one. equals is built on
 * get_deltas and is_empty, so a value added to the class must be handled in both to count in
 * comparisons.
 */
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

BridgeNetworkConfiguration::BridgeNetworkConfiguration()
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK, nullptr) {}

BridgeNetworkConfiguration::BridgeNetworkConfiguration(const clip::Integer* zigbee_channel, const clip::String* mac,
                                                       const clip::Boolean* dhcp, const clip::String* ip_address,
                                                       const clip::String* netmask, const clip::String* gateway)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK, nullptr),
      _zigbee_channel(copy_of(zigbee_channel)),
      _mac(copy_of(mac)),
      _dhcp(copy_of(dhcp)),
      _ip_address(copy_of(ip_address)),
      _netmask(copy_of(netmask)),
      _gateway(copy_of(gateway)) {}

BridgeNetworkConfiguration::~BridgeNetworkConfiguration() { end_fetch(); }

void BridgeNetworkConfiguration::set_zigbee_channel(const clip::Integer* zigbee_channel) {
  store(_zigbee_channel, zigbee_channel);
}
void BridgeNetworkConfiguration::set_mac(const clip::String* mac) { store(_mac, mac); }
void BridgeNetworkConfiguration::set_dhcp(const clip::Boolean* dhcp) { store(_dhcp, dhcp); }
void BridgeNetworkConfiguration::set_ip_address(const clip::String* ip_address) { store(_ip_address, ip_address); }
void BridgeNetworkConfiguration::set_netmask(const clip::String* netmask) { store(_netmask, netmask); }
void BridgeNetworkConfiguration::set_gateway(const clip::String* gateway) { store(_gateway, gateway); }

bool BridgeNetworkConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK || DomainObject::is_of_type(type);
}

BridgeNetworkConfiguration* BridgeNetworkConfiguration::clone() const {
  // The identifier is not passed on, so an original that has one does not compare equal to its own
  // clone.
  auto* copy = new BridgeNetworkConfiguration(_zigbee_channel.get(), _mac.get(), _dhcp.get(), _ip_address.get(),
                                              _netmask.get(), _gateway.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeNetworkConfiguration::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeNetworkConfiguration>();
  const auto* network = dynamic_cast<const BridgeNetworkConfiguration*>(other);
  if (network == nullptr) {
    return delta;
  }
  // equals relies on the delta to reveal differing identifiers. update_internal does not apply
  // this one, so merging a delta brings the values across but leaves the receiver's identifier
  // alone.
  if (!clip::is_equal(get_identifier(), network->get_identifier())) {
    delta->set_identifier(network->get_identifier());
  }
  // With channel 11 here and 15 in other, the delta holds 15; a netmask equal on both sides stays
  // absent from it.
  take_differing(delta->_zigbee_channel, _zigbee_channel, network->_zigbee_channel);
  take_differing(delta->_mac, _mac, network->_mac);
  take_differing(delta->_dhcp, _dhcp, network->_dhcp);
  take_differing(delta->_ip_address, _ip_address, network->_ip_address);
  take_differing(delta->_netmask, _netmask, network->_netmask);
  take_differing(delta->_gateway, _gateway, network->_gateway);
  return delta;
}

bool BridgeNetworkConfiguration::is_empty() const {
  // Only presence is tested: a value that is held but unset still makes the object non-empty.
  return DomainObject::is_empty() && _zigbee_channel == nullptr && _mac == nullptr && _dhcp == nullptr &&
         _ip_address == nullptr && _netmask == nullptr && _gateway == nullptr;
}

bool BridgeNetworkConfiguration::equals(const IDomainObject& other) const {
  if (dynamic_cast<const BridgeNetworkConfiguration*>(&other) == nullptr) {
    return false;
  }
  // Both directions are needed: if this object holds channel 11 and other holds none, the first
  // delta is empty and only the second holds 11.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeNetworkConfiguration::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  // The base merge does not deal with this class's fields, so the kind is settled here before any
  // of them is read or changed.
  const auto* network = dynamic_cast<const BridgeNetworkConfiguration*>(other);
  if (network == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // A value absent in other keeps the receiver's, so merging a delta that holds only channel 15
  // changes the channel and leaves the other five values.
  take_held(_zigbee_channel, network->_zigbee_channel);
  take_held(_mac, network->_mac);
  take_held(_dhcp, network->_dhcp);
  take_held(_ip_address, network->_ip_address);
  take_held(_netmask, network->_netmask);
  take_held(_gateway, network->_gateway);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
