/*
 * Builds, copies, compares and merges the portal part of a bridge configuration: two single values
 * and a nested BridgePortalState. Copying runs through the three-value constructor, which gives
 * the new object its own copies. Comparison rests on get_deltas, and equals asks for it in both
 * directions. Merging goes the other way: update_internal folds another object's values into this
 * one, and hands the nested state to that state's own merge.
 */
#include "src/domain/object/device/bridge/configuration/BridgePortalConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

BridgePortalConfiguration::BridgePortalConfiguration()
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_PORTAL, nullptr),
      _portal_state(std::make_unique<BridgePortalState>()) {}

BridgePortalConfiguration::BridgePortalConfiguration(const clip::Boolean* portal_services,
                                                     const clip::PortalConnectionState* portal_connection,
                                                     const BridgePortalState* portal_state)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_PORTAL, nullptr),
      _portal_services(copy_of(portal_services)),
      _portal_connection(copy_of(portal_connection)),
      _portal_state(copy_of(portal_state)) {}

// end_fetch runs in this destructor's body, while the members declared here still exist; by the
// time the base destructor runs they are gone.
BridgePortalConfiguration::~BridgePortalConfiguration() { end_fetch(); }

void BridgePortalConfiguration::set_portal_services(const clip::Boolean* portal_services) {
  store(_portal_services, portal_services);
}
void BridgePortalConfiguration::set_portal_connection(const clip::PortalConnectionState* portal_connection) {
  store(_portal_connection, portal_connection);
}
void BridgePortalConfiguration::set_portal_state(const BridgePortalState* portal_state) {
  store(_portal_state, portal_state);
}

bool BridgePortalConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_PORTAL || DomainObject::is_of_type(type);
}

BridgePortalConfiguration* BridgePortalConfiguration::clone() const {
  auto* copy = new BridgePortalConfiguration(_portal_services.get(), _portal_connection.get(), _portal_state.get());
  // The constructor takes no parent, so the link is set here; the nested state's copy gets none.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgePortalConfiguration::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgePortalConfiguration>();
  const auto* portal = dynamic_cast<const BridgePortalConfiguration*>(other);
  if (portal == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), portal->get_identifier())) {
    delta->set_identifier(portal->get_identifier());
  }
  take_differing(delta->_portal_services, _portal_services, portal->_portal_services);
  take_differing(delta->_portal_connection, _portal_connection, portal->_portal_connection);
  // The states are compared by value and without their identifiers. The delta starts with an empty
  // state from its default constructor, and that one stays when both sides match.
  const BridgePortalState* mine = _portal_state.get();
  const BridgePortalState* theirs = portal->_portal_state.get();
  const bool same_state = (mine == nullptr && theirs == nullptr) ||
                          (mine != nullptr && theirs != nullptr && mine->is_equal(*theirs));
  if (!same_state) {
    // When theirs is null this replaces the empty state with null, and is_empty reads both as
    // nothing.
    delta->_portal_state = copy_of(theirs);
  }
  return delta;
}

bool BridgePortalConfiguration::is_empty() const {
  return DomainObject::is_empty() && _portal_services == nullptr && _portal_connection == nullptr &&
         (_portal_state == nullptr || _portal_state->is_empty());
}

bool BridgePortalConfiguration::equals(const IDomainObject& other) const {
  // get_deltas answers an empty object for another kind, so without this check a foreign kind
  // could pass as equal.
  if (dynamic_cast<const BridgePortalConfiguration*>(&other) == nullptr) {
    return false;
  }
  // One direction is not enough. If this object holds a state with signed_on and other holds no
  // state, the first delta has a null state and counts as empty; only the reverse delta carries
  // signed_on and shows the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgePortalConfiguration::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  // The kind is checked before any of the three values is touched, so a refused merge leaves them
  // as they were.
  const auto* portal = dynamic_cast<const BridgePortalConfiguration*>(other);
  if (portal == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Merging in place keeps what other leaves absent: a held state with signed_on, merged with one
  // that has only incoming, ends up with both.
  if (_portal_state != nullptr) {
    _portal_state->update_internal(portal->_portal_state.get());  // refuses null, leaving the state as it is
  } else {
    _portal_state = copy_of(portal->_portal_state.get());
  }
  take_held(_portal_services, portal->_portal_services);
  take_held(_portal_connection, portal->_portal_connection);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
