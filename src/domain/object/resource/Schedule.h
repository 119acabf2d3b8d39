// Schedule is one schedule of a bridge (DOMAIN_TYPE_SCHEDULE): a named resource
// that sends one command (ClipAction) at a time given as a bridge time pattern,
// in UTC and in local time. Timer (Timer.h) is a schedule that also carries
// the start time of a countdown.
//
// The command has the schedule as parent. When the schedule is hung under a
// bridge state (set_parent with an object whose get_type() is 301), and when
// it merges newer data under one, the command is resolved against that state
// (ClipDomainObjectResolver). clone resolves nothing.
//
// Time texts are read with TimePatternFactory: a text no pattern matches
// leaves the time absent, which is no error. The text forms of
// set_utc_time / set_local_time always drop the held pattern first.
//
// Where it departs from the value pattern (BridgeResource.h):
// - there is no constructor taking only the identifier: a schedule known by
//   its identifier alone is made with the full constructor, other values
//   null;
// - a time pattern or command the other schedule lacks never enters a delta;
//   patterns compare with ITimePattern::is_equal, commands with equals;
// - equality is one-sided between the classes: a schedule compares only the
//   schedule attributes with a timer, while a timer never equals a plain
//   schedule. A stored schedule whose fresh copy is a timer cannot become
//   one by merging; the bridge state replaces it instead.
//
// Ownership: every attribute is owned (both patterns and the command
// included); getters return the held pointers, valid until the attribute
// changes. Command addresses carry bridge user names: nothing here logs
// them.
//
// Threads: not locked (see IDomainObject.h); a schedule stored in a bridge
// state is changed and resolved under that state's lock.
#pragma once

#include <cstddef>
#include <memory>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/timepattern/ITimePattern.h"

namespace zubsdk {

class Schedule : public BridgeResource {
 public:
  // Nothing held.
  Schedule();
  // Copies of everything given (null: absent); each time text read as a
  // pattern; the command stored through set_clip_action. Nothing is
  // resolved.
  Schedule(const clip::String* identifier, const clip::String* name, const clip::String* description,
           const clip::String* utc_time, const clip::String* local_time, const clip::Date* creation_time,
           const clip::Boolean* auto_delete, const clip::ScheduleStatus* status, const ClipAction* command,
           const clip::Boolean* recycle);

  ~Schedule() override;

  Schedule& operator=(const Schedule&) = delete;

  const clip::String* get_description() const { return _description.get(); }
  void set_description(const clip::String* description);

  const ITimePattern* get_utc_time() const { return _utc_time.get(); }
  // Stores a copy of the pattern (null clears); the held pointer changes
  // nothing.
  void set_utc_time(const ITimePattern* utc_time);
  // Drops the held pattern, then reads text (null, unset or matching no
  // pattern: no time).
  void set_utc_time(const clip::String* text);
  // Clears the time.
  void set_utc_time(std::nullptr_t) { _utc_time.reset(); }
  const ITimePattern* get_local_time() const { return _local_time.get(); }
  // As set_utc_time.
  void set_local_time(const ITimePattern* local_time);
  void set_local_time(const clip::String* text);
  void set_local_time(std::nullptr_t) { _local_time.reset(); }

  const clip::Date* get_creation_time() const { return _creation_time.get(); }
  void set_creation_time(const clip::Date* creation_time);
  const clip::Boolean* get_auto_delete() const { return _auto_delete.get(); }
  void set_auto_delete(const clip::Boolean* auto_delete);
  const clip::ScheduleStatus* get_status() const { return _status.get(); }
  void set_status(const clip::ScheduleStatus* status);
  const ClipAction* get_clip_action() const { return _command.get(); }
  // Stores a copy with the schedule as parent (null clears); the held
  // pointer changes nothing. Nothing is resolved.
  void set_clip_action(const ClipAction* command);
  // The same for a command of the caller's own (a reader's), which the
  // schedule keeps instead of copying it.
  void take_clip_action(std::unique_ptr<ClipAction> command);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);

  // Stores parent (not owned); when its get_type() is 301 (a bridge state)
  // and the schedule holds a command, resolves the command against it.
  void set_parent(IDomainObject* parent) override;

  // 107, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied, the same parent stored directly (no resolution).
  Schedule* clone() const override;
  // The same, but the command without the objects it was resolved to
  // (ClipAction::unresolved_copy): for writers of the schedule's text, which
  // read none of those. A timer's copy is a Timer (copy_with).
  std::unique_ptr<Schedule> unresolved_copy() const;
  // A new Schedule with the differing values of other when other is a
  // Schedule (a timer included), in this order: name, recycle, identifier,
  // description, creation time, auto-delete, status, the two patterns, the
  // command (see above).
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, name or attribute.
  bool is_empty() const override;
  // other is a Schedule (a timer included) and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // BridgeResource's merge (its failures returned at once),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a Schedule; then
  // each value other holds (the command copied with this schedule as parent),
  // then, under a bridge state, the command is resolved again. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // The full constructor with the kind given (Timer's).
  Schedule(DomainType type, const clip::String* identifier, const clip::String* name,
           const clip::String* description, const clip::String* utc_time, const clip::String* local_time,
           const clip::Date* creation_time, const clip::Boolean* auto_delete, const clip::ScheduleStatus* status,
           const ClipAction* command, const clip::Boolean* recycle);

  // Steps after the base's checks of update_internal: the schedule values
  // other holds replace the receiver's, then the command is resolved under
  // a bridge state.
  void merge_schedule_values(const Schedule& other);
  // Fills delta with other's differing schedule values.
  void fill_schedule_deltas(const Schedule& other, Schedule& delta) const;
  // A copy of every attribute but the command, which is a copy of command,
  // of this object's own class; the same parent stored directly (no
  // resolution). clone and unresolved_copy are made with it.
  virtual Schedule* copy_with(const ClipAction* command) const;

 private:
  void resolve_against_parent();

  clip::Held<clip::String> _description;
  std::unique_ptr<ITimePattern> _utc_time;
  std::unique_ptr<ITimePattern> _local_time;
  clip::Held<clip::Date> _creation_time;
  clip::Held<clip::Boolean> _auto_delete;
  clip::Held<clip::ScheduleStatus> _status;
  std::unique_ptr<ClipAction> _command;  // parent: this schedule
  clip::Held<clip::Boolean> _recycle;
};

}  // namespace zubsdk
