#include "support/logging/Logger.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>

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
  const auto now = std::chrono::system_clock::now();
  const auto since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(since_epoch / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[64];
  std::size_t length = std::strftime(buffer, sizeof buffer, for_file_name ? "%Y-%m-%dT%H-%M-%S." : "%Y-%m-%d %H:%M:%S.", &local);
  std::snprintf(buffer + length, sizeof buffer - length, "%03d", static_cast<int>(since_epoch % 1000));
  return buffer;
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
