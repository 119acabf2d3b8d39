// Schedule and timer JSON: schedules against timers by their start time, the
// command, the two time texts, answers, the option matrix of the writer,
// round trips of schedules and timers, and mutated texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/parser_util.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipJson.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;
using zub_test::readable_json;

// Keeps three states apart in one text: a null pointer gives "-", the unset value clip::None()
// gives "none", and a held value gives its own text. The null check has to come first because the
// comparison dereferences the pointer.
std::string text_of(const clip::String* value) {
  if (value == nullptr) return "-";
  if (*value == clip::None()) return "none";
  return value->get();
}

// An absent pattern gives "-". to_string() hands over a char array that the caller must free, so a
// unique_ptr<char[]> holds it; the returned std::string copies the characters before the array is
// released.
std::string pattern_of(const ITimePattern* pattern) {
  if (pattern == nullptr) return "-";
  std::unique_ptr<char[]> text(pattern->to_string());
  return text.get();
}

// Each call asks the provider for a parser again, so a test can use the result as a temporary and
// share no parser with another test.
std::unique_ptr<IZubParser> schedule_parser() {
  return ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SCHEDULE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// The one schedule or timer an object text gives, named "9".
std::unique_ptr<Schedule> read_schedule(const std::string& text, ParseResult* whole = nullptr) {
  JSONNode node = readable_json(text);
  // Without the collection option the node itself is the one object, and its name becomes the
  // identifier, so it must be set before parse().
  node.set_name("9");
  ParseResult result = schedule_parser()->parse(node);
  // A wrong count is recorded but does not stop the helper, so callers still check the returned
  // pointer for null before using it.
  EXPECT_EQ(result.get_domain_object_count(), 1u) << text;
  // The schedule is taken out before the result is moved to the caller. After the move, whole
  // still gives access to the errors, while the object belongs to the returned pointer.
  std::unique_ptr<Schedule> schedule = result.take_first_domain_object<Schedule>();
  if (whole != nullptr) *whole = std::move(result);
  return schedule;
}

// Gives the written JSON, preceded by the node's name and "=" when it has one, as in
// 9={"starttime":"none"}. This makes visible whether an option writes the identifier. "(null)"
// stands for a serializer that refuses the object.
std::string written(const IDomainObject& object, SerializeOption option) {
  std::unique_ptr<IZubSerializer> serializer =
      ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_SCHEDULE, nullptr);
  EXPECT_NE(serializer, nullptr);
  // EXPECT_NE does not end the function, and the ASSERT forms cannot be used in one that returns a
  // value, so a missing serializer is guarded against here as well.
  std::unique_ptr<JSONNode> node = serializer != nullptr ? serializer->serialize(&object, option) : nullptr;
  if (node == nullptr) return "(null)";
  return (node->get_name().empty() ? "" : node->get_name() + "=") + node->write();
}

// The presence of a readable or explicitly unset start time makes the timer, not the mere presence
// of the member: null and "none" give a timer with an unset start, while the unreadable "soon"
// gives a plain schedule, just as a missing member does.
TEST(ScheduleParserTest, StartTimeDecidesBetweenScheduleAndTimer) {
  const struct {
    const char* start;  // JSON value of "starttime"; null: no member
    bool timer;
    const char* start_time;  // "-" absent, "none" unset, else seconds
  } rows[] = {
      {nullptr, false, "-"},
      {"\"2026-12-13T20:00:05\"", true, "1797192005"},
      {"null", true, "none"},
      {"\"none\"", true, "none"},
      {"\"soon\"", false, "-"},
  };
  for (const auto& row : rows) {
    std::string text = R"({"name": "t", "localtime": "PT00:04:00", "command": {"address": "/api/u/groups/0/action"})";
    // The row's text goes in as raw JSON, quotes included. That keeps the JSON value null (the
    // text "null") apart from a member that is left out (a null pointer).
    if (row.start != nullptr) text += std::string(R"(, "starttime": )") + row.start;
    text += "}";
    std::unique_ptr<Schedule> schedule = read_schedule(text);
    ASSERT_NE(schedule, nullptr) << text;
    const auto* timer = dynamic_cast<const Timer*>(schedule.get());
    EXPECT_EQ(timer != nullptr, row.timer) << text;
    EXPECT_EQ(schedule->get_type(), row.timer ? DOMAIN_TYPE_TIMER : DOMAIN_TYPE_SCHEDULE) << text;
    if (timer != nullptr) {
      const clip::Date* start = timer->get_start_time();
      // The pointer is tested before it is dereferenced. Milliseconds are cut to whole seconds:
      // 20:00:05 on 13 December 2026, read as UTC, is 1797192005.
      const std::string shown = start == nullptr         ? "-"
                                : *start == clip::None() ? "none"
                                                         : std::to_string(start->get().get_time_ms() / 1000);
      EXPECT_EQ(shown, row.start_time) << text;
    }
    EXPECT_EQ(text_of(schedule->get_identifier()), "9");
    // Either kind keeps the command read, as its own.
    const ClipAction* command = schedule->get_clip_action();
    ASSERT_NE(command, nullptr) << text;
    EXPECT_EQ(text_of(command->get_address()), "/api/u/groups/0/action");
    // The cast brings the schedule to the base type that get_parent() is compared as, so both
    // sides are pointers to the same base object.
    EXPECT_EQ(command->get_parent(), static_cast<const IDomainObject*>(schedule.get()));
  }
}

