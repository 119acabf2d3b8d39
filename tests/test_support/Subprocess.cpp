#include "test_support/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

extern char** environ;

namespace zub_test {

ProgramEnd run_program_to_end(std::vector<std::string> arguments, bool quiet) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(&argument[0]);
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ProgramEnd end;
  if (started != 0 || waitpid(child, &status, 0) != child) {
    return end;
  }
  end.started = true;
  if (WIFEXITED(status)) {
    end.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  return end;
}

int run_program(std::vector<std::string> arguments, bool quiet) {
  return run_program_to_end(std::move(arguments), quiet).exit_code;
}

std::string own_executable() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

ProgramEnd rerun_self(const std::string& test_filter, const std::string& marker_variable,
                      std::vector<std::string> prefix) {
  std::vector<std::string> arguments = std::move(prefix);
  arguments.push_back("env");
  arguments.push_back(marker_variable + "=1");
  arguments.push_back(own_executable());
  arguments.push_back("--gtest_filter=" + test_filter);
  return run_program_to_end(std::move(arguments));
}

bool is_rerun(const char* marker_variable) { return std::getenv(marker_variable) != nullptr; }

std::string current_test_filter() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return std::string();
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace zub_test
