// The Linux crash-report glue: the dump folder's write check, the
// replacement of an earlier reporter, the latest dump path read at init, and
// that no crash handler is installed (the callback is never called, no file
// is written, not even by a crashing child).
//
// A read-only folder needs a read-only file system: as root, a folder's mode
// does not make access(W_OK) fail. That case re-runs this test inside a
// private user and mount namespace ("unshare -rm") that mounts a read-only
// tmpfs, and skips where namespaces cannot be created.
#include "src/breakpad/Breakpad.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "src/breakpad/CrashTest.h"
#include "test_support/LogCapture.h"
#include "test_support/Subprocess.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

constexpr char READ_ONLY_FOLDER_VARIABLE[] = "ZUB_BREAKPAD_TEST_READ_ONLY_FOLDER";
constexpr char INIT_STARTED[] = "Breakpad: init started ";
constexpr char DEINIT_START[] = "Breakpad::deinit start";
constexpr char DEINIT_END[] = "Breakpad::deinit end";
constexpr char CALL_INIT_FIRST[] = "Breakpad::retrieve_latest_dump_file_path: Call Breakpad::init() first.";
constexpr char MARKER_NAME[] = "dump_notification_called";

// Counts its calls and, so that a crashing child can tell its parent, leaves
// a marker file in the dump folder on each one.
class RecordingCallback : public IBreakpadCallback {
 public:
  explicit RecordingCallback(std::string folder) : _folder(std::move(folder)) {}
  void dump_notification(const char* path) override {
    ++calls;
    std::ofstream(_folder + "/" + MARKER_NAME) << (path != nullptr ? path : "(null)");
  }
  int calls = 0;

 private:
  std::string _folder;
};

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") {
        names.push_back(name);
      }
    }
    closedir(dir);
  }
  return names;
}

std::string read_whole_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void record_latest(const std::string& folder, const std::string& text) {
  std::ofstream(folder + "/bp_last_crash.cfg", std::ios::binary | std::ios::trunc) << text;
}

// A dump file as an earlier run left it; answers its path.
std::string make_dump(const std::string& folder, const std::string& name) {
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << "MDMP";
  return path;
}

class BreakpadTest : public ::testing::Test {
 protected:
  void TearDown() override { Breakpad::deinit(); }
};

TEST_F(BreakpadTest, InitChecksTheFolderBeforeMakingAReporter) {
  struct Case {
    const char* name;
    std::optional<std::string> folder;  // below the test's folder; nullopt: a null pointer
    ReturnCode expected;
    std::optional<std::string> error;  // the error line; "{F}" is the folder given
  };
  const std::vector<Case> cases = {
      {"null", std::nullopt, RETURN_CODE_WRONG_PARAMETER, "Breakpad::init: dump path is not defined "},
      {"missing", "/missing", RETURN_CODE_WRONG_PARAMETER, "Breakpad::init: dump path {F} is not writable "},
      {"a file, not a folder", "/file/sub", RETURN_CODE_WRONG_PARAMETER,
       "Breakpad::init: dump path {F} is not writable "},
      {"writable", "", RETURN_CODE_SUCCESS, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = zub_test::make_temp_dir("breakpad");
    std::ofstream(base + "/file") << "x";
    const std::string folder = c.folder ? base + *c.folder : std::string();
    RecordingCallback callback(base);
    std::vector<zub_test::LogCapture::Line> lines;
    {
      zub_test::LogCapture capture;
      EXPECT_EQ(c.expected, Breakpad::init(&callback, c.folder ? folder.c_str() : nullptr));
      lines = capture.lines();
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("DEBUG", lines[0].level);
    EXPECT_EQ(INIT_STARTED, lines[0].message);
    if (c.error) {
      ASSERT_EQ(2u, lines.size());
      EXPECT_EQ("ERROR", lines[1].level);
      std::string error = *c.error;
      const size_t at = error.find("{F}");
      if (at != std::string::npos) {
        error.replace(at, 3, folder);
      }
      EXPECT_EQ(error, lines[1].message);
      EXPECT_EQ(nullptr, Breakpad::get_latest_dump_file_path()) << "no reporter was made";
    } else {
      EXPECT_EQ(1u, lines.size());
      ASSERT_NE(nullptr, Breakpad::get_latest_dump_file_path());
      EXPECT_STREQ("", Breakpad::get_latest_dump_file_path());
    }
    Breakpad::deinit();
    EXPECT_EQ(0, callback.calls);
  }
}

// Inside the namespace: the folder is a read-only tmpfs mounted here.
void init_on_read_only_file_system(const std::string& folder) {
  ASSERT_EQ(0, mount("zub-read-only", folder.c_str(), "tmpfs", MS_RDONLY, nullptr)) << "mount failed";
  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, Breakpad::init(nullptr, folder.c_str()));
  EXPECT_EQ(1u, capture.count_containing("Breakpad::init: dump path " + folder + " is not writable "));
  EXPECT_EQ(nullptr, Breakpad::get_latest_dump_file_path());
}

TEST_F(BreakpadTest, InitRefusesAReadOnlyFolder) {
  if (const char* folder = std::getenv(READ_ONLY_FOLDER_VARIABLE)) {
    init_on_read_only_file_system(folder);
    return;
  }
  const std::string folder = zub_test::make_temp_dir("breakpad-ro");
  if (zub_test::run_program({"unshare", "-rm", "mount", "-t", "tmpfs", "-o", "ro", "zub-probe", folder}, true) != 0) {
    GTEST_SKIP() << "cannot mount a read-only tmpfs in a private mount namespace here (\"unshare -rm\"); "
                    "the read-only folder is not tested";
  }
  const std::string executable = zub_test::own_executable();
  ASSERT_FALSE(executable.empty());
  EXPECT_EQ(0, zub_test::run_program({"unshare", "-rm", "env", std::string(READ_ONLY_FOLDER_VARIABLE) + "=" + folder,
                                      executable, "--gtest_filter=BreakpadTest.InitRefusesAReadOnlyFolder"}))
      << "the run inside the mount namespace failed; its output is above";
}

TEST_F(BreakpadTest, InitTwiceReplacesTheFirstReporter) {
  const std::string first = zub_test::make_temp_dir("breakpad");
  const std::string second = zub_test::make_temp_dir("breakpad");
  record_latest(first, make_dump(first, "first.dmp"));
  record_latest(second, make_dump(second, "second.dmp"));
  std::vector<std::string> messages;
  {
    zub_test::LogCapture capture;
    EXPECT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, first.c_str()));
    EXPECT_STREQ((first + "/first.dmp").c_str(), Breakpad::get_latest_dump_file_path());
    EXPECT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, second.c_str()));
    messages = capture.messages();
  }
  // The first reporter is destroyed between the deinit lines (AddressSanitizer
  // reports it as leaked otherwise), and the second one answers its own folder.
  EXPECT_EQ((std::vector<std::string>{INIT_STARTED, INIT_STARTED, DEINIT_START, DEINIT_END}), messages);
  EXPECT_STREQ((second + "/second.dmp").c_str(), Breakpad::get_latest_dump_file_path());
}