// A command that cannot be read costs only the command: every row still has to give a schedule.
// The rows differ in whether an action is held and in what is logged.
TEST(ScheduleParserTest, CommandShapes) {
  const struct {
    const char* command;
    const char* address;  // of the command read; "-" none
    const char* log;      // the line logged, or ""
  } rows[] = {
      {R"({"address": "/api/u/lights/1/state", "method": "PUT", "body": {"on": true}})", "/api/u/lights/1/state", ""},
      {R"("lights")", "-", "ScheduleParser: invalid json"},
      {"7", "-", "ScheduleParser: invalid json"},
      {"{}", "-", ""},  // an action without values (its address absent)
      {R"([{"error": {"type": 1, "address": "/", "description": "x"}}])", "-",
       "ScheduleParser: command could not be parsed"},
  };
  for (const auto& row : rows) {
    // The capture lives for one row only. Two rows in succession expect the same line exactly
    // once, which would fail if lines added up over the loop.
    zub_test::LogCapture log;
    ParseResult whole;
    std::unique_ptr<Schedule> schedule =
        read_schedule(std::string(R"({"name": "s", "command": )") + row.command + "}", &whole);
    ASSERT_NE(schedule, nullptr) << row.command;
    const ClipAction* command = schedule->get_clip_action();
    // A missing command and a command without an address both show as "-", so for the "{}" row
    // this check alone does not tell which of the two was read.
    EXPECT_EQ(command == nullptr ? std::string("-") : text_of(command->get_address()), row.address) << row.command;
    if (command != nullptr) {
      EXPECT_EQ(command->get_parent(), static_cast<const IDomainObject*>(schedule.get()));
    }
    // An empty log text means that no line with the parser's name may appear at all, not merely
    // that one message is missing.
    if (*row.log) {
      EXPECT_EQ(log.count_containing(row.log), 1u) << row.command;
    } else {
      EXPECT_EQ(log.count_containing("ScheduleParser"), 0u) << row.command;
    }
  }
}

// An error list in place of the command leaves the schedule without an action, and its one error
// is reported by the result of the whole parse, where the caller looks for errors.
TEST(ScheduleParserTest, ErrorsOfTheCommandBecomeTheResultsErrors) {
  ParseResult whole;
  std::unique_ptr<Schedule> schedule = read_schedule(
      R"({"name": "s", "command": [{"error": {"type": 7, "address": "/x", "description": "bad"}}]})", &whole);
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(schedule->get_clip_action(), nullptr);
  EXPECT_EQ(whole.get_error_count(), 1u);
}

TEST(ScheduleParserTest, TimeTexts) {
  // Starts with the same 14 characters that the first row accepts, then adds as many spaces as the
  // limit allows in total. The text is thus 14 characters over the limit.
  const std::string long_text = "W124/T06:30:00" + std::string(parser_util::MAX_PATTERN_INPUT_LENGTH, ' ');
  const struct {
    // A std::string and not a pointer, because one row is put together at run time and the array
    // has to own that text.
    std::string members;
    const char* utc;
    const char* local;
  } rows[] = {
      {R"("time": "W124/T05:30:00", "localtime": "W124/T06:30:00")", "W124/T05:30:00", "W124/T06:30:00"},
      {R"("time": "2026-12-24T18:00:00")", "2026-12-24T18:00:00", "-"},
      {R"("localtime": "tomorrow")", "-", "-"},
      {R"("localtime": ")" + long_text + "\"", "-", "-"},
      {R"("localtime": null)", "-", "-"},
  };
  for (const auto& row : rows) {
    std::unique_ptr<Schedule> schedule = read_schedule("{" + row.members + "}");
    ASSERT_NE(schedule, nullptr) << row.members;
    // A text that is unreadable, too long or null leaves its pattern absent without losing the
    // schedule. The two times are read independently, so one may be present without the other.
    EXPECT_EQ(pattern_of(schedule->get_utc_time()), row.utc) << row.members;
    EXPECT_EQ(pattern_of(schedule->get_local_time()), row.local) << row.members;
  }
}

