/*
 * Reads text members of a Java object into std::string values: a single byte array field, or an
 * array of strings held in a field or returned by a method. Problems are logged and give an empty
 * result instead of an error, so callers cannot tell a missing member from an empty one. Local
 * references made on the way are deleted as soon as they are used up.
 */
#include "wrappers/java/jni/util/MemberTexts.h"

#include <memory>

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace util {

namespace {

void log_jni_to_native_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "JNIToNative - " << text
                       << zubsdk_lib::log::endl;
}

}  // namespace

std::string jbyteArrayToString(JNIEnv* env, jobject object, const char* field_name) {
  if (env == nullptr || object == nullptr) {
    return std::string();
  }
  jfieldID field = jni::cachedFieldIdOf(env, object, field_name, "[B");
  if (field == nullptr) {
    jni::clearPendingException(env, "JNIToNative", field_name);
    return std::string();
  }
  auto bytes = static_cast<jbyteArray>(env->GetObjectField(object, field));
  if (bytes == nullptr) {
    return std::string();
  }
  // ByteArrayToString allocates the copy, which is freed here. The std::string is built from a
  // char pointer and so ends at the first NUL.
  std::unique_ptr<char[]> text(stringutil::ByteArrayToString(env, bytes));
  env->DeleteLocalRef(bytes);
  return text ? std::string(text.get()) : std::string();
}

// The vector is created before any check, so the result is never null, and the caller owns it on
// every path.
zubsdk_lib::Vector<std::string>* jstringArrayToStringVector(JNIEnv* env, jobject object, const char* member_name) {
  auto* result = new zubsdk_lib::Vector<std::string>();
  if (env == nullptr || object == nullptr) {
    return result;
  }
  jclass cls = env->GetObjectClass(object);
  jobjectArray array = nullptr;
  jfieldID field = jni::cachedFieldId(env, cls, member_name, "[Ljava/lang/String;");
  if (field != nullptr) {
    array = static_cast<jobjectArray>(env->GetObjectField(object, field));
  } else {
    // The failed field lookup leaves its exception pending, and the method lookup may not run
    // until it is cleared. It is not logged, since a class offering only the method is a normal
    // case.
    env->ExceptionClear();  // NoSuchFieldError: try the method
    jmethodID method = jni::cachedMethodId(env, cls, member_name, "()[Ljava/lang/String;");
    if (method == nullptr) {
      env->ExceptionClear();
      env->DeleteLocalRef(cls);
      log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                             zubsdk_lib::jni::string_format("fatal error - cannot find field or method %s", member_name));
      return result;
    }
    array = static_cast<jobjectArray>(env->CallObjectMethod(object, method));
    // A method that raised is treated like one that returned null: both take the early return
    // below with an empty vector.
    if (jni::clearPendingException(env, "JNIToNative", member_name)) {
      array = nullptr;
    }
  }
  env->DeleteLocalRef(cls);
  if (array == nullptr) {
    log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "j array object null");
    return result;
  }
  jsize count = env->GetArrayLength(array);
  for (jsize i = 0; i < count; ++i) {
    log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                           zubsdk_lib::jni::string_format("reading string element %i", static_cast<int>(i)));
    // Each element is a new local reference, deleted at the end of its round; otherwise a long
    // array would fill the local reference table.
    auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    std::unique_ptr<char[]> text(stringutil::toNative(env, element));
    // An element without native text is added as an empty string, so positions still match the
    // Java array: if the second of three has none, the third stays at index 2.
    result->push_back(text ? std::string(text.get()) : std::string());
    if (element != nullptr) {
      env->DeleteLocalRef(element);
    }
  }
  env->DeleteLocalRef(array);
  log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                         zubsdk_lib::jni::string_format("string array size %i", static_cast<int>(count)));
  return result;
}

}  // namespace util
}  // namespace zubsdk
