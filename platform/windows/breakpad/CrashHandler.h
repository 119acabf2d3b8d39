// CrashHandler writes a minidump of this process when it crashes: an
// unhandled exception (an access violation, for example), an invalid
// parameter passed to the C runtime, or a pure virtual call. It takes the
// inputs and calls back the way an in-process crash-dump client does, so a
// build that links such a client can put it behind the same constructor and
// callback without changing the crash-report glue (Breakpad.cpp).
//
// How it works: the constructor starts a handler thread that waits on an
// event, and installs an unhandled-exception filter and the C runtime's
// invalid-parameter and pure-call handlers (as the handler types ask). On a
// crash the handler hands the exception to the handler thread and waits for
// it: the crashing thread's own stack may be what broke, and dbghelp's
// MiniDumpWriteDump is better called from a healthy thread. The handler
// thread writes "<folder>\<id>.dmp" (MiniDumpNormal, with the crashing
// thread's exception), then calls the minidump callback. The id is a GUID
// text made before any crash; the next one is made after each dump, without
// allocating.
//
// The mingw-w64 C runtime has _set_purecall_handler but no
// _get_purecall_handler: the previous pure-call handler is the one
// _set_purecall_handler answers.
//
// One handler is active at a time: the newest one made; destroying it
// restores the filter and the C runtime handlers that were there before it
// and ends its thread. Make and destroy handlers from one thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zubsdk {

// What the C runtime tells about an invalid parameter or a pure call; null
// for an exception. The texts may be null (release runtimes leave them out).
struct CrashAssertionInfo {
  enum Type { INVALID_PARAMETER = 1, PURE_VIRTUAL_CALL = 2 };
  Type type;
  const wchar_t* expression;
  const wchar_t* function;
  const wchar_t* file;
  unsigned int line;
};

class CrashHandler {
 public:
  // Called before a dump is written, on the handler thread; answering false
  // writes none. Null: every crash is dumped.
  using FilterCallback = bool (*)(void* context, EXCEPTION_POINTERS* exception, CrashAssertionInfo* assertion);
  // Called after a dump was written (or failed: succeeded false), on the
  // handler thread while the process is crashing. The texts stay valid for
  // the call. Its answer is whether the crash was handled: true lets the
  // process end at once with the exception's code; false passes the
  // exception on to whatever Windows does next.
  using MinidumpCallback = bool (*)(const wchar_t* dump_folder, const wchar_t* minidump_id, void* context,
                                    EXCEPTION_POINTERS* exception, CrashAssertionInfo* assertion, bool succeeded);

  // Bits of handler_types.
  static constexpr int HANDLER_EXCEPTION = 1;
  static constexpr int HANDLER_INVALID_PARAMETER = 2;
  static constexpr int HANDLER_PURECALL = 4;
  static constexpr int HANDLER_ALL = 7;

  // How long a crashing thread waits for the handler thread. Dumps under
  // wine can take tens of seconds on a loaded machine; a shorter wait would
  // let the process end with a half-written file.
  static constexpr DWORD HANDLER_THREAD_WAIT_MS = 5 * 60 * 1000;

  // dump_folder must exist. context is handed to both callbacks unchanged.
  // Check is_valid() afterwards: a handler whose thread or events could not
  // be made installs nothing.
  CrashHandler(const std::wstring& dump_folder, FilterCallback filter, MinidumpCallback callback, void* context,
               int handler_types);
  ~CrashHandler();
  CrashHandler(const CrashHandler&) = delete;
  CrashHandler& operator=(const CrashHandler&) = delete;

  bool is_valid() const { return _handler_thread != nullptr; }

  // Writes a dump now, without a crash, through the same thread and callback
  // (no exception information). Answers the callback's answer, or false when
  // no callback is set and the dump failed. Not during a crash.
  bool write_minidump();

  const std::wstring& dump_folder() const { return _dump_folder; }
  // The id the next dump will be written under.
  const wchar_t* next_minidump_id() const { return _next_id; }

 private:
  // A GUID text: 36 characters and the terminating NUL.
  static constexpr std::size_t ID_LENGTH = 36;

  struct Request {
    EXCEPTION_POINTERS* exception;
    CrashAssertionInfo* assertion;
    DWORD thread_id;
  };

  static DWORD WINAPI handler_thread_main(void* self);
  static LONG WINAPI handle_exception(EXCEPTION_POINTERS* exception);
  static void __cdecl handle_invalid_parameter(const wchar_t* expression, const wchar_t* function,
                                               const wchar_t* file, unsigned int line, uintptr_t reserved);
  static void __cdecl handle_purecall();

  // A C runtime error met on this thread (no exception): reports it with
  // this thread's context unless a report is already under way. Answers
  // whether the dump was written.
  bool report_runtime_error(CrashAssertionInfo* assertion, DWORD code);
  // Hands request to the handler thread and waits for its answer.
  bool run_on_handler_thread(const Request& request);
  // On the handler thread: writes the dump, calls the callback, makes the
  // next id. Answers what the crashing side must answer.
  bool write_dump_and_report(const Request& request);
  // Writes a new GUID text into _next_id and the dump path.
  void make_next_id();

  std::wstring _dump_folder;
  FilterCallback _filter;
  MinidumpCallback _callback;
  void* _context;
  int _handler_types;

  wchar_t _next_id[ID_LENGTH + 1] = {};
  // "<folder>\<id>.dmp", sized once; the id part is rewritten in place.
  std::vector<wchar_t> _dump_path;

  HANDLE _handler_thread = nullptr;
  HANDLE _request_ready = nullptr;   // auto-reset: a request or the stop
  HANDLE _request_done = nullptr;    // auto-reset: the handler thread answered
  // Written by the requesting thread before _request_ready is set and read by
  // the handler thread after it; the answer the other way round.
  Request _request = {};
  bool _answer = false;
  volatile LONG _stop = 0;
  // Only the first crashing thread is handled; later ones wait for it.
  volatile LONG _handling = 0;

  LPTOP_LEVEL_EXCEPTION_FILTER _previous_filter = nullptr;
  _invalid_parameter_handler _previous_invalid_parameter_handler = nullptr;
  _purecall_handler _previous_purecall_handler = nullptr;
  CrashHandler* _previous_active = nullptr;
};

}  // namespace zubsdk
