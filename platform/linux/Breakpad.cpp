// The Linux body of the crash-report glue: no crash handler, only the
// write check of the dump folder and the bookkeeping file (see Breakpad.h).
#include "src/breakpad/Breakpad.h"

#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>

#include "src/breakpad/BreakpadBookkeeping.h"
#include "support/logging/Log.h"

namespace zubsdk {

// Without a crash handler there is nothing more to keep.
struct Breakpad::PlatformState {};

namespace {

constexpr char LINUX_BOOKKEEPING_SEPARATOR = '/';

std::mutex linux_breakpad_mutex;                  // guards linux_breakpad_instance
std::unique_ptr<Breakpad> linux_breakpad_instance;  // the process-wide reporter, or null

void linux_breakpad_log(zubsdk_lib::log::LogType type, const std::string& message) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message << zubsdk_lib::log::endl;
}

// Called with linux_breakpad_mutex held.
void linux_breakpad_deinit_locked() {
  linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad::deinit start");
  linux_breakpad_instance.reset();
  linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad::deinit end");
}

}  // namespace

ReturnCode Breakpad::init(IBreakpadCallback* callback, const char* dump_folder) {
  linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad: init started ");
  if (dump_folder == nullptr) {
    linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR, "Breakpad::init: dump path is not defined ");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  if (access(dump_folder, W_OK) != 0) {
    linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR,
                       std::string("Breakpad::init: dump path ") + dump_folder + " is not writable ");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  std::lock_guard<std::mutex> lock(linux_breakpad_mutex);
  if (linux_breakpad_instance != nullptr) {
    linux_breakpad_deinit_locked();
  }
  linux_breakpad_instance = std::make_unique<Breakpad>(callback, dump_folder);
  return RETURN_CODE_SUCCESS;
}

void Breakpad::deinit() {
  std::lock_guard<std::mutex> lock(linux_breakpad_mutex);
  linux_breakpad_deinit_locked();
}

const char* Breakpad::get_latest_dump_file_path() {
  std::lock_guard<std::mutex> lock(linux_breakpad_mutex);
  if (linux_breakpad_instance == nullptr) {
    linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR,
                       "Breakpad::retrieve_latest_dump_file_path: Call Breakpad::init() first.");
    return nullptr;
  }
  return linux_breakpad_instance->_latest_dump_file_path.c_str();
}

Breakpad::Breakpad(IBreakpadCallback* callback, const char* dump_folder)
    : _minidump_path(dump_folder != nullptr ? dump_folder : ""), _callback(callback) {
  retrieve_latest_dump_file_path();
}

Breakpad::~Breakpad() = default;

// A reporter made without a folder has no bookkeeping file: "" joined with
// the separator would name one at the root of the file system.
void Breakpad::retrieve_latest_dump_file_path() {
  if (_minidump_path.empty()) {
    return;
  }
  std::optional<std::string> latest =
      breakpad_bookkeeping::read_latest_dump_path(_minidump_path, LINUX_BOOKKEEPING_SEPARATOR);
  if (latest.has_value()) {
    _latest_dump_file_path = std::move(*latest);
  }
}

void Breakpad::store_latest_dump_file_path(const char* path) {
  if (path != nullptr && !_minidump_path.empty()) {
    breakpad_bookkeeping::write_latest_dump_path(_minidump_path, LINUX_BOOKKEEPING_SEPARATOR, path);
  }
}

}  // namespace zubsdk
