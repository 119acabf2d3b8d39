#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"

namespace zubsdk {

using part_values::assign;
using part_values::copy_of;
using part_values::take_difference;
using part_values::take_present;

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
  assign(_zigbee_channel, zigbee_channel);
}
void BridgeNetworkConfiguration::set_mac(const clip::String* mac) { assign(_mac, mac); }
void BridgeNetworkConfiguration::set_dhcp(const clip::Boolean* dhcp) { assign(_dhcp, dhcp); }
void BridgeNetworkConfiguration::set_ip_address(const clip::String* ip_address) { assign(_ip_address, ip_address); }
void BridgeNetworkConfiguration::set_netmask(const clip::String* netmask) { assign(_netmask, netmask); }
void BridgeNetworkConfiguration::set_gateway(const clip::String* gateway) { assign(_gateway, gateway); }

bool BridgeNetworkConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK || DomainObject::is_of_type(type);
}

BridgeNetworkConfiguration* BridgeNetworkConfiguration::clone() const {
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
  if (!clip::is_equal(get_identifier(), network->get_identifier())) {
    delta->set_identifier(network->get_identifier());
  }
  take_difference(delta->_zigbee_channel, _zigbee_channel.get(), network->_zigbee_channel.get());
  take_difference(delta->_mac, _mac.get(), network->_mac.get());
  take_difference(delta->_dhcp, _dhcp.get(), network->_dhcp.get());
  take_difference(delta->_ip_address, _ip_address.get(), network->_ip_address.get());
  take_difference(delta->_netmask, _netmask.get(), network->_netmask.get());
  take_difference(delta->_gateway, _gateway.get(), network->_gateway.get());
  return delta;
}

bool BridgeNetworkConfiguration::is_empty() const {
  return DomainObject::is_empty() && _zigbee_channel == nullptr && _mac == nullptr && _dhcp == nullptr &&
         _ip_address == nullptr && _netmask == nullptr && _gateway == nullptr;
}

bool BridgeNetworkConfiguration::equals(const IDomainObject& other) const {
  if (dynamic_cast<const BridgeNetworkConfiguration*>(&other) == nullptr) {
    return false;
  }
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeNetworkConfiguration::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* network = dynamic_cast<const BridgeNetworkConfiguration*>(other);
  if (network == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_present(_zigbee_channel, network->_zigbee_channel.get());
  take_present(_mac, network->_mac.get());
  take_present(_dhcp, network->_dhcp.get());
  take_present(_ip_address, network->_ip_address.get());
  take_present(_netmask, network->_netmask.get());
  take_present(_gateway, network->_gateway.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
