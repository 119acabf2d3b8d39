/*
 * Stores, copies, compares and merges a rule with its conditions and actions. Both lists pass
 * through the rule_children helpers, which make the rule the parent of each element. Resolution
 * against a bridge state starts from set_parent and update_internal; the list setters do not start
 * it, so a list set on a rule already under a state waits for the next of those calls. Both
 * copying methods go round it by storing the parent through DomainObject.
 */
#include "src/domain/object/resource/Rule.h"

#include <utility>

#include "src/domain/object/resource/RuleChildren.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

Rule::Rule() : BridgeResource(DOMAIN_TYPE_RULE, nullptr, nullptr) {}

Rule::Rule(const clip::String* identifier, const clip::String* name, const clip::String* owner,
           const Conditions* conditions, const Actions* actions, const clip::RuleStatus* status,
           const clip::Date* last_triggered, const clip::Date* created, const clip::Integer* times_triggered,
           const clip::Boolean* recycle)
    : BridgeResource(DOMAIN_TYPE_RULE, identifier, name),
      _owner(copy_of(owner)),
      _status(copy_of(status)),
      _last_triggered(copy_of(last_triggered)),
      _created(copy_of(created)),
      _times_triggered(copy_of(times_triggered)),
      _recycle(copy_of(recycle)) {
  // The helper needs the rule itself as owner of the copied elements, hence the body and not the
  // initializer list. A null list leaves the field null, which is_empty tells apart from an empty
  // list.
  rule_children::store_list(_conditions, conditions, this);
  rule_children::store_list(_actions, actions, this);
}

// Called in the body so that the attributes are still alive while it runs.
Rule::~Rule() { end_fetch(); }

void Rule::set_owner(const clip::String* owner) { store(_owner, owner); }
void Rule::set_conditions(const Conditions* conditions) { rule_children::store_list(_conditions, conditions, this); }
void Rule::add_condition(const ClipCondition* condition) { rule_children::add_to_list(_conditions, condition, this); }
void Rule::set_actions(const Actions* actions) { rule_children::store_list(_actions, actions, this); }
// The element objects themselves move in, so pointers to them stay good, but their parent becomes
// this rule.
void Rule::take_conditions(std::unique_ptr<Conditions> conditions) {
  rule_children::take_list(_conditions, std::move(conditions), this);
}
void Rule::take_actions(std::unique_ptr<Actions> actions) {
  rule_children::take_list(_actions, std::move(actions), this);
}
void Rule::add_action(const ClipAction* action) { rule_children::add_to_list(_actions, action, this); }
void Rule::set_status(const clip::RuleStatus* status) { store(_status, status); }
void Rule::set_last_triggered(const clip::Date* last_triggered) { store(_last_triggered, last_triggered); }
void Rule::set_created(const clip::Date* created) { store(_created, created); }
void Rule::set_times_triggered(const clip::Integer* times_triggered) { store(_times_triggered, times_triggered); }
void Rule::set_recycle(const clip::Boolean* recycle) { store(_recycle, recycle); }

void Rule::resolve_against_parent() {
  IBridgeState* const bridge_state = rule_children::bridge_state_of(get_parent());
  // Also the case for a rule held by a ResourceLink, whose type is not that of a bridge state. The
  // children then keep whatever they carried before.
  if (bridge_state == nullptr) {
    return;
  }
  rule_children::resolve_all(_conditions.get(), bridge_state);
  rule_children::resolve_all(_actions.get(), bridge_state);
}

void Rule::set_parent(IDomainObject* parent) {
  // The parent must be stored first, since resolve_against_parent reads it back through
  // get_parent. Setting null resolves nothing and does not undo an earlier resolution.
  DomainObject::set_parent(parent);
  resolve_against_parent();
}

bool Rule::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_RULE || BridgeResource::is_of_type(type); }

