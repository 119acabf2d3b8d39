/*
 * Checks Schedule and its subtype Timer, mostly where the two meet. Time texts become pattern
 * objects or nothing, and the tests read them back as text for comparison. Comparing, taking
 * deltas and merging work across both types but are not symmetric, so the order of receiver and
 * argument matters in most checks. Setting a bridge state as parent triggers resolution of the
 * schedule's command, which a recorder counts. One shared contract is run for both types at the
 * end.
 */
#include "src/domain/object/resource/Schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "src/domain/object/resource/Timer.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "test_support/DynamicType.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/ResolverRecorder.h"
#include "test_support/domain/StubBridgeState.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::ResolverRecorder;

// Gives a missing pattern the text "(absent)", so one string comparison covers both outcomes.
// to_string hands over a character array that the caller must free, and the array form of
// unique_ptr does so after the text has been copied into the result.
std::string text_of(const ITimePattern* pattern) {
  if (pattern == nullptr) {
    return "(absent)";
  }
  const std::unique_ptr<char[]> text(pattern->to_string());
  return text.get();
}

// Scales seconds by 1000 for the library's date, so date(2000) is built from 2000000.
clip::Date date(uint64_t seconds) { return clip::Date(zubsdk_lib::Date(seconds * 1000)); }

// ---------------------------------------------------------------- time texts

