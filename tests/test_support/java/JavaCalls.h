// Small checked JNI calls for host tests: each looks its member up by name
// on the object's class (or the named class), makes the call, and fails the
// running test when the call raises (the exception is described and
// cleared). Results are new local references of the calling thread.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace zub_test {

// The type signature of a class of the binding's domain package, named by
// its path below it ("BridgeVersion", "resource/Group").
inline std::string java_domain_sig(const std::string& relative) {
  return "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/" + relative + ";";
}

inline bool java_call_failed(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionDescribe();
  env->ExceptionClear();
  ADD_FAILURE() << "Java call raised: " << what;
  return true;
}

// A new object of the class (a name FindClass takes) through its constructor.
inline jobject java_new(JNIEnv* env, const char* cls_name, const char* signature, ...) {
  jclass cls = env->FindClass(cls_name);
  if (java_call_failed(env, cls_name) || cls == nullptr) {
    return nullptr;
  }
  jmethodID constructor = env->GetMethodID(cls, "<init>", signature);
  if (java_call_failed(env, std::string(cls_name) + " <init> " + signature) || constructor == nullptr) {
    return nullptr;
  }
  va_list args;
  va_start(args, signature);
  jobject made = env->NewObjectV(cls, constructor, args);
  va_end(args);
  env->DeleteLocalRef(cls);
  return java_call_failed(env, std::string("new ") + cls_name) ? nullptr : made;
}

inline jmethodID java_method(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = env->GetObjectClass(object);
  jmethodID method = env->GetMethodID(cls, name, signature);
  env->DeleteLocalRef(cls);
  java_call_failed(env, std::string(name) + " " + signature);
  return method;
}

inline jobject java_call_object(JNIEnv* env, jobject object, const char* name, const char* signature, ...) {
  jmethodID method = java_method(env, object, name, signature);
  if (method == nullptr) {
    return nullptr;
  }
  va_list args;
  va_start(args, signature);
  jobject value = env->CallObjectMethodV(object, method, args);
  va_end(args);
  return java_call_failed(env, name) ? nullptr : value;
}

inline jint java_call_int(JNIEnv* env, jobject object, const char* name, const char* signature, ...) {
  jmethodID method = java_method(env, object, name, signature);
  if (method == nullptr) {
    return 0;
  }
  va_list args;
  va_start(args, signature);
  jint value = env->CallIntMethodV(object, method, args);
  va_end(args);
  return java_call_failed(env, name) ? 0 : value;
}

inline jlong java_call_long(JNIEnv* env, jobject object, const char* name, const char* signature, ...) {
  jmethodID method = java_method(env, object, name, signature);
  if (method == nullptr) {
    return 0;
  }
  va_list args;
  va_start(args, signature);
  jlong value = env->CallLongMethodV(object, method, args);
  va_end(args);
  return java_call_failed(env, name) ? 0 : value;
}

inline void java_call_void(JNIEnv* env, jobject object, const char* name, const char* signature, ...) {
  jmethodID method = java_method(env, object, name, signature);
  if (method == nullptr) {
    return;
  }
  va_list args;
  va_start(args, signature);
  env->CallVoidMethodV(object, method, args);
  va_end(args);
  java_call_failed(env, name);
}

inline bool java_call_bool(JNIEnv* env, jobject object, const char* name, const char* signature, ...) {
  jmethodID method = java_method(env, object, name, signature);
  if (method == nullptr) {
    return false;
  }
  va_list args;
  va_start(args, signature);
  jboolean value = env->CallBooleanMethodV(object, method, args);
  va_end(args);
  return !java_call_failed(env, name) && value == JNI_TRUE;
}

