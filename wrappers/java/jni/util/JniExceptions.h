// One place that turns a pending Java exception into a log line: the
// binding never makes a JNI call with an exception pending, so every call
// that can raise is followed by this check.
#pragma once

#include <jni.h>

namespace zubsdk {
namespace jni {

// When an exception is pending: logs tag " - " what, describes the exception
// on the VM's error stream, clears it, and answers true.
bool clearPendingException(JNIEnv* env, const char* tag, const char* what);

}  // namespace jni
}  // namespace zubsdk
