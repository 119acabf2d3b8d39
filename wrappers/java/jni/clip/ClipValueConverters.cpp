/*
 * Converts single CLIP values across the JNI border in matched pairs of functions. The
 * enumerations share two templates that go through fromValue and getValue on the Java side and
 * carry an unset value as the number -1. The boxed types, the pair and the date test for null or
 * None themselves, then call a Java constructor one way and getters the other way. After each Java
 * method called directly here, a pending exception is cleared before the result is used, and a
 * failure comes out as null. Class references and member IDs come from the shared cache, so no
 * function depends on another having run first.
 */
#include "wrappers/java/jni/clip/ClipValueConverters.h"

#include <chrono>
#include <memory>

#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {
namespace clip {

namespace {

const char kClipValueTag[] = "ClipValue";

// fromValue(number) of a Java enumeration class, number -1 for unset.
template <typename Enumeration>
jobject clip_enumeration_to_java(JNIEnv* env, jclass cls, const char* signature, const Enumeration* value) {
  // These are tested up front because value is dereferenced and cls is the class the method is
  // looked up on.
  if (env == nullptr || value == nullptr || cls == nullptr) {
    return nullptr;
  }
  // An unset value still yields a Java constant, the one for -1, whereas the boxed types below
  // turn it into a Java null. A set value goes over as its plain number, so 2 reaches fromValue as
  // 2.
  jint number = *value == zubsdk::clip::None() ? -1 : static_cast<jint>(value->get());
  jmethodID from_value = zubsdk::jni::cachedStaticMethodId(env, cls, "fromValue", signature);
  if (from_value == nullptr) {
    clearPendingException(env, kClipValueTag, "fromValue");
    return nullptr;
  }
  jobject constant = env->CallStaticObjectMethod(cls, from_value, number);
  // After a Java exception the returned reference has no meaning, and most JNI functions may not
  // be called while one is pending, so it is cleared before the result is handed on.
  if (clearPendingException(env, kClipValueTag, "fromValue")) {
    return nullptr;
  }
  return constant;
}

// The native enumeration of a Java constant's getValue; -1 is unset.
template <typename Enumeration, typename Number>
Enumeration* clip_enumeration_from_java(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  jint number = callIntMethod(env, value, "getValue", "()I", -1, kClipValueTag);
  // A constant numbered -1 gives an allocated but unset object, which callers can tell apart from
  // the null returned for a missing Java object.
  return number == -1 ? new Enumeration() : new Enumeration(static_cast<Number>(number));
}

}  // namespace

// JNI matches a method by parameters and return type together, so the signature has to name the
// same class that cls refers to.
jobject Alert_N2J(JNIEnv* env, const zubsdk::clip::Alert* value) {
  return clip_enumeration_to_java(env, g_cls_ref_alert,
                                  "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Alert;", value);
}

zubsdk::clip::Alert* Alert_J2N(JNIEnv* env, jobject value) {
  // Neither template argument can be deduced from a jobject, so the value class and its enum type
  // are both spelled out.
  return clip_enumeration_from_java<zubsdk::clip::Alert, zubsdk::clip::AlertType>(env, value);
}

jobject ColorMode_N2J(JNIEnv* env, const zubsdk::clip::ColorMode* value) {
  return clip_enumeration_to_java(env, g_cls_ref_colormode,
                                  "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ColorMode;", value);
}

zubsdk::clip::ColorMode* ColorMode_J2N(JNIEnv* env, jobject value) {
  return clip_enumeration_from_java<zubsdk::clip::ColorMode, zubsdk::clip::ColorModeType>(env, value);
}

jobject Effect_N2J(JNIEnv* env, const zubsdk::clip::Effect* value) {
  return clip_enumeration_to_java(env, g_cls_ref_effect,
                                  "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Effect;", value);
}

zubsdk::clip::Effect* Effect_J2N(JNIEnv* env, jobject value) {
  return clip_enumeration_from_java<zubsdk::clip::Effect, zubsdk::clip::EffectType>(env, value);
}

jobject Boolean_N2J(JNIEnv* env, const zubsdk::clip::Boolean* value) {
  // A Java Boolean has no unset state, so a null pointer and None both become a Java null.
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nullptr;
  }
  return constructObject(env, g_cls_ref_boolean, "(Z)V", kClipValueTag,
                         static_cast<jboolean>(value->get() ? JNI_TRUE : JNI_FALSE));
}

zubsdk::clip::Boolean* Boolean_J2N(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  jmethodID read = zubsdk::jni::cachedMethodId(env, g_cls_ref_boolean, "booleanValue", "()Z");
  if (read == nullptr) {
    clearPendingException(env, kClipValueTag, "booleanValue");
    return nullptr;
  }
  // The flag may be read only once the exception check below has passed.
  jboolean flag = env->CallBooleanMethod(value, read);
  if (clearPendingException(env, kClipValueTag, "booleanValue")) {
    return nullptr;
  }
  return new zubsdk::clip::Boolean(flag == JNI_TRUE);
}

jobject Integer_N2J(JNIEnv* env, const zubsdk::clip::Integer* value) {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nullptr;
  }
  return constructObject(env, g_cls_ref_integer, "(I)V", kClipValueTag, static_cast<jint>(value->get()));
}

