// The Windows test executable's entry: the tests, or, with
// --crash-child <folder>, the crashing child of the crash test.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>

#include "windows/CrashChild.h"

int main(int argc, char** argv) {
  int wide_count = 0;
  wchar_t** wide_arguments = CommandLineToArgvW(GetCommandLineW(), &wide_count);
  if (wide_arguments != nullptr && wide_count == 3 &&
      std::wcscmp(wide_arguments[1], zub_windows_test::CRASH_CHILD_ARGUMENT) == 0) {
    return zub_windows_test::run_crash_child(wide_arguments[2]);
  }
  LocalFree(wide_arguments);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
