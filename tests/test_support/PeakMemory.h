// The process's resident memory, from /proc/self/status, for tests that
// bound how much memory a call may take: reset the peak, note the resident
// size, make the call, and compare the peak's growth with what the call may
// hold. Resetting makes the figure the call's own rather than the highest
// mark an earlier test of the process left.
//
//   ASSERT_TRUE(zub_test::reset_peak_resident_memory());
//   const int64_t before = zub_test::read_memory_status_kib("VmRSS");
//   ... the call ...
//   const int64_t growth = zub_test::read_memory_status_kib("VmHWM") - before;
//
// The same fields of another process (a program a test runs) are read
// through its pid: VmHWM then bounds what that process held at any moment
// of its life, with nothing missed between two readings.
//
// Sanitizers add their own: ASan keeps freed blocks in its quarantine (so
// every buffer a growing string left behind still counts) and shadow memory
// of an eighth; bounds must leave room for that.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace zub_test {

// Sets the peak resident size (VmHWM) to the present one; false where the
// kernel does not allow it.
inline bool reset_peak_resident_memory() {
  std::ofstream clear_refs("/proc/self/clear_refs");
  clear_refs << "5";
  clear_refs.flush();
  return static_cast<bool>(clear_refs);
}

// The value of field ("VmRSS", "VmHWM") of this process, or of the process
// pid when given, in KiB; -1 when it cannot be read.
inline int64_t read_memory_status_kib(const std::string& field, int pid = 0) {
  std::ifstream status(pid > 0 ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size() + 1, field + ":") == 0) {
      std::istringstream value(line.substr(field.size() + 1));
      int64_t kib = -1;
      value >> kib;
      return kib;
    }
  }
  return -1;
}

}  // namespace zub_test
