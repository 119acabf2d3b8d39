/*
 * Keeps a schedule's attributes as owned copies and its command linked to the object the schedule
 * hangs under. clone and unresolved_copy both build through copy_with, get_deltas fills its result
 * through fill_schedule_deltas, and update_internal merges through merge_schedule_values. equals
 * rests on get_deltas and is_empty together, so a new attribute has to be added to the copying,
 * delta, merge and emptiness code alike. The command is resolved from set_parent and at the end of
 * a merge, in both cases after the parent is in place.
 */
#include "src/domain/object/resource/Schedule.h"

#include "src/domain/object/ClipDomainObjectResolver.h"
#include "src/domain/object/resource/RuleChildren.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/timepattern/TimePatternFactory.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

// The pattern text reads as, or null for a null or unset text or one no
// pattern matches.
std::unique_ptr<ITimePattern> pattern_of(const clip::String* text) {
  // The unset marker is a text object of its own, not a null pointer, so both forms of absence are
  // tested before the text is read.
  if (text == nullptr || *text == clip::None()) {
    return nullptr;
  }
  return std::unique_ptr<ITimePattern>(TimePatternFactory::from_string(text->get()));
}

void store_pattern(std::unique_ptr<ITimePattern>& field, const ITimePattern* pattern) {
  // Passing the held pattern back leaves it in place, so pointers handed out by the getters stay
  // valid and no clone is made.
  if (pattern != field.get()) {
    field.reset(pattern == nullptr ? nullptr : pattern->clone());
  }
}

bool same_pattern(const ITimePattern* a, const ITimePattern* b) {
  // With at least one side null, the pointers match only when both are null, so two absent times
  // count as the same and is_equal is never reached with a null.
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return a->is_equal(*b);
}

}  // namespace

Schedule::Schedule() : BridgeResource(DOMAIN_TYPE_SCHEDULE, nullptr, nullptr) {}

Schedule::Schedule(const clip::String* identifier, const clip::String* name, const clip::String* description,
                   const clip::String* utc_time, const clip::String* local_time, const clip::Date* creation_time,
                   const clip::Boolean* auto_delete, const clip::ScheduleStatus* status, const ClipAction* command,
                   const clip::Boolean* recycle)
    : Schedule(DOMAIN_TYPE_SCHEDULE, identifier, name, description, utc_time, local_time, creation_time,
               auto_delete, status, command, recycle) {}

Schedule::Schedule(DomainType type, const clip::String* identifier, const clip::String* name,
                   const clip::String* description, const clip::String* utc_time, const clip::String* local_time,
                   const clip::Date* creation_time, const clip::Boolean* auto_delete,
                   const clip::ScheduleStatus* status, const ClipAction* command, const clip::Boolean* recycle)
    : BridgeResource(type, identifier, name),
      _description(copy_of(description)),
      _utc_time(pattern_of(utc_time)),
      _local_time(pattern_of(local_time)),
      _creation_time(copy_of(creation_time)),
      _auto_delete(copy_of(auto_delete)),
      _status(copy_of(status)),
      _recycle(copy_of(recycle)) {
  // Stored in the body rather than in the initializer list because the copy also needs this
  // schedule set as its parent.
  set_clip_action(command);
}

Schedule::~Schedule() { end_fetch(); }

void Schedule::set_description(const clip::String* description) { store(_description, description); }
void Schedule::set_utc_time(const ITimePattern* utc_time) { store_pattern(_utc_time, utc_time); }
void Schedule::set_utc_time(const clip::String* text) {
  _utc_time.reset();
  _utc_time = pattern_of(text);
}
void Schedule::set_local_time(const ITimePattern* local_time) { store_pattern(_local_time, local_time); }
void Schedule::set_local_time(const clip::String* text) {
  _local_time.reset();
  _local_time = pattern_of(text);
}
void Schedule::set_creation_time(const clip::Date* creation_time) { store(_creation_time, creation_time); }
void Schedule::set_auto_delete(const clip::Boolean* auto_delete) { store(_auto_delete, auto_delete); }
void Schedule::set_status(const clip::ScheduleStatus* status) { store(_status, status); }
void Schedule::set_recycle(const clip::Boolean* recycle) { store(_recycle, recycle); }

void Schedule::set_clip_action(const ClipAction* command) {
  if (command == _command.get()) {
    return;
  }
  // The copy is finished before the held command is released by the assignment below, so the
  // argument may even be a part of the held command.
  std::unique_ptr<ClipAction> copy = copy_of(command);
  if (copy != nullptr) {
    copy->set_parent(this);
  }
  _command = std::move(copy);
}

void Schedule::take_clip_action(std::unique_ptr<ClipAction> command) {
  value_copy::take_child(_command, std::move(command), this);
}

void Schedule::resolve_against_parent() {
  IBridgeState* const bridge_state = rule_children::bridge_state_of(get_parent());
  // Without a bridge state or without a command there is nothing to resolve. A command stored
  // later under the same parent stays unresolved until the next set_parent or merge.
  if (bridge_state != nullptr && _command != nullptr) {
    ClipDomainObjectResolver::resolve_domain_objects(_command.get(), bridge_state);
  }
}

