// CrashReporter is the crash reporter's listener for Java: it holds a global
// reference to the Java class CrashReporter and, for each crash dump, calls
// the Java CrashReporterCallback in that class's static field
// "callbackInstance" on a thread of its own (attached to the VM for the
// call), which dump_notification waits for. Without a callback the Java
// side gets a RuntimeException on that thread instead.
//
// The reporter made by the last successful CrashReporter.initNative is the
// one the crash glue holds; an earlier one is deleted when it is replaced.
#pragma once

#include <jni.h>

#include "src/breakpad/IBreakpadCallback.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace zubsdk {
namespace jni {

class CrashReporter final : public IBreakpadCallback {
 public:
  // java_class: a local or global reference to the Java class CrashReporter.
  CrashReporter(JNIEnv* env, jclass java_class);

  // Logs the dump, runs callback_java on a new thread and waits for it.
  void dump_notification(const char* path) override;

 private:
  void callback_java(const char* path);

  ZubJNIGlobalRef<jclass> _java_class;
};

// The reporter the crash glue holds now (made by initNative); null before.
// Borrowed: valid until the next initNative.
CrashReporter* current_crash_reporter();

}  // namespace jni
}  // namespace zubsdk