TEST(ScheduleParserTest, CollectionAnswersAndCreateAnswers) {
  // With the collection option each member is an object of its own and brings its own identifier,
  // so no name is set on the outer node here.
  ParseResult collection =
      schedule_parser()->parse(readable_json(zub_test::read_fixture("clip/schedules.json")), PARSE_OPTION_COLLECTION);
  ASSERT_EQ(collection.get_domain_object_count(), 3u);
  EXPECT_EQ(collection.get_domain_objects()[0]->get_type(), DOMAIN_TYPE_SCHEDULE);
  EXPECT_EQ(collection.get_domain_objects()[1]->get_type(), DOMAIN_TYPE_TIMER);
  EXPECT_EQ(text_of(collection.get_domain_objects()[2]->get_identifier()), "3");

  ParseResult answer = schedule_parser()->parse(readable_json(zub_test::read_fixture("clip/answer_schedule_update.json")),
                                                PARSE_OPTION_RESPONSE);
  // The confirmed schedule is the last object of the answer, hence take_last; taking the first
  // would give something else to check.
  std::unique_ptr<Schedule> confirmed = answer.take_last_domain_object<Schedule>();
  ASSERT_NE(confirmed, nullptr);
  EXPECT_EQ(confirmed->get_type(), DOMAIN_TYPE_SCHEDULE);
  EXPECT_EQ(answer.get_domain_object_count(), 3u);
  EXPECT_EQ(text_of(confirmed->get_identifier()), "2");
  EXPECT_EQ(pattern_of(confirmed->get_local_time()), "PT00:05:00");
  ASSERT_NE(confirmed->get_clip_action(), nullptr);
  EXPECT_EQ(text_of(confirmed->get_clip_action()->get_address()), "/api/u/lights/5/state");

  // An answer made of errors alone gives no object, so a caller cannot mistake a refused update
  // for an empty schedule.
  ParseResult errors_only = schedule_parser()->parse(
      readable_json(R"([{"error": {"type": 3, "address": "/schedules/2", "description": "x"}}])"), PARSE_OPTION_RESPONSE);
  EXPECT_EQ(errors_only.get_domain_object_count(), 0u);
  EXPECT_EQ(errors_only.get_error_count(), 1u);

  std::unique_ptr<IZubParser> create =
      ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CREATE_SCHEDULE_RESPONSE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->get_type(), CLASS_TYPE_CREATE_SCHEDULE_RESPONSE_PARSER);
  // A create answer carries nothing but the new identifier, so the object made from it is a plain
  // schedule even if the one sent was a timer.
  ParseResult created = create->parse(readable_json(R"([{"success": {"id": "8"}}])"), PARSE_OPTION_RESPONSE);
  std::unique_ptr<Schedule> made = created.take_last_domain_object<Schedule>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->get_type(), DOMAIN_TYPE_SCHEDULE);
  EXPECT_EQ(text_of(made->get_identifier()), "8");
}

// A schedule object with every member; with a start time it reads as a timer.
std::string schedule_text(bool with_start) {
  // Each piece before the last ends with a comma, so the start time can be left out of the middle
  // and the text stays valid JSON.
  return std::string(R"({"name": "Wake", "description": "d", )") +
         R"("command": {"address": "/api/u/groups/1/action", "method": "PUT", "body": {"on": true}}, )" +
         R"("time": "W124/T05:30:00", "localtime": "W124/T06:30:00", "created": "2026-01-10T07:00:00", )" +
         (with_start ? R"("starttime": "2026-01-11T07:00:00", )" : "") +
         R"("autodelete": false, "status": "enabled", "recycle": true})";
}

