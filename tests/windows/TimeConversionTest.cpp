// The Windows body of the calendar conversions, through DateFormatter (which
// the logger and the bridge-time parsers use).
#include <gtest/gtest.h>

#include <memory>

#include "support/date/Date.h"
#include "support/date/DateFormatter.h"
#include "support/date/TimeConversion.h"

namespace {

using zubsdk_lib::Date;
using zubsdk_lib::DateFormatter;

TEST(WindowsTimeConversionTest, UtcTextsReadBackToTheSameSecond) {
  const DateFormatter formatter(DateFormatter::DEFAULT_FORMAT);
  const std::unique_ptr<Date> date = formatter.from_string("2026-12-14T18:55:49");
  ASSERT_NE(nullptr, date);
  // 2026-12-14T18:55:49Z, counted independently of the code under test.
  EXPECT_EQ(1797274549000, date->get_time_ms());
  EXPECT_EQ("2026-12-14T18:55:49", formatter.to_string(*date));
}

TEST(WindowsTimeConversionTest, TextsThatDoNotMatchTheFormatAreRefused) {
  const DateFormatter formatter(DateFormatter::DEFAULT_FORMAT);
  for (const char* text : {"", "none", "2026-12-14 18:55:49", "14/12/2026T18:55:49"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(nullptr, formatter.from_string(text));
  }
}

TEST(WindowsTimeConversionTest, GmtimeAndTimegmAreInverse) {
  std::tm fields = zubsdk_lib::gmtime(1797274549);
  EXPECT_EQ(126, fields.tm_year);
  EXPECT_EQ(11, fields.tm_mon);
  EXPECT_EQ(14, fields.tm_mday);
  EXPECT_EQ(18, fields.tm_hour);
  EXPECT_EQ(1797274549, zubsdk_lib::timegm(&fields));
}

}  // namespace