TEST(ScheduleTest, TimeTextsBecomePatternsOrNothing) {
  // The first three texts are each recognised as a different kind of pattern and read back
  // unchanged. For the last two no pattern results, so their type column is a filler that the null
  // check below skips.
  const struct {
    const char* label;
    const char* text;  // null: a null text
    TimePatternType type;
    const char* read_back;  // "(absent)": no pattern
  } cases[] = {
      {"recurring", "W124/T07:30:00", PATTERN_TYPE_RECURRING_TIME, "W124/T07:30:00"},
      {"absolute", "2027-01-02T03:04:05", PATTERN_TYPE_ABSOLUTE_TIME, "2027-01-02T03:04:05"},
      {"timer", "PT00:10:00", PATTERN_TYPE_TIMER, "PT00:10:00"},
      {"no pattern", "every morning", PATTERN_TYPE_TIMER, "(absent)"},
      {"null", nullptr, PATTERN_TYPE_TIMER, "(absent)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<clip::String> text(c.text == nullptr ? nullptr : new clip::String(c.text));
    // The same text goes in as UTC time and as local time, so one object covers both constructor
    // parameters.
    const Schedule made(nullptr, nullptr, nullptr, text.get(), text.get(), nullptr, nullptr, nullptr, nullptr,
                        nullptr);
    EXPECT_EQ(c.read_back, text_of(made.get_utc_time()));
    EXPECT_EQ(c.read_back, text_of(made.get_local_time()));
    if (made.get_utc_time() != nullptr) {
      EXPECT_EQ(c.type, made.get_utc_time()->get_type());
    }

    // The text setters drop the held pattern whatever they are given.
    const auto schedule = ModelSamples::schedule(1);
    schedule->set_utc_time(text.get());
    schedule->set_local_time(text.get());
    EXPECT_EQ(c.read_back, text_of(schedule->get_utc_time()));
    EXPECT_EQ(c.read_back, text_of(schedule->get_local_time()));
  }
  // A string object without a value behaves like a null text: the held pattern is cleared.
  const clip::String unset;
  const auto schedule = ModelSamples::schedule(1);
  schedule->set_local_time(&unset);
  EXPECT_EQ(nullptr, schedule->get_local_time());
  schedule->set_utc_time(nullptr);
  EXPECT_EQ(nullptr, schedule->get_utc_time());
}

TEST(ScheduleTest, PatternSettersCopyAndKeepTheHeldPointer) {
  const auto schedule = ModelSamples::schedule(1);
  // The setter receives the pointer it already holds. It has to notice this, because deleting the
  // held pattern before copying would read freed memory; the unchanged address shows that nothing
  // was replaced.
  const ITimePattern* held = schedule->get_utc_time();
  schedule->set_utc_time(held);
  EXPECT_EQ(held, schedule->get_utc_time());
  // The three numbers are hours, minutes and seconds, so {0, 5, 0} reads back as "PT00:05:00". The
  // pattern lives on the stack, so the schedule must keep a copy, which the differing address
  // confirms.
  const TimerPattern timer(TimePatternTime{0, 5, 0});
  schedule->set_local_time(&timer);
  EXPECT_NE(static_cast<const ITimePattern*>(&timer), schedule->get_local_time());
  EXPECT_EQ("PT00:05:00", text_of(schedule->get_local_time()));
}

// ---------------------------------------------------------------- timers

TEST(ScheduleTest, TimerConstructorsTakeTheStartTimeBeforeTheCreationTime) {
  const clip::String identifier("3");
  // Both parameters have the same type, so the compiler would not notice if they were swapped.
  // Different values, 2000 and 1000 seconds, make a mix-up visible.
  const clip::Date start = date(2000);
  const clip::Date created = date(1000);
  const Timer timer(&identifier, nullptr, nullptr, nullptr, nullptr, &start, &created, nullptr, nullptr, nullptr,
                    nullptr);
  EXPECT_EQ(start.get(), timer.get_start_time()->get());
  EXPECT_EQ(created.get(), timer.get_creation_time()->get());
  EXPECT_EQ(DOMAIN_TYPE_TIMER, timer.get_type());
  EXPECT_TRUE(timer.is_of_type(DOMAIN_TYPE_SCHEDULE));
  EXPECT_TRUE(timer.is_of_type(DOMAIN_TYPE_RESOURCE));
  EXPECT_FALSE(ModelSamples::schedule()->is_of_type(DOMAIN_TYPE_TIMER));

  const auto schedule = ModelSamples::schedule(4);
  zub_test::StubBridgeState state;
  schedule->set_parent(&state);
  // Building a timer from a schedule copies the schedule's values but neither its parent nor any
  // start time. The command is copied too, and its parent must be the new timer rather than the
  // source schedule.
  const Timer from_schedule(*schedule);
  EXPECT_EQ(nullptr, from_schedule.get_start_time());
  EXPECT_EQ(nullptr, from_schedule.get_parent());
  EXPECT_TRUE(schedule->equals(from_schedule));  // one-sided: see below
  EXPECT_EQ(text_of(schedule->get_utc_time()), text_of(from_schedule.get_utc_time()));
  EXPECT_EQ(text_of(schedule->get_local_time()), text_of(from_schedule.get_local_time()));
  ASSERT_NE(nullptr, from_schedule.get_clip_action());
  EXPECT_EQ(static_cast<const IDomainObject*>(&from_schedule), from_schedule.get_clip_action()->get_parent());
}

TEST(ScheduleTest, EqualityAndDeltasBetweenSchedulesAndTimers) {
  const auto schedule = ModelSamples::schedule(1);
  const Timer timer(*schedule);
  const clip::Date start = date(5000);
  // started differs from timer in the start time alone, which is an attribute that a plain
  // schedule does not have.
  std::unique_ptr<Timer> started(timer.clone());
  started->set_start_time(&start);

  // A schedule compares only the schedule attributes with a timer; a timer
  // never equals a plain schedule.
  EXPECT_TRUE(schedule->equals(timer));
  EXPECT_TRUE(schedule->equals(*started));
  EXPECT_FALSE(timer.equals(*schedule));
  EXPECT_FALSE(started->equals(*schedule));

  // The receiver decides the type of the delta: a schedule yields a Schedule and a timer yields a
  // Timer. Both deltas are empty although started never equals the schedule, so an empty delta
  // does not prove equality between the two types.
  const auto toward_timer = schedule->get_deltas(started.get());
  EXPECT_EQ(typeid(Schedule), zub_test::dynamic_type(*toward_timer));
  EXPECT_TRUE(toward_timer->is_empty());
  const auto toward_schedule = started->get_deltas(schedule.get());
  EXPECT_EQ(typeid(Timer), zub_test::dynamic_type(*toward_schedule));
  EXPECT_TRUE(toward_schedule->is_empty());

  // Two timers differing only in their start time.
  const auto delta = timer.get_deltas(started.get());
  const auto& timer_delta = dynamic_cast<const Timer&>(*delta);
  ASSERT_NE(nullptr, timer_delta.get_start_time());
  EXPECT_EQ(start.get(), timer_delta.get_start_time()->get());
  // Taking the start time out of a copy and finding it empty shows that the delta carried nothing
  // else.
  std::unique_ptr<Timer> without_start(timer_delta.clone());
  without_start->set_start_time(nullptr);
  EXPECT_TRUE(without_start->is_empty());
  std::unique_ptr<Timer> receiver(timer.clone());
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(started.get()));
  EXPECT_TRUE(receiver->equals(*started));
}

