// Small helpers shared by the test executables.
#pragma once

#include <string>

namespace zub_test {

// Creates a fresh, empty directory below the system's temporary folder and
// returns its path. The directory is not removed: test runs are short-lived.
std::string make_temp_dir(const std::string& prefix);

}  // namespace zub_test