// A static method of the named class; null when it raised.
inline jobject java_call_static_object(JNIEnv* env, const char* cls_name, const char* name, const char* signature,
                                       ...) {
  jclass cls = env->FindClass(cls_name);
  if (java_call_failed(env, cls_name) || cls == nullptr) {
    return nullptr;
  }
  jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (java_call_failed(env, std::string(name) + " " + signature) || method == nullptr) {
    env->DeleteLocalRef(cls);
    return nullptr;
  }
  va_list args;
  va_start(args, signature);
  jobject value = env->CallStaticObjectMethodV(cls, method, args);
  va_end(args);
  env->DeleteLocalRef(cls);
  return java_call_failed(env, name) ? nullptr : value;
}

inline void java_call_static_void(JNIEnv* env, const char* cls_name, const char* name, const char* signature, ...) {
  jclass cls = env->FindClass(cls_name);
  if (java_call_failed(env, cls_name) || cls == nullptr) {
    return;
  }
  jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (java_call_failed(env, std::string(name) + " " + signature) || method == nullptr) {
    env->DeleteLocalRef(cls);
    return;
  }
  va_list args;
  va_start(args, signature);
  env->CallStaticVoidMethodV(cls, method, args);
  va_end(args);
  env->DeleteLocalRef(cls);
  java_call_failed(env, name);
}

// The object's field (inherited fields included), or null.
inline jobject java_field(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jclass cls = env->GetObjectClass(object);
  jfieldID field = env->GetFieldID(cls, name, signature);
  env->DeleteLocalRef(cls);
  if (java_call_failed(env, std::string("field ") + name) || field == nullptr) {
    return nullptr;
  }
  return env->GetObjectField(object, field);
}

// The text of a Java string, or "(null)".
inline std::string java_text(JNIEnv* env, jobject text) {
  if (text == nullptr) {
    return "(null)";
  }
  const char* chars = env->GetStringUTFChars(static_cast<jstring>(text), nullptr);
  std::string copy = chars;
  env->ReleaseStringUTFChars(static_cast<jstring>(text), chars);
  return copy;
}

// The bytes of a "[B" field as text, or "(null)".
inline std::string java_bytes_field(JNIEnv* env, jobject object, const char* name) {
  auto bytes = static_cast<jbyteArray>(java_field(env, object, name, "[B"));
  if (bytes == nullptr) {
    return "(null)";
  }
  std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(&text[0]));
  env->DeleteLocalRef(bytes);
  return text;
}

// Object.toString of the value, or "(null)" (Integer, Boolean, Double,
// enumeration constants).
inline std::string java_string_of(JNIEnv* env, jobject value) {
  if (value == nullptr) {
    return "(null)";
  }
  jobject text = java_call_object(env, value, "toString", "()Ljava/lang/String;");
  std::string copy = java_text(env, text);
  if (text != nullptr) {
    env->DeleteLocalRef(text);
  }
  return copy;
}

// toString of an object field's value, or "(null)".
inline std::string java_field_string(JNIEnv* env, jobject object, const char* name, const char* signature) {
  jobject value = java_field(env, object, name, signature);
  std::string text = java_string_of(env, value);
  if (value != nullptr) {
    env->DeleteLocalRef(value);
  }
  return text;
}

// The simple name of the object's class.
inline std::string java_class_name(JNIEnv* env, jobject object) {
  jclass cls = env->GetObjectClass(object);
  jobject name = java_call_object(env, cls, "getSimpleName", "()Ljava/lang/String;");
  env->DeleteLocalRef(cls);
  std::string text = java_text(env, name);
  if (name != nullptr) {
    env->DeleteLocalRef(name);
  }
  return text;
}

// The elements of a java/util/List (new local references).
inline std::vector<jobject> java_list(JNIEnv* env, jobject list) {
  std::vector<jobject> elements;
  if (list == nullptr) {
    return elements;
  }
  jint size = java_call_int(env, list, "size", "()I");
  for (jint i = 0; i < size; ++i) {
    elements.push_back(java_call_object(env, list, "get", "(I)Ljava/lang/Object;", i));
  }
  return elements;
}

}  // namespace zub_test
