// The Windows body of the crash-report glue: a CrashHandler for the dump
// folder, whose dumps are recorded in "bp_last_crash.cfg" (the folder and the
// file name joined with a backslash) and reported to the application.
//
// The folder is given in UTF-8 and converted to UTF-16 once, in init: the
// write check and every file call use the wide API, since the narrow calls
// would read the folder in the ANSI code page and miss (or touch another)
// folder whose name is not ASCII.
//
// The crash path (the minidump callback, on the handler's thread while the
// process is crashing) must not need the heap or any lock: the crashed
// thread may have held either. So everything it needs is made before any
// crash (the bookkeeping file's wide path, a buffer for the dump path in
// UTF-8 already holding the folder); it writes the file with CreateFileW and
// WriteFile, writes no log line, and calls the application last.
#include "src/breakpad/Breakpad.h"

#include <windows.h>
// After windows.h, which it needs.
#include <io.h>

#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/breakpad/CrashHandler.h"
#include "platform/windows/breakpad/WindowsBreakpad.h"
#include "src/breakpad/BreakpadBookkeeping.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

constexpr char WINDOWS_BOOKKEEPING_SEPARATOR = '\\';
constexpr int WINDOWS_ACCESS_WRITE = 2;  // _waccess mode: write permission
constexpr char WINDOWS_DUMP_SUFFIX[] = ".dmp";
constexpr std::size_t WINDOWS_DUMP_ID_LENGTH = 36;

std::mutex windows_breakpad_mutex;                    // guards windows_breakpad_instance
std::unique_ptr<Breakpad> windows_breakpad_instance;  // the process-wide reporter, or null
CrashHandler* windows_breakpad_handler = nullptr;     // its crash handler (owned by it), or null

void windows_breakpad_log(zubsdk_lib::log::LogType type, const std::string& message) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message << zubsdk_lib::log::endl;
}

// Called with windows_breakpad_mutex held.
void windows_breakpad_deinit_locked() {
  windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad::deinit start");
  windows_breakpad_handler = nullptr;
  windows_breakpad_instance.reset();
  windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad::deinit end");
}

// UTF-8 to UTF-16; nullopt for a text that is not valid UTF-8.
std::optional<std::wstring> windows_breakpad_wide(const std::string& text) {
  if (text.empty()) {
    return std::wstring();
  }
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  if (length <= 0) {
    return std::nullopt;
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}

// Replaces the file's content with the text, without a line end, through
// the wide API only; allocates nothing, so the crash path may call it.
bool windows_breakpad_write_file(const wchar_t* file_path, const char* text, std::size_t length) {
  const HANDLE file =
      CreateFileW(file_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  DWORD written = 0;
  const bool ok = WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr) != FALSE &&
                  written == static_cast<DWORD>(length);
  CloseHandle(file);
  return ok;
}

std::optional<std::string> windows_breakpad_read_file(const wchar_t* file_path) {
  const HANDLE file = CreateFileW(file_path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  std::string content;
  char chunk[4096];
  DWORD read = 0;
  while (content.size() < breakpad_bookkeeping::READ_LIMIT && ReadFile(file, chunk, sizeof chunk, &read, nullptr) &&
         read > 0) {
    content.append(chunk, read);
  }
  CloseHandle(file);
  return content;
}

}  // namespace

// Made in the constructor, read on the crash path.
struct Breakpad::PlatformState {
  IBreakpadCallback* callback = nullptr;  // borrowed
  std::wstring bookkeeping_file;          // "<folder>\bp_last_crash.cfg", UTF-16
  // "<folder>\<id>.dmp" in UTF-8 with its NUL; the id part is filled in on
  // the crash path.
  std::vector<char> dump_path;
  std::size_t id_offset = 0;
  std::unique_ptr<CrashHandler> handler;
};

ReturnCode Breakpad::init(IBreakpadCallback* callback, const char* dump_folder) {
  windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_DEBUG, "Breakpad: init started ");
  if (dump_folder == nullptr) {
    windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR, "Breakpad::init: dump path is not defined ");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const std::optional<std::wstring> wide_folder = windows_breakpad_wide(dump_folder);
  if (!wide_folder.has_value() || wide_folder->empty() || _waccess(wide_folder->c_str(), WINDOWS_ACCESS_WRITE) != 0) {
    windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR,
                         std::string("Breakpad::init: dump path ") + dump_folder + " is not writable ");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  std::lock_guard<std::mutex> lock(windows_breakpad_mutex);
  if (windows_breakpad_instance != nullptr) {
    windows_breakpad_deinit_locked();
  }
  std::unique_ptr<Breakpad> instance(new (std::nothrow) Breakpad(callback, dump_folder));
  if (instance == nullptr || instance->_platform == nullptr || instance->_platform->handler == nullptr ||
      !instance->_platform->handler->is_valid()) {
    windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR, "Breakpad::init: the crash handler could not be started");
    return RETURN_CODE_ERROR;
  }
  windows_breakpad_handler = instance->_platform->handler.get();
  windows_breakpad_instance = std::move(instance);
  return RETURN_CODE_SUCCESS;
}

