// A Logger is one destination of log messages (the console, a file) with its
// own level and set of enabled components. The Log decides, per message,
// which loggers write it; a logger only formats and writes.
//
// The level and component mask may be read and changed from any thread. The
// Log calls log() under its configuration mutex, one message at a time, so a
// logger needs no lock of its own for its output.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace zubsdk_lib {
namespace log {

// How much a logger writes: a message passes when its level is at most the
// logger's. LOG_LEVEL_OFF as a logger's level writes nothing.
enum LogLevel : int32_t {
  LOG_LEVEL_OFF = 0,
  LOG_LEVEL_ERROR = 1,
  LOG_LEVEL_WARNING = 2,
  LOG_LEVEL_INFO = 3,
  LOG_LEVEL_DEBUG = 4,
};

// The bits of a logger's enabled-component mask.
enum LogComponent : uint32_t {
  LOG_COMPONENT_NONE = 0,
  LOG_COMPONENT_CORE = 1,
  LOG_COMPONENT_SUPPORT = 2,
  LOG_COMPONENT_NETWORK = 4,
  LOG_COMPONENT_WRAPPER = 8,
  LOG_COMPONENT_CLIENT = 16,
  LOG_COMPONENT_COLOR = 32,
  LOG_COMPONENT_TEST = 64,
  LOG_COMPONENT_ALL = 127,
};

class Logger {
 public:
  Logger(LogLevel level, uint32_t enabled_components);
  virtual ~Logger();

  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Writes one message. time_str is the line's time text; component is a
  // single LogComponent bit.
  virtual void log(const std::string& time_str, LogLevel level, LogComponent component,
                   const std::string& log_name, const std::string& message) = 0;

  // True when this logger is not off, level is at most its level and
  // component's bit is in the enabled mask (so LOG_COMPONENT_NONE is never
  // enabled).
  bool is_enabled_for(LogLevel level, LogComponent component) const;

  void set_level(LogLevel level);
  LogLevel get_level() const;
  void set_enabled_components(uint32_t enabled_components);
  uint32_t get_enabled_components() const;

  // The fixed-width texts of a line: 9 characters for a level ("<INFO>   "),
  // empty for LOG_LEVEL_OFF or an unknown level; 7 for a component
  // ("Core   "), "Unknown" for a value that is not a single known bit.
  static const char* get_level_str(LogLevel level);
  static const char* get_component_str(LogComponent component);

  // The current local time with milliseconds: "2017-03-01 14:05:09.042", or
  // "2017-03-01T14-05-09.042" when for_file_name is true.
  static std::string get_time_str(bool for_file_name);

  // The start of every line: time, " ", log name, "::", component text,
  // " ~ ", level text, ": ". 53 characters with the standard name "ZubSDK".
  static std::string make_prefix(const std::string& time_str, LogLevel level, LogComponent component,
                                 const std::string& log_name);

 private:
  std::atomic<LogLevel> _level;
  std::atomic<uint32_t> _enabled_components;
};

}  // namespace log
}  // namespace zubsdk_lib
