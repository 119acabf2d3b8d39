// A known-bridges entry as a Java KnownBridge: its texts as byte arrays and
// its two connection times in milliseconds since the epoch.
#pragma once

#include <jni.h>

namespace zubsdk {

class KnownBridge;

namespace jni {

// A new local reference the caller owns; null when the object cannot be
// made (the exception logged and cleared).
jobject KnownBridge_N2J(JNIEnv* env, const KnownBridge& entry);

}  // namespace jni
}  // namespace zubsdk
