// Breakpad is the crash-report glue: one process-wide reporter, set up by
// init with a dump folder and the application's callback, that remembers the
// path of the latest crash dump across runs in the file "bp_last_crash.cfg"
// of that folder (see BreakpadBookkeeping.h).
//
// Every build shares this interface; the body comes with the platform. The
// Linux body installs no crash handler: it writes no dump and never calls the
// callback, so that a host which handles SIGSEGV and SIGABRT itself (a Java
// VM, the sanitizers) keeps its own handlers. It checks that the dump folder
// is writable and answers the latest dump path an earlier run recorded. The
// Windows body installs a crash handler for the process that writes a
// minidump "<folder>\<id>.dmp" on a crash, records its path and tells the
// callback (see IBreakpadCallback.h for what the callback may do there).
//
// Threads: init and deinit are meant to be called from one application thread
// at a time. A mutex nevertheless guards the process-wide instance pointer,
// so a stray call from another thread never sees a half-made instance.
#pragma once

#include <memory>
#include <string>

#include "src/breakpad/IBreakpadCallback.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class Breakpad {
 public:
  // Sets up the process-wide reporter for dump_folder. A null folder logs
  // "Breakpad::init: dump path is not defined " and a folder the process may
  // not write to (a missing one included) logs "Breakpad::init: dump path
  // <folder> is not writable "; both answer RETURN_CODE_WRONG_PARAMETER and
  // leave any earlier reporter in place. Otherwise an earlier reporter is
  // removed with deinit, the new one reads the latest dump path and
  // RETURN_CODE_SUCCESS is answered; RETURN_CODE_ERROR when the new reporter
  // cannot be made (its crash handler does not start), and then none is
  // installed. The callback is borrowed (may be null).
  static ReturnCode init(IBreakpadCallback* callback, const char* dump_folder);

  // Removes the process-wide reporter, when there is one.
  static void deinit();

  // The latest dump path recorded in the dump folder, "" when none is known
  // or the recorded text is not a dump file directly inside the folder (on
  // Linux also when that dump is not a regular file: a link is not). The
  // text is owned by the reporter and stays valid until the next init or
  // deinit. Before init: logs "Breakpad::retrieve_latest_dump_file_path: Call
  // Breakpad::init() first." and answers null.
  static const char* get_latest_dump_file_path();

  // A reporter for dump_folder (init makes the process-wide one): keeps the
  // folder and the borrowed callback and reads the latest dump path. With a
  // null folder the reporter reads and writes no bookkeeping file.
  Breakpad(IBreakpadCallback* callback, const char* dump_folder);
  ~Breakpad();
  Breakpad(const Breakpad&) = delete;
  Breakpad& operator=(const Breakpad&) = delete;

  // Reads "bp_last_crash.cfg" into the latest dump path. A file that cannot
  // be opened leaves the path unchanged; on Linux so does one that is a link
  // or not a regular file (a FIFO, a folder), and only its first 64 KiB are
  // read. Never waits for a writer.
  void retrieve_latest_dump_file_path();

  // Writes path into "bp_last_crash.cfg", replacing its content; the latest
  // dump path this reporter answers does not change. Null, or a file that
  // cannot be opened, writes nothing.
  void store_latest_dump_file_path(const char* path);

  const std::string& get_minidump_path() const { return _minidump_path; }
  IBreakpadCallback* get_callback() const { return _callback; }
  const std::string& get_latest_dump_file_path_local() const { return _latest_dump_file_path; }

 private:
  // What the platform body keeps beside the fields below: the Windows crash
  // handler and everything its crash path needs, made before any crash.
  // Defined by each body; null where a body keeps nothing.
  struct PlatformState;

  std::string _minidump_path;
  IBreakpadCallback* _callback;  // borrowed, never deleted
  std::string _latest_dump_file_path;
  std::unique_ptr<PlatformState> _platform;
};

}  // namespace zubsdk
