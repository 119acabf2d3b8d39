// Java arrays handed to Java as lists. Leaves no exception pending (a raised
// one is logged and cleared).
#pragma once

#include <jni.h>

namespace zubsdk {
namespace util {

// A java/util/List of the array's elements (NativeTools.arrayToList).
jobject jArrayTojList(JNIEnv* env, jobjectArray array);

}  // namespace util
}  // namespace zubsdk
