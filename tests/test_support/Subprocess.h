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

}  // namespace zub_test