TEST(ScheduleTest, MergesBetweenSchedulesAndTimers) {
  // A timer merges a plain schedule's values and keeps its start time.
  const auto timer = ModelSamples::timer(1);
  const auto schedule = ModelSamples::schedule(2);
  schedule->set_identifier(timer->get_identifier());  // merges never take the identifier
  // Copied by value before the merge, so the comparison does not depend on the timer's own date
  // object still being the same afterwards.
  const clip::Date start = *timer->get_start_time();
  EXPECT_EQ(RETURN_CODE_SUCCESS, timer->update_internal(schedule.get()));
  EXPECT_EQ(start.get(), timer->get_start_time()->get());
  EXPECT_EQ(*schedule->get_name(), *timer->get_name());
  EXPECT_EQ(text_of(schedule->get_utc_time()), text_of(timer->get_utc_time()));
  // Asked from the schedule's side on purpose. The timer would answer false here, since a timer
  // does not equal a plain schedule even when the shared values match.
  EXPECT_TRUE(schedule->equals(*timer));
  EXPECT_EQ(static_cast<const IDomainObject*>(timer.get()), timer->get_clip_action()->get_parent());

  // A stored schedule merging a timer takes its schedule values and stays a
  // schedule: only replacing it makes it a timer.
  const auto stored = ModelSamples::schedule(3);
  stored->set_identifier(timer->get_identifier());
  EXPECT_EQ(RETURN_CODE_SUCCESS, stored->update_internal(timer.get()));
  EXPECT_EQ(typeid(Schedule), zub_test::dynamic_type(*stored));
  EXPECT_TRUE(stored->equals(*timer));

  // Refusals.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, timer->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, timer->update_internal(ModelSamples::rule().get()));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, stored->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, stored->update_internal(ModelSamples::rule().get()));
  EXPECT_TRUE(stored->equals(*timer));

  // Values the other lacks stay; the command is merged into a copy.
  const auto sparse = std::make_unique<Schedule>();
  const clip::String description("only this");
  sparse->set_description(&description);
  EXPECT_EQ(RETURN_CODE_SUCCESS, stored->update_internal(sparse.get()));
  EXPECT_EQ(description, *stored->get_description());
  EXPECT_NE(nullptr, stored->get_utc_time());
  EXPECT_NE(nullptr, stored->get_clip_action());
}

TEST(ScheduleTest, DeltasTakeOnlyWhatTheOtherHolds) {
  const auto mine = ModelSamples::schedule(1);
  const auto theirs = ModelSamples::schedule(2);
  // mine has these two values and theirs does not. The delta leaves them null, exactly as if they
  // were equal, so it cannot tell a receiver that a value was removed.
  theirs->set_clip_action(nullptr);
  theirs->set_local_time(nullptr);
  const auto delta = mine->get_deltas(theirs.get());
  const auto& schedule_delta = dynamic_cast<const Schedule&>(*delta);
  EXPECT_EQ(nullptr, schedule_delta.get_clip_action());
  EXPECT_EQ(nullptr, schedule_delta.get_local_time());
  EXPECT_EQ(text_of(theirs->get_utc_time()), text_of(schedule_delta.get_utc_time()));

  // In the other direction the same two values are present in the argument and are taken. The
  // command in the delta is a copy with the delta as its parent, so it does not depend on mine.
  const auto back = theirs->get_deltas(mine.get());
  const auto& back_delta = dynamic_cast<const Schedule&>(*back);
  ASSERT_NE(nullptr, back_delta.get_clip_action());
  EXPECT_NE(mine->get_clip_action(), back_delta.get_clip_action());
  EXPECT_EQ(static_cast<const IDomainObject*>(&back_delta), back_delta.get_clip_action()->get_parent());
  EXPECT_EQ(text_of(mine->get_local_time()), text_of(back_delta.get_local_time()));
}

// ---------------------------------------------------------------- resolution

