#include "src/breakpad/CrashTest.h"

#include <cstdlib>

// The null write below must survive the optimiser; the library's build
// compiles this file optimised in every tree so that the tests try the form
// that ships. Refuse to build it any other way.
#if !defined(__OPTIMIZE__)
#error "CrashTest.cpp must be compiled with optimisation (the build gives it -O2)"
#endif

namespace zubsdk {

void CrashTest::invoke_sigabrt() {
  std::abort();
}

// Both the pointer and the target are volatile: the compiler can neither see
// that the address is null (a store to a literal null pointer may be replaced
// by a trap or dropped) nor drop the store as dead (a plain store through a
// pointer read from a local volatile is removed from -O1 on). The null check
// of the undefined-behaviour sanitizer is off here: it would turn the
// deliberate fault into its own report and an abort.
__attribute__((no_sanitize("null"), noinline)) void CrashTest::invoke_sigsegv() {
  volatile int* volatile target = nullptr;
  *target = 1;
}

}  // namespace zubsdk
