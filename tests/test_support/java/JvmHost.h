// The embedded Java VM of a host test executable: one VM per process,
// created before the first test (JNI_CreateJavaVM with -Xcheck:jni, class
// path = API jar + test jar), with the library this executable links loaded
// into it through Java (so JNI_OnLoad runs once, on the one copy in the
// process). A VM cannot be created twice in a process: host tests never
// fork and have no death tests.
#pragma once

#include <jni.h>

namespace zub_test {

// The VM; null when it could not be created (the environment then fails).
JavaVM* host_jvm();

// The calling thread's environment, attaching the thread (as a daemon) when
// the VM does not know it; the thread stays attached.
JNIEnv* host_env();

}  // namespace zub_test