void Schedule::set_parent(IDomainObject* parent) {
  // The parent has to be stored first, since resolve_against_parent reads it back through
  // get_parent.
  DomainObject::set_parent(parent);
  resolve_against_parent();
}

bool Schedule::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SCHEDULE || BridgeResource::is_of_type(type);
}

Schedule* Schedule::clone() const { return copy_with(_command.get()); }

std::unique_ptr<Schedule> Schedule::unresolved_copy() const {
  // This command is only a temporary: copy_with stores a copy of its own, and the temporary is
  // freed on return.
  const std::unique_ptr<ClipAction> command = _command != nullptr ? _command->unresolved_copy() : nullptr;
  return std::unique_ptr<Schedule>(copy_with(command.get()));
}

Schedule* Schedule::copy_with(const ClipAction* command) const {
  // The constructor takes times as text only, so both are passed as null here and the held
  // patterns are cloned by the setters below.
  auto* copy = new Schedule(get_identifier(), get_name(), _description.get(), nullptr, nullptr,
                            _creation_time.get(), _auto_delete.get(), _status.get(), command, _recycle.get());
  copy->DomainObject::set_parent(get_parent());  // a copy is not resolved again
  copy->set_utc_time(_utc_time.get());
  copy->set_local_time(_local_time.get());
  return copy;
}

void Schedule::fill_schedule_deltas(const Schedule& other, Schedule& delta) const {
  // A name that other lacks is set as null, which leaves the delta without a name. The delta
  // therefore cannot tell a removed name from an unchanged one; the identifier below behaves the
  // same way.
  if (!clip::is_equal(get_name(), other.get_name())) {
    delta.set_name(other.get_name());
  }
  take_differing(delta._recycle, _recycle, other._recycle);
  if (!clip::is_equal(get_identifier(), other.get_identifier())) {
    delta.set_identifier(other.get_identifier());
  }
  take_differing(delta._description, _description, other._description);
  take_differing(delta._creation_time, _creation_time, other._creation_time);
  take_differing(delta._auto_delete, _auto_delete, other._auto_delete);
  take_differing(delta._status, _status, other._status);
  // A time that only this schedule holds adds nothing here. If this one has a UTC pattern and
  // other has none, this delta stays without it, while the delta taken from other to this one
  // contains it; that is how equals notices.
  if (other._utc_time != nullptr && !same_pattern(_utc_time.get(), other._utc_time.get())) {
    delta.set_utc_time(other._utc_time.get());
  }
  if (other._local_time != nullptr && !same_pattern(_local_time.get(), other._local_time.get())) {
    delta.set_local_time(other._local_time.get());
  }
  // The null test on the held command must precede equals, which is called on it. A first command
  // in other therefore counts as a difference.
  if (other._command != nullptr && (_command == nullptr || !_command->equals(*other._command))) {
    delta.set_clip_action(other._command.get());
  }
}

std::unique_ptr<IDomainObject> Schedule::get_deltas(const IDomainObject* other) const {
  // The delta is a plain Schedule whatever class other has, and it stays empty when other is null
  // or no schedule.
  auto delta = std::make_unique<Schedule>();
  const auto* schedule = dynamic_cast<const Schedule*>(other);
  if (schedule != nullptr) {
    fill_schedule_deltas(*schedule, *delta);
  }
  return delta;
}

bool Schedule::is_empty() const {
  // equals trusts this test: an attribute left out here could differ between two schedules and
  // they would still compare equal.
  return BridgeResource::is_empty() && _description == nullptr && _utc_time == nullptr && _local_time == nullptr &&
         _creation_time == nullptr && _auto_delete == nullptr && _status == nullptr && _command == nullptr &&
         _recycle == nullptr;
}

bool Schedule::equals(const IDomainObject& other) const {
  // The second get_deltas is a virtual call on other, so a derived class applies its own
  // comparison in that direction.
  return dynamic_cast<const Schedule*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

void Schedule::merge_schedule_values(const Schedule& other) {
  take_held(_description, other._description);
  // An absent time in other keeps the held one, so a partial update does not erase it.
  if (other._utc_time != nullptr) {
    set_utc_time(other._utc_time.get());
  }
  if (other._local_time != nullptr) {
    set_local_time(other._local_time.get());
  }
  take_held(_creation_time, other._creation_time);
  take_held(_auto_delete, other._auto_delete);
  take_held(_recycle, other._recycle);
  take_held(_status, other._status);
  if (other._command != nullptr) {
    set_clip_action(other._command.get());
  }
  // This also covers a merge that brought no command: the held one gets its parent set again
  // before it is resolved.
  if (_command != nullptr) {
    _command->set_parent(this);
  }
  // Resolution comes last because a command just copied from other has to be resolved against this
  // schedule's own parent, not the one other hangs under.
  resolve_against_parent();
}

ReturnCode Schedule::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  // A failure in the base merge returns before any schedule attribute is touched.
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* schedule = dynamic_cast<const Schedule*>(other);
  if (schedule == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  merge_schedule_values(*schedule);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
