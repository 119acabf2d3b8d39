// Windows body of the calendar conversions: the C runtime's _mkgmtime and
// the _s forms of gmtime and localtime; it has no strptime, so texts are read
// with the standard library's time reader in the classic locale.
#include "support/date/TimeConversion.h"

#include <iomanip>
#include <locale>
#include <mutex>
#include <sstream>

namespace zubsdk_lib {

namespace {

// Guards the C runtime's time-zone state. Leaked on purpose, so that logging
// from static destructors can still format times.
std::mutex& windows_time_conversion_mutex() {
  static std::mutex* const mutex = new std::mutex();
  return *mutex;
}

}  // namespace

std::time_t timegm(std::tm* time) {
  std::lock_guard<std::mutex> lock(windows_time_conversion_mutex());
  return ::_mkgmtime(time);
}

std::time_t mktime(std::tm* time) {
  std::lock_guard<std::mutex> lock(windows_time_conversion_mutex());
  return ::mktime(time);
}

std::tm gmtime(std::time_t seconds) {
  std::tm result{};
  std::lock_guard<std::mutex> lock(windows_time_conversion_mutex());
  if (::gmtime_s(&result, &seconds) != 0) {
    return std::tm{};
  }
  return result;
}

std::tm localtime(std::time_t seconds) {
  std::tm result{};
  std::lock_guard<std::mutex> lock(windows_time_conversion_mutex());
  if (::localtime_s(&result, &seconds) != 0) {
    return std::tm{};
  }
  return result;
}

bool parse_time(const char* text, const char* format, std::tm* time) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  stream >> std::get_time(time, format);
  return !stream.fail();
}

}  // namespace zubsdk_lib
