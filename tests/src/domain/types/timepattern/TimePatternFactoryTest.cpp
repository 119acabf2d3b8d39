/*
 * Checks that text is read into the right time pattern, or into none. A table fixes class and
 * fields for known texts, a list holds texts that must be refused, and further tests cover null,
 * very long input and several threads reading at once. Two randomized tests go wider: generated
 * patterns must survive being written and read back, and slightly damaged texts must be judged as
 * a list of regular expressions judges them. The table's texts also serve as starting points for
 * the damaged ones. What from_string returns belongs to the caller, so the tests wrap each pattern
 * they expect in a unique_ptr.
 */
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "src/domain/types/timepattern/TimePatternFactory.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "test_support/TextEdits.h"
#include "tests/src/domain/types/timepattern/TimePatternText.h"

namespace zubsdk {
namespace {

using Pattern = std::shared_ptr<const ITimePattern>;

// The expected pattern is held by shared_ptr because GoogleTest copies its parameters, and a
// unique_ptr would make the row impossible to copy.
struct ReadCase {
  const char* text;
  Pattern expected;  // class and every field; compared with is_equal
};

// GoogleTest finds this function by its argument's namespace and prints the text for a failing
// row; without it the row would appear as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

// One row per expression, in the order they are tried, plus the cases where
// an empty or missing part reads as 0.
const std::vector<ReadCase>& read_cases() {
  // A left-out part gives the same pattern as a written zero: "R/PT00:10:00" and "R00/PT00:10:00"
  // both expect a count of 0, and "W127/" expects the time 00:00:00. Each row added here is also a
  // new seed for the test with edited texts below.
  static const std::vector<ReadCase> cases = {
      {"2017-03-01T14:05:09", std::make_shared<AbsoluteTimePattern>(TimePatternDate{2017, 3, 1, 14, 5, 9})},
      {"T07:00:00", std::make_shared<TruncatedTimePattern>(TimePatternTime{7, 0, 0})},
      {"2017-03-01T14:05:09A00:30:00",
       std::make_shared<RandomizedTimePattern>(TimePatternDate{2017, 3, 1, 14, 5, 9}, TimePatternTime{0, 30, 0})},
      {"W124/T07:30:00", std::make_shared<RecurringTimePattern>(TimePatternTime{7, 30, 0}, 124u)},
      {"W127/", std::make_shared<RecurringTimePattern>(TimePatternTime{}, 127u)},
      {"W124/T07:30:00A00:15:00",
       std::make_shared<RecurringRandomizedTimePattern>(TimePatternTime{7, 30, 0}, 124u, TimePatternTime{0, 15, 0})},
      {"W127/A00:10:00",
       std::make_shared<RecurringRandomizedTimePattern>(TimePatternTime{}, 127u, TimePatternTime{0, 10, 0})},
      {"T22:00:00/T06:00:00",
       std::make_shared<TimeIntervalPattern>(TimePatternTime{22, 0, 0}, TimePatternTime{6, 0, 0})},
      {"W3/T08:00:00/T10:00:00",
       std::make_shared<RecurringTimeIntervalPattern>(TimePatternTime{8, 0, 0}, TimePatternTime{10, 0, 0}, 3u)},
      {"W127/12-01-03-15",
       std::make_shared<DayIntervalPattern>(TimePatternDay{12, 1}, TimePatternDay{3, 15}, 127u)},
      {"PT00:10:00", std::make_shared<TimerPattern>(TimePatternTime{0, 10, 0})},
      {"PT00:10:00A00:01:00",
       std::make_shared<RandomizedTimerPattern>(TimePatternTime{0, 10, 0}, TimePatternTime{0, 1, 0})},
      {"R/PT00:10:00", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 0u)},
      {"R00/PT00:10:00", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 0u)},
      {"R3/PT00:10:00", std::make_shared<RecurringTimerPattern>(TimePatternTime{0, 10, 0}, 3u)},
      {"R05/PT00:10:00A00:01:00",
       std::make_shared<RecurringRandomizedTimerPattern>(TimePatternTime{0, 10, 0}, 5u, TimePatternTime{0, 1, 0})},
      {"R/PT00:10:00A00:01:00",
       std::make_shared<RecurringRandomizedTimerPattern>(TimePatternTime{0, 10, 0}, 0u, TimePatternTime{0, 1, 0})},
      // Numbers are read as written, whatever a calendar or clock would say.
      {"9999-99-99T99:99:99", std::make_shared<AbsoluteTimePattern>(TimePatternDate{9999, 99, 99, 99, 99, 99})},
      {"W999/T25:61:61", std::make_shared<RecurringTimePattern>(TimePatternTime{25, 61, 61}, 999u)},
      {"W0/00-00-00-00", std::make_shared<DayIntervalPattern>(TimePatternDay{0, 0}, TimePatternDay{0, 0}, 0u)},
  };
  return cases;
}

