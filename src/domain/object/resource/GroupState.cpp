/*
 * Copies and compares two optional flags about the lights of a group. Deltas take over the other
 * side's differing values, and equals asks for an empty delta in both directions, since a flag
 * held by one side alone shows in only one of them.
 */
#include "src/domain/object/resource/GroupState.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

GroupState::GroupState() : DomainObject(DOMAIN_TYPE_GROUP_STATE, nullptr) {}

GroupState::GroupState(const clip::Boolean* any_on, const clip::Boolean* all_on)
    : DomainObject(DOMAIN_TYPE_GROUP_STATE, nullptr), _any_on(copy_of(any_on)), _all_on(copy_of(all_on)) {}

GroupState::~GroupState() { end_fetch(); }

void GroupState::set_any_on(const clip::Boolean* any_on) { store(_any_on, any_on); }

void GroupState::set_all_on(const clip::Boolean* all_on) { store(_all_on, all_on); }

bool GroupState::is_of_type(DomainType type) const { return type == get_type() || DomainObject::is_of_type(type); }

GroupState* GroupState::clone() const {
  auto* copy = new GroupState(_any_on.get(), _all_on.get());
  // The identifier is left behind, so the clone of a state that has one does not equal its
  // original.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> GroupState::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<GroupState>();
  const auto* state = dynamic_cast<const GroupState*>(other);
  if (state == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), state->get_identifier())) {
    delta->set_identifier(state->get_identifier());
  }
  if (!clip::is_equal(_any_on.get(), state->_any_on.get())) {
    delta->_any_on = copy_of(state->_any_on.get());
  }
  if (!clip::is_equal(_all_on.get(), state->_all_on.get())) {
    delta->_all_on = copy_of(state->_all_on.get());
  }
  return delta;
}

// Presence counts, not the value: a state whose only flag is false is not empty, so a change from
// true to false still makes a non-empty delta.
bool GroupState::is_empty() const { return DomainObject::is_empty() && _any_on == nullptr && _all_on == nullptr; }

bool GroupState::equals(const IDomainObject& other) const {
  return dynamic_cast<const GroupState*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

}  // namespace zubsdk