TEST_F(BreakpadTest, RefusedInitKeepsTheEarlierReporter) {
  const std::string folder = zub_test::make_temp_dir("breakpad");
  record_latest(folder, make_dump(folder, "kept.dmp"));
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.c_str()));
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, Breakpad::init(nullptr, nullptr));
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, Breakpad::init(nullptr, (folder + "/missing").c_str()));
  EXPECT_STREQ((folder + "/kept.dmp").c_str(), Breakpad::get_latest_dump_file_path());
}

TEST_F(BreakpadTest, GetLatestDumpFilePathBeforeInitAnswersNull) {
  zub_test::LogCapture capture;
  EXPECT_EQ(nullptr, Breakpad::get_latest_dump_file_path());
  const std::vector<zub_test::LogCapture::Line>& lines = capture.lines();
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("ERROR", lines[0].level);
  EXPECT_EQ(CALL_INIT_FIRST, lines[0].message);
}

TEST_F(BreakpadTest, DeinitWithoutReporterOnlyLogs) {
  zub_test::LogCapture capture;
  Breakpad::deinit();
  EXPECT_EQ((std::vector<std::string>{DEINIT_START, DEINIT_END}), capture.messages());
}

// A restarted process is told the dump its previous run recorded, unless the
// record names something other than a dump file of the folder.
TEST_F(BreakpadTest, InitAnswersTheRecordedDumpOfTheFolder) {
  const std::string folder = zub_test::make_temp_dir("breakpad");
  record_latest(folder, make_dump(folder, "with blank.dmp") + "\n");
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.c_str()));
  EXPECT_STREQ((folder + "/with blank.dmp").c_str(), Breakpad::get_latest_dump_file_path());

  record_latest(folder, "/home/someone/.ssh/id_rsa");
  zub_test::LogCapture capture;
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.c_str()));
  EXPECT_STREQ("", Breakpad::get_latest_dump_file_path());
  EXPECT_EQ(1u, capture.count_containing("is not a dump file in the dump folder"));
  EXPECT_EQ("/home/someone/.ssh/id_rsa", read_whole_file(folder + "/bp_last_crash.cfg"));
}

