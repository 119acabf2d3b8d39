/*
 * Carries one optional reset-pairing value as a part of a bridge configuration and lets it be
 * copied, compared and merged. The constructors and the setter keep copies of what they are given.
 * Comparison rests on get_deltas, which equals runs in both directions. A merge passes the base
 * class's checks and a kind check before it touches the value.
 */
#include "src/domain/object/device/bridge/configuration/BridgeHomekitAttributes.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

BridgeHomekitAttributes::BridgeHomekitAttributes() : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT, nullptr) {}

BridgeHomekitAttributes::BridgeHomekitAttributes(const clip::Boolean* reset_pairing)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT, nullptr), _reset_pairing(copy_of(reset_pairing)) {}

BridgeHomekitAttributes::~BridgeHomekitAttributes() { end_fetch(); }

void BridgeHomekitAttributes::set_reset_pairing(const clip::Boolean* reset_pairing) {
  store(_reset_pairing, reset_pairing);
}

bool BridgeHomekitAttributes::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT || DomainObject::is_of_type(type);
}

BridgeHomekitAttributes* BridgeHomekitAttributes::clone() const {
  // The constructor takes no parent, so the parent is handed on afterwards. The caller owns the
  // returned object.
  auto* copy = new BridgeHomekitAttributes(_reset_pairing.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeHomekitAttributes::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeHomekitAttributes>();
  // The cast gives null both for a null argument and for an object of another kind, so one test
  // covers both.
  const auto* attributes = dynamic_cast<const BridgeHomekitAttributes*>(other);
  if (attributes == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), attributes->get_identifier())) {
    delta->set_identifier(attributes->get_identifier());
  }
  take_differing(delta->_reset_pairing, _reset_pairing, attributes->_reset_pairing);
  return delta;
}

bool BridgeHomekitAttributes::is_empty() const { return DomainObject::is_empty() && _reset_pairing == nullptr; }

bool BridgeHomekitAttributes::equals(const IDomainObject& other) const {
  // get_deltas answers another kind with an empty delta, so without this test an unlike object
  // could pass as equal.
  if (dynamic_cast<const BridgeHomekitAttributes*>(&other) == nullptr) {
    return false;
  }
  // A value held here but absent in other leaves the first delta empty and shows only in the
  // second.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeHomekitAttributes::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* attributes = dynamic_cast<const BridgeHomekitAttributes*>(other);
  if (attributes == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_reset_pairing, attributes->_reset_pairing);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
