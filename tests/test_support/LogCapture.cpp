#include "test_support/LogCapture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "support/logging/Log.h"

namespace zub_test {

namespace log = zubsdk_lib::log;

LogCapture::LogCapture(log::LogLevel level, uint32_t components) {
  testing::internal::CaptureStdout();
  log::log.set_console_log(level, components);
}

LogCapture::~LogCapture() { stop(); }

void LogCapture::stop() {
  if (!_capturing) {
    return;
  }
  _capturing = false;
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);
  std::istringstream printed(testing::internal::GetCapturedStdout());
  // A line reads "<time> <name>::<component> ~ <LEVEL>: <message>".
  std::string text;
  while (std::getline(printed, text)) {
    const std::size_t marker = text.find(" ~ ");
    if (marker == std::string::npos) {
      // Not a log line: a test's own output, or the report of a failure
      // that happened during the capture, which must stay visible.
      std::cout << text << '\n';
      continue;
    }
    const std::size_t colon = text.find(": ", marker);
    if (colon == std::string::npos) {
      continue;
    }
    std::string level;  // written as "<ERROR>  ", padded: keep the letters
    for (char c : text.substr(marker + 3, colon - marker - 3)) {
      if (c != '<' && c != '>' && c != ' ') {
        level.push_back(c);
      }
    }
    _lines.push_back(Line{level, text.substr(colon + 2)});
  }
}

const std::vector<LogCapture::Line>& LogCapture::lines() {
  stop();
  return _lines;
}

std::vector<std::string> LogCapture::messages() {
  std::vector<std::string> result;
  for (const Line& line : lines()) {
    result.push_back(line.message);
  }
  return result;
}

std::size_t LogCapture::count_containing(const std::string& piece) {
  std::size_t count = 0;
  for (const Line& line : lines()) {
    if (line.message.find(piece) != std::string::npos) {
      ++count;
    }
  }
  return count;
}

}  // namespace zub_test
