#include "support/date/TimeConversion.h"

#include <mutex>

namespace zubsdk_lib {

namespace {

// Guards the C library's time-zone state and calendar functions. Leaked on
// purpose, so that logging from static destructors can still format times.
std::mutex& time_conversion_mutex() {
  static std::mutex* const mutex = new std::mutex();
  return *mutex;
}

}  // namespace

std::time_t timegm(std::tm* time) {
  std::lock_guard<std::mutex> lock(time_conversion_mutex());
  return ::timegm(time);
}

std::time_t mktime(std::tm* time) {
  std::lock_guard<std::mutex> lock(time_conversion_mutex());
  return ::mktime(time);
}

// The reentrant forms keep the result out of the C library's shared buffer,
// which application code outside this mutex may also use.
std::tm gmtime(std::time_t seconds) {
  std::tm result{};
  std::lock_guard<std::mutex> lock(time_conversion_mutex());
  if (::gmtime_r(&seconds, &result) == nullptr) {
    return std::tm{};
  }
  return result;
}

std::tm localtime(std::time_t seconds) {
  std::tm result{};
  std::lock_guard<std::mutex> lock(time_conversion_mutex());
  if (::localtime_r(&seconds, &result) == nullptr) {
    return std::tm{};
  }
  return result;
}

bool parse_time(const char* text, const char* format, std::tm* time) {
  std::lock_guard<std::mutex> lock(time_conversion_mutex());
  return ::strptime(text, format, time) != nullptr;
}

}  // namespace zubsdk_lib
