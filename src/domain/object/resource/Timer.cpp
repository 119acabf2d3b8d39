/*
 * Keeps a schedule together with a start time through copying, comparing and merging. The
 * attributes shared with plain schedules are left to the Schedule base, and each operation here
 * adds its own step for _start_time. Comparison is built on deltas: equals asks for one in each
 * direction and tests both with is_empty, so the three must cover the same values.
 */
#include "src/domain/object/resource/Timer.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

Timer::Timer()
    : Schedule(DOMAIN_TYPE_TIMER, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr) {}

Timer::Timer(const clip::String* identifier, const clip::String* name, const clip::String* description,
             const clip::String* utc_time, const clip::String* local_time, const clip::Date* start_time,
             const clip::Date* creation_time, const clip::Boolean* auto_delete, const clip::ScheduleStatus* status,
             const ClipAction* command, const clip::Boolean* recycle)
    : Schedule(DOMAIN_TYPE_TIMER, identifier, name, description, utc_time, local_time, creation_time, auto_delete,
               status, command, recycle),
      _start_time(copy_of(start_time)) {}

// The two patterns go to the base as null and follow through the setters once the base is built.
// _start_time is not initialised here, so it begins empty.
Timer::Timer(const Schedule& schedule)
    : Schedule(DOMAIN_TYPE_TIMER, schedule.get_identifier(), schedule.get_name(), schedule.get_description(),
               nullptr, nullptr, schedule.get_creation_time(), schedule.get_auto_delete(), schedule.get_status(),
               schedule.get_clip_action(), schedule.get_recycle()) {
  set_utc_time(schedule.get_utc_time());
  set_local_time(schedule.get_local_time());
}

// Runs while _start_time still exists and the object is still a Timer; in the base destructors
// virtual calls no longer reach this class.
Timer::~Timer() { end_fetch(); }

void Timer::set_start_time(const clip::Date* start_time) { store(_start_time, start_time); }

bool Timer::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_TIMER || Schedule::is_of_type(type); }

Timer* Timer::clone() const { return copy_with(get_clip_action()); }

// The caller owns the returned object. The command is a parameter, so a copy can carry another
// command than this timer's own, which is what clone passes.
Timer* Timer::copy_with(const ClipAction* command) const {
  auto* copy = new Timer(get_identifier(), get_name(), get_description(), nullptr, nullptr, _start_time.get(),
                         get_creation_time(), get_auto_delete(), get_status(), command, get_recycle());
  copy->DomainObject::set_parent(get_parent());  // a copy is not resolved again
  copy->set_utc_time(get_utc_time());
  copy->set_local_time(get_local_time());
  return copy;
}

std::unique_ptr<IDomainObject> Timer::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<Timer>();
  const auto* timer = dynamic_cast<const Timer*>(other);
  if (timer == nullptr) {
    return delta;
  }
  fill_schedule_deltas(*timer, *delta);
  // The delta takes other's value. If this timer has a start time and other has none, the delta's
  // stays null, just as when both are equal; only the delta taken the other way shows that
  // difference.
  if (!clip::is_equal(_start_time.get(), timer->_start_time.get())) {
    delta->_start_time = copy_of(timer->_start_time.get());
  }
  return delta;
}

bool Timer::is_empty() const { return Schedule::is_empty() && _start_time == nullptr; }

bool Timer::equals(const IDomainObject& other) const {
  // The cast has to come first: the delta against anything but a timer is empty and would look
  // like equality.
  return dynamic_cast<const Timer*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode Timer::update_internal(const IDomainObject* other) {
  if (other == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  // A plain schedule is merged too: it does not answer the timer's kind, so
  // the base's kind check would refuse it.
  const auto* schedule = dynamic_cast<const Schedule*>(other);
  if (schedule == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // An absent name leaves the current one in place, so a merge through this step can replace a
  // name but not clear it. The start time below follows the same rule.
  if (schedule->get_name() != nullptr) {
    set_name(schedule->get_name());
  }
  merge_schedule_values(*schedule);
  const auto* timer = dynamic_cast<const Timer*>(other);
  if (timer != nullptr && timer->_start_time != nullptr) {
    set_start_time(timer->_start_time.get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
