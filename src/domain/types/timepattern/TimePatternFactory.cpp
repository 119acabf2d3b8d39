#include "src/domain/types/timepattern/TimePatternFactory.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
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

bool is_pattern_digit(char c) { return c >= '0' && c <= '9'; }

// One step of a form: a literal character, or a capture group of between
// least and most decimal digits (literal '\0').
struct FormStep {
  char literal;
  uint8_t least;
  uint8_t most;
};

// The longest form (a randomized absolute time) has 17 steps.
constexpr std::size_t MAX_STEPS = 24;

// A form read from its expression text. The texts use a small part of the
// regular-expression grammar: "^" and "$" around the whole, literal
// characters, and groups "([0-9]{n})" or "([0-9]{m,n})". Every group is
// followed by a literal that is not a digit, or by the end, so taking as
// many digits as a group allows is the only way the whole text can match:
// the result is the one a regular-expression match of the same text gives,
// without a regular-expression engine (whose compiling of the fourteen
// expressions cost a process's first schedule some 20 million instructions).
struct Form {
  FormStep steps[MAX_STEPS] = {};
  std::size_t count = 0;
  Make make = nullptr;
};

// The number written at text[*at], advancing *at past its digits.
uint8_t read_group_width(const char* text, std::size_t* at) {
  unsigned value = 0;
  while (is_pattern_digit(text[*at])) {
    value = value * 10 + static_cast<unsigned>(text[(*at)++] - '0');
  }
  return static_cast<uint8_t>(value);
}

Form form(const std::string& expression, Make make) {
  static constexpr char GROUP_OPEN[] = "([0-9]{";
  Form made;
  made.make = make;
  const char* text = expression.c_str();
  std::size_t at = 0;
  while (text[at] != '\0' && made.count < MAX_STEPS) {
    if (text[at] == '^' || text[at] == '$') {
      ++at;
    } else if (expression.compare(at, sizeof GROUP_OPEN - 1, GROUP_OPEN) == 0) {
      at += sizeof GROUP_OPEN - 1;
      FormStep group{'\0', read_group_width(text, &at), 0};
      group.most = group.least;
      if (text[at] == ',') {
        ++at;
        group.most = read_group_width(text, &at);
      }
      at += 2;  // "})"
      made.steps[made.count++] = group;
    } else {
      made.steps[made.count++] = FormStep{text[at++], 0, 0};
    }
  }
  return made;
}

// Whether the whole of subject has form's shape; fills groups when it has.
bool form_matches(const Form& form, std::string_view subject, Groups& groups) {
  std::size_t at = 0;
  std::size_t group = 0;
  for (std::size_t i = 0; i < form.count; ++i) {
    const FormStep& step = form.steps[i];
    if (step.literal != '\0') {
      if (at == subject.size() || subject[at] != step.literal) return false;
      ++at;
      continue;
    }
    uint32_t value = 0;
    std::size_t digits = 0;
    while (digits < step.most && at < subject.size() && is_pattern_digit(subject[at])) {
      value = value * 10 + static_cast<uint32_t>(subject[at++] - '0');
      ++digits;
    }
    if (digits < step.least || group == MAX_GROUPS) return false;
    groups[group++] = value;
  }
  return at == subject.size();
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

}  // namespace

ITimePattern* TimePatternFactory::from_string(const char* text) {
  if (text == nullptr || *text == '\0') {
    return nullptr;
  }
  const std::string_view subject(text);
  for (const Form& form : forms()) {
    Groups groups = {};
    if (form_matches(form, subject, groups)) {
      return form.make(groups);
    }
  }
  return nullptr;
}

}  // namespace zubsdk
