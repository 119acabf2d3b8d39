/*
 * Catches fatal errors through process-wide hooks and has a dedicated thread write the dump. The
 * static hooks find their object through active_crash_handler, claim _handling and pass a Request
 * to run_on_handler_thread, which signals one event and waits on the other. On the handler thread,
 * write_dump_and_report consults the filter, writes the file, calls the callback and readies the
 * next id. The answer comes back in _answer and decides whether the process ends or the previous
 * hook gets its turn.
 */
#include "platform/windows/breakpad/CrashHandler.h"

#include <dbghelp.h>
#include <objbase.h>

namespace zubsdk {

namespace {

// The handler the process-wide filter and C runtime handlers report to.
CrashHandler* volatile active_crash_handler = nullptr;

// Exception codes of the records made for the C runtime's reports, which
// come without an exception of their own.
constexpr DWORD CRASH_INVALID_PARAMETER_CODE = 0xC0000417;  // STATUS_INVALID_CRUNTIME_PARAMETER
constexpr DWORD CRASH_PURE_CALL_CODE = 0xC0000025;          // STATUS_NONCONTINUABLE_EXCEPTION

constexpr wchar_t CRASH_DUMP_SUFFIX[] = L".dmp";

// Fills out from the right, lowest hex digit first, and adds no terminator: 0x2f with 4 digits
// gives 002f.
void crash_hex_digits(unsigned long long value, int digits, wchar_t* out) {
  static const wchar_t HEX[] = L"0123456789abcdef";
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = HEX[value & 0xF];
    value >>= 4;
  }
}

}  // namespace

CrashHandler::CrashHandler(const std::wstring& dump_folder, FilterCallback filter, MinidumpCallback callback,
                           void* context, int handler_types)
    : _dump_folder(dump_folder),
      _filter(filter),
      _callback(callback),
      _context(context),
      _handler_types(handler_types) {
  // The path gets its full length before make_next_id, which writes into it by index. For a folder
  // of 4 characters the backslash is at 4, the id at 5 to 40, then the suffix and the NUL, 46 in
  // all.
  _dump_path.assign(_dump_folder.begin(), _dump_folder.end());
  _dump_path.push_back(L'\\');
  _dump_path.resize(_dump_path.size() + ID_LENGTH, L'0');
  for (const wchar_t* c = CRASH_DUMP_SUFFIX; *c != L'\0'; ++c) _dump_path.push_back(*c);
  _dump_path.push_back(L'\0');
  make_next_id();

  _request_ready = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  _request_done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  // Returning here leaves _handler_thread null, which is_valid and the destructor go by; an event
  // that was made is still closed there.
  if (_request_ready == nullptr || _request_done == nullptr) {
    return;
  }
  _handler_thread = CreateThread(nullptr, 0, &CrashHandler::handler_thread_main, this, 0, nullptr);
  if (_handler_thread == nullptr) {
    return;
  }

  // Set before the hooks go in, because a hook that fires finds its object only through this
  // pointer.
  _previous_active = active_crash_handler;
  active_crash_handler = this;
  if ((_handler_types & HANDLER_EXCEPTION) != 0) {
    _previous_filter = SetUnhandledExceptionFilter(&CrashHandler::handle_exception);
  }
  if ((_handler_types & HANDLER_INVALID_PARAMETER) != 0) {
    _previous_invalid_parameter_handler = _set_invalid_parameter_handler(&CrashHandler::handle_invalid_parameter);
  }
  if ((_handler_types & HANDLER_PURECALL) != 0) {
    _previous_purecall_handler = _set_purecall_handler(&CrashHandler::handle_purecall);
  }
}

