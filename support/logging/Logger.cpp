#include "support/logging/Logger.h"

#include <cstdio>
#include <iterator>

#include "support/date/Date.h"
#include "support/date/DateFormatter.h"
#include "support/date/Timezone.h"

namespace zubsdk_lib {
namespace log {

namespace {

struct ComponentText {
  LogComponent component;
  const char* text;
};

// Every level text is 9 characters wide, every component text 7, so the
// prefix has a fixed width.
constexpr const char* LEVEL_TEXTS[] = {"", "<ERROR>  ", "<WARNING>", "<INFO>   ", "<DEBUG>  "};

constexpr ComponentText COMPONENT_TEXTS[] = {
    {LOG_COMPONENT_CORE, "Core   "},    {LOG_COMPONENT_SUPPORT, "Support"}, {LOG_COMPONENT_NETWORK, "Network"},
    {LOG_COMPONENT_WRAPPER, "Wrapper"}, {LOG_COMPONENT_CLIENT, "Client "},  {LOG_COMPONENT_COLOR, "Color  "},
    {LOG_COMPONENT_TEST, "Test   "},
};

constexpr const char UNKNOWN_COMPONENT_TEXT[] = "Unknown";

}  // namespace

Logger::Logger(LogLevel level, uint32_t enabled_components)
    : _level(level), _enabled_components(enabled_components) {}

Logger::~Logger() = default;

bool Logger::is_enabled_for(LogLevel level, LogComponent component) const {
  // A logger at LOG_LEVEL_OFF writes nothing, not even messages whose
  // severity maps to no level.
  const LogLevel own_level = _level.load();
  return own_level != LOG_LEVEL_OFF && level <= own_level && (component & _enabled_components.load()) != 0;
}

void Logger::set_level(LogLevel level) { _level.store(level); }

LogLevel Logger::get_level() const { return _level.load(); }

void Logger::set_enabled_components(uint32_t enabled_components) { _enabled_components.store(enabled_components); }

uint32_t Logger::get_enabled_components() const { return _enabled_components.load(); }

const char* Logger::get_level_str(LogLevel level) {
  const auto index = static_cast<int>(level);
  if (index < 0 || index >= static_cast<int>(std::size(LEVEL_TEXTS))) {
    return LEVEL_TEXTS[LOG_LEVEL_OFF];
  }
  return LEVEL_TEXTS[index];
}

const char* Logger::get_component_str(LogComponent component) {
  for (const ComponentText& row : COMPONENT_TEXTS) {
    if (row.component == component) {
      return row.text;
    }
  }
  return UNKNOWN_COMPONENT_TEXT;
}

std::string Logger::get_time_str(bool for_file_name) {
  // File names avoid ':', which some file systems refuse. The formatter is
  // built per call rather than kept static, so that logging from static
  // destructors never meets a destroyed formatter.
  const DateFormatter formatter(for_file_name ? "%Y-%m-%dT%H-%M-%S." : "%Y-%m-%d %H:%M:%S.");
  const Date now;
  std::string text = formatter.to_string(now, Timezone::local());
  char milliseconds[4];
  std::snprintf(milliseconds, sizeof milliseconds, "%03d", now.get_milliseconds());
  return text.append(milliseconds);
}

std::string Logger::make_prefix(const std::string& time_str, LogLevel level, LogComponent component,
                                const std::string& log_name) {
  std::string prefix;
  prefix.reserve(time_str.size() + log_name.size() + 32);
  prefix.append(time_str)
      .append(" ")
      .append(log_name)
      .append("::")
      .append(get_component_str(component))
      .append(" ~ ")
      .append(get_level_str(level))
      .append(": ");
  return prefix;
}

}  // namespace log
}  // namespace zubsdk_lib
