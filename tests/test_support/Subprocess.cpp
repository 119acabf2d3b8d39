/*
 * Starts child programs with posix_spawnp and reports how they ended, either by waiting at once or
 * through a RunningProgram that pipes standard output back. Both ways share spawn for starting and
 * ended_with for decoding the wait status. Re-running the test executable builds on them: the
 * child gets a marker variable and a gtest filter, and is_rerun looks for that marker.
 */
#include "test_support/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

extern char** environ;

namespace zub_test {

namespace {

// How a program that started ended, from its wait status.
ProgramEnd ended_with(int status) {
  // Fields that don't apply keep their -1: exit status 3 gives exit_code 3 and signal -1, while
  // death by SIGKILL gives signal 9 and exit_code -1.
  ProgramEnd end;
  end.started = true;
  if (WIFEXITED(status)) {
    end.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  return end;
}

// Starts arguments[0], found on the PATH, with arguments and this process's
// environment; posix_spawnp's result (0: started, *child its pid).
int spawn(std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions, pid_t* child) {
  if (arguments.empty()) {
    return EINVAL;
  }
  // The pointers refer into the caller's strings, so arguments must stay unchanged until
  // posix_spawnp returns; the null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(&argument[0]);
  }
  argv.push_back(nullptr);
  return posix_spawnp(child, argv[0], &actions, nullptr, argv.data(), environ);
}

}  // namespace

ProgramEnd run_program_to_end(std::vector<std::string> arguments, bool quiet) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  const int started = spawn(arguments, actions, &child);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // posix_spawnp returns an error number rather than setting errno, and child is only meaningful
  // when that is 0, so waitpid must come second.
  if (started != 0 || waitpid(child, &status, 0) != child) {
    return ProgramEnd();
  }
  return ended_with(status);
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
  // env sets the marker for the child alone, leaving this process's environment untouched. With
  // prefix {"unshare", "-rn"} the command reads unshare -rn env MARKER=1, then the executable and
  // its filter.
  arguments.push_back("env");
  arguments.push_back(marker_variable + "=1");
  arguments.push_back(own_executable());
  arguments.push_back("--gtest_filter=" + test_filter);
  return run_program_to_end(std::move(arguments));
}

RunningProgram::RunningProgram(std::vector<std::string> arguments) {
  int ends[2];
  if (pipe(ends) != 0) {
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  pid_t child = 0;
  const int spawned = spawn(arguments, actions, &child);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the writing end, read would never report the end of the output.
  close(ends[1]);
  if (spawned != 0) {
    close(ends[0]);
    return;
  }
  // Both fields are set only after a successful start; otherwise they stay -1, so started() is
  // false and read_line returns false.
  _pid = child;
  _output = ends[0];
}

RunningProgram::~RunningProgram() {
  if (_pid > 0) {
    kill_now();
  }
  if (_output >= 0) {
    close(_output);
  }
}

bool RunningProgram::read_line(std::string* line, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Buffered text is searched before the deadline is checked, so a complete line is returned
    // even with a zero timeout. From "ab\ncd" the caller gets "ab", and "cd" stays for the next
    // call.
    const std::size_t end = _buffer.find('\n');
    if (end != std::string::npos) {
      *line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (_output < 0 || left.count() <= 0) {
      return false;
    }
    pollfd readable{_output, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
      // A time-out or an interrupted poll goes round again, where the time left is worked out
      // afresh from the fixed deadline.
      continue;
    }
    char chunk[256];
    const ssize_t got = read(_output, chunk, sizeof chunk);
    if (got <= 0) {
      return false;
    }
    _buffer.append(chunk, static_cast<std::size_t>(got));
  }
}

ProgramEnd RunningProgram::kill_now() {
  if (_pid <= 0) {
    return ProgramEnd();
  }
  kill(_pid, SIGKILL);
  int status = 0;
  // A program that had already ended remains unreaped until here, so its own exit status is
  // reported, not SIGKILL. Clearing _pid afterwards keeps a later call or the destructor from
  // signalling a pid that may have been reused.
  const bool reaped = waitpid(_pid, &status, 0) == _pid;
  _pid = -1;
  if (!reaped) {
    return ProgramEnd();
  }
  return ended_with(status);
}

std::unique_ptr<RunningProgram> start_self(const std::string& test_filter, const std::string& marker_variable) {
  return std::make_unique<RunningProgram>(std::vector<std::string>{
      "env", marker_variable + "=1", own_executable(), "--gtest_filter=" + test_filter});
}

// Only the variable's presence counts, whatever its value.
bool is_rerun(const char* marker_variable) { return std::getenv(marker_variable) != nullptr; }

std::string current_test_filter() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test gtest has no current test info, and the result is empty.
  if (info == nullptr) return std::string();
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace zub_test
