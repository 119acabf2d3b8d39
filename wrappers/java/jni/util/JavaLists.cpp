/*
 * Turns a Java array into a list by calling the static Java helper arrayToList, with any failure
 * on the way logged, cleared and answered with null.
 */
#include "wrappers/java/jni/util/JavaLists.h"

#include "support/jni/JniSupport.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace util {

jobject jArrayTojList(JNIEnv* env, jobjectArray array) {
  if (env == nullptr || zubsdk_lib::jni::g_cls_ref_tools == nullptr) {
    return nullptr;
  }
  jmethodID to_list = jni::cachedStaticMethodId(env, zubsdk_lib::jni::g_cls_ref_tools, "arrayToList",
                                                "([Ljava/lang/Object;)Ljava/util/List;");
  if (to_list == nullptr) {
    jni::clearPendingException(env, "JNIToNative", "arrayToList not found");
    return nullptr;
  }
  // The array is not checked first, so a null one is passed on and arrayToList decides the result.
  jobject list = env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, to_list, array);
  if (jni::clearPendingException(env, "JNIToNative", "arrayToList")) {
    return nullptr;
  }
  return list;
}

}  // namespace util
}  // namespace zubsdk
