// The watch build's console logger: each message becomes one platform-log
// entry, "<log name>::<component> ~ <level>: <message>", with no time (the
// platform log stamps its entries itself), no splitting of lines and no
// cutting at any length.
//
// A watch build's LoggerConsole::log body hands its arguments to
// PlatformConsoleLogger::log; the Linux library keeps its own console logger
// (the core has no way to install another), so on Linux only tests drive this
// class. The log object calls log() under its configuration mutex, one
// message at a time; platform_log serialises entries of its own too.
#pragma once

#include <cstdint>
#include <string>

#include "support/logging/Logger.h"

namespace zubsdk_ios {

// The entry's text: log_name, "::", the component's fixed-width text, " ~ ",
// the level's fixed-width text, ": " and the whole message.
std::string compose_platform_log_line(zubsdk_lib::log::LogComponent component, zubsdk_lib::log::LogLevel level,
                                      const std::string& log_name, const std::string& message);

class PlatformConsoleLogger : public zubsdk_lib::log::Logger {
 public:
  using zubsdk_lib::log::Logger::Logger;

  // Writes one entry through platform_log; time_str is not used.
  void log(const std::string& time_str, zubsdk_lib::log::LogLevel level, zubsdk_lib::log::LogComponent component,
           const std::string& log_name, const std::string& message) override;
};

}  // namespace zubsdk_ios
