// A fixture that fixes the process's local time zone (TZ) for each test and
// restores it afterwards. Derive a test fixture from it or alias it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zub_test {

// Five hours east of UTC, no daylight saving: needs no zone database.
inline constexpr const char TZ_PLUS_FIVE[] = "XYZ-5";
// Central European rules written out, with daylight saving from the last
// Sunday of March to the last Sunday of October.
inline constexpr const char TZ_CENTRAL_EUROPE[] = "CET-1CEST,M3.5.0,M10.5.0/3";

class FixedTimezoneTest : public ::testing::Test {
 protected:
  void set_timezone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  void SetUp() override {
    if (const char* old = std::getenv("TZ")) {
      _old_tz = old;
    }
    set_timezone(TZ_PLUS_FIVE);
  }

  void TearDown() override {
    if (_old_tz) {
      setenv("TZ", _old_tz->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> _old_tz;
};

}  // namespace zub_test
