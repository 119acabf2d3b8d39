/*
 * Holds four optional values as one unit that can be copied, compared and merged.
 * BridgePortalConfiguration drives much of it: its get_deltas calls is_equal to decide whether to
 * copy the whole state, and its update_internal passes the other side's state to the merge here.
 * The identifier is treated unevenly: get_deltas and equals look at it, while is_equal, is_empty,
 * clone and the merge do not.
 */
#include "src/domain/object/device/bridge/configuration/BridgePortalState.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::take_differing;
using value_copy::take_held;

BridgePortalState::BridgePortalState() : DomainObject(DOMAIN_TYPE_BRIDGE_PORTAL_STATE, nullptr) {}

BridgePortalState::BridgePortalState(const clip::Boolean* signed_on, const clip::Boolean* incoming,
                                     const clip::Boolean* outgoing, const clip::PortalConnectionState* communication)
    : DomainObject(DOMAIN_TYPE_BRIDGE_PORTAL_STATE, nullptr),
      _signed_on(copy_of(signed_on)),
      _incoming(copy_of(incoming)),
      _outgoing(copy_of(outgoing)),
      _communication(copy_of(communication)) {}

// Called here because the four members are destroyed before the base destructor's body runs.
BridgePortalState::~BridgePortalState() { end_fetch(); }

bool BridgePortalState::is_equal(const BridgePortalState& other) const {
  return clip::is_equal(_signed_on.get(), other._signed_on.get()) &&
         clip::is_equal(_incoming.get(), other._incoming.get()) &&
         clip::is_equal(_outgoing.get(), other._outgoing.get()) &&
         clip::is_equal(_communication.get(), other._communication.get());
}

bool BridgePortalState::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_PORTAL_STATE || DomainObject::is_of_type(type);
}

BridgePortalState* BridgePortalState::clone() const {
  // Neither identifier nor parent is passed on, so a copy stored in a configuration starts without
  // both.
  return new BridgePortalState(_signed_on.get(), _incoming.get(), _outgoing.get(), _communication.get());
}

std::unique_ptr<IDomainObject> BridgePortalState::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgePortalState>();
  const auto* state = dynamic_cast<const BridgePortalState*>(other);
  if (state == nullptr) {
    return delta;
  }
  // A delta that differs only in the identifier still answers true to is_empty, so a caller that
  // needs to notice such a change has to read the delta's identifier.
  if (!clip::is_equal(get_identifier(), state->get_identifier())) {
    delta->set_identifier(state->get_identifier());
  }
  take_differing(delta->_signed_on, _signed_on, state->_signed_on);
  take_differing(delta->_incoming, _incoming, state->_incoming);
  take_differing(delta->_outgoing, _outgoing, state->_outgoing);
  take_differing(delta->_communication, _communication, state->_communication);
  return delta;
}

bool BridgePortalState::is_empty() const {
  // BridgePortalConfiguration::is_empty relies on this answer to treat a state without values like
  // a missing one.
  return _signed_on == nullptr && _incoming == nullptr && _outgoing == nullptr && _communication == nullptr;
}

bool BridgePortalState::equals(const IDomainObject& other) const {
  const auto* state = dynamic_cast<const BridgePortalState*>(&other);
  // The identifiers are compared directly, not through empty deltas as in
  // BridgePortalConfiguration, because is_empty would hide a difference there. The null test comes
  // first and guards the dereference in is_equal.
  return state != nullptr && clip::is_equal(get_identifier(), state->get_identifier()) && is_equal(*state);
}

ReturnCode BridgePortalState::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  // A null other has already been answered by the base call, so a null result here means another
  // kind.
  const auto* state = dynamic_cast<const BridgePortalState*>(other);
  if (state == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // The four values merge independently. If the receiver holds signed_on and outgoing and other
  // holds only outgoing, signed_on stays and outgoing is replaced.
  take_held(_signed_on, state->_signed_on);
  take_held(_incoming, state->_incoming);
  take_held(_outgoing, state->_outgoing);
  take_held(_communication, state->_communication);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
