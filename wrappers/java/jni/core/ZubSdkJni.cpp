/*
 * Ties the library to the life of the Java VM. Loading records the VM, compares the Java and
 * native release strings and fills the class references the rest of the binding works with;
 * unloading ends the sessions first and then gives those references back. A load that misses a
 * class still tries the remaining ones, so the log is complete, then drops what it gathered and
 * throws with the first missing name. The VM pointer is the shared state: getJNIEnv depends on it,
 * so it is set before the first environment is asked for and cleared last on unload.
 */
#include "wrappers/java/jni/core/ZubSdkJni.h"

#include <cstring>
#include <string>

#include "src/Sdk.h"
#include "src/breakpad/Breakpad.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/JniCore.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace {

// Set at the start of JNI_OnLoad, cleared when the load is refused and at the end of JNI_OnUnload;
// while it is null getJNIEnv answers null on every thread.
JavaVM* g_vm = nullptr;

void log_zubsdk_jni_line(zubsdk_lib::log::LogType type, const std::string& text) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "JNI_ZubSDK - " << text
                       << zubsdk_lib::log::endl;
}

// Logs and throws a java/lang/RuntimeException with text.
void throw_zubsdk_runtime_exception(JNIEnv* env, const char* text) {
  // When this lookup fails, FindClass leaves its own error pending, so Java still sees an
  // exception, though not the one with text.
  jclass runtime_exception = env->FindClass("java/lang/RuntimeException");
  if (runtime_exception != nullptr) {
    env->ThrowNew(runtime_exception, text);
    env->DeleteLocalRef(runtime_exception);
  }
}

// Deletes every cached class reference made so far and clears the slots.
void release_zubsdk_class_cache(JNIEnv* env) {
  // Goes first because the member cache recognises these classes by the reference itself: its set
  // must be withdrawn before the references are deleted and their values can be used again for
  // other objects.
  zubsdk::jni::releaseMemberIds(env);
  for (std::size_t i = 0; i < zubsdk::jni::kClassCacheSize; ++i) {
    jclass* slot = zubsdk::jni::kClassCache[i].slot;
    // Made with newCountedGlobalRef, so it goes back through the matching counted call; the tools
    // class below is released with plain DeleteGlobalRef.
    zubsdk::jni::deleteCountedGlobalRef(env, *slot);
    *slot = nullptr;
  }
  if (zubsdk_lib::jni::g_cls_ref_tools != nullptr) {
    env->DeleteGlobalRef(zubsdk_lib::jni::g_cls_ref_tools);
    zubsdk_lib::jni::g_cls_ref_tools = nullptr;
  }
  zubsdk::jni::core::ClassInfoRegister::ReleaseClasses(env);
}

// Fills the class cache; every class is looked up even after a miss, so the
// log names all missing classes. Answers the first missing name, or "".
std::string fill_zubsdk_class_cache(JNIEnv* env) {
  std::string first_missing;
  for (std::size_t i = 0; i < zubsdk::jni::kClassCacheSize; ++i) {
    const zubsdk::jni::CachedClass& row = zubsdk::jni::kClassCache[i];
    jclass found = env->FindClass(row.name);
    if (found == nullptr) {
      // A failed FindClass leaves an error pending, and FindClass may not be called again until it
      // is cleared; without this the loop could not go on to the next class.
      if (env->ExceptionCheck()) {
        env->ExceptionClear();
      }
      log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, std::string("Class not found: ") + row.name);
      if (first_missing.empty()) {
        first_missing = row.name;
      }
      continue;
    }
    *row.slot = static_cast<jclass>(zubsdk::jni::newCountedGlobalRef(env, found));
    // Only the global reference is kept. Dropping the local one on each round keeps the loop from
    // filling the VM's local reference table.
    env->DeleteLocalRef(found);
  }
  return first_missing;
}

}  // namespace

JNIEnv* getJNIEnv(bool* /*attached*/) {
  if (g_vm == nullptr) {
    log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_WARNING, "Unknown JavaVM instance");
    return nullptr;
  }
  JNIEnv* env = nullptr;
  // A thread the VM already knows gets its existing environment and its attachment is not touched;
  // only the detached case below attaches.
  jint status = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  switch (status) {
    case JNI_OK:
      return env;
    case JNI_EDETACHED:
      // Attached until the thread ends: deliveries bound their local
      // references with frames of their own (ZubJNILocalFrame).
      env = zubsdk_lib::jni::attachCurrentThreadUntilExit(g_vm);
      if (env == nullptr) {
        log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Could not attach thread to vm!");
      }
      return env;
    case JNI_EVERSION:
      log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, "JNI version does not support thread attaching - stop");
      return nullptr;
    default:
      log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                          zubsdk_lib::jni::string_format("Unknown environment status: %i, - no JNIEnv",
                                                         static_cast<int>(status)));
      return nullptr;
  }
}

JavaVM* getJavaVM() { return g_vm; }

