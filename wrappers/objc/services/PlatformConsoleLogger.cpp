/*
 * Builds the whole line in memory first, then passes it to the platform log in a single call, so
 * one message never spreads over several entries.
 */
#include "wrappers/objc/services/PlatformConsoleLogger.h"

#include "wrappers/objc/platform/PlatformLog.h"

namespace zubsdk_ios {

std::string compose_platform_log_line(zubsdk_lib::log::LogComponent component, zubsdk_lib::log::LogLevel level,
                                      const std::string& log_name, const std::string& message) {
  std::string line;
  // The separators take 7 characters (2 + 3 + 2), leaving 17 of the 24 for the component and level
  // texts; longer texts only cost a reallocation.
  line.reserve(log_name.size() + message.size() + 24);
  line.append(log_name)
      .append("::")
      .append(zubsdk_lib::log::Logger::get_component_str(component))
      .append(" ~ ")
      .append(zubsdk_lib::log::Logger::get_level_str(level))
      .append(": ")
      .append(message);
  return line;
}

void PlatformConsoleLogger::log(const std::string& time_str, zubsdk_lib::log::LogLevel level,
                                zubsdk_lib::log::LogComponent component, const std::string& log_name,
                                const std::string& message) {
  (void)time_str;
  // Component goes before level here, the reverse of log's own parameter order.
  platform_log(compose_platform_log_line(component, level, log_name, message));
}

}  // namespace zubsdk_ios
