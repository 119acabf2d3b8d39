/*
 * Gives tests temporary folders and fixture texts. Each folder made is noted with its process id
 * in one mutex-guarded list, which an exit handler walks to delete them. Fixture readers report a
 * problem as a test failure and still return, so the calling test goes on with whatever was read.
 */
#include "test_support/TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/persistence/Persistence.h"

namespace zub_test {

namespace {

// The folders make_temp_dir made, each with the process that made it.
struct MadeFolders {
  std::mutex mutex;  // guards folders
  std::vector<std::pair<pid_t, std::string>> folders;
};

MadeFolders& made_folders();

// At exit: removes the folders this process made.
void remove_made_folders() {
  MadeFolders& made = made_folders();
  std::lock_guard<std::mutex> lock(made.mutex);
  const pid_t self = getpid();
  for (const auto& [maker, folder] : made.folders) {
    // A forked child inherits both the list and the exit handler, so without this check its exit
    // would delete folders the parent still uses.
    if (maker != self) continue;
    // Taking an error code keeps remove_all from throwing on a file system error, and the loop
    // moves on to the next folder.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  made.folders.clear();
}

// Kept for the process: the exit handler still reads it.
MadeFolders& made_folders() {
  // The static's initializer runs once even with several threads, so the handler is registered a
  // single time, on first use.
  static MadeFolders* const made = [] {
    auto* made_now = new MadeFolders();
    std::atexit(remove_made_folders);
    return made_now;
  }();
  return *made;
}

}  // namespace

std::string make_temp_dir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset: prefix "clip" then gives "/tmp/clip-XXXXXX".
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed for " + pattern);
  }
  std::string folder(buffer.data());
  MadeFolders& made = made_folders();
  std::lock_guard<std::mutex> lock(made.mutex);
  made.folders.emplace_back(getpid(), folder);
  return folder;
}

void use_temp_storage_location(const std::string& prefix) {
  zubsdk_lib::Persistence::set_storage_location(make_temp_dir(prefix));
}

std::string read_fixture(const std::string& relative_path) {
  const std::string path = std::string(ZUB_FIXTURE_DIR) + "/" + relative_path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read fixture " << path;
    return std::string();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> read_fixtures(const std::string& relative_folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ZUB_FIXTURE_DIR) + "/" + relative_folder, error)) {
    if (entry.is_regular_file()) {
      names.push_back(entry.path().filename().string());
    }
  }
  if (error) {
    ADD_FAILURE() << "cannot list fixtures in " << relative_folder << ": " << error.message();
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  std::vector<std::string> texts;
  for (const std::string& name : names) {
    texts.push_back(read_fixture(relative_folder + "/" + name));
  }
  return texts;
}

}  // namespace zub_test
