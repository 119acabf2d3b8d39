// Rule is one rule of a bridge (DOMAIN_TYPE_RULE): a named resource holding an
// ordered list of conditions (ClipCondition) and an ordered list of commands
// (ClipAction), a status and what the bridge reports about it (owner, when
// it last triggered and how often, when it was created, the recycle flag).
//
// Every condition and action has the rule as parent. When the rule is hung
// under a bridge state (set_parent with an object whose get_type() is 301),
// and when it merges newer data under one, its conditions and then its
// actions are resolved against that state (ClipDomainObjectResolver), so
// they carry copies of what they address. clone resolves nothing.
//
// Where it departs from the value pattern (BridgeResource.h):
// - there is no constructor taking only the identifier: a rule known by its
//   identifier alone is made with the full constructor, other values null;
// - add_condition / add_action make an empty, unset list when the rule has
//   none, even when given null (the rule is then no longer empty);
// - deltas carry the other rule's whole list where one condition or action
//   differs, by position (the same conditions in another order differ);
//   a list the other rule lacks never enters the delta;
// - a merge replaces each list the other rule holds, then resolves again.
//
// Ownership: every attribute is owned; getters return the held pointers,
// valid until the attribute changes. Owners and action addresses carry
// bridge user names: nothing here logs them.
//
// Threads: not locked (see IDomainObject.h); a rule stored in a bridge state
// is changed and resolved under that state's lock.
#pragma once

#include <memory>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"

namespace zubsdk {

class Rule : public BridgeResource {
 public:
  using Conditions = clip::Array<ClipCondition>;
  using Actions = clip::Array<ClipAction>;

  // Nothing held.
  Rule();
  // Copies of everything given (null: absent); every condition and action
  // copied gets the rule as parent. Nothing is resolved.
  Rule(const clip::String* identifier, const clip::String* name, const clip::String* owner,
       const Conditions* conditions, const Actions* actions, const clip::RuleStatus* status,
       const clip::Date* last_triggered, const clip::Date* created, const clip::Integer* times_triggered,
       const clip::Boolean* recycle);

  ~Rule() override;

  Rule& operator=(const Rule&) = delete;

  const clip::String* get_owner() const { return _owner.get(); }
  void set_owner(const clip::String* owner);
  const Conditions* get_conditions() const { return _conditions.get(); }
  // Unless conditions is the held list, replaces the list by a copy (null
  // clears); then every held condition gets the rule as parent.
  void set_conditions(const Conditions* conditions);
  // Makes an empty, unset list when there is none; then, unless condition is
  // null, appends a copy with the rule as parent (the list becomes set).
  void add_condition(const ClipCondition* condition);
  const Actions* get_actions() const { return _actions.get(); }
  // As set_conditions.
  void set_actions(const Actions* actions);
  // As add_condition.
  void add_action(const ClipAction* action);
  // set_conditions and set_actions for a list of the caller's own (a
  // reader's), which the rule keeps instead of copying it.
  void take_conditions(std::unique_ptr<Conditions> conditions);
  void take_actions(std::unique_ptr<Actions> actions);
  const clip::RuleStatus* get_status() const { return _status.get(); }
  void set_status(const clip::RuleStatus* status);
  const clip::Date* get_last_triggered() const { return _last_triggered.get(); }
  void set_last_triggered(const clip::Date* last_triggered);
  const clip::Date* get_created() const { return _created.get(); }
  void set_created(const clip::Date* created);
  const clip::Integer* get_times_triggered() const { return _times_triggered.get(); }
  void set_times_triggered(const clip::Integer* times_triggered);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);

  // Stores parent (not owned); when its get_type() is 301 (a bridge state),
  // resolves every condition, then every action against it.
  void set_parent(IDomainObject* parent) override;

  // 104, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied, the same parent stored directly (no resolution).
  Rule* clone() const override;
  // The same, but the conditions and actions without the objects they were
  // resolved to (ClipCondition::unresolved_copy, ClipAction::unresolved_copy):
  // for writers of the rule's text, which read none of those. A recalled
  // scene with its light states, or a copy of a light, is most of what a
  // copy of a resolved rule costs.
  std::unique_ptr<Rule> unresolved_copy() const;
  // A new Rule with other's differing name, identifier and values, whole
  // lists where a condition or action differs (see above).
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, name or attribute (an empty list counts as held).
  bool is_empty() const override;
  // other is a Rule and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // BridgeResource's merge (its failures returned at once),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; then each value
  // and list other holds; then, under a bridge state, resolves again. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  // Resolves the conditions, then the actions, when the parent is a bridge
  // state.
  void resolve_against_parent();

  clip::Held<clip::String> _owner;
  std::unique_ptr<Conditions> _conditions;  // each condition's parent: this rule
  std::unique_ptr<Actions> _actions;        // each action's parent: this rule
  clip::Held<clip::RuleStatus> _status;
  clip::Held<clip::Date> _last_triggered;
  clip::Held<clip::Date> _created;
  clip::Held<clip::Integer> _times_triggered;
  clip::Held<clip::Boolean> _recycle;
};

}  // namespace zubsdk
