/*
 * Converts text between Java strings, Java byte arrays and NUL-terminated heap strings. Both
 * jstring directions go through a byte array: toNative calls the static StringToBytes of
 * g_cls_ref_tools and copies the result with ByteArrayToString, while toJava fills an array with
 * StringToByteArray and hands it to BytesToString. The two byte-array functions do not need that
 * class, only the environment.
 */
#include "wrappers/java/jni/util/StringUtil.h"

#include <cstring>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace stringutil {

char* toNative(JNIEnv* env, jstring text) {
  if (env == nullptr || text == nullptr || zubsdk_lib::jni::g_cls_ref_tools == nullptr) {
    return nullptr;
  }
  jmethodID to_bytes =
      jni::cachedStaticMethodId(env, zubsdk_lib::jni::g_cls_ref_tools, "StringToBytes", "(Ljava/lang/String;)[B");
  if (to_bytes == nullptr) {
    jni::clearPendingException(env, "StringUtil", "StringToBytes not found");
    return nullptr;
  }
  auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, to_bytes, text));
  // Has to come before any further JNI work: most JNI calls are not allowed while an exception is
  // pending.
  if (jni::clearPendingException(env, "StringUtil", "StringToBytes")) {
    return nullptr;
  }
  if (bytes == nullptr) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << "StringUtil - byte array object was null" << zubsdk_lib::log::endl;
    return nullptr;
  }
  char* result = ByteArrayToString(env, bytes);
  // Deleted here rather than left to the end of the native call, because
  // jstringArrayToStringVector calls this once per element.
  env->DeleteLocalRef(bytes);
  return result;
}

jstring toJava(JNIEnv* env, const char* text) {
  if (env == nullptr || text == nullptr || zubsdk_lib::jni::g_cls_ref_tools == nullptr) {
    return nullptr;
  }
  jbyteArray bytes = StringToByteArray(env, text);
  if (bytes == nullptr) {
    return nullptr;
  }
  jmethodID to_string =
      jni::cachedStaticMethodId(env, zubsdk_lib::jni::g_cls_ref_tools, "BytesToString", "([B)Ljava/lang/String;");
  jstring result = nullptr;
  if (to_string == nullptr) {
    jni::clearPendingException(env, "StringUtil", "BytesToString not found");
  } else {
    result = static_cast<jstring>(env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, to_string, bytes));
    if (jni::clearPendingException(env, "StringUtil", "BytesToString")) {
      // The reference returned by a call that threw has no meaning, so it is dropped; control
      // still reaches the delete of bytes below.
      result = nullptr;
    }
  }
  env->DeleteLocalRef(bytes);
  return result;
}

jbyteArray StringToByteArray(JNIEnv* env, const char* text) {
  if (env == nullptr || text == nullptr) {
    return nullptr;
  }
  auto length = static_cast<jsize>(std::strlen(text));
  jbyteArray bytes = env->NewByteArray(length);
  if (bytes == nullptr) {
    jni::clearPendingException(env, "StringUtil", "NewByteArray");
    return nullptr;
  }
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text));
  return bytes;
}

char* ByteArrayToString(JNIEnv* env, jbyteArray bytes) {
  if (env == nullptr || bytes == nullptr) {
    return nullptr;
  }
  jsize length = env->GetArrayLength(bytes);
  // One char more than the array, for the NUL: 3 bytes give 4 chars with the NUL at index 3, and
  // an empty array gives "" rather than null.
  auto* text = new char[static_cast<size_t>(length) + 1];
  env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text));
  text[length] = '\0';
  return text;
}

}  // namespace stringutil
}  // namespace zubsdk