CrashHandler::~CrashHandler() {
  // The hooks go back before the thread is stopped, so that a later crash goes to the previous
  // handlers instead of waiting on a thread that has left.
  if (_handler_thread != nullptr) {
    if ((_handler_types & HANDLER_PURECALL) != 0) {
      _set_purecall_handler(_previous_purecall_handler);
    }
    if ((_handler_types & HANDLER_INVALID_PARAMETER) != 0) {
      _set_invalid_parameter_handler(_previous_invalid_parameter_handler);
    }
    if ((_handler_types & HANDLER_EXCEPTION) != 0) {
      SetUnhandledExceptionFilter(_previous_filter);
    }
    // A newer handler that has taken over stays active.
    if (active_crash_handler == this) {
      active_crash_handler = _previous_active;
    }
    // The flag must be up before the event: a thread woken first could take the wake for a request
    // and write a dump.
    InterlockedExchange(&_stop, 1);
    SetEvent(_request_ready);
    // The thread ends at once unless it is writing a dump someone asked for.
    WaitForSingleObject(_handler_thread, HANDLER_THREAD_WAIT_MS);
    CloseHandle(_handler_thread);
  }
  if (_request_done != nullptr) CloseHandle(_request_done);
  if (_request_ready != nullptr) CloseHandle(_request_ready);
}

bool CrashHandler::write_minidump() {
  // The exchange claims _handling only if it was 0, so a call made while a report is under way
  // answers false at once.
  if (!is_valid() || InterlockedCompareExchange(&_handling, 1, 0) != 0) {
    return false;
  }
  const Request request = {nullptr, nullptr, GetCurrentThreadId()};
  const bool answer = run_on_handler_thread(request);
  InterlockedExchange(&_handling, 0);
  return answer;
}

DWORD WINAPI CrashHandler::handler_thread_main(void* self_pointer) {
  CrashHandler* self = static_cast<CrashHandler*>(self_pointer);
  for (;;) {
    WaitForSingleObject(self->_request_ready, INFINITE);
    // Swapping 0 for 0 changes nothing; it is an atomic read of the flag.
    if (InterlockedCompareExchange(&self->_stop, 0, 0) != 0) {
      return 0;
    }
    self->_answer = self->write_dump_and_report(self->_request);
    SetEvent(self->_request_done);
  }
}

bool CrashHandler::run_on_handler_thread(const Request& request) {
  // One slot is enough because callers come here holding _handling. Only the pointers are copied,
  // so what they point to must outlive the handler thread's use of it.
  _request = request;
  _answer = false;
  SetEvent(_request_ready);
  // A wait that runs out answers false without reading _answer, so the crash counts as unhandled.
  return WaitForSingleObject(_request_done, HANDLER_THREAD_WAIT_MS) == WAIT_OBJECT_0 && _answer;
}

bool CrashHandler::write_dump_and_report(const Request& request) {
  // A refusal skips the callback too and keeps the current id for the next dump.
  if (_filter != nullptr && !_filter(_context, request.exception, request.assertion)) {
    return false;
  }
  bool succeeded = false;
  const HANDLE file =
      CreateFileW(_dump_path.data(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    // FALSE tells dbghelp that the exception pointers belong to this process's own memory.
    MINIDUMP_EXCEPTION_INFORMATION exception_information = {request.thread_id, request.exception, FALSE};
    succeeded = MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal,
                                  request.exception != nullptr ? &exception_information : nullptr, nullptr,
                                  nullptr) != FALSE;
    // Closed before the callback runs, which could not open a file still held without sharing.
    CloseHandle(file);
  }
  // Without a callback the dump's success is the answer; with one, the callback decides, even
  // after a failed dump.
  bool answer = succeeded;
  if (_callback != nullptr) {
    answer = _callback(_dump_folder.c_str(), _next_id, _context, request.exception, request.assertion, succeeded);
  }
  // This overwrites the buffer the callback was given as its id, so it has to wait until the
  // callback returns.
  make_next_id();
  return answer;
}

void CrashHandler::make_next_id() {
  GUID guid = {};
  if (CoCreateGuid(&guid) != S_OK) {
    // Still unique enough for one process: the time and a counter.
    static volatile LONG fallback_counter = 0;
    guid.Data1 = GetTickCount();
    // The cast keeps the low 16 bits: process id 70000 becomes 4464, written as 1170.
    guid.Data2 = static_cast<unsigned short>(GetCurrentProcessId());
    guid.Data3 = static_cast<unsigned short>(InterlockedIncrement(&fallback_counter));
  }
  // xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx
  wchar_t* id = _next_id;
  crash_hex_digits(guid.Data1, 8, id);
  id[8] = L'-';
  crash_hex_digits(guid.Data2, 4, id + 9);
  id[13] = L'-';
  crash_hex_digits(guid.Data3, 4, id + 14);
  id[18] = L'-';
  // The first two bytes of Data4 form the fourth group, high byte first: 0x8a and 0x01 give 8a01.
  // The other six fill the last group from index 24.
  crash_hex_digits((static_cast<unsigned>(guid.Data4[0]) << 8) | guid.Data4[1], 4, id + 19);
  id[23] = L'-';
  for (int i = 0; i < 6; ++i) {
    crash_hex_digits(guid.Data4[2 + i], 2, id + 24 + 2 * i);
  }
  id[ID_LENGTH] = L'\0';
  // The terminator is not copied, since the suffix follows the id in the path.
  for (std::size_t i = 0; i < ID_LENGTH; ++i) {
    _dump_path[_dump_folder.size() + 1 + i] = id[i];
  }
}

