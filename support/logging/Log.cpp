/*
 * Assembles log messages piece by piece and hands each finished one to the console and file
 * loggers. Every << looks up the calling thread's entry by thread id and sets its severity or
 * component or extends its text; nothing is written until endl, which maps both to logger values,
 * offers the message to the two loggers and drops the entry. One mutex guards the entry map, the
 * other the loggers.
 */
#include "support/logging/Log.h"

#include <iterator>
#include <sstream>

#include "support/logging/LoggerConsole.h"
#include "support/logging/LoggerFile.h"

namespace zubsdk_lib {
namespace log {

namespace {

constexpr const char LOG_NAME[] = "ZubSDK";

// Indexed by LogComponentType; SUPPRESSED and unknown types have no bit.
constexpr LogComponent COMPONENT_BITS[] = {
    LOG_COMPONENT_NONE,    LOG_COMPONENT_NETWORK, LOG_COMPONENT_SUPPORT, LOG_COMPONENT_CORE, LOG_COMPONENT_WRAPPER,
    LOG_COMPONENT_CLIENT,  LOG_COMPONENT_COLOR,   LOG_COMPONENT_TEST,    LOG_COMPONENT_NONE,
};

}  // namespace

Log& Log::instance() {
  // Leaked on purpose: static destructors of other objects may still log
  // after this translation unit's statics are gone.
  static Log* const log = new Log();
  return *log;
}

// Both logger pointers are set here and only ever replaced by another logger, so the other methods
// use them without a null check.
Log::Log()
    : _name(LOG_NAME),
      _console_logger(std::make_unique<LoggerConsole>(LOG_LEVEL_INFO, LOG_COMPONENT_ALL)),
      _file_logger(std::make_unique<LoggerFile>(LOG_LEVEL_OFF, LOG_COMPONENT_ALL, "")) {}

Log::~Log() = default;

// The map slot starts as a null pointer for a new thread and is filled before the return.
// Returning a shared_ptr copy keeps the entry usable after the lock is released, even if other
// threads make the map rehash.
std::shared_ptr<LogEntry> Log::get_thread_entry() {
  std::lock_guard<std::mutex> lock(_entries_mutex);
  std::shared_ptr<LogEntry>& entry = _entries[std::this_thread::get_id()];
  if (!entry) {
    entry = std::make_shared<LogEntry>();
  }
  return entry;
}

void Log::remove_thread_entry() {
  std::lock_guard<std::mutex> lock(_entries_mutex);
  _entries.erase(std::this_thread::get_id());
}

void Log::endl() {
  const std::shared_ptr<LogEntry> entry = get_thread_entry();
  if (entry->component != LOG_COMPONENT_TYPE_SUPPRESSED) {
    const LogLevel level = get_level(entry->type);
    const LogComponent component = get_component_from_type(entry->component);

    std::lock_guard<std::mutex> lock(_config_mutex);
    Logger* const loggers[] = {_console_logger.get(), _file_logger.get()};
    std::string time_str;  // taken only when a logger writes, under the lock so lines stay in time order
    for (Logger* logger : loggers) {
      if (logger->is_enabled_for(level, component)) {
        if (time_str.empty()) {
          time_str = Logger::get_time_str(false);
        }
        logger->log(time_str, level, component, _name, entry->message);
      }
    }
  }
  // Runs for suppressed and filtered messages too; otherwise their text would lead the thread's
  // next message. The configuration lock has already gone out of scope here.
  remove_thread_entry();
}

bool Log::is_enabled(LogType type, LogComponentType component) {
  const LogLevel level = get_level(type);
  const LogComponent bit = get_component_from_type(component);
  std::lock_guard<std::mutex> lock(_config_mutex);
  return _console_logger->is_enabled_for(level, bit) || _file_logger->is_enabled_for(level, bit);
}

void Log::set_console_log(LogLevel level, uint32_t enabled_components) {
  std::lock_guard<std::mutex> lock(_config_mutex);
  _console_logger->set_level(level);
  _console_logger->set_enabled_components(enabled_components);
}

void Log::set_file_log(LogLevel level, uint32_t enabled_components) {
  std::lock_guard<std::mutex> lock(_config_mutex);
  _file_logger->set_level(level);
  _file_logger->set_enabled_components(enabled_components);
}

void Log::set_storage_location(const std::string& directory) {
  std::lock_guard<std::mutex> lock(_config_mutex);
  // The new logger reads level and mask from the old one before the assignment destroys it; the
  // lock keeps endl from writing to it meanwhile.
  _file_logger = std::make_unique<LoggerFile>(_file_logger->get_level(), _file_logger->get_enabled_components(),
                                              directory);
}

LogLevel Log::get_level(LogType type) {
  const auto value = static_cast<int>(type);
  // LOG_TYPE_WARNING (1) becomes LOG_LEVEL_WARNING (2). An unknown severity such as 7 becomes 0,
  // which still passes the level test of any logger that is not off.
  return value >= LOG_TYPE_ERROR && value <= LOG_TYPE_DEBUG ? static_cast<LogLevel>(value + 1) : LOG_LEVEL_OFF;
}

// A table is needed because types and bits are ordered differently: NETWORK is type 1 but bit 4,
// CORE is type 3 but bit 1.
LogComponent Log::get_component_from_type(LogComponentType type) {
  const auto value = static_cast<int>(type);
  if (value < 0 || value >= static_cast<int>(std::size(COMPONENT_BITS))) {
    return LOG_COMPONENT_NONE;
  }
  return COMPONENT_BITS[value];
}

// The last severity given wins and covers the whole message, wherever it stands among the pieces.
Log& operator<<(Log& log, LogType type) {
  log.get_thread_entry()->type = type;
  return log;
}

Log& operator<<(Log& log, LogComponentType component) {
  log.get_thread_entry()->component = component;
  return log;
}

Log& operator<<(Log& log, const char* text) {
  log.get_thread_entry()->message.append(text != nullptr ? text : LOG_NULLPTR);
  return log;
}

Log& operator<<(Log& log, const std::string& text) {
  log.get_thread_entry()->message.append(text);
  return log;
}

Log& operator<<(Log& log, int64_t value) {
  log.get_thread_entry()->message.append(std::to_string(value));
  return log;
}

Log& operator<<(Log& log, const void* pointer) {
  if (pointer == nullptr) {
    return log << LOG_NULLPTR;
  }
  std::ostringstream text;
  text << pointer;
  log.get_thread_entry()->message.append(text.str());
  return log;
}

Log& operator<<(Log& log, std::nullptr_t) { return log << LOG_NULLPTR; }

Log& operator<<(Log& log, Log& (*manipulator)()) {
  manipulator();
  return log;
}

Log& endl() {
  Log& log = Log::instance();
  log.endl();
  return log;
}

}  // namespace log
}  // namespace zubsdk_lib
