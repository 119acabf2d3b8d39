// crash_test_probe: calls one CrashTest operation, named by its argument
// ("sigsegv" or "sigabrt"), and exits 0 only when the call came back. It is
// built from the library's own CrashTest.cpp, optimised and without
// sanitizer instrumentation, as a release build of the library compiles it.
#include <cstring>

#include "src/breakpad/CrashTest.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  if (std::strcmp(argv[1], "sigsegv") == 0) {
    zubsdk::CrashTest::invoke_sigsegv();
  } else if (std::strcmp(argv[1], "sigabrt") == 0) {
    zubsdk::CrashTest::invoke_sigabrt();
  } else {
    return 2;
  }
  return 0;
}