LONG WINAPI CrashHandler::handle_exception(EXCEPTION_POINTERS* exception) {
  CrashHandler* self = active_crash_handler;
  if (self == nullptr) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  if (InterlockedCompareExchange(&self->_handling, 1, 0) != 0) {
    // Another thread is being handled, and the process ends with it.
    Sleep(HANDLER_THREAD_WAIT_MS);
    return EXCEPTION_CONTINUE_SEARCH;
  }
  const Request request = {exception, nullptr, GetCurrentThreadId()};
  const bool handled = self->run_on_handler_thread(request);
  InterlockedExchange(&self->_handling, 0);
  if (handled) {
    // The process ends with the exception's code.
    return EXCEPTION_EXECUTE_HANDLER;
  }
  // The earlier filter sees the same exception, and its answer goes to Windows unchanged.
  if (self->_previous_filter != nullptr) {
    return self->_previous_filter(exception);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// The C runtime's reports come without an exception: one is made with this
// thread's context, so the dump shows where the report came from.
bool CrashHandler::report_runtime_error(CrashAssertionInfo* assertion, DWORD code) {
  CONTEXT context = {};
  RtlCaptureContext(&context);
  EXCEPTION_RECORD record = {};
  record.ExceptionCode = code;
  // Rip is the x64 instruction pointer. It lies in this function, so the call at fault is found
  // further up the stack.
  record.ExceptionAddress = reinterpret_cast<void*>(context.Rip);
  EXCEPTION_POINTERS pointers = {&record, &context};
  if (InterlockedCompareExchange(&_handling, 1, 0) != 0) return false;
  const bool answer = run_on_handler_thread({&pointers, assertion, GetCurrentThreadId()});
  InterlockedExchange(&_handling, 0);
  return answer;
}

void __cdecl CrashHandler::handle_invalid_parameter(const wchar_t* expression, const wchar_t* function,
                                                    const wchar_t* file, unsigned int line, uintptr_t /*reserved*/) {
  CrashHandler* self = active_crash_handler;
  if (self == nullptr) {
    return;
  }
  CrashAssertionInfo assertion = {CrashAssertionInfo::INVALID_PARAMETER, expression, function, file, line};
  // TerminateProcess ends the process without running destructors or exit handlers, so nothing
  // more runs on a state already known to be broken.
  if (self->report_runtime_error(&assertion, CRASH_INVALID_PARAMETER_CODE)) {
    TerminateProcess(GetCurrentProcess(), CRASH_INVALID_PARAMETER_CODE);
  }
  if (self->_previous_invalid_parameter_handler != nullptr) {
    self->_previous_invalid_parameter_handler(expression, function, file, line, 0);
  }
  // Otherwise the C runtime function answers its error to its caller.
}

void __cdecl CrashHandler::handle_purecall() {
  CrashHandler* self = active_crash_handler;
  if (self != nullptr) {
    CrashAssertionInfo assertion = {CrashAssertionInfo::PURE_VIRTUAL_CALL, nullptr, nullptr, nullptr, 0};
    if (self->report_runtime_error(&assertion, CRASH_PURE_CALL_CODE)) {
      TerminateProcess(GetCurrentProcess(), CRASH_PURE_CALL_CODE);
    }
    // The earlier handler may end the process itself; if it returns, the call below does.
    if (self->_previous_purecall_handler != nullptr) {
      self->_previous_purecall_handler();
    }
  }
  // A pure call cannot go on.
  TerminateProcess(GetCurrentProcess(), CRASH_PURE_CALL_CODE);
}

}  // namespace zubsdk
