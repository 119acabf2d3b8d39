// The Windows test executable doubles as the child that the crash test
// starts: run with CRASH_CHILD_ARGUMENT and a dump folder, it installs the
// crash reporter for that folder and crashes (see BreakpadTest.cpp).
#pragma once

namespace zub_windows_test {

inline constexpr wchar_t CRASH_CHILD_ARGUMENT[] = L"--crash-child";

// Does not return when the crash reporter was installed; 2 when it was not.
int run_crash_child(const wchar_t* folder);

}  // namespace zub_windows_test