// init on a thread of its own, waited for at most bound. When it has not
// returned by then (it waits to open a FIFO), a writer opens the record and
// goes, so that the stuck open returns and the test ends; false then.
bool init_within(const std::string& folder, std::chrono::seconds bound) {
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
  std::thread initializer([&] {
    EXPECT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(nullptr, folder.c_str()));
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    returned.notify_all();
  });
  bool in_time = false;
  {
    std::unique_lock<std::mutex> lock(mutex);
    in_time = returned.wait_for(lock, bound, [&] { return done; });
  }
  if (!in_time) {
    const int writer = open((folder + "/bp_last_crash.cfg").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  initializer.join();
  return in_time;
}

// Whoever may write the dump folder chooses what lies there; init neither
// waits on it nor reads it without bound, and answers a dump only when it
// is a regular file of the folder.
TEST_F(BreakpadTest, InitTrustsNothingTheDumpFolderHolds) {
  const std::string outside = zub_test::make_temp_dir("breakpad-outside") + "/private.txt";
  std::ofstream(outside) << "not for upload";
  struct Case {
    const char* name;
    std::function<void(const std::string& folder, const std::string& record)> arrange;
    bool answered;  // the recorded a.dmp is the answer; else ""
  };
  const std::vector<Case> cases = {
      {"a regular dump of the folder",
       [](const std::string& folder, const std::string&) { record_latest(folder, make_dump(folder, "a.dmp")); },
       true},
      {"the record is a FIFO", [](const std::string&, const std::string& record) { ASSERT_EQ(0, mkfifo(record.c_str(), 0600)); },
       false},
      {"the record links to /dev/zero",
       [](const std::string&, const std::string& record) { ASSERT_EQ(0, symlink("/dev/zero", record.c_str())); }, false},
      {"the record is a folder", [](const std::string&, const std::string& record) { ASSERT_EQ(0, mkdir(record.c_str(), 0700)); },
       false},
      {"the dump links to a file outside the folder",
       [&outside](const std::string& folder, const std::string&) {
         ASSERT_EQ(0, symlink(outside.c_str(), (folder + "/a.dmp").c_str()));
         record_latest(folder, folder + "/a.dmp");
       },
       false},
      {"the dump is a folder",
       [](const std::string& folder, const std::string&) {
         ASSERT_EQ(0, mkdir((folder + "/a.dmp").c_str(), 0700));
         record_latest(folder, folder + "/a.dmp");
       },
       false},
      {"the dump is missing", [](const std::string& folder, const std::string&) { record_latest(folder, folder + "/a.dmp"); },
       false},
      {"a 10 MB line naming a dump",
       [](const std::string& folder, const std::string&) {
         const std::string name = std::string(10 * 1024 * 1024, 'a') + ".dmp";
         record_latest(folder, folder + "/" + name);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = zub_test::make_temp_dir("breakpad");
    c.arrange(folder, folder + "/bp_last_crash.cfg");
    EXPECT_TRUE(init_within(folder, std::chrono::seconds(20))) << "init waited on the folder's content";
    ASSERT_NE(nullptr, Breakpad::get_latest_dump_file_path());
    const std::string answer = Breakpad::get_latest_dump_file_path();
    EXPECT_TRUE(answer == (c.answered ? folder + "/a.dmp" : std::string()))
        << "answered " << answer.size() << " bytes: " << answer.substr(0, 200);
    Breakpad::deinit();
  }
}

TEST_F(BreakpadTest, ReporterKeepsFolderAndCallbackAndStoresWithoutChangingItsAnswer) {
  const std::string folder = zub_test::make_temp_dir("breakpad");
  RecordingCallback callback(folder);
  Breakpad reporter(&callback, folder.c_str());
  EXPECT_EQ(folder, reporter.get_minidump_path());
  EXPECT_EQ(&callback, reporter.get_callback());
  EXPECT_EQ("", reporter.get_latest_dump_file_path_local());

  const std::string path = make_dump(folder, "First Last.dmp");
  reporter.store_latest_dump_file_path(path.c_str());
  reporter.store_latest_dump_file_path(nullptr);
  EXPECT_EQ(path, read_whole_file(folder + "/bp_last_crash.cfg")) << "replaced, without a line end";
  EXPECT_EQ("", reporter.get_latest_dump_file_path_local()) << "storing leaves the answered text alone";
  reporter.retrieve_latest_dump_file_path();
  EXPECT_EQ(path, reporter.get_latest_dump_file_path_local());
  EXPECT_EQ(0, callback.calls);
}

// No crash handler: a child that sets up a reporter and crashes dies by the
// signal itself, and nothing is written into the dump folder.
TEST_F(BreakpadTest, NoCallbackAndNoFileThroughInitDeinitAndACrash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string folder = zub_test::make_temp_dir("breakpad");
  RecordingCallback callback(folder);
  ASSERT_EQ(RETURN_CODE_SUCCESS, Breakpad::init(&callback, folder.c_str()));
  Breakpad::deinit();
  EXPECT_EXIT(
      {
        Breakpad::init(&callback, folder.c_str());
        CrashTest::invoke_sigabrt();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_EQ(0, callback.calls);
  EXPECT_EQ(std::vector<std::string>{}, folder_entries(folder)) << "no dump, no record, no callback marker";
}

}  // namespace
}  // namespace zubsdk
