// The process-wide log stream. Code writes a message as pieces on
// zubsdk_lib::log::log and ends it with zubsdk_lib::log::endl:
//
//   using namespace zubsdk_lib;
//   log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_SUPPORT
//            << "Db: open failed: " << name << int64_value << log::endl;
//
// Pieces: a severity (LogType), a component (LogComponentType), C strings
// (null prints "(nullptr)"), std::string, signed 64-bit integers (other
// integers widen to it) and untyped pointers (hexadecimal; null prints
// "(nullptr)"). Floating-point values are refused at compile time: convert
// them to text first.
//
// Each thread assembles its own pending message, so pieces of different
// threads never mix, and any thread may log. At endl the message goes to the
// console logger and the file logger, each filtering by its own level and
// component mask; the thread's next message starts again from the defaults
// (severity info, no component). A message without a component, or with
// LOG_COMPONENT_TYPE_SUPPRESSED, is never printed.
//
// `log` is a constexpr proxy: it may be used during the static initialisation
// or destruction of other objects. The Log behind it is created on first use
// and deliberately never destroyed, so logging from late static destructors
// stays safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include "support/logging/Logger.h"

namespace zubsdk_lib {
namespace log {

// The severity a writer gives a message. The bindings pass it as a number, so
// any 32-bit value is representable; values outside 0-3 map to no level.
enum LogType : int32_t {
  LOG_TYPE_ERROR = 0,
  LOG_TYPE_WARNING = 1,
  LOG_TYPE_INFO = 2,
  LOG_TYPE_DEBUG = 3,
};

// The part of the system a message comes from. SUPPRESSED drops the message.
enum LogComponentType : int32_t {
  LOG_COMPONENT_TYPE_NETWORK = 1,
  LOG_COMPONENT_TYPE_SUPPORT = 2,
  LOG_COMPONENT_TYPE_CORE = 3,
  LOG_COMPONENT_TYPE_WRAPPER = 4,
  LOG_COMPONENT_TYPE_CLIENT = 5,
  LOG_COMPONENT_TYPE_COLOR = 6,
  LOG_COMPONENT_TYPE_TEST = 7,
  LOG_COMPONENT_TYPE_SUPPRESSED = 8,
};

inline constexpr const char LOG_NULLPTR[] = "(nullptr)";

// One thread's message under way.
struct LogEntry {
  LogType type = LOG_TYPE_INFO;
  std::string message;
  LogComponentType component = static_cast<LogComponentType>(0);  // none given
};

class Log {
 public:
  // The process-wide log, created on first use and never destroyed.
  static Log& instance();

  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Ends the calling thread's message: hands it to the loggers that accept
  // it and clears the thread's entry.
  void endl();

  // Level and enabled-component mask (LogComponent bits) of each logger.
  // Defaults: console LOG_LEVEL_INFO, file LOG_LEVEL_OFF, both all components.
  void set_console_log(LogLevel level, uint32_t enabled_components);
  void set_file_log(LogLevel level, uint32_t enabled_components);

  // Replaces the file logger by one writing into directory (a new file from
  // the next accepted message on), keeping level and mask. "" or ":memory:"
  // turn file output off.
  void set_storage_location(const std::string& directory);

  // Whether a message of this severity and component would be written by
  // some logger right now. Lets writers of costly debug messages skip
  // formatting them; the answer may be stale by the time the message ends.
  bool is_enabled(LogType type, LogComponentType component);

  // The calling thread's entry, created with the defaults when absent. Only
  // the calling thread touches the returned entry.
  std::shared_ptr<LogEntry> get_thread_entry();
  void remove_thread_entry();

  // Severity 0-3 gives severity + 1, anything else LOG_LEVEL_OFF.
  static LogLevel get_level(LogType type);
  // The mask bit of a component type; LOG_COMPONENT_NONE for anything
  // outside 1-7 (SUPPRESSED included).
  static LogComponent get_component_from_type(LogComponentType type);

  const std::string& get_name() const { return _name; }

 private:
  const std::string _name;
  // Lock order: _config_mutex and _entries_mutex are never held together.
  // The line's time text is made under _config_mutex, which therefore comes
  // before the calendar-conversion mutex of support/date.
  std::unique_ptr<Logger> _console_logger;  // guarded by _config_mutex
  std::unique_ptr<Logger> _file_logger;     // guarded by _config_mutex
  std::mutex _config_mutex;  // guards both loggers: replacing one, and writing one message to both
  std::unordered_map<std::thread::id, std::shared_ptr<LogEntry>> _entries;  // guarded by _entries_mutex
  std::mutex _entries_mutex;  // guards _entries only, held just to find, create or remove an entry
};

// The pieces of a message, written on the Log itself.
Log& operator<<(Log& log, LogType type);
Log& operator<<(Log& log, LogComponentType component);
Log& operator<<(Log& log, const char* text);
Log& operator<<(Log& log, const std::string& text);
Log& operator<<(Log& log, int64_t value);
Log& operator<<(Log& log, const void* pointer);
Log& operator<<(Log& log, std::nullptr_t);
Log& operator<<(Log& log, Log& (*manipulator)());
// Would silently truncate to an integer: convert the value to text instead.
template <typename Floating, std::enable_if_t<std::is_floating_point<Floating>::value, int> = 0>
Log& operator<<(Log& log, Floating value) = delete;

// Ends the calling thread's message on the process-wide log.
Log& endl();

// The constant through which code reaches the process-wide Log. Being
// constexpr, it exists before any dynamic initialisation runs.
class LogProxy {
 public:
  constexpr LogProxy() = default;

  Log& instance() const { return Log::instance(); }

  void set_console_log(LogLevel level, uint32_t enabled_components) const {
    Log::instance().set_console_log(level, enabled_components);
  }
  void set_file_log(LogLevel level, uint32_t enabled_components) const {
    Log::instance().set_file_log(level, enabled_components);
  }
  void set_storage_location(const std::string& directory) const {
    Log::instance().set_storage_location(directory);
  }
  bool is_enabled(LogType type, LogComponentType component) const {
    return Log::instance().is_enabled(type, component);
  }
};

template <typename Piece>
Log& operator<<(const LogProxy& proxy, const Piece& piece) {
  return proxy.instance() << piece;
}

inline Log& operator<<(const LogProxy& proxy, Log& (*manipulator)()) { return proxy.instance() << manipulator; }

inline constexpr LogProxy log{};

}  // namespace log
}  // namespace zubsdk_lib
