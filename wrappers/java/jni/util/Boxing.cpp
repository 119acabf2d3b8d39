/*
 * Boxes a native int into a java/lang/Integer and unboxes it again, using the class held by the
 * class cache and method IDs from the ID cache. Each step that can raise is followed by
 * clearPendingException, so a failure reaches the caller only as null or 0. Booleans are mapped by
 * value and need no JNI call.
 */
#include "wrappers/java/jni/util/Boxing.h"

#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace util {

jobject Integer_N2J(JNIEnv* env, int value) {
  if (env == nullptr || jni::g_cls_ref_integer == nullptr) {
    return nullptr;
  }
  jmethodID constructor = jni::cachedMethodId(env, jni::g_cls_ref_integer, "<init>", "(I)V");
  if (constructor == nullptr) {
    jni::clearPendingException(env, "JNIToNative", "Integer(I)V not found");
    return nullptr;
  }
  jobject boxed = env->NewObject(jni::g_cls_ref_integer, constructor, static_cast<jint>(value));
  if (jni::clearPendingException(env, "JNIToNative", "new Integer")) {
    return nullptr;
  }
  return boxed;
}

int Integer_J2N(JNIEnv* env, jobject value) {
  // 0 stands for null, for a missing class and for a failed call alike, so a caller cannot tell
  // these from a boxed 0.
  if (env == nullptr || value == nullptr || jni::g_cls_ref_integer == nullptr) {
    return 0;
  }
  jmethodID int_value = jni::cachedMethodId(env, jni::g_cls_ref_integer, "intValue", "()I");
  if (int_value == nullptr) {
    jni::clearPendingException(env, "JNIToNative", "intValue not found");
    return 0;
  }
  jint result = env->CallIntMethod(value, int_value);
  if (jni::clearPendingException(env, "JNIToNative", "intValue")) {
    return 0;
  }
  return static_cast<int>(result);
}

jboolean Boolean_N2J(bool value) { return value ? JNI_TRUE : JNI_FALSE; }

bool Boolean_J2N(jboolean value) { return value == 1; }

}  // namespace util
}  // namespace zubsdk
