/*
 * Checks how the path of the latest crash dump is kept in bp_last_crash.cfg: where that file lies,
 * which text in it is accepted, and how it is written. The parsing tests work on strings alone and
 * touch no disk, while the write tests use a temporary folder and read the result back. The two
 * halves meet in the format: the writer puts down the bare path, and the parser takes a first line
 * with or without a line end.
 */
#include "src/breakpad/BreakpadBookkeeping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

// Only the constant start of the message is matched, so the count does not depend on the path that
// follows it.
constexpr char IGNORED_WARNING[] = "Breakpad::retrieve_latest_dump_file_path: the path in bp_last_crash.cfg";

// "{F}" in a text stands for the test's dump folder.
std::string with_folder(std::string text, const std::string& folder) {
  // The search resumes behind the inserted folder, so a folder that itself held "{F}" could not
  // make the loop endless. In "{F}/a.dmp\n{F}/b.dmp\n" both marks are replaced.
  for (size_t at = text.find("{F}"); at != std::string::npos; at = text.find("{F}", at + folder.size())) {
    text.replace(at, 3, folder);
  }
  return text;
}

std::string read_whole_file(const std::string& path) {
  // Binary mode hands back the bytes as stored, so a stray line end would show in the comparison.
  // A file that cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void write_whole_file(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
}

TEST(BreakpadBookkeepingTest, FilePathJoinsFolderAndNameWithTheSeparator) {
  EXPECT_EQ("/var/dumps/bp_last_crash.cfg", breakpad_bookkeeping::file_path("/var/dumps", '/'));
  EXPECT_EQ("C:\\dumps\\bp_last_crash.cfg", breakpad_bookkeeping::file_path("C:\\dumps", '\\'));
}

TEST(BreakpadBookkeepingTest, TheTextAnswersTheWholeFirstLineOfADumpInTheFolder) {
  struct Case {
    const char* name;
    std::string content;
    std::string expected;
    bool warns;
  };
  const std::vector<Case> cases = {
      {"empty file", "", "", false},
      {"a dump in the folder", "{F}/a.dmp", "{F}/a.dmp", false},
      {"a blank in the name", "{F}/First Last.dmp", "{F}/First Last.dmp", false},
      {"LF", "{F}/a.dmp\n", "{F}/a.dmp", false},
      {"CR LF", "{F}/a.dmp\r\n", "{F}/a.dmp", false},
      {"only the first line", "{F}/a.dmp\n{F}/b.dmp\n", "{F}/a.dmp", false},
      {"outside the folder", "/etc/passwd.dmp", "", true},
      {"below the folder", "{F}/sub/a.dmp", "", true},
      {"climbing out of the folder", "{F}/../a.dmp", "", true},
      {"a sibling folder sharing the prefix", "{F}x/a.dmp", "", true},
      {"not ending .dmp", "{F}/a.txt", "", true},
      {".dmp with blanks after it", "{F}/a.dmp  ", "", true},
      {"the suffix alone", "{F}/.dmp", "", true},
      {"the folder itself", "{F}/", "", true},
  };
  const std::string folder = "/var/dumps";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zub_test::LogCapture capture;
    EXPECT_EQ(with_folder(c.expected, folder),
              breakpad_bookkeeping::latest_dump_path_from_text(with_folder(c.content, folder), folder, '/'));
    // An empty file yields an empty path without a warning, whereas a rejected path yields the
    // same empty result with exactly one. The capture is made anew per case, so counts do not add
    // up.
    EXPECT_EQ(c.warns ? 1u : 0u, capture.count_containing(IGNORED_WARNING));
  }
}

// The Windows form: a backslash joins, and a name may hold no "/" either.
TEST(BreakpadBookkeepingTest, TheTextWithABackslashSeparatorIsCheckedTheSameWay) {
  const std::string folder = "C:\\dumps";
  EXPECT_EQ(folder + "\\x y.dmp", breakpad_bookkeeping::latest_dump_path_from_text(folder + "\\x y.dmp\r\n", folder, '\\'));
  EXPECT_EQ("", breakpad_bookkeeping::latest_dump_path_from_text(folder + "\\a/b.dmp", folder, '\\'));
}

TEST(BreakpadBookkeepingTest, WriteReplacesTheContentWithoutALineEnd) {
  const std::string folder = zub_test::make_temp_dir("bookkeeping");
  // The old text is longer than the new path, so a write that did not truncate would leave a tail
  // behind.
  write_whole_file(folder + "/bp_last_crash.cfg", "an older and much longer text\nwith a second line\n");
  const std::string path = folder + "/First Last.dmp";
  ASSERT_TRUE(breakpad_bookkeeping::write_latest_dump_path(folder, '/', path));
  EXPECT_EQ(path, read_whole_file(folder + "/bp_last_crash.cfg"));
}

TEST(BreakpadBookkeepingTest, WriteIntoAMissingFolderFails) {
  const std::string folder = zub_test::make_temp_dir("bookkeeping") + "/missing";
  EXPECT_FALSE(breakpad_bookkeeping::write_latest_dump_path(folder, '/', folder + "/a.dmp"));
  EXPECT_FALSE(std::ifstream(folder + "/bp_last_crash.cfg").is_open());
}

}  // namespace
}  // namespace zubsdk
