// Boxed integers and booleans between Java and native form. Leaves no
// exception pending (a raised one is logged and cleared).
#pragma once

#include <jni.h>

namespace zubsdk {
namespace util {

// A new java/lang/Integer, and its value (0 for null).
jobject Integer_N2J(JNIEnv* env, int value);
int Integer_J2N(JNIEnv* env, jobject value);

jboolean Boolean_N2J(bool value);
// True only for exactly 1.
bool Boolean_J2N(jboolean value);

}  // namespace util
}  // namespace zubsdk
