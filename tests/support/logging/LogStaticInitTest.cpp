// Logging from the constructor of a static object, before main and before
// any test code runs, must reach the log: other tables log while they are
// built.
#include "support/logging/Log.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>

#include "test_support/TestSupport.h"

namespace zubsdk_lib {
namespace log {
namespace {

struct LogsWhileBuilt {
  LogsWhileBuilt() : directory(zub_test::make_temp_dir("zub-log-static")) {
    log.set_storage_location(directory);
    log.set_file_log(LOG_LEVEL_INFO, LOG_COMPONENT_ALL);
    log << LOG_COMPONENT_TYPE_CORE << "Table: built during static initialisation" << endl;
  }
  std::string directory;
};

LogsWhileBuilt logs_while_built;

TEST(LogStaticInit, MessageWrittenDuringStaticInitialisationReachesTheFile) {
  std::string content;
  if (DIR* dir = opendir(logs_while_built.directory.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') {
        std::ifstream file(logs_while_built.directory + "/" + entry->d_name);
        std::stringstream text;
        text << file.rdbuf();
        content += text.str();
      }
    }
    closedir(dir);
  }
  EXPECT_NE(content.find("ZubSDK::Core    ~ <INFO>   : Table: built during static initialisation\n"), std::string::npos)
      << content;
}

}  // namespace
}  // namespace log
}  // namespace zubsdk_lib
