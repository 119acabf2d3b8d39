/*
 * Builds Java arrays of byte arrays from lists of CLIP strings. The Array overload takes the
 * element pointers out with get() and passes them to the Vector overload, which does the
 * conversion.
 */
#include "wrappers/java/jni/util/StringArrayUtil.h"

#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace stringarrayutil {

jobjectArray StringArrayToJByteArray(JNIEnv* env, const zubsdk_lib::Vector<zubsdk::clip::String*>& strings) {
  if (env == nullptr || jni::g_cls_ref_bytearray == nullptr) {
    return nullptr;
  }
  auto count = static_cast<jsize>(strings.size());
  jobjectArray array = env->NewObjectArray(count, jni::g_cls_ref_bytearray, nullptr);
  if (array == nullptr) {
    jni::clearPendingException(env, "StringArrayUtil", "NewObjectArray");
    return nullptr;
  }
  for (jsize i = 0; i < count; ++i) {
    jbyteArray element = jni::clip::String_N2J(env, strings[static_cast<uint64_t>(i)]);
    // The slot keeps the null that NewObjectArray filled it with, so the other strings hold their
    // index: a null at 1 of 3 still leaves 0 and 2 in place.
    if (element == nullptr) {
      continue;
    }
    env->SetObjectArrayElement(array, i, element);
    jni::clearPendingException(env, "StringArrayUtil", "SetObjectArrayElement");
    // Frees one local reference per turn, so a long list does not pile them up.
    env->DeleteLocalRef(element);
  }
  return array;
}

jobjectArray StringArrayToJByteArray(JNIEnv* env, const zubsdk::clip::Array<zubsdk::clip::String>& strings) {
  zubsdk_lib::Vector<zubsdk::clip::String*> elements = strings.get();
  return StringArrayToJByteArray(env, elements);
}

}  // namespace stringarrayutil
}  // namespace zubsdk