// Equal strings fit, and a Java side of "local.build" fits a native version that contains "local".
// For example "local.build" against "1.2-local" passes with a warning, "local.build" against "1.2"
// throws, and "1.2" against "1.2-local" throws because the text differs.
bool check_java_sdk_version_compatible_with(JNIEnv* env, const char* java_version, const char* native_version) {
  static const char kLocalBuild[] = "local.build";
  if (java_version == nullptr) {
    static const char kText[] = "Java SDK version cannot be retrieved for comparison, fatal error!";
    log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, kText);
    throw_zubsdk_runtime_exception(env, kText);
    return false;
  }
  if (std::strcmp(java_version, kLocalBuild) != 0) {
    // The text is compared exactly, with no notion of newer or older: "1.2" and "1.2.0" do not
    // match.
    if (std::strcmp(java_version, native_version) != 0) {
      log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR,
                          zubsdk_lib::jni::string_format(
                              "Java SDK version %s does not match binary version %s, fatal error!", java_version,
                              native_version));
      // The two version strings go to the log only; the exception carries a fixed text.
      throw_zubsdk_runtime_exception(env, "Java SDK version does not match binary version, fatal error!");
      return false;
    }
    return true;
  }
  log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_WARNING,
                      "Java SDK version indicated a local build. This is only acceptable for SDK development "
                      "environments!");
  if (std::strstr(native_version, "local") == nullptr) {
    static const char kText[] = "SDK Binary version is not a local build, fatal error!";
    log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, kText);
    throw_zubsdk_runtime_exception(env, kText);
    return false;
  }
  return true;
}

// Each step runs only when the one before gave a value. The flag keeps an empty Java string, which
// is compared like any other, apart from one that could not be read, which is passed on as null.
bool check_java_sdk_version_compatible(JNIEnv* env) {
  std::string java_version;
  bool java_version_present = false;
  jclass version_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/SDKVersion");
  if (version_class != nullptr) {
    jfieldID field = env->GetStaticFieldID(version_class, "SDKBinaryVersion", "Ljava/lang/String;");
    if (field != nullptr) {
      auto value = static_cast<jstring>(env->GetStaticObjectField(version_class, field));
      if (value != nullptr) {
        const char* chars = env->GetStringUTFChars(value, nullptr);
        if (chars != nullptr) {
          // Copied before the release, since chars is no longer valid after ReleaseStringUTFChars.
          java_version = chars;
          java_version_present = true;
          env->ReleaseStringUTFChars(value, chars);
        }
        env->DeleteLocalRef(value);
      }
    }
    env->DeleteLocalRef(version_class);
  }
  // A missing class or field counts as a missing value.
  if (env->ExceptionCheck()) {
    // Has to happen before the comparison, which may call FindClass and ThrowNew; neither may be
    // called with an exception pending.
    env->ExceptionClear();
  }
  return check_java_sdk_version_compatible_with(env, java_version_present ? java_version.c_str() : nullptr,
                                                zubsdk::Sdk::get_version());
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_INFO, "JNI_OnLoad called");
  // Must come before getJNIEnv, which answers null as long as this is unset.
  g_vm = vm;
  zubsdk::jni::ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env == nullptr) {
    // Without an environment no class can be looked up, so the version check and the cache are
    // skipped and the core's answer is passed on.
    return zubsdk::jni::core::Init(vm, reserved);
  }
  // With the exception pending the VM fails the load and unloads the
  // library; nothing else may call into the VM before it sees it.
  if (!check_java_sdk_version_compatible(env)) {
    g_vm = nullptr;
    return JNI_VERSION_1_6;
  }
  zubsdk_lib::jni::init(vm);
  std::string first_missing;
  // Read after init; null is treated as a missing class. The load goes on regardless, with any
  // error cleared, so that the log names the other missing classes too.
  if (zubsdk_lib::jni::g_cls_ref_tools == nullptr) {
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    }
    first_missing = "com/tarnell/lighting/zub/sdk/wrapper/utilities/NativeTools";
    log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Class not found: " + first_missing);
  }
  std::string cache_missing = fill_zubsdk_class_cache(env);
  // The first miss wins, in the order tools class, class cache, enumeration classes. With one
  // cache class and one enumeration class missing, the exception names the cache class.
  if (first_missing.empty()) {
    first_missing = cache_missing;
  }
  std::string enum_missing;
  jint version = zubsdk::jni::core::Init(vm, reserved, &enum_missing);
  if (first_missing.empty()) {
    first_missing = enum_missing;
  }
  if (!first_missing.empty()) {
    release_zubsdk_class_cache(env);
    g_vm = nullptr;
    jclass no_class = env->FindClass("java/lang/NoClassDefFoundError");
    if (no_class != nullptr) {
      env->ThrowNew(no_class, first_missing.c_str());
      env->DeleteLocalRef(no_class);
    }
    // The pending error is what fails the load, not this value.
    return version;
  }
  // Comes last because it copies the slots filled above; a class added later would not be
  // recognised by its reference and would need IsSameObject on every lookup.
  zubsdk::jni::rememberCachedClasses(env);
  return version;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
  log_zubsdk_jni_line(zubsdk_lib::log::LOG_TYPE_INFO, "JNI_OnUnLoad called");
  zubsdk::jni::cleanupSessions();
  // Sessions destroyed from here on would call into a VM being unloaded
  // from under them: every cleanup ends before the references go.
  zubsdk::jni::shutdownSessionCleanup();
  zubsdk::Breakpad::deinit();
  {
    zubsdk::jni::ZubJNIEnv scope;
    JNIEnv* env = getJNIEnv(&scope.attached);
    // Without an environment the references cannot be deleted, but the VM pointer is still
    // cleared.
    if (env != nullptr) {
      release_zubsdk_class_cache(env);
    }
    // Cleared after the release, because getJNIEnv above still needs it.
    g_vm = nullptr;
  }
}
