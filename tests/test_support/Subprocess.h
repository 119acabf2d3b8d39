// Running other programs from a test, for tests that re-run themselves in a
// namespace of their own ("unshare ...") so that nothing they send leaves
// the machine.
#pragma once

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

// Whether this process is such a re-run (marker_variable is set).
bool is_rerun(const char* marker_variable);

// "Suite.Name" of the running gtest test.
std::string current_test_filter();

}  // namespace zub_test