class TimePatternReadTest : public testing::TestWithParam<ReadCase> {};

// The type is compared before the fields so that a text read as the wrong form shows up as such,
// while a wrong number shows up in the text printed by the last check.
TEST_P(TimePatternReadTest, ReadsClassAndFields) {
  const ReadCase& c = GetParam();
  const std::unique_ptr<ITimePattern> pattern(TimePatternFactory::from_string(c.text));
  ASSERT_NE(nullptr, pattern);
  EXPECT_EQ(c.expected->get_type(), pattern->get_type());
  EXPECT_TRUE(pattern->is_equal(*c.expected)) << "read back as " << text_of(*pattern);
}

INSTANTIATE_TEST_SUITE_P(AllForms, TimePatternReadTest, testing::ValuesIn(read_cases()));

// The parameter is the text alone, since the only acceptable result is null.
class TimePatternRejectTest : public testing::TestWithParam<const char*> {};

TEST_P(TimePatternRejectTest, GivesNoPattern) {
  EXPECT_EQ(nullptr, TimePatternFactory::from_string(GetParam()));
}

// The texts miss a form by little: a space or line break at either end, a digit too many or too
// few, a missing or wrong separator, a lower-case letter, or a digit from outside ASCII. The
// limits differ by letter: R takes up to two digits and may have none, so R100 fails, while W
// takes one to three, so both W/ and W1000 fail.
INSTANTIATE_TEST_SUITE_P(
    TextsOfNoForm, TimePatternRejectTest,
    testing::Values("", " T07:00:00", "T07:00:00 ", "T07:00:00\n", "T7:00:00", "T07:00", "R100/PT00:10:00",
                    "W1000/T07:00:00", "W/T07:00:00", "W124", "W124T07:30:00", "W124/T07:30:00/", "17-03-01T14:05:09",
                    "2017-03-01 14:05:09", "2017-03-01T14:05:09Z", "2017-03-01", "PT00:10:00A00:01", "P00:10:00",
                    "R05/T00:10:00", "R05PT00:10:00", "W127/12-01-03", "T22:00:00-T06:00:00", "t07:00:00",
                    "W127/A00:10:00/T06:00:00", "T０7:00:00", "garbage"));

TEST(TimePatternFactoryTest, NullTextGivesNoPattern) { EXPECT_EQ(nullptr, TimePatternFactory::from_string(nullptr)); }

TEST(TimePatternFactoryTest, VeryLongTextGivesNoPattern) {
  // A valid form followed by about a million zeros. The valid beginning must not be enough, and
  // the reader has to get through the length without, for example, recursing once per character.
  const std::string long_text = "T07:00:00" + std::string(1 << 20, '0');
  EXPECT_EQ(nullptr, TimePatternFactory::from_string(long_text.c_str()));
  // Lines that would be valid alone do not count either, because the text as a whole has to be one
  // form.
  const std::string many_lines = "junk\n" + std::string("T07:00:00\n", 10) + "T07:00:00";
  EXPECT_EQ(nullptr, TimePatternFactory::from_string(many_lines.c_str()));
}