// DEFAULT and UPDATE write the common members, CREATE adds recycle, and ALL adds the creation
// time, a timer's start time and the identifier as name. A timer and a schedule therefore give the
// same text except with ALL.
TEST(ScheduleSerializerTest, OptionMatrix) {
  // Has no braces, so that each row can append its own members before closing the object. The UTC
  // time is missing on purpose: the local time is written instead of it.
  const std::string common =
      R"("name":"Wake","description":"d","command":{"address":"/api/u/groups/1/action","method":"PUT",)"
      R"("body":{"on":true}},"localtime":"W124/T06:30:00","autodelete":false,"status":"enabled")";
  std::unique_ptr<Schedule> schedule = read_schedule(schedule_text(false));
  std::unique_ptr<Schedule> timer = read_schedule(schedule_text(true));
  ASSERT_NE(schedule, nullptr);
  ASSERT_NE(timer, nullptr);
  const struct {
    // Borrowed from the two unique_ptrs above, which have to outlive the table.
    const Schedule* object;
    SerializeOption option;
    std::string expected;
  } rows[] = {
      {schedule.get(), SERIALIZE_OPTION_DEFAULT, "{" + common + "}"},
      {schedule.get(), SERIALIZE_OPTION_UPDATE, "{" + common + "}"},
      {schedule.get(), SERIALIZE_OPTION_CREATE, "{" + common + R"(,"recycle":true})"},
      {schedule.get(), SERIALIZE_OPTION_ALL, "9={" + common + R"(,"recycle":true,"created":"2026-01-10T07:00:00"})"},
      {timer.get(), SERIALIZE_OPTION_CREATE, "{" + common + R"(,"recycle":true})"},
      {timer.get(), SERIALIZE_OPTION_UPDATE, "{" + common + "}"},
      {timer.get(), SERIALIZE_OPTION_ALL,
       "9={" + common + R"(,"recycle":true,"created":"2026-01-10T07:00:00","starttime":"2026-01-11T07:00:00"})"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(written(*row.object, row.option), row.expected) << row.option;
  }
}

TEST(ScheduleSerializerTest, TimeFallsBackToUtcAndStartTimeMayBeUnset) {
  // With no local time held, the UTC pattern is written under its own key "time".
  std::unique_ptr<Schedule> utc_only = read_schedule(R"({"time": "2026-12-24T18:00:00"})");
  EXPECT_EQ(written(*utc_only, SERIALIZE_OPTION_DEFAULT), R"({"time":"2026-12-24T18:00:00"})");
  // A start read from null is written as "none", a form that the parser also reads as an unset
  // start, so the object remains a timer.
  std::unique_ptr<Schedule> unset_start = read_schedule(R"({"starttime": null})");
  EXPECT_EQ(written(*unset_start, SERIALIZE_OPTION_ALL), R"(9={"starttime":"none"})");
  // Without an identifier the node stays unnamed, so even ALL gives no "=" prefix.
  const Schedule unnamed;
  EXPECT_EQ(written(unnamed, SERIALIZE_OPTION_ALL), "{}");
  // An action is a domain object but not a schedule, so the schedule serializer returns no node
  // for it.
  const ClipAction action;
  EXPECT_EQ(written(action, SERIALIZE_OPTION_ALL), "(null)");
}

TEST(ScheduleJsonTest, SchedulesAndTimersWrittenWithAllReadBackEqual) {
  for (const bool with_start : {false, true}) {
    std::unique_ptr<Schedule> original = read_schedule(schedule_text(with_start));
    ASSERT_NE(original, nullptr);
    const std::string first = written(*original, SERIALIZE_OPTION_ALL);
    JSONNode collection(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    std::unique_ptr<JSONNode> member =
        ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_SCHEDULE, nullptr)->serialize(original.get(),
                                                                                                 SERIALIZE_OPTION_ALL);
    // ALL has named the node "9", and that name is the key under which the collection parser finds
    // the object's identifier again.
    collection.push_back(*member);
    ParseResult read = schedule_parser()->parse(collection, PARSE_OPTION_COLLECTION);
    std::unique_ptr<Schedule> back = read.take_first_domain_object<Schedule>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_type(), with_start ? DOMAIN_TYPE_TIMER : DOMAIN_TYPE_SCHEDULE);
    // Comparing texts covers every member that ALL writes, including the identifier, which
    // written() puts in front.
    EXPECT_EQ(written(*back, SERIALIZE_OPTION_ALL), first);
    if (with_start) {
      const auto* timer = dynamic_cast<const Timer*>(back.get());
      ASSERT_NE(timer, nullptr);
      ASSERT_NE(timer->get_start_time(), nullptr);
      EXPECT_EQ(timer->get_start_time()->get().get_time_ms(), int64_t{1768114800000});
    }
    // The UTC pattern is not written back while a local one is held.
    EXPECT_EQ(back->get_utc_time(), nullptr);
  }
}

TEST(ScheduleJsonTest, MutatedScheduleTextsThroughEveryParser) {
  zub_test::FuzzCounts counts;
  // The counts are declared outside the macro so that they can still be read after it.
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts({zub_test::read_fixture("clip/schedules.json"),
                                                      zub_test::read_fixture("clip/answer_schedule_update.json")},
                                                     120, 115));
  // Guards against an empty success: if every mutated text were rejected, the absence of
  // exceptions would say little about reading objects.
  EXPECT_GT(counts.objects, 0u);
}

}  // namespace
}  // namespace zubsdk