void Breakpad::deinit() {
  std::lock_guard<std::mutex> lock(windows_breakpad_mutex);
  windows_breakpad_deinit_locked();
}

const char* Breakpad::get_latest_dump_file_path() {
  std::lock_guard<std::mutex> lock(windows_breakpad_mutex);
  if (windows_breakpad_instance == nullptr) {
    windows_breakpad_log(zubsdk_lib::log::LOG_TYPE_ERROR,
                         "Breakpad::retrieve_latest_dump_file_path: Call Breakpad::init() first.");
    return nullptr;
  }
  return windows_breakpad_instance->_latest_dump_file_path.c_str();
}

Breakpad::Breakpad(IBreakpadCallback* callback, const char* dump_folder)
    : _minidump_path(dump_folder != nullptr ? dump_folder : ""), _callback(callback) {
  const std::optional<std::wstring> wide_folder = windows_breakpad_wide(_minidump_path);
  if (_minidump_path.empty() || !wide_folder.has_value()) {
    // No folder: no handler and no bookkeeping file.
    return;
  }
  auto platform = std::make_unique<PlatformState>();
  platform->callback = callback;
  platform->bookkeeping_file =
      *wide_folder + L'\\' + *windows_breakpad_wide(breakpad_bookkeeping::FILE_NAME);
  const std::string prefix = _minidump_path + WINDOWS_BOOKKEEPING_SEPARATOR;
  platform->dump_path.assign(prefix.begin(), prefix.end());
  platform->id_offset = platform->dump_path.size();
  platform->dump_path.resize(platform->dump_path.size() + WINDOWS_DUMP_ID_LENGTH, '0');
  for (const char* c = WINDOWS_DUMP_SUFFIX; *c != '\0'; ++c) platform->dump_path.push_back(*c);
  platform->dump_path.push_back('\0');

  // The callback runs on the handler's thread while the process crashes;
  // see the top of this file for what it may do there.
  const CrashHandler::MinidumpCallback on_dump = [](const wchar_t* /*dump_folder*/, const wchar_t* minidump_id,
                                                    void* context, EXCEPTION_POINTERS* /*exception*/,
                                                    CrashAssertionInfo* /*assertion*/, bool succeeded) -> bool {
    PlatformState* state = static_cast<PlatformState*>(context);
    if (state == nullptr || minidump_id == nullptr) {
      return succeeded;
    }
    // The id is a GUID text: ASCII, so its UTF-8 form is one byte a letter.
    for (std::size_t i = 0; i < WINDOWS_DUMP_ID_LENGTH; ++i) {
      const wchar_t letter = minidump_id[i];
      if (letter == L'\0' || letter > 0x7F) {
        return succeeded;
      }
      state->dump_path[state->id_offset + i] = static_cast<char>(letter);
    }
    const char* path = state->dump_path.data();
    windows_breakpad_write_file(state->bookkeeping_file.c_str(), path, state->dump_path.size() - 1);
    if (state->callback != nullptr) {
      state->callback->dump_notification(path);
    }
    return succeeded;
  };
  platform->handler = std::unique_ptr<CrashHandler>(new (std::nothrow) CrashHandler(
      *wide_folder, nullptr, on_dump, platform.get(), CrashHandler::HANDLER_ALL));
  _platform = std::move(platform);
  retrieve_latest_dump_file_path();
}

// The handler goes first: its thread may still be reporting through the
// texts of the state.
Breakpad::~Breakpad() {
  if (_platform != nullptr) {
    _platform->handler.reset();
  }
}

void Breakpad::retrieve_latest_dump_file_path() {
  if (_platform == nullptr) {
    return;
  }
  const std::optional<std::string> content = windows_breakpad_read_file(_platform->bookkeeping_file.c_str());
  if (content.has_value()) {
    _latest_dump_file_path =
        breakpad_bookkeeping::latest_dump_path_from_text(*content, _minidump_path, WINDOWS_BOOKKEEPING_SEPARATOR);
  }
}

void Breakpad::store_latest_dump_file_path(const char* path) {
  if (path != nullptr && _platform != nullptr) {
    windows_breakpad_write_file(_platform->bookkeeping_file.c_str(), path, std::char_traits<char>::length(path));
  }
}

namespace windows_breakpad {

bool write_minidump() {
  std::lock_guard<std::mutex> lock(windows_breakpad_mutex);
  return windows_breakpad_handler != nullptr && windows_breakpad_handler->write_minidump();
}

}  // namespace windows_breakpad

}  // namespace zubsdk
