// Running other programs from a test, for tests that re-run themselves in a
// namespace of their own ("unshare ...") so that nothing they send leaves
// the machine.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zub_test {

// Runs a program with arguments (no shell; the program is looked up in PATH)
// and answers its exit status, or -1 when it could not be started or did not
// exit normally. A quiet run drops the program's error output.
int run_program(std::vector<std::string> arguments, bool quiet = false);

// How a program run by run_program_to_end ended: its exit status, or the
// signal that killed it; started is false (and both are -1) when it could not
// be started.
struct ProgramEnd {
  bool started = false;
  int exit_code = -1;  // -1 unless it exited
  int signal = -1;     // -1 unless a signal killed it
};

// Runs a program as run_program does and tells how it ended.
ProgramEnd run_program_to_end(std::vector<std::string> arguments, bool quiet = false);

// The path of the running test executable; empty when it cannot be read.
std::string own_executable();

// Runs this test executable again with --gtest_filter=test_filter and
// marker_variable=1 in its environment, behind prefix (for example
// {"unshare", "-rn"}; empty: directly), and tells how it ended. The child
// sees the marker through is_rerun and runs the test's body itself.
ProgramEnd rerun_self(const std::string& test_filter, const std::string& marker_variable,
                      std::vector<std::string> prefix = {});

// A program running beside the test, its standard output read through a
// pipe line by line; for tests that end a program at a chosen moment. The
// destructor kills (SIGKILL) and reaps a program still running.
class RunningProgram {
 public:
  // Starts arguments as run_program does (no shell, PATH lookup).
  explicit RunningProgram(std::vector<std::string> arguments);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return _pid > 0; }
  // The next line the program writes, without its line end; false when its
  // output ends or timeout passes first.
  bool read_line(std::string* line, std::chrono::milliseconds timeout);
  // Kills the program with SIGKILL and waits for it; how it ended.
  ProgramEnd kill_now();

 private:
  int _pid = -1;
  int _output = -1;     // the pipe's reading end
  std::string _buffer;  // read and not yet handed out
};

// This test executable again, as rerun_self runs it, but beside the test.
std::unique_ptr<RunningProgram> start_self(const std::string& test_filter, const std::string& marker_variable);

// Whether this process is such a re-run (marker_variable is set).
bool is_rerun(const char* marker_variable);

// "Suite.Name" of the running gtest test.
std::string current_test_filter();

}  // namespace zub_test
