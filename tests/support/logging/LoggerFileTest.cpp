#include "support/logging/Log.h"
#include "support/logging/LoggerFile.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/TestSupport.h"

namespace zubsdk_lib {
namespace log {
namespace {

std::vector<std::string> list_dir(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(directory.c_str())) {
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

std::string read_file(const std::string& path) {
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

class LoggerFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.set_console_log(LOG_LEVEL_OFF, LOG_COMPONENT_ALL);
    log.set_file_log(LOG_LEVEL_INFO, LOG_COMPONENT_ALL);
    log.set_storage_location("");
  }
};

TEST_F(LoggerFileTest, FirstAcceptedMessageCreatesAFileNamedByItsTime) {
  const std::string directory = zub_test::make_temp_dir("zub-log");
  log.set_storage_location(directory);
  EXPECT_TRUE(list_dir(directory).empty()) << "no file before the first message";

  log << LOG_TYPE_DEBUG << LOG_COMPONENT_TYPE_CORE << "filtered out" << endl;
  EXPECT_TRUE(list_dir(directory).empty());

  const std::string long_line(1000, 'x');
  log << LOG_COMPONENT_TYPE_CORE << "first\nsecond" << endl;
  log << LOG_TYPE_ERROR << LOG_COMPONENT_TYPE_NETWORK << long_line << endl;

  const auto names = list_dir(directory);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.\d{3}\.log)"))) << names[0];

  const std::string time = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})";
  // Whole messages: line feeds kept, nothing cut.
  EXPECT_TRUE(std::regex_match(read_file(directory + "/" + names[0]),
                               std::regex(time + " ZubSDK::Core    ~ <INFO>   : first\nsecond\n" + time +
                                          " ZubSDK::Network ~ <ERROR>  : " + long_line + "\n")))
      << read_file(directory + "/" + names[0]);
}

TEST_F(LoggerFileTest, EachStorageLocationStartsANewFileKeepingLevelAndMask) {
  log.set_file_log(LOG_LEVEL_WARNING, LOG_COMPONENT_SUPPORT);
  const std::string first = zub_test::make_temp_dir("zub-log");
  const std::string second = zub_test::make_temp_dir("zub-log");
  log.set_storage_location(first);
  log << LOG_TYPE_WARNING << LOG_COMPONENT_TYPE_SUPPORT << "to first" << endl;
  log.set_storage_location(second);
  log << LOG_TYPE_INFO << LOG_COMPONENT_TYPE_SUPPORT << "too verbose" << endl;
  log << LOG_TYPE_ERROR << LOG_COMPONENT_TYPE_CORE << "other component" << endl;
  EXPECT_TRUE(list_dir(second).empty());
  log << LOG_TYPE_ERROR << LOG_COMPONENT_TYPE_SUPPORT << "to second" << endl;

  ASSERT_EQ(list_dir(first).size(), 1u);
  ASSERT_EQ(list_dir(second).size(), 1u);
  EXPECT_NE(read_file(first + "/" + list_dir(first)[0]).find("to first"), std::string::npos);
  EXPECT_NE(read_file(second + "/" + list_dir(second)[0]).find("to second"), std::string::npos);
}

TEST_F(LoggerFileTest, UnopenableFileLosesTheMessageAndTheNextOneRetries) {
  const std::string directory = zub_test::make_temp_dir("zub-log") + "/later";
  log.set_storage_location(directory);
  log << LOG_COMPONENT_TYPE_CORE << "lost" << endl;
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  log << LOG_COMPONENT_TYPE_CORE << "kept" << endl;

  const auto names = list_dir(directory);
  ASSERT_EQ(names.size(), 1u);
  const std::string content = read_file(directory + "/" + names[0]);
  EXPECT_EQ(content.find("lost"), std::string::npos);
  EXPECT_NE(content.find("kept"), std::string::npos);
}

TEST(LoggerFile, WritesNothingWithoutARealDirectory) {
  // With "" a careless logger would write "/<time>.log"; ":memory:" would
  // make a folder-less relative path.
  for (const char* directory : {"", ":memory:"}) {
    const auto root_before = list_dir("/");
    const auto cwd_before = list_dir(".");
    LoggerFile logger(LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL, directory);
    logger.log("2017-03-01 14:05:09.042", LOG_LEVEL_ERROR, LOG_COMPONENT_CORE, "ZubSDK", "nowhere");
    EXPECT_EQ(list_dir("/"), root_before) << directory;
    EXPECT_EQ(list_dir("."), cwd_before) << directory;
  }
}

}  // namespace
}  // namespace log
}  // namespace zubsdk_lib
