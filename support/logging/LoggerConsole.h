// The console logger writes to standard output, one output line per line of
// a message, each behind the full prefix. Long lines are cut into chunks so
// that no output line exceeds MAX_LINE_LENGTH characters; empty lines are
// skipped. Called by the Log under its configuration mutex.
#pragma once

#include <cstddef>

#include "support/logging/Logger.h"

namespace zubsdk_lib {
namespace log {

class LoggerConsole : public Logger {
 public:
  static constexpr std::size_t MAX_LINE_LENGTH = 510;

  using Logger::Logger;

  void log(const std::string& time_str, LogLevel level, LogComponent component, const std::string& log_name,
           const std::string& message) override;
};

}  // namespace log
}  // namespace zubsdk_lib
