/*
 * Splits a message at line feeds, cuts each piece to the room left behind the prefix, and writes
 * and flushes every resulting line separately.
 */
#include "support/logging/LoggerConsole.h"

#include <algorithm>
#include <cstdio>

namespace zubsdk_lib {
namespace log {

void LoggerConsole::log(const std::string& time_str, LogLevel level, LogComponent component,
                        const std::string& log_name, const std::string& message) {
  const std::string prefix = make_prefix(time_str, level, component, log_name);
  // At least one message character per line, even behind an oversized prefix.
  const std::size_t chunk_length = prefix.size() < MAX_LINE_LENGTH ? MAX_LINE_LENGTH - prefix.size() : 1;

  std::string line;
  std::size_t line_start = 0;
  while (line_start < message.size()) {
    std::size_t line_end = message.find('\n', line_start);
    if (line_end == std::string::npos) {
      line_end = message.size();
    }
    // With a 60-character prefix chunk_length is 450, so a 1000-character line goes out as 450,
    // 450 and 100; the added line feed is not counted.
    for (std::size_t chunk = line_start; chunk < line_end; chunk += chunk_length) {
      const std::size_t length = std::min(chunk_length, line_end - chunk);
      line.assign(prefix).append(message, chunk, length).push_back('\n');
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fflush(stdout);
    }
    // Skips the line feed; after an unterminated last line this passes size() and ends the loop.
    line_start = line_end + 1;
  }
}

}  // namespace log
}  // namespace zubsdk_lib
