// LogCapture records the console log lines written while it lives: the
// console logger is set to the chosen level and components (default: debug,
// core) and standard output is captured. lines() ends the capture and gives
// each line's severity and message; the console returns to info, all
// components, when the capture ends, and the captured lines that are not log
// lines (a failure reported meanwhile) are printed then. One capture at a
// time per process.
//
// Lines written by other threads are seen only once those threads have
// finished writing: wait for them (a condition, an idle dispatcher) before
// calling lines().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/logging/Logger.h"

namespace zub_test {

class LogCapture {
 public:
  struct Line {
    std::string level;    // "ERROR", "WARNING", "INFO", "DEBUG"
    std::string message;  // the text after the line's prefix
  };

  explicit LogCapture(zubsdk_lib::log::LogLevel level = zubsdk_lib::log::LOG_LEVEL_DEBUG,
                      uint32_t components = zubsdk_lib::log::LOG_COMPONENT_CORE);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Ends the capture on the first call; the lines in the order written.
  const std::vector<Line>& lines();

  // The messages only.
  std::vector<std::string> messages();

  // How many messages contain piece.
  std::size_t count_containing(const std::string& piece);

 private:
  void stop();

  bool _capturing = true;
  std::vector<Line> _lines;
};

}  // namespace zub_test