TEST(ScheduleTest, TheCommandIsResolvedUnderABridgeState) {
  ResolverRecorder recorder;
  zub_test::StubBridgeState state;
  const auto group = ModelSamples::group(1);

  // A schedule without a command has nothing to resolve, so being placed under a bridge state
  // causes no call.
  const auto without_command = ModelSamples::schedule(1);
  without_command->set_clip_action(nullptr);
  without_command->set_parent(&state);
  EXPECT_EQ(0u, recorder.calls.count());

  const auto timer = ModelSamples::timer(1);
  // A parent that is not a bridge state must not trigger resolution. Moving the same timer under
  // the state then causes exactly one call, for the timer's own command and with that state.
  timer->set_parent(group.get());
  EXPECT_EQ(0u, recorder.calls.count());
  timer->set_parent(&state);
  ASSERT_EQ(1u, recorder.calls.count());
  EXPECT_EQ(ResolverRecorder::Kind::ACTION, recorder.calls.events()[0].value.kind);
  EXPECT_EQ(static_cast<const IDomainObject*>(timer->get_clip_action()), recorder.calls.events()[0].value.object);
  EXPECT_EQ(&state, recorder.calls.events()[0].value.bridge_state);

  // The clone already has the state as its parent, yet the count stays at one: copying does not
  // resolve the command again.
  const std::unique_ptr<Timer> copy(timer->clone());
  EXPECT_EQ(static_cast<IDomainObject*>(&state), copy->get_parent());
  EXPECT_EQ(1u, recorder.calls.count());

  // Merging brings in new command values, so a timer that is already under a state must resolve
  // again. The second event, at index 1, has to name the command the timer holds after the merge.
  EXPECT_EQ(RETURN_CODE_SUCCESS, timer->update_internal(ModelSamples::timer(2).get()));
  ASSERT_EQ(2u, recorder.calls.count());
  EXPECT_EQ(static_cast<const IDomainObject*>(timer->get_clip_action()), recorder.calls.events()[1].value.object);
}

// ---------------------------------------------------------------- contract

template <typename S>
void expect_schedule_contract(std::function<std::unique_ptr<S>()> make_full) {
  // Runs the same checks for S, which is Schedule or Timer. Everything set up here uses attributes
  // that the two share, and make_full alone decides which type is built.
  zub_test::DomainObjectContract<S> contract;
  contract.make_full = make_full;
  // Goes through the text form of the setter, so the change arrives as a parsed recurring pattern
  // that must differ from the sample's local time for the object to count as changed.
  contract.mutate = [](S& schedule) {
    const clip::String text("W003/T01:00:00");
    schedule.set_local_time(&text);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::rule()); };
  contract.children = [](const S& schedule) {
    return std::vector<const IDomainObject*>{schedule.get_clip_action()};
  };
  // The two time entries are lambdas because their setters are overloaded for text and pattern, so
  // a plain member pointer would be ambiguous. Passing the getter's result picks the pattern form,
  // the one that must accept its own held pointer.
  contract.self_setters = {
      zub_test::self_setter<S>("description", &Schedule::get_description, &Schedule::set_description),
      zub_test::self_setter<S>("creation time", &Schedule::get_creation_time, &Schedule::set_creation_time),
      zub_test::self_setter<S>("auto-delete", &Schedule::get_auto_delete, &Schedule::set_auto_delete),
      zub_test::self_setter<S>("status", &Schedule::get_status, &Schedule::set_status),
      zub_test::self_setter<S>("command", &Schedule::get_clip_action, &Schedule::set_clip_action),
      zub_test::self_setter<S>("recycle", &Schedule::get_recycle, &Schedule::set_recycle),
      {"utc time", [](const S& s) -> const void* { return s.get_utc_time(); },
       [](S& s) { s.set_utc_time(s.get_utc_time()); }},
      {"local time", [](const S& s) -> const void* { return s.get_local_time(); },
       [](S& s) { s.set_local_time(s.get_local_time()); }},
  };
  zub_test::expect_domain_object_contract(contract);
}

TEST(ScheduleTest, Contract) {
  {
    // Each block limits its trace to one type, so a failure inside the shared function names the
    // type that caused it.
    SCOPED_TRACE("schedule");
    expect_schedule_contract<Schedule>([] { return ModelSamples::schedule(1); });
  }
  {
    SCOPED_TRACE("timer");
    expect_schedule_contract<Timer>([] { return ModelSamples::timer(1); });
  }
}

}  // namespace
