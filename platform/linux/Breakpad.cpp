// The Linux body of the crash-report glue: no crash handler, only the
// write check of the dump folder and the bookkeeping file (see Breakpad.h).
//
// Whoever may write the dump folder chooses what the bookkeeping file and
// the dumps are, and init runs on the application's thread: so the file is
// opened without following a link and without waiting for a writer (a FIFO
// would block the open for good), read only when it is a regular file, and
// read no further than the bookkeeping read limit; and the recorded dump is
// answered only when it is a regular file itself, not a link to a file
// elsewhere that an application would then upload as its dump.
#include "src/breakpad/Breakpad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// The bookkeeping file's text, at most READ_LIMIT bytes of it; nullopt when
// there is no such file, and with a warning when it is not a regular file.
std::optional<std::string> linux_breakpad_read_bookkeeping(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno != ENOENT) {
      linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_WARNING,
                         std::string("Breakpad::retrieve_latest_dump_file_path: ") +
                             breakpad_bookkeeping::FILE_NAME + " cannot be opened as a file; it is ignored");
    }
    return std::nullopt;
  }
  std::optional<std::string> content;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    content.emplace();
    char chunk[4096];
    while (content->size() < breakpad_bookkeeping::READ_LIMIT) {
      const std::size_t wanted = std::min(sizeof chunk, breakpad_bookkeeping::READ_LIMIT - content->size());
      const ssize_t count = read(descriptor, chunk, wanted);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      content->append(chunk, static_cast<std::size_t>(count));
    }
  } else {
    linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_WARNING,
                       std::string("Breakpad::retrieve_latest_dump_file_path: ") + breakpad_bookkeeping::FILE_NAME +
                           " is not a regular file; it is ignored");
  }
  close(descriptor);
  return content;
}

// Whether path is a regular file itself (a link, even to one, is not).
bool linux_breakpad_is_regular_file(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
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
  const std::optional<std::string> content =
      linux_breakpad_read_bookkeeping(breakpad_bookkeeping::file_path(_minidump_path, LINUX_BOOKKEEPING_SEPARATOR));
  if (!content.has_value()) {
    return;
  }
  std::string latest =
      breakpad_bookkeeping::latest_dump_path_from_text(*content, _minidump_path, LINUX_BOOKKEEPING_SEPARATOR);
  if (!latest.empty() && !linux_breakpad_is_regular_file(latest)) {
    // The recorded text is not logged: it comes from a file others may write.
    linux_breakpad_log(zubsdk_lib::log::LOG_TYPE_WARNING,
                       std::string("Breakpad::retrieve_latest_dump_file_path: the dump named in ") +
                           breakpad_bookkeeping::FILE_NAME + " is not a regular file; it is ignored");
    latest.clear();
  }
  _latest_dump_file_path = std::move(latest);
}

void Breakpad::store_latest_dump_file_path(const char* path) {
  if (path != nullptr && !_minidump_path.empty()) {
    breakpad_bookkeeping::write_latest_dump_path(_minidump_path, LINUX_BOOKKEEPING_SEPARATOR, path);
  }
}

}  // namespace zubsdk
