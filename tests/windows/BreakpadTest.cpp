// The Windows crash-report glue: the dump folder's write check (a folder
// named in non-ASCII letters included), the handlers it installs and
// restores, a dump written without a crash, and one real crash of a child
// process (this executable, started with --crash-child).
//
// Each dump takes wine's dbghelp a while (it reads the debug information of
// every module), up to tens of seconds on a loaded machine; so the dump
// without a crash is written once, in the non-ASCII folder, and the crash is
// the only other dump.
#include "src/breakpad/Breakpad.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/breakpad/WindowsBreakpad.h"
#include "src/breakpad/CrashTest.h"
#include "test_support/LogCapture.h"
#include "windows/CrashChild.h"

namespace zubsdk {
namespace {

constexpr char DEINIT_START[] = "Breakpad::deinit start";
constexpr char DEINIT_END[] = "Breakpad::deinit end";
constexpr char CALL_INIT_FIRST[] = "Breakpad::retrieve_latest_dump_file_path: Call Breakpad::init() first.";
constexpr wchar_t MARKER_NAME[] = L"dump_notification_called";
// Three minutes (180,000 ms), to leave room for a dump that takes tens of seconds.
constexpr DWORD CRASH_CHILD_WAIT_MS = 180 * 1000;

// Converts in two passes: the first call has no output buffer and only returns the byte count, the
// second fills a string of that size. The input length is passed explicitly, so no terminator is
// counted. Empty input returns early because the API rejects a length of 0. For example, the six
// letters of "Brücke" become 7 bytes.
std::string utf8_of(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &text[0], length, nullptr, nullptr);
  return text;
}

// Answers nullopt only when the file cannot be opened; an empty file gives an empty string. The
// tests rely on this when they put "(missing)" in place of an absent file. A read error ends the
// loop like the end of the file does, keeping what was read so far.
std::optional<std::string> read_file(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string content;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) content.append(chunk, read);
  CloseHandle(file);
  return content;
}

// Replaces a file that already exists. The content is written without a terminator, and a partial
// write counts as failure.
bool write_file(const std::wstring& path, const std::string& content) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) != FALSE;
  CloseHandle(file);
  return ok && written == content.size();
}

// Lists bare names, without the folder's path, and includes subfolders. A folder that cannot be
// searched gives an empty list. The loop tests at its end because FindFirstFileW has already
// delivered the first entry.
std::vector<std::wstring> folder_entries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// A new folder below the temporary folder, named with the given part, and
// removed with its files at the end of the test.
class TemporaryFolder {
 public:
  // The process id and a counter keep the folders of parallel runs and of several tests apart: the
  // second folder of process 1234, with the part "twice", ends in zub-breakpad-1234-2-twice.
  // GetTempPathW ends its path with a backslash, which is taken off before one is added. Creation
  // also fails if the name exists already, so tests assert created() first.
  explicit TemporaryFolder(const std::wstring& name_part) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    std::wstring base(temp, length);
    if (!base.empty() && base.back() == L'\\') base.pop_back();
    _path = base + L"\\zub-breakpad-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++_counter) + L"-" + name_part;
    _created = CreateDirectoryW(_path.c_str(), nullptr) != FALSE;
  }
  // RemoveDirectoryW takes only an empty folder, so the files go first.
  ~TemporaryFolder() {
    for (const std::wstring& name : folder_entries(_path)) DeleteFileW((_path + L"\\" + name).c_str());
    RemoveDirectoryW(_path.c_str());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  bool created() const { return _created; }
  const std::wstring& wide() const { return _path; }
  std::string utf8() const { return utf8_of(_path); }

 private:
  static int _counter;
  std::wstring _path;
  bool _created = false;
};
int TemporaryFolder::_counter = 0;

// Records the paths it is told; with a marker path, also leaves the path in
// that file, so that a crashing child can tell its parent.
class RecordingCallback : public IBreakpadCallback {
 public:
  explicit RecordingCallback(std::wstring marker = L"") : _marker(std::move(marker)) {}
  void dump_notification(const char* path) override {
    // A null path is recorded as text, because a std::string must not be built from a null
    // pointer.
    paths.push_back(path != nullptr ? path : "(null)");
    // What a crashing child holds in paths is lost with its process; the file stays for the parent
    // to read.
    if (!_marker.empty()) write_file(_marker, paths.back());
  }
  std::vector<std::string> paths;

 private:
  std::wstring _marker;
};

// The filter and the C runtime handlers in force, read back through their
// setters (mingw-w64 has no _get_purecall_handler).
struct InstalledHandlers {
  LPTOP_LEVEL_EXCEPTION_FILTER filter;
  _invalid_parameter_handler invalid_parameter;
  _purecall_handler purecall;

