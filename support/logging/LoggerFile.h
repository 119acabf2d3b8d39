// The file logger writes whole messages (line feeds kept, nothing cut) to a
// file in the storage directory. The file is created at the first message,
// named by that moment's local time ("2017-03-01T14-05-09.042.log"), and
// stays open until the logger is destroyed; it is never rotated. While the
// directory is "" or ":memory:" the logger writes nothing.
//
// Called by the Log under its configuration mutex, which also guards the
// stream.
#pragma once

#include <fstream>
#include <string>

#include "support/logging/Logger.h"

namespace zubsdk_lib {
namespace log {

class LoggerFile : public Logger {
 public:
  LoggerFile(LogLevel level, uint32_t enabled_components, std::string directory);

  // A file that cannot be opened loses the message silently; the next
  // message tries again under a new name.
  void log(const std::string& time_str, LogLevel level, LogComponent component, const std::string& log_name,
           const std::string& message) override;

  const std::string& get_directory() const { return _directory; }

 private:
  const std::string _directory;
  std::ofstream _file;  // closed until the first message is written
};

}  // namespace log
}  // namespace zubsdk_lib
