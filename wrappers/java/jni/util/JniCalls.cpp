/*
 * Wraps member lookup, the JNI call and the exception check into single functions for the
 * converters. Each one rejects null arguments, gets the member's ID from the cache and clears
 * whatever the lookup or the call raised before it returns. Callers therefore learn of a failure
 * only through the returned value.
 */
#include "wrappers/java/jni/util/JniCalls.h"

#include <cstdarg>
#include <string>

#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {

namespace {

// Names the member in the log line: "intValue" and "()I" give "intValue ()I".
std::string jni_member_text(const char* name, const char* signature) {
  return std::string(name) + " " + signature;
}

}  // namespace

jobject constructObject(JNIEnv* env, jclass cls, const char* signature, const char* tag, ...) {
  if (env == nullptr || cls == nullptr) {
    return nullptr;
  }
  jmethodID constructor = cachedMethodId(env, cls, "<init>", signature);
  if (constructor == nullptr) {
    clearPendingException(env, tag, jni_member_text("<init>", signature).c_str());
    return nullptr;
  }
  va_list args;
  // The arguments are read as the signature describes them and the compiler cannot check this, so
  // each must have the exact JNI type: a jint for I, a reference for an object or array. tag has
  // to stay the last named parameter, as va_start begins after it.
  va_start(args, tag);
  jobject made = env->NewObjectV(cls, constructor, args);
  va_end(args);
  if (clearPendingException(env, tag, jni_member_text("new", signature).c_str())) {
    if (made != nullptr) {
      env->DeleteLocalRef(made);
    }
    return nullptr;
  }
  return made;
}

bool callVoidMethod(JNIEnv* env, jobject object, const char* name, const char* signature, const char* tag, ...) {
  if (env == nullptr || object == nullptr) {
    return false;
  }
  jmethodID method = cachedMethodIdOf(env, object, name, signature);
  if (method == nullptr) {
    clearPendingException(env, tag, jni_member_text(name, signature).c_str());
    return false;
  }
  va_list args;
  va_start(args, tag);
  env->CallVoidMethodV(object, method, args);
  va_end(args);
  // The check answers true when an exception was raised, so it is negated to report success.
  return !clearPendingException(env, tag, jni_member_text(name, signature).c_str());
}

jint callIntMethod(JNIEnv* env, jobject object, const char* name, const char* signature, jint fallback,
                   const char* tag) {
  // The fallback is also returned when the call raises, so pass a value the method itself never
  // gives if the two must be told apart.
  if (env == nullptr || object == nullptr) {
    return fallback;
  }
  jmethodID method = cachedMethodIdOf(env, object, name, signature);
  if (method == nullptr) {
    clearPendingException(env, tag, jni_member_text(name, signature).c_str());
    return fallback;
  }
  jint value = env->CallIntMethod(object, method);
  if (clearPendingException(env, tag, jni_member_text(name, signature).c_str())) {
    return fallback;
  }
  return value;
}

void setObjectFieldAndRelease(JNIEnv* env, jobject object, const char* name, const char* signature, jobject value,
                              const char* tag) {
  if (env == nullptr || object == nullptr || value == nullptr) {
    return;
  }
  jfieldID field = cachedFieldIdOf(env, object, name, signature);
  if (field == nullptr) {
    clearPendingException(env, tag, jni_member_text(name, signature).c_str());
  } else {
    env->SetObjectField(object, field, value);
  }
  // Released even when the field was not found, so the caller must not use value after this call.
  // Once written, the object is kept alive by the field.
  env->DeleteLocalRef(value);
}

jobject getObjectField(JNIEnv* env, jobject object, const char* name, const char* signature, const char* tag) {
  if (env == nullptr || object == nullptr) {
    return nullptr;
  }
  jfieldID field = cachedFieldIdOf(env, object, name, signature);
  if (field == nullptr) {
    clearPendingException(env, tag, jni_member_text(name, signature).c_str());
    return nullptr;
  }
  // Null here may also be the field's real value; it looks the same to the caller as a failed
  // lookup.
  return env->GetObjectField(object, field);
}

}  // namespace jni
}  // namespace zubsdk
