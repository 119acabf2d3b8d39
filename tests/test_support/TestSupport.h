// Small helpers shared by the test executables.
#pragma once

#include <string>
#include <vector>

namespace zub_test {

// Creates a fresh, empty directory below the system's temporary folder and
// returns its path. The directory and what it holds are removed when the
// process that made it exits normally (a forked child that exits leaves its
// parent's folders alone); a crash or a kill leaves it for a look.
std::string make_temp_dir(const std::string& prefix);

// Points the process's storage (bridge states, user names, tokens) at a
// fresh folder made by make_temp_dir(prefix), so a test stores nothing where
// another run or test stored before.
void use_temp_storage_location(const std::string& prefix);

// The text of a file below tests/fixtures (for example "clip/answers.json");
// a test failure and "" when it cannot be read.
std::string read_fixture(const std::string& relative_path);

// The texts of every regular file of a folder below tests/fixtures, in the
// order of their names.
std::vector<std::string> read_fixtures(const std::string& relative_folder);

}  // namespace zub_test
