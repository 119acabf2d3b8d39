// Whether a reference may be kept beyond the current native call.
#pragma once

#include <jni.h>

namespace zubsdk {
namespace util {

// Non-null and a global reference.
inline bool isValidGlobalReference(JNIEnv* env, jobject reference) {
  return env != nullptr && reference != nullptr && env->GetObjectRefType(reference) == JNIGlobalRefType;
}

}  // namespace util
}  // namespace zubsdk
