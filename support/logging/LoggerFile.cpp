/*
 * Opens the log file lazily from log(), then writes each message behind one prefix, however many
 * lines it has, through the stream kept open between calls.
 */
#include "support/logging/LoggerFile.h"

#include <utility>

namespace zubsdk_lib {
namespace log {

namespace {

// Directories that mean "keep nothing on disk".
bool is_in_memory(const std::string& directory) { return directory.empty() || directory == ":memory:"; }

}  // namespace

LoggerFile::LoggerFile(LogLevel level, uint32_t enabled_components, std::string directory)
    : Logger(level, enabled_components), _directory(std::move(directory)) {}

void LoggerFile::log(const std::string& time_str, LogLevel level, LogComponent component, const std::string& log_name,
                     const std::string& message) {
  if (!_file.is_open()) {
    if (is_in_memory(_directory)) {
      return;
    }
    _file.open(_directory + "/" + get_time_str(true) + ".log", std::ios::out | std::ios::trunc);
    if (!_file.is_open()) {
      // Resets the failbit left by the failed open, so the next message retries on a stream
      // without errors.
      _file.clear();
      return;
    }
  }
  _file << make_prefix(time_str, level, component, log_name) << message << '\n';
  // Hands each entry to the system at once, so a later crash of the process does not lose it.
  _file.flush();
}

}  // namespace log
}  // namespace zubsdk_lib