  // Each setter returns the handler it replaces, so setting null reads the current one and the
  // next call puts it back. Between the two calls no custom handler is in force.
  static InstalledHandlers read() {
    InstalledHandlers handlers;
    handlers.filter = SetUnhandledExceptionFilter(nullptr);
    SetUnhandledExceptionFilter(handlers.filter);
    handlers.invalid_parameter = _set_invalid_parameter_handler(nullptr);
    _set_invalid_parameter_handler(handlers.invalid_parameter);
    handlers.purecall = _set_purecall_handler(nullptr);
    _set_purecall_handler(handlers.purecall);
    return handlers;
  }
};

class WindowsBreakpadTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test body early, so that the next test does not start with
  // this one's reporter.
  void TearDown() override { Breakpad::deinit(); }
};

TEST_F(WindowsBreakpadTest, InitChecksTheDumpFolder) {
  TemporaryFolder writable(L"writable");
  ASSERT_TRUE(writable.created());
  const std::string missing = writable.utf8() + "\\missing";
  // The rejected folders come first, then the accepted one. The "writable" row leaves its folder
  // null; the loop recognises it by its expected code and passes writable_folder instead. Both
  // path strings live outside the loop, which keeps their c_str pointers valid.
  const struct {
    const char* what;
    const char* folder;
    ReturnCode expected;
    std::string line;
  } cases[] = {
      {"null", nullptr, RETURN_CODE_WRONG_PARAMETER, "Breakpad::init: dump path is not defined "},
      {"missing", missing.c_str(), RETURN_CODE_WRONG_PARAMETER,
       "Breakpad::init: dump path " + missing + " is not writable "},
      {"writable", nullptr, RETURN_CODE_SUCCESS, "Breakpad: init started "},
  };
  const std::string writable_folder = writable.utf8();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const char* folder = c.expected == RETURN_CODE_SUCCESS ? writable_folder.c_str() : c.folder;
    zub_test::LogCapture capture;
    EXPECT_EQ(c.expected, Breakpad::init(nullptr, folder));
    EXPECT_EQ(1u, capture.count_containing(c.line));
    if (c.expected == RETURN_CODE_SUCCESS) {
      ASSERT_NE(nullptr, Breakpad::get_latest_dump_file_path());
      // After a successful init, a folder without a recorded crash answers an empty string; null
      // is the answer before init.
      EXPECT_STREQ("", Breakpad::get_latest_dump_file_path());
    }
    Breakpad::deinit();
  }
}

TEST_F(WindowsBreakpadTest, LatestDumpPathBeforeInitIsNull) {
  // Makes the starting state certain, whatever ran earlier in this process.
  Breakpad::deinit();
  zub_test::LogCapture capture;
  EXPECT_EQ(nullptr, Breakpad::get_latest_dump_file_path());
  EXPECT_EQ(1u, capture.count_containing(CALL_INIT_FIRST));
}

TEST_F(WindowsBreakpadTest, RecordedPathWithABlankReadsBackWhole) {
  TemporaryFolder folder(L"First Last");
  ASSERT_TRUE(folder.created());
  const std::string recorded = folder.utf8() + "\\0a1b2c3d-aaaa-bbbb-cccc-0123456789ab.dmp";
  // Written before init, because init is when the reporter reads the record. The named dump does
  // not exist: only the recorded text matters. A read that stopped at the blank would return a
  // path ending in "First".
  ASSERT_TRUE(write_file(folder.wide() + L"\\bp_last_crash.cfg", recorded));
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.utf8().c_str()));
  EXPECT_STREQ(recorded.c_str(), Breakpad::get_latest_dump_file_path());
}

TEST_F(WindowsBreakpadTest, InitTwiceRemovesTheFirstHandlerAndDeinitRestoresWhatWasThere) {
  TemporaryFolder folder(L"twice");
  ASSERT_TRUE(folder.created());
  // Has to be read before the first init, since the end of the test compares against it.
  const InstalledHandlers before = InstalledHandlers::read();

  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.utf8().c_str()));
  const InstalledHandlers first = InstalledHandlers::read();
  EXPECT_NE(before.filter, first.filter);
  EXPECT_NE(before.invalid_parameter, first.invalid_parameter);
  EXPECT_NE(before.purecall, first.purecall);

  std::vector<std::string> messages;
  {
    zub_test::LogCapture capture;
    ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.utf8().c_str()));
    messages = capture.messages();
  }
  EXPECT_NE(messages.end(), std::find(messages.begin(), messages.end(), DEINIT_START));
  EXPECT_NE(messages.end(), std::find(messages.begin(), messages.end(), DEINIT_END));
  // The second handler took the first one's place, not a place above it.
  const InstalledHandlers second = InstalledHandlers::read();
  EXPECT_EQ(first.filter, second.filter);

  // One deinit after two inits must bring back the original handlers. Had the second init stacked
  // its handler on the first, the first one's filter would still be in force here.
  Breakpad::deinit();
  const InstalledHandlers after = InstalledHandlers::read();
  EXPECT_EQ(before.filter, after.filter);
  EXPECT_EQ(before.invalid_parameter, after.invalid_parameter);
  EXPECT_EQ(before.purecall, after.purecall);
}

