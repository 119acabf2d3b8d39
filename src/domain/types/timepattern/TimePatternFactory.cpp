#include "src/domain/types/timepattern/TimePatternFactory.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "src/domain/types/timepattern/TimePatterns.h"

namespace zubsdk {

namespace {

// The pieces the forms are made of, each with its capture groups.
// Constant data, so that a first call during another file's static
// initialisation still finds them.
constexpr char DATE_CHUNK[] = "([0-9]{4})-([0-9]{2})-([0-9]{2})";            // year, month, day
constexpr char DAY_CHUNK[] = "([0-9]{2})-([0-9]{2})-([0-9]{2})-([0-9]{2})";  // start month, day, end month, day
constexpr char TIME_CHUNK[] = "T([0-9]{2}):([0-9]{2}):([0-9]{2})";           // hour, minute, seconds
constexpr char RANDOMIZED_CHUNK[] = "A([0-9]{2}):([0-9]{2}):([0-9]{2})";     // random hour, minute, seconds
constexpr char WEEKLY_CHUNK[] = "W([0-9]{1,3})";                             // weekday mask
constexpr char RECURRING_CHUNCK[] = "R([0-9]{0,2})";                         // repeat count, may be empty

std::string pattern_factory_join(std::initializer_list<const char*> pieces) {
  std::string text;
  for (const char* piece : pieces) {
    text += piece;
  }
  return text;
}

// The most capture groups a form has (a randomized absolute time).
constexpr std::size_t MAX_GROUPS = 9;
using Groups = uint32_t[MAX_GROUPS];
using Make = ITimePattern* (*)(const Groups&);

TimePatternTime time_at(const Groups& g, std::size_t first) { return TimePatternTime{g[first], g[first + 1], g[first + 2]}; }

TimePatternDate date_at(const Groups& g, std::size_t first) {
  return TimePatternDate{g[first], g[first + 1], g[first + 2], g[first + 3], g[first + 4], g[first + 5]};
}

TimePatternDay day_at(const Groups& g, std::size_t first) { return TimePatternDay{g[first], g[first + 1]}; }

struct Form {
  std::regex expression;
  // The first character a matching text has: the expression's leading
  // literal, or '0' standing for any digit. Texts starting otherwise skip the
  // expression without running it, which leaves the result unchanged.
  char lead;
  Make make;
};

char lead_of(const std::string& expression) {
  const char first = expression[1];  // after "^"
  return first == '(' ? '0' : first;
}

bool may_match(const Form& form, char first) {
  return form.lead == '0' ? (first >= '0' && first <= '9') : first == form.lead;
}

Form form(const std::string& expression, Make make) {
  return Form{std::regex(expression, std::regex::ECMAScript), lead_of(expression), make};
}

// The fourteen forms in the order they are tried. Where two could match the
// same text, the earlier one wins.
const std::vector<Form>& forms() {
  static const std::vector<Form> table = {
      form(pattern_factory_join({"^", DATE_CHUNK, TIME_CHUNK, "$"}),  // ABSOLUTE_TIME
           [](const Groups& g) -> ITimePattern* { return new AbsoluteTimePattern(date_at(g, 0)); }),
      form(pattern_factory_join({"^", TIME_CHUNK, "$"}),  // TRUNCATED_TIME
           [](const Groups& g) -> ITimePattern* { return new TruncatedTimePattern(time_at(g, 0)); }),
      form(pattern_factory_join({"^", DATE_CHUNK, TIME_CHUNK, RANDOMIZED_CHUNK, "$"}),  // RANDOMIZED_TIME
           [](const Groups& g) -> ITimePattern* { return new RandomizedTimePattern(date_at(g, 0), time_at(g, 6)); }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/", TIME_CHUNK, "$"}),  // RECURRING_TIME
           [](const Groups& g) -> ITimePattern* { return new RecurringTimePattern(time_at(g, 1), g[0]); }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/$"}),  // RECURRING_TIME_2: at midnight
           [](const Groups& g) -> ITimePattern* { return new RecurringTimePattern(TimePatternTime{}, g[0]); }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/", TIME_CHUNK, RANDOMIZED_CHUNK, "$"}),  // RECURRING_RANDOMIZED_TIME
           [](const Groups& g) -> ITimePattern* {
             return new RecurringRandomizedTimePattern(time_at(g, 1), g[0], time_at(g, 4));
           }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/", RANDOMIZED_CHUNK, "$"}),  // RECURRING_RANDOMIZED_TIME_2: at midnight
           [](const Groups& g) -> ITimePattern* {
             return new RecurringRandomizedTimePattern(TimePatternTime{}, g[0], time_at(g, 1));
           }),
      form(pattern_factory_join({"^", TIME_CHUNK, "/", TIME_CHUNK, "$"}),  // TIME_INTERVAL
           [](const Groups& g) -> ITimePattern* { return new TimeIntervalPattern(time_at(g, 0), time_at(g, 3)); }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/", TIME_CHUNK, "/", TIME_CHUNK, "$"}),  // RECURRING_TIME_INTERVAL
           [](const Groups& g) -> ITimePattern* {
             return new RecurringTimeIntervalPattern(time_at(g, 1), time_at(g, 4), g[0]);
           }),
      form(pattern_factory_join({"^", WEEKLY_CHUNK, "/", DAY_CHUNK, "$"}),  // DAY_INTERVAL
           [](const Groups& g) -> ITimePattern* { return new DayIntervalPattern(day_at(g, 1), day_at(g, 3), g[0]); }),
      form(pattern_factory_join({"^P", TIME_CHUNK, "$"}),  // TIMER
           [](const Groups& g) -> ITimePattern* { return new TimerPattern(time_at(g, 0)); }),
      form(pattern_factory_join({"^P", TIME_CHUNK, RANDOMIZED_CHUNK, "$"}),  // RANDOMIZED_TIMER
           [](const Groups& g) -> ITimePattern* { return new RandomizedTimerPattern(time_at(g, 0), time_at(g, 3)); }),
      form(pattern_factory_join({"^", RECURRING_CHUNCK, "/P", TIME_CHUNK, "$"}),  // RECURRING_TIMER
           [](const Groups& g) -> ITimePattern* { return new RecurringTimerPattern(time_at(g, 1), g[0]); }),
      form(pattern_factory_join({"^", RECURRING_CHUNCK, "/P", TIME_CHUNK, RANDOMIZED_CHUNK, "$"}),  // RECURRING_RANDOMIZED_TIMER
           [](const Groups& g) -> ITimePattern* {
             return new RecurringRandomizedTimerPattern(time_at(g, 1), g[0], time_at(g, 4));
           }),
  };
  return table;
}

// A group's decimal digits as a number; an empty group gives 0. The chunks
// allow at most four digits, so the value cannot overflow.
uint32_t number_of(const std::ssub_match& group) {
  uint32_t value = 0;
  for (const char digit : group.str()) {
    value = value * 10 + static_cast<uint32_t>(digit - '0');
  }
  return value;
}

}  // namespace

ITimePattern* TimePatternFactory::from_string(const char* text) {
  if (text == nullptr) {
    return nullptr;
  }
  const std::string subject(text);
  if (subject.empty()) {
    return nullptr;
  }
  std::smatch match;
  for (const Form& form : forms()) {
    if (!may_match(form, subject[0]) || !std::regex_match(subject, match, form.expression)) {
      continue;
    }
    Groups groups = {};
    for (std::size_t i = 1; i < match.size() && i <= MAX_GROUPS; ++i) {
      groups[i - 1] = number_of(match[i]);
    }
    return form.make(groups);
  }
  return nullptr;
}

}  // namespace zubsdk
