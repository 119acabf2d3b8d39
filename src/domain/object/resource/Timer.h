// Timer is a schedule that also carries the start time the bridge reports
// for its countdown (DOMAIN_TYPE_TIMER; is_of_type answers for it, then as
// Schedule). The bridge state keeps a Timer where the bridge reported a start
// time.
//
// Where it departs from Schedule (Schedule.h):
// - the full constructor takes the start time before the creation time;
// - its delta against anything but a timer is an empty Timer, and it equals
//   only timers;
// - it merges a plain schedule too (taking the schedule values and keeping
//   its start time); a timer's start time, when held, replaces its own.
//
// Ownership and threads: as Schedule.
#pragma once

#include <memory>

#include "src/domain/object/resource/Schedule.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class Timer : public Schedule {
 public:
  // Nothing held.
  Timer();
  // As Schedule's full constructor, with the start time (before the
  // creation time).
  Timer(const clip::String* identifier, const clip::String* name, const clip::String* description,
        const clip::String* utc_time, const clip::String* local_time, const clip::Date* start_time,
        const clip::Date* creation_time, const clip::Boolean* auto_delete, const clip::ScheduleStatus* status,
        const ClipAction* command, const clip::Boolean* recycle);
  // Copies of schedule's identifier, name, description, creation time,
  // auto-delete, status, command and recycle, and of its two patterns; no
  // start time, no parent.
  explicit Timer(const Schedule& schedule);

  ~Timer() override;

  const clip::Date* get_start_time() const { return _start_time.get(); }
  void set_start_time(const clip::Date* start_time);

  // 108, else Schedule's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied, the same parent stored directly (no resolution).
  Timer* clone() const override;
  // For a timer: the schedule delta as a Timer, plus the start time when it
  // differs. For anything else: an empty Timer.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // Schedule's answer and no start time.
  bool is_empty() const override;
  // other is a Timer and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for anything but a Schedule; otherwise other's name and schedule values as
  // Schedule merges them, and a timer's start time when it holds one. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // A Timer: Schedule's copy, with the start time.
  Timer* copy_with(const ClipAction* command) const override;

 private:
  clip::Held<clip::Date> _start_time;
};

}  // namespace zubsdk