Rule* Rule::clone() const {
  auto* copy = new Rule(get_identifier(), get_name(), _owner.get(), _conditions.get(), _actions.get(), _status.get(),
                        _last_triggered.get(), _created.get(), _times_triggered.get(), _recycle.get());
  // The qualified call bypasses Rule::set_parent, which would run through both lists of the copy.
  copy->DomainObject::set_parent(get_parent());  // a copy is not resolved again
  return copy;
}

std::unique_ptr<Rule> Rule::unresolved_copy() const {
  // Null is passed for both lists so that the constructor does not deep-copy the resolved objects
  // this method is there to leave out.
  auto copy = std::make_unique<Rule>(get_identifier(), get_name(), _owner.get(), nullptr, nullptr, _status.get(),
                                     _last_triggered.get(), _created.get(), _times_triggered.get(), _recycle.get());
  copy->DomainObject::set_parent(get_parent());  // not resolved either
  // Assigned straight to the field: unresolved_list has already parented the elements to the copy,
  // and set_conditions would clone them once more. A list of three with one null element arrives
  // with two.
  copy->_conditions = rule_children::unresolved_list(_conditions.get(), copy.get());
  copy->_actions = rule_children::unresolved_list(_actions.get(), copy.get());
  return copy;
}

std::unique_ptr<IDomainObject> Rule::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<Rule>();
  const auto* rule = dynamic_cast<const Rule*>(other);
  if (rule == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_name(), rule->get_name())) {
    delta->set_name(rule->get_name());
  }
  if (!clip::is_equal(get_identifier(), rule->get_identifier())) {
    delta->set_identifier(rule->get_identifier());
  }
  take_differing(delta->_owner, _owner, rule->_owner);
  take_differing(delta->_status, _status, rule->_status);
  take_differing(delta->_last_triggered, _last_triggered, rule->_last_triggered);
  take_differing(delta->_created, _created, rule->_created);
  take_differing(delta->_times_triggered, _times_triggered, rule->_times_triggered);
  take_differing(delta->_recycle, _recycle, rule->_recycle);
  // Set and unset empty lists do not differ here, since both have size 0, unlike in ResourceLink.
  // No list against an empty one does differ: the delta then holds an empty list and is not empty.
  if (rule_children::list_enters_delta(_conditions.get(), rule->_conditions.get())) {
    delta->set_conditions(rule->_conditions.get());
  }
  if (rule_children::list_enters_delta(_actions.get(), rule->_actions.get())) {
    delta->set_actions(rule->_actions.get());
  }
  return delta;
}

bool Rule::is_empty() const {
  return BridgeResource::is_empty() && _owner == nullptr && _conditions == nullptr && _actions == nullptr &&
         _status == nullptr && _last_triggered == nullptr && _created == nullptr && _times_triggered == nullptr &&
         _recycle == nullptr;
}

// The type test comes first because get_deltas answers an empty delta for a foreign kind. The
// reverse delta catches what the forward one leaves out, such as a conditions list that only this
// rule holds.
bool Rule::equals(const IDomainObject& other) const {
  return dynamic_cast<const Rule*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode Rule::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  // Returning here leaves the rule's own attributes and lists untouched.
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* rule = dynamic_cast<const Rule*>(other);
  if (rule == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_owner, rule->_owner);
  take_held(_status, rule->_status);
  take_held(_last_triggered, rule->_last_triggered);
  take_held(_created, rule->_created);
  take_held(_times_triggered, rule->_times_triggered);
  take_held(_recycle, rule->_recycle);
  // The guard matters because set_conditions clears the list when given null, while a merge must
  // keep a list that the other rule does not hold.
  if (rule->_conditions != nullptr) {
    set_conditions(rule->_conditions.get());
  }
  if (rule->_actions != nullptr) {
    set_actions(rule->_actions.get());
  }
  // Comes last so that it works on the lists just stored, which the setters parented but did not
  // resolve. It runs even when neither list was replaced, so the held children are resolved again
  // against the current state.
  resolve_against_parent();
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