// Narrow file calls would read this folder's name in the ANSI code page,
// which has no Greek letters: the write check would fail and no dump land.
TEST_F(WindowsBreakpadTest, DumpWithoutACrashInAFolderNamedInNonAsciiLetters) {
  // The escapes keep the source in ASCII, so the name does not depend on the encoding the compiler
  // assumes.
  TemporaryFolder folder(L"Br\u00fccke-\u03a9\u03bc\u03ad\u03b3\u03b1");
  ASSERT_TRUE(folder.created());
  RecordingCallback callback;
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(&callback, folder.utf8().c_str()));

  ASSERT_TRUE(windows_breakpad::write_minidump());

  std::vector<std::wstring> dumps;
  for (const std::wstring& name : folder_entries(folder.wide())) {
    // The size check comes first because size() - 4 would wrap around for a shorter name and make
    // compare throw. It also leaves out a file called just ".dmp"; "a.dmp" passes, compared from
    // index 1.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, L".dmp") == 0) dumps.push_back(name);
  }
  ASSERT_EQ(1u, dumps.size());
  const std::string dump_path = folder.utf8() + "\\" + utf8_of(dumps[0]);
  const std::optional<std::string> dump = read_file(folder.wide() + L"\\" + dumps[0]);
  ASSERT_TRUE(dump.has_value());
  // A minidump file starts with these four bytes, so this tells a real dump from an empty or
  // foreign file.
  EXPECT_EQ("MDMP", dump->substr(0, 4));

  EXPECT_EQ(dump_path, read_file(folder.wide() + L"\\bp_last_crash.cfg").value_or("(missing)"));
  // Comparing whole vectors also checks that the callback was told exactly once.
  EXPECT_EQ(std::vector<std::string>{dump_path}, callback.paths);
  // The running reporter keeps what it read; a new one answers the dump.
  EXPECT_STREQ("", Breakpad::get_latest_dump_file_path());
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.utf8().c_str()));
  EXPECT_STREQ(dump_path.c_str(), Breakpad::get_latest_dump_file_path());
}

TEST_F(WindowsBreakpadTest, ACrashLeavesADumpRecordedAndReported) {
  TemporaryFolder folder(L"crash");
  ASSERT_TRUE(folder.created());
  wchar_t executable[MAX_PATH + 1];
  ASSERT_NE(0u, GetModuleFileNameW(nullptr, executable, MAX_PATH + 1));
  // A non-const string, since CreateProcessW may write into the command line it is given. The
  // quotes keep a path with blanks as one argument.
  std::wstring command_line =
      L"\"" + std::wstring(executable) + L"\" " + zub_windows_test::CRASH_CHILD_ARGUMENT + L" \"" + folder.wide() + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessW(nullptr, &command_line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process))
      << GetLastError();
  const DWORD waited = WaitForSingleObject(process.hProcess, CRASH_CHILD_WAIT_MS);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  // A child still running after the wait is ended here, and both handles are closed before the
  // next ASSERT, which may leave the test.
  if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ASSERT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), waited) << "the crashing child did not end";
  // The child must end with the exception's own code. If its init failed or the crash did not
  // happen, run_crash_child returns 2 or 3 and this check fails.
  EXPECT_EQ(static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION), exit_code);

  std::vector<std::wstring> dumps;
  for (const std::wstring& name : folder_entries(folder.wide())) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, L".dmp") == 0) dumps.push_back(name);
  }
  ASSERT_EQ(1u, dumps.size());
  const std::string dump_path = folder.utf8() + "\\" + utf8_of(dumps[0]);
  EXPECT_EQ("MDMP", read_file(folder.wide() + L"\\" + dumps[0]).value_or("").substr(0, 4));
  EXPECT_EQ(dump_path, read_file(folder.wide() + L"\\bp_last_crash.cfg").value_or("(missing)"));
  // The marker holds what the child's callback was told, so this shows that the notification ran
  // inside the crashing process.
  EXPECT_EQ(dump_path, read_file(folder.wide() + L"\\" + MARKER_NAME).value_or("(missing)"));

  // This process did not crash itself: its reporter learns of the dump only from what the child
  // left in the folder.
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.utf8().c_str()));
  EXPECT_STREQ(dump_path.c_str(), Breakpad::get_latest_dump_file_path());
}

}  // namespace
}  // namespace zubsdk

namespace zub_windows_test {

int run_crash_child(const wchar_t* folder) {
  // Static, so the callback stays alive until the process ends and can be called during the crash.
  static zubsdk::RecordingCallback callback(std::wstring(folder) + L"\\" + zubsdk::MARKER_NAME);
  if (zubsdk::Breakpad::init(&callback, zubsdk::utf8_of(folder).c_str()) != zubsdk::RETURN_CODE_SUCCESS) {
    return 2;
  }
  zubsdk::CrashTest::invoke_sigsegv();
  return 3;  // not reached
}

}  // namespace zub_windows_test