zubsdk::clip::Integer* Integer_J2N(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  jmethodID read = zubsdk::jni::cachedMethodId(env, g_cls_ref_integer, "intValue", "()I");
  // Without an ID there is nothing to call; the failed lookup may have left an exception, which is
  // cleared before giving up.
  if (read == nullptr) {
    clearPendingException(env, kClipValueTag, "intValue");
    return nullptr;
  }
  jint number = env->CallIntMethod(value, read);
  if (clearPendingException(env, kClipValueTag, "intValue")) {
    return nullptr;
  }
  return new zubsdk::clip::Integer(number);
}

jobject Double_N2J(JNIEnv* env, const zubsdk::clip::Double* value) {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nullptr;
  }
  return constructObject(env, g_cls_ref_double, "(D)V", kClipValueTag, static_cast<jdouble>(value->get()));
}

zubsdk::clip::Double* Double_J2N(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  jmethodID read = zubsdk::jni::cachedMethodId(env, g_cls_ref_double, "doubleValue", "()D");
  if (read == nullptr) {
    clearPendingException(env, kClipValueTag, "doubleValue");
    return nullptr;
  }
  jdouble number = env->CallDoubleMethod(value, read);
  if (clearPendingException(env, kClipValueTag, "doubleValue")) {
    return nullptr;
  }
  return new zubsdk::clip::Double(number);
}

jobject DoublePair_N2J(JNIEnv* env, const zubsdk::clip::DoublePair* value) {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nullptr;
  }
  zubsdk_lib::Vector<zubsdk::clip::Double*> components = value->get();
  // The order of the tests matters: a vector of size 0 or 1 is rejected before index 1 is read.
  // The component pointers are only read here, not freed.
  if (components.size() < 2 || components[0] == nullptr || components[1] == nullptr) {
    return nullptr;
  }
  return constructObject(env, g_cls_ref_doublepair, "(DD)V", kClipValueTag, static_cast<jdouble>(components[0]->get()),
                         static_cast<jdouble>(components[1]->get()));
}

zubsdk::clip::DoublePair* DoublePair_J2N(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  double parts[2] = {0.0, 0.0};
  const char* getters[2] = {"getValue1", "getValue2"};
  // The class is taken from the object itself, which creates a local reference that each exit
  // below has to delete.
  jclass cls = env->GetObjectClass(value);
  for (int i = 0; i < 2; ++i) {
    jmethodID read = zubsdk::jni::cachedMethodId(env, cls, getters[i], "()D");
    if (read == nullptr) {
      clearPendingException(env, kClipValueTag, getters[i]);
      env->DeleteLocalRef(cls);
      return nullptr;
    }
    // The index ties getter and slot together: getValue1 fills parts[0] and getValue2 fills
    // parts[1], so a Java pair of 0.3 and 0.4 becomes DoublePair(0.3, 0.4). If the second getter
    // fails, the first value is dropped too.
    parts[i] = env->CallDoubleMethod(value, read);
    if (clearPendingException(env, kClipValueTag, getters[i])) {
      env->DeleteLocalRef(cls);
      return nullptr;
    }
  }
  env->DeleteLocalRef(cls);
  return new zubsdk::clip::DoublePair(parts[0], parts[1]);
}

jobject Date_N2J(JNIEnv* env, const zubsdk::clip::Date* value) {
  if (value == nullptr || *value == zubsdk::clip::None()) {
    return nullptr;
  }
  // The value is a count of milliseconds, so 86400000 stands for the start of 2 January 1970 in
  // UTC.
  return constructObject(env, g_cls_ref_date, "(J)V", kClipValueTag, static_cast<jlong>(value->get().get_time_ms()));
}

zubsdk::clip::Date* Date_J2N(JNIEnv* env, jobject value) {
  if (env == nullptr || value == nullptr) {
    return nullptr;
  }
  jmethodID read = zubsdk::jni::cachedMethodId(env, g_cls_ref_date, "getTime", "()J");
  if (read == nullptr) {
    clearPendingException(env, kClipValueTag, "getTime");
    return nullptr;
  }
  jlong milliseconds = env->CallLongMethod(value, read);
  if (clearPendingException(env, kClipValueTag, "getTime")) {
    return nullptr;
  }
  // Signed: the unsigned constructor would turn a date before 1970 into
  // one far in the future.
  zubsdk_lib::Date::time_point instant{std::chrono::milliseconds(milliseconds)};
  return new zubsdk::clip::Date(zubsdk_lib::Date(instant));
}

jstring String_N2JS(JNIEnv* env, const zubsdk::clip::String* value) {
  // Unset is recognised by a null text here, not by comparing with None, so an empty but present
  // text still goes on to toJava.
  if (value == nullptr || value->get() == nullptr) {
    return nullptr;
  }
  return stringutil::toJava(env, value->get());
}

zubsdk::clip::String* String_JS2N(JNIEnv* env, jstring value) {
  // The unique_ptr owns the array and releases it with delete[] on both return paths.
  std::unique_ptr<char[]> text(stringutil::toNative(env, value));
  if (!text) {
    return nullptr;
  }
  return new zubsdk::clip::String(text.get());
}

}  // namespace clip
}  // namespace jni
}  // namespace zubsdk