TEST(TimePatternFactoryTest, ConcurrentReadsAgree) {
  std::vector<std::thread> threads;
  // One counter per thread, sized before the threads start. Each thread writes only its own
  // element, so no lock is needed.
  std::vector<int> matched(4, 0);
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value because the loop goes on changing t while the thread runs;
    // matched can be captured by reference because it outlives the joins below.
    threads.emplace_back([t, &matched] {
      for (int i = 0; i < 200; ++i) {
        const std::unique_ptr<ITimePattern> pattern(TimePatternFactory::from_string("W124/T07:30:00A00:15:00"));
        // Results are counted here and checked on the main thread afterwards, so a failure gives
        // one comparison instead of up to 800 messages.
        if (pattern != nullptr && text_of(*pattern) == "W124/T07:30:00A00:15:00") {
          ++matched[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    // The counters may be read only after every join; before that a thread could still be writing
    // to them.
    thread.join();
  }
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ((std::vector<int>{200, 200, 200, 200}), matched);
}

// Patterns whose fields stay within the widths the reader accepts (two-digit
// times, months, days and counts, four-digit years, masks up to 999) read
// back from their text into an equal pattern.
class RandomPatterns {
 public:
  // A fixed seed makes a failure repeatable with the same compiler and library. Elsewhere the
  // patterns may differ, as the distribution's algorithm and the order in which function arguments
  // are evaluated are not fixed by the language.
  explicit RandomPatterns(uint32_t seed) : _engine(seed) {}

  // Makes a pattern of the asked type with random fields. Each call moves the engine on, so a
  // result depends on all calls made before it.
  std::unique_ptr<ITimePattern> next(int type) {
    switch (type) {
      case PATTERN_TYPE_ABSOLUTE_TIME:
        return std::make_unique<AbsoluteTimePattern>(date());
      case PATTERN_TYPE_TRUNCATED_TIME:
        return std::make_unique<TruncatedTimePattern>(time());
      case PATTERN_TYPE_RANDOMIZED_TIME:
        return std::make_unique<RandomizedTimePattern>(date(), time());
      case PATTERN_TYPE_RECURRING_TIME:
        return std::make_unique<RecurringTimePattern>(time(), up_to(999));
      case PATTERN_TYPE_RECURRING_RANDOMIZED_TIME:
        return std::make_unique<RecurringRandomizedTimePattern>(time(), up_to(999), time());
      case PATTERN_TYPE_TIME_INTERVAL:
        return std::make_unique<TimeIntervalPattern>(time(), time());
      case PATTERN_TYPE_RECURRING_TIME_INTERVAL:
        return std::make_unique<RecurringTimeIntervalPattern>(time(), time(), up_to(999));
      case PATTERN_TYPE_DAY_INTERVAL:
        return std::make_unique<DayIntervalPattern>(day(), day(), up_to(999));
      case PATTERN_TYPE_TIMER:
        return std::make_unique<TimerPattern>(time());
      case PATTERN_TYPE_RANDOMIZED_TIMER:
        return std::make_unique<RandomizedTimerPattern>(time(), time());
      case PATTERN_TYPE_RECURRING_TIMER:
        // A count stops at 99 while the day masks above go to 999, because the reader takes two
        // digits after R and three after W.
        return std::make_unique<RecurringTimerPattern>(time(), up_to(99));
      // Stands for the repeated randomized timer, the last type in the callers' loops. A type
      // added to the enumeration needs its own case, or it would silently get this pattern.
      default:
        return std::make_unique<RecurringRandomizedTimerPattern>(time(), up_to(99), time());
    }
  }

 private:
  // Both ends are included, so 0 and the limit itself can turn up.
  uint32_t up_to(uint32_t most) { return std::uniform_int_distribution<uint32_t>(0, most)(_engine); }
  TimePatternTime time() { return TimePatternTime{up_to(99), up_to(99), up_to(99)}; }
  TimePatternDay day() { return TimePatternDay{up_to(99), up_to(99)}; }
  // Small numbers are part of the test: the year 7 reads back only if it was written as 0007, and
  // a month 3 only as 03.
  TimePatternDate date() { return TimePatternDate{up_to(9999), up_to(99), up_to(99), up_to(99), up_to(99), up_to(99)}; }

  std::mt19937 _engine;
};

TEST(TimePatternRoundTripTest, WrittenTextReadsBackIntoAnEqualPattern) {
  RandomPatterns patterns(20170301);
  for (int round = 0; round < 100; ++round) {
    // Walks through the type numbers from the first to the last, so it relies on the enumeration
    // keeping these two at its ends.
    for (int type = PATTERN_TYPE_ABSOLUTE_TIME; type <= PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER; ++type) {
      const std::unique_ptr<ITimePattern> written = patterns.next(type);
      const std::string text = text_of(*written);
      const std::unique_ptr<ITimePattern> read(TimePatternFactory::from_string(text.c_str()));
      ASSERT_NE(nullptr, read) << text;
      // Equality covers the fields too, so a value that was swapped, cut off or badly padded in
      // the writing or the reading fails here, with both texts in the message.
      ASSERT_TRUE(read->is_equal(*written)) << text << " read back as " << text_of(*read);
    }
  }
}

// The reader follows the forms' regular expressions without running a
// regular-expression engine. Texts near each form (the table's texts and
// random ones, with characters dropped, added, changed or doubled) read as
// the first expression that matches the whole text says, or give no pattern
// when none does.
struct ReferenceForm {
  const char* expression;
  TimePatternType type;
};

// The order matters, as the first match decides the type. Two types have two expressions each,
// because the time after W and its slash may be left out: "W127/" is still a recurring time and
// "W127/A00:10:00" a recurring randomized one.
const std::vector<ReferenceForm>& reference_forms() {
  static const std::vector<ReferenceForm> forms = {
      {"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_ABSOLUTE_TIME},
      {"^T([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_TRUNCATED_TIME},
      {"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})A([0-9]{2}):([0-9]{2}):([0-9]{2})$",
       PATTERN_TYPE_RANDOMIZED_TIME},
      {"^W([0-9]{1,3})/T([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_RECURRING_TIME},
      {"^W([0-9]{1,3})/$", PATTERN_TYPE_RECURRING_TIME},
      {"^W([0-9]{1,3})/T([0-9]{2}):([0-9]{2}):([0-9]{2})A([0-9]{2}):([0-9]{2}):([0-9]{2})$",
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIME},
      {"^W([0-9]{1,3})/A([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_RECURRING_RANDOMIZED_TIME},
      {"^T([0-9]{2}):([0-9]{2}):([0-9]{2})/T([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_TIME_INTERVAL},
      {"^W([0-9]{1,3})/T([0-9]{2}):([0-9]{2}):([0-9]{2})/T([0-9]{2}):([0-9]{2}):([0-9]{2})$",
       PATTERN_TYPE_RECURRING_TIME_INTERVAL},
      {"^W([0-9]{1,3})/([0-9]{2})-([0-9]{2})-([0-9]{2})-([0-9]{2})$", PATTERN_TYPE_DAY_INTERVAL},
      {"^PT([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_TIMER},
      {"^PT([0-9]{2}):([0-9]{2}):([0-9]{2})A([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_RANDOMIZED_TIMER},
      {"^R([0-9]{0,2})/PT([0-9]{2}):([0-9]{2}):([0-9]{2})$", PATTERN_TYPE_RECURRING_TIMER},
      {"^R([0-9]{0,2})/PT([0-9]{2}):([0-9]{2}):([0-9]{2})A([0-9]{2}):([0-9]{2}):([0-9]{2})$",
       PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER},
  };
  return forms;
}

TEST(TimePatternRoundTripTest, TextsNearEachFormReadAsTheExpressionsSay) {
  // Compiled once before the loops, since building a std::regex is costly. The positions must stay
  // in step with reference_forms, whose type is looked up by the same index.
  std::vector<std::regex> expressions;
  for (const ReferenceForm& form : reference_forms()) {
    expressions.emplace_back(form.expression, std::regex::ECMAScript);
  }
  std::vector<std::string> seeds;
  for (const ReadCase& c : read_cases()) {
    seeds.emplace_back(c.text);
  }
  RandomPatterns patterns(4211);
  for (int type = PATTERN_TYPE_ABSOLUTE_TIME; type <= PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER; ++type) {
    // Adds one random text of each type, so every form has a seed even if the table lacked it.
    seeds.push_back(text_of(*patterns.next(type)));
  }
  std::mt19937 engine(8802);
  // Contains the characters the forms are made of, plus a space and an x that belong to none.
  // Edits can therefore turn one valid text into another as well as break it.
  const std::string alphabet = "0123456789TAWRP-:/ x";
  int matched = 0;
  int refused = 0;
  for (int round = 0; round < 60; ++round) {
    for (const std::string& seed : seeds) {
      // The edit works on a copy, so damage does not pile up from round to round and the texts
      // stay close to a form.
      std::string text = seed;
      zub_test::edit_text(text, 1 + static_cast<int>(zub_test::random_below(engine, 2)), alphabet, engine);
      const ReferenceForm* expected = nullptr;
      // Stops at the first expression that fits, and regex_match demands that it fit the whole
      // text. If none does, expected stays null, which stands for a refusal.
      for (std::size_t i = 0; i < expressions.size() && expected == nullptr; ++i) {
        if (std::regex_match(text, expressions[i])) expected = &reference_forms()[i];
      }
      const std::unique_ptr<ITimePattern> read(TimePatternFactory::from_string(text.c_str()));
      if (expected == nullptr) {
        // A refusal must agree with the expressions as well, so a reader that is more lenient than
        // they are fails here.
        EXPECT_EQ(nullptr, read) << '"' << text << "\" matches no expression";
        ++refused;
      } else {
        ASSERT_NE(nullptr, read) << '"' << text << "\" matches " << expected->expression;
        // Only the type is compared, because the expressions say nothing about field values; the
        // table and the round trip check those.
        EXPECT_EQ(expected->type, read->get_type()) << '"' << text << '"';
        ++matched;
      }
    }
  }
  // Both sides of the line were crossed often.
  EXPECT_GT(matched, 100);
  // Without these lower limits the test could pass while proving little, for instance if the edits
  // broke nearly every text or hardly any.
  EXPECT_GT(refused, 200);
}

}  // namespace
}  // namespace zubsdk
