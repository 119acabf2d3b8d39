// Reading one member of a Java object into a native object: the member is
// looked up on the class of the object that holds it, converted into a new
// native value and handed to a setter; a null member (or a conversion that
// gives nothing) leaves the native member as it was. No exception is left
// pending (JniCalls).
#pragma once

#include <jni.h>

#include <memory>

#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"

namespace zubsdk {
namespace jni {

// convert(env, value) answers a std::unique_ptr to the native value.
template <typename Target, typename Setter, typename Convert>
void readJavaMember(JNIEnv* env, jobject holder, const char* name, const char* signature, Target* target,
                    Setter setter, Convert convert, const char* tag) {
  jobject value = getObjectField(env, holder, name, signature, tag);
  if (value == nullptr) {
    return;
  }
  auto native = convert(env, value);
  env->DeleteLocalRef(value);
  if (native != nullptr) {
    (target->*setter)(native.get());
  }
}

// The usual conversions for readJavaMember.
inline std::unique_ptr<zubsdk::clip::String> javaTextMember(JNIEnv* env, jobject value) {
  return std::unique_ptr<zubsdk::clip::String>(clip::String_J2N(env, static_cast<jbyteArray>(value)));
}
inline std::unique_ptr<zubsdk::clip::Boolean> javaBooleanMember(JNIEnv* env, jobject value) {
  return std::unique_ptr<zubsdk::clip::Boolean>(clip::Boolean_J2N(env, value));
}
inline std::unique_ptr<zubsdk::clip::Integer> javaIntegerMember(JNIEnv* env, jobject value) {
  return std::unique_ptr<zubsdk::clip::Integer>(clip::Integer_J2N(env, value));
}
inline std::unique_ptr<zubsdk::clip::Double> javaDoubleMember(JNIEnv* env, jobject value) {
  return std::unique_ptr<zubsdk::clip::Double>(clip::Double_J2N(env, value));
}

}  // namespace jni
}  // namespace zubsdk
