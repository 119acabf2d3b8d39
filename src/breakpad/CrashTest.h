// CrashTest ends the process on purpose, so that an application can try its
// crash reporting. Neither call returns.
//
// Both are meant for test builds of an application: under a crash reporter
// the process leaves a dump behind; without one it simply dies by the signal.
#pragma once

namespace zubsdk {

class CrashTest {
 public:
  CrashTest() = delete;

  // Calls abort: the process ends by SIGABRT.
  static void invoke_sigabrt();

  // Writes through a null pointer: the process ends by SIGSEGV (an access
  // violation on Windows), in optimised builds too.
  static void invoke_sigsegv();
};

}  // namespace zubsdk
