/*
 * Tests how DateFormatter writes and reads dates in UTC and in the process's local time. Fixed
 * cases set the rules: milliseconds are dropped, text that does not match gives null, and UTC
 * dates before 1970 become the epoch. A randomized test then compares the default format with
 * strptime and strftime style calls, which serve as the reference for both directions. The fixture
 * sets the process time zone, on which the local results depend, and single tests switch it to a
 * zone with daylight saving.
 */
#include "support/date/DateFormatter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/date/TimeConversion.h"
#include "test_support/FixedTimezone.h"
#include "test_support/TextEdits.h"

namespace zubsdk_lib {
namespace {

constexpr int64_t FORMATTER_MARCH_FIRST_2017_MS = 1488377109000;  // 2017-03-01T14:05:09Z

// The process runs five hours east of UTC unless a test sets another zone.
using DateFormatterTest = zub_test::FixedTimezoneTest;

TEST_F(DateFormatterTest, WritesUtcWithTheDefaultFormat) {
  DateFormatter formatter;
  EXPECT_EQ(formatter.get_format(), "%Y-%m-%dT%H:%M:%S");
  EXPECT_EQ(formatter.to_string(Date(uint64_t{0})), "1970-01-01T00:00:00");
  // The extra 999 ms are cut off, not rounded up to the next second. Without a zone argument the
  // formatter uses UTC, although the process runs in another zone.
  EXPECT_EQ(formatter.to_string(Date(FORMATTER_MARCH_FIRST_2017_MS + 999)), "2017-03-01T14:05:09");
  EXPECT_EQ(formatter.to_string(Date(FORMATTER_MARCH_FIRST_2017_MS), Timezone::utc()), "2017-03-01T14:05:09");
}

// The zone's name is not looked up: 14:05 UTC becomes 19:05, five hours on, even for Amsterdam.
// The lower-case "utc" counts as local time too, since only the exact name "UTC" selects UTC.
TEST_F(DateFormatterTest, EveryZoneButUtcMeansTheProcessLocalTime) {
  const DateFormatter formatter;
  const Date date(FORMATTER_MARCH_FIRST_2017_MS);
  EXPECT_EQ(formatter.to_string(date, Timezone::local()), "2017-03-01T19:05:09");
  EXPECT_EQ(formatter.to_string(date, Timezone("Europe/Amsterdam")), "2017-03-01T19:05:09");
  EXPECT_EQ(formatter.to_string(date, Timezone("utc")), "2017-03-01T19:05:09");
}

TEST_F(DateFormatterTest, CustomFormatsAndOverlongResults) {
  DateFormatter formatter("%d/%m/%Y %H-%M");
  EXPECT_EQ(formatter.to_string(Date(FORMATTER_MARCH_FIRST_2017_MS)), "01/03/2017 14-05");
  // A result may have up to 49 characters. With 50 the answer is an empty text, not a shortened
  // one.
  formatter.set_format(std::string(49, 'x'));
  EXPECT_EQ(formatter.to_string(Date(FORMATTER_MARCH_FIRST_2017_MS)), std::string(49, 'x'));
  formatter.set_format(std::string(50, 'x'));
  EXPECT_EQ(formatter.to_string(Date(FORMATTER_MARCH_FIRST_2017_MS)), "");
}

// Null and the epoch are different answers: null means the text did not match, while a matching
// UTC text from before 1970 gives a date of 0 ms.
TEST_F(DateFormatterTest, ReadsUtcAndAnswersNullForTextThatDoesNotMatch) {
  struct Case {
    const char* text;
    std::optional<int64_t> ms;  // nullopt: no date
  };
  const Case cases[] = {
      {"2017-03-01T14:05:09", FORMATTER_MARCH_FIRST_2017_MS},
      {"2017-03-01T14:05:09Z", FORMATTER_MARCH_FIRST_2017_MS},  // text after the match is ignored
      {"1970-01-01T00:00:00", 0},
      {"1969-12-31T23:59:59", 0},  // before 1970: the epoch
      {"1900-01-01T00:00:00", 0},
      {"", std::nullopt},
      {"none", std::nullopt},
      {"2017-03-01", std::nullopt},
      {"2017-13-01T14:05:09", std::nullopt},
      {"2017-03-01 14:05:09", std::nullopt},
  };
  const DateFormatter formatter;
  for (const Case& c : cases) {
    for (const Timezone& zone : {Timezone::utc(), Timezone("UTC")}) {
      const auto date = formatter.from_string(c.text, zone);
      ASSERT_EQ(date != nullptr, c.ms.has_value()) << c.text;
      if (date) {
        EXPECT_EQ(date->get_time_ms(), *c.ms) << c.text;
      }
    }
    // The call without a zone must give the same answer as both ways of naming UTC.
    const auto plain = formatter.from_string(c.text);
    EXPECT_EQ(plain ? std::optional<int64_t>(plain->get_time_ms()) : std::nullopt, c.ms) << c.text;
  }
}

// The default format's plain form is read and written without the C
// library: texts in it and near it must read as strptime reads them, in
// UTC and in local time, and dates must be written as strftime writes them.
TEST_F(DateFormatterTest, TheDefaultFormatReadsAndWritesAsTheCLibraryDoes) {
  set_timezone(zub_test::TZ_CENTRAL_EUROPE);
  const DateFormatter formatter;
  // The C library's answer, as the formatter reads a text without its own
  // reader: the seconds of the fields in UTC (or local time), nullopt for no
  // date; UTC texts before 1970 give the epoch.
  const auto c_library = [](const std::string& text, bool local) -> std::optional<int64_t> {
    std::tm fields{};
    if (!parse_time(text.c_str(), DateFormatter::DEFAULT_FORMAT, &fields)) return std::nullopt;
    // tm_year counts from 1900, so 70 is 1970. This check comes before the conversion because UTC
    // texts are clamped to the epoch, while local ones keep their negative time.
    if (!local && fields.tm_year < 70) return 0;
    // Lets mktime find out whether daylight saving holds on that date. The zero from the
    // initialization would claim standard time, and summer texts would come out an hour off.
    fields.tm_isdst = -1;
    const std::time_t seconds = local ? zubsdk_lib::mktime(&fields) : zubsdk_lib::timegm(&fields);
    if (seconds == -1) return std::nullopt;
    return static_cast<int64_t>(seconds) * 1000;
  };
  std::vector<std::string> texts = {
      "2017-03-01T14:05:09", "0000-01-01T00:00:00", "0999-12-31T23:59:59", "9999-12-31T23:59:59",
      "2017-02-31T00:00:00", "2016-02-29T12:00:00", "2017-00-01T00:00:00", "2017-12-00T00:00:00",
      "2017-12-32T00:00:00", "2017-12-01T24:00:00", "2017-12-01T00:60:00", "2017-12-01T00:00:60",
      "2017-12-01T00:00:61", "2017-12-01T00:00:62", "2017-1-01T00:00:00",  "2017-12-01T00:00:0",
      " 2017-12-01T00:00:00", "2017-12-01t00:00:00", "2017-12-01T00:00:00.123", "+017-12-01T00:00:00",
  };
  // The fixed seed makes the engine repeat its sequence, so a failing text turns up again on the
  // next run.
  std::mt19937 engine(20261216);
  for (int i = 0; i < 3000; ++i) {
    // A plain form with fields at and just past their ranges, then 0-2 edits.
    char text_buffer[32];
    // Each bound lets its field go past the valid range, such as month 0 or 13, day 32 and hour
    // 24. The padded form has 19 characters, which fit the buffer with their terminator.
    std::snprintf(text_buffer, sizeof text_buffer, "%04d-%02d-%02dT%02d:%02d:%02d",
                  static_cast<int>(zub_test::random_below(engine, 10000)),
                  static_cast<int>(zub_test::random_below(engine, 14)),
                  static_cast<int>(zub_test::random_below(engine, 33)),
                  static_cast<int>(zub_test::random_below(engine, 25)),
                  static_cast<int>(zub_test::random_below(engine, 61)),
                  static_cast<int>(zub_test::random_below(engine, 63)));
    std::string text = text_buffer;
    zub_test::edit_text(text, static_cast<int>(zub_test::random_below(engine, 3)), "0123456789-T: ", engine);
    texts.push_back(text);
  }
  int read = 0;
  for (const std::string& text : texts) {
    for (const bool local : {false, true}) {
      const auto date = local ? formatter.from_string(text, Timezone::local()) : formatter.from_string(text);
      const std::optional<int64_t> expected = c_library(text, local);
      ASSERT_EQ(date ? std::optional<int64_t>(date->get_time_ms()) : std::nullopt, expected)
          << "\"" << text << "\"" << (local ? " in local time" : " in UTC");
      // Counts accepted readings over both zones: 3020 texts read twice make 6040 attempts.
      // Without the lower bound below, the comparison would also pass if both sides refused
      // everything.
      read += date != nullptr;
    }
  }
  EXPECT_GT(read, 1000);  // the random texts are not all refused

  const int64_t last_second = 253402300799;  // 9999-12-31T23:59:59Z
  // These are edges of the calendar: the ends of the first minute and the first day, 29 February
  // 2000 (951782400), and the last second with a four-digit year. The second after it starts year
  // 10000, which no longer fits the plain form.
  std::vector<int64_t> seconds = {0, 59, 60, 86399, 951782400, 1488377109, last_second, last_second + 1};
  for (int i = 0; i < 3000; ++i) {
    seconds.push_back(static_cast<int64_t>(zub_test::random_below(engine, static_cast<std::size_t>(last_second + 2))));
  }
  for (const int64_t second : seconds) {
    const Date date(static_cast<uint64_t>(second) * 1000);
    for (const bool local : {false, true}) {
      const std::tm fields = local ? zubsdk_lib::localtime(static_cast<std::time_t>(second))
                                   : zubsdk_lib::gmtime(static_cast<std::time_t>(second));
      char buffer[50];
      // strftime returns the number of characters written, which becomes the length of the string;
      // year 10000 needs 20 of the 50 bytes.
      const std::string expected(buffer, std::strftime(buffer, sizeof buffer, DateFormatter::DEFAULT_FORMAT, &fields));
      ASSERT_EQ(local ? formatter.to_string(date, Timezone::local()) : formatter.to_string(date), expected)
          << second << (local ? " in local time" : " in UTC");
    }
  }
}

TEST_F(DateFormatterTest, ReadsLocalTimeWithDaylightSaving) {
  set_timezone(zub_test::TZ_CENTRAL_EUROPE);
  const DateFormatter formatter;
  struct Case {
    const char* text;
    std::optional<int64_t> ms;
  };
  const Case cases[] = {
      {"2017-01-15T12:00:00", 1484478000000},  // winter: 11:00Z
      {"2017-07-15T12:00:00", 1500112800000},  // summer: 10:00Z
      {"1969-12-31T23:00:00", -7200000},       // 22:00Z: no clamping for local time
      {"not a date", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto date = formatter.from_string(c.text, Timezone::local());
    ASSERT_EQ(date != nullptr, c.ms.has_value()) << c.text;
    if (date) {
      EXPECT_EQ(date->get_time_ms(), *c.ms) << c.text;
      // Writing the date back must restore the text, also for the negative time: 22:00Z on the
      // last day of 1969 is two hours, or 7200000 ms, before the epoch.
      EXPECT_EQ(formatter.to_string(*date, Timezone::local()), c.text);
    }
  }
}

TEST_F(DateFormatterTest, ConcurrentFormattingGivesConsistentResults) {
  // Every calendar conversion goes through one mutex; threads formatting in
  // both zones at once must each see their own, correct result.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&wrong, t] {
      const DateFormatter formatter;
      for (int i = 0; i < 500; ++i) {
        // Each thread gets its own 500 seconds, so a result mixed up between threads does not
        // match. The four ranges end 1999 seconds after 14:05:09, at 14:38:28, so the local hour
        // is 19 throughout.
        const Date date(static_cast<uint64_t>(FORMATTER_MARCH_FIRST_2017_MS + (t * 500 + i) * 1000LL));
        const std::string utc = formatter.to_string(date, Timezone::utc());
        const std::string local = formatter.to_string(date, Timezone::local());
        const auto back = formatter.from_string(utc);
        // Characters 11 and 12 of the default format are the hour. The atomic counter collects the
        // mismatches of all threads, and the total is checked once they are joined.
        if (!back || back->get_time_ms() != date.get_time_ms() || local.substr(11, 2) != "19") {
          ++wrong;
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(DateFormatterTest, TimeConversionsAnswerZeroOrMinusOneOnFailure) {
  std::tm fields = zubsdk_lib::gmtime(0);
  EXPECT_EQ(fields.tm_year, 70);
  EXPECT_EQ(fields.tm_mday, 1);
  EXPECT_EQ(zubsdk_lib::timegm(&fields), 0);
  EXPECT_EQ(zubsdk_lib::localtime(0).tm_hour, 5);
  // The largest 64-bit time lies in a year that an int tm_year cannot hold, so the conversion
  // fails and the fields stay zero. A tm_mday of 0 tells this from a real date, whose days start
  // at 1.
  const std::tm unconvertible = zubsdk_lib::gmtime(std::numeric_limits<std::time_t>::max());
  EXPECT_EQ(unconvertible.tm_year, 0);
  EXPECT_EQ(unconvertible.tm_mday, 0);
}

}  // namespace
}  // namespace zubsdk_lib
