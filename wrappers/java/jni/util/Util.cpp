/*
 * Reads text members of Java objects into native strings, and boxes, unboxes and wraps small
 * values for Java. The functions share one pattern: get a member id through the cached lookups,
 * make the JNI call, then clear and log what it raised before going on. Failures come back as an
 * empty, null or zero result, so a caller cannot tell them from a member that really holds that
 * value. The bytes themselves are converted by stringutil.
 */
#include "wrappers/java/jni/util/Util.h"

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

// Puts the same component and prefix on each line, leaving only the level and the text to the
// caller.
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
  // ByteArrayToString allocates with new[], so the owner has to be the array form of unique_ptr,
  // which frees with delete[].
  std::unique_ptr<char[]> text(stringutil::ByteArrayToString(env, bytes));
  env->DeleteLocalRef(bytes);
  // Built from a C pointer, so the text ends at the first NUL: the bytes 'A', 0, 'B' give "A".
  return text ? std::string(text.get()) : std::string();
}

zubsdk_lib::Vector<std::string>* jstringArrayToStringVector(JNIEnv* env, jobject object, const char* member_name) {
  // Made before the checks so that every return hands back a vector, never null, which the caller
  // must delete.
  auto* result = new zubsdk_lib::Vector<std::string>();
  if (env == nullptr || object == nullptr) {
    return result;
  }
  jclass cls = env->GetObjectClass(object);
  jobjectArray array = nullptr;
  // The field wins when a class has both a field and a method of this name; the method is then not
  // looked up.
  jfieldID field = jni::cachedFieldId(env, cls, member_name, "[Ljava/lang/String;");
  if (field != nullptr) {
    array = static_cast<jobjectArray>(env->GetObjectField(object, field));
  } else {
    // A method lookup is not allowed while the failed field lookup's exception is still pending.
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
    if (jni::clearPendingException(env, "JNIToNative", member_name)) {
      array = nullptr;
    }
  }
  // Both lookups are done by now, so the class reference is no longer needed; the early return
  // above releases it itself.
  env->DeleteLocalRef(cls);
  if (array == nullptr) {
    log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "j array object null");
    return result;
  }
  jsize count = env->GetArrayLength(array);
  for (jsize i = 0; i < count; ++i) {
    log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                           zubsdk_lib::jni::string_format("reading string element %i", static_cast<int>(i)));
    auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    std::unique_ptr<char[]> text(stringutil::toNative(env, element));
    // Pushes one entry per element even when there is no text, so positions match the Java array:
    // {"a", null, "b"} gives "a", "", "b".
    result->push_back(text ? std::string(text.get()) : std::string());
    if (element != nullptr) {
      // Released on each turn, so the number of live local references does not grow with the
      // array's length.
      env->DeleteLocalRef(element);
    }
  }
  env->DeleteLocalRef(array);
  log_jni_to_native_line(zubsdk_lib::log::LOG_TYPE_DEBUG,
                         zubsdk_lib::jni::string_format("string array size %i", static_cast<int>(count)));
  return result;
}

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
  // Any object array fits the Object[] parameter, since Java arrays are covariant. The list comes
  // back as a local reference, valid on this thread until the native call returns or it is
  // deleted.
  jobject list = env->CallStaticObjectMethod(zubsdk_lib::jni::g_cls_ref_tools, to_list, array);
  if (jni::clearPendingException(env, "JNIToNative", "arrayToList")) {
    return nullptr;
  }
  return list;
}

jobject Integer_N2J(JNIEnv* env, int value) {
  if (env == nullptr || jni::g_cls_ref_integer == nullptr) {
    return nullptr;
  }
  // "<init>" is the name JNI gives constructors, and V their return type. Going through the
  // constructor makes a distinct object on each call, so equal values must be compared with
  // equals, not by reference.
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
  if (env == nullptr || value == nullptr || jni::g_cls_ref_integer == nullptr) {
    return 0;
  }
  jmethodID int_value = jni::cachedMethodId(env, jni::g_cls_ref_integer, "intValue", "()I");
  if (int_value == nullptr) {
    jni::clearPendingException(env, "JNIToNative", "intValue not found");
    return 0;
  }
  jint result = env->CallIntMethod(value, int_value);
  // Checked before result is used, because the value of a call that threw means nothing. The 0
  // returned then looks the same as a boxed 0.
  if (jni::clearPendingException(env, "JNIToNative", "intValue")) {
    return 0;
  }
  return static_cast<int>(result);
}

jboolean Boolean_N2J(bool value) { return value ? JNI_TRUE : JNI_FALSE; }

bool Boolean_J2N(jboolean value) { return value == 1; }

// Asks the VM for the kind of reference, not about the object: a local or weak global reference to
// the same object answers false.
bool isValidGlobalReference(JNIEnv* env, jobject reference) {
  return env != nullptr && reference != nullptr && env->GetObjectRefType(reference) == JNIGlobalRefType;
}

}  // namespace util
}  // namespace zubsdk
