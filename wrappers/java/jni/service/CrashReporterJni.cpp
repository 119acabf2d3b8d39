/*
 * Carries crash dump paths from Breakpad to Java and offers natives that provoke crashes and
 * exceptions for testing. initNative builds a reporter, gives Breakpad a raw pointer to it and
 * keeps ownership in a global guarded by a mutex. When a dump is reported, dump_notification
 * starts a thread that looks up the Java callback and calls it, and returns only after that thread
 * is done. Java exceptions raised during the delivery are described and cleared on that thread,
 * while those of the test natives are left for the Java caller.
 */
#include "wrappers/java/jni/service/CrashReporter.h"

#include <jni.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "com_tarnell_lighting_zub_sdk_wrapper_CrashReporter.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest.h"
#include "src/breakpad/Breakpad.h"
#include "src/breakpad/CrashTest.h"
#include "support/logging/Log.h"
#include "support/threading/Thread.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/ZubSdkJni.h"
#include "wrappers/java/jni/util/StringUtil.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {
namespace {

const char kCrashReporterTag[] = "CrashReporter";

void log_crash_reporter_line(zubsdk_lib::log::LogType type, const std::string& message) {
  zubsdk_lib::log::log << type << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << kCrashReporterTag << " - "
                       << message << zubsdk_lib::log::endl;
}

// Describes and clears a pending Java exception; true when there was one.
bool crash_reporter_exception_cleared(JNIEnv* env) {
  // JNI forbids most calls while an exception is pending, so this check has to follow each step
  // that may throw before the next JNI call is made.
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

std::mutex g_crash_reporter_mutex;  // guards g_crash_reporter
// Owns the reporter whose raw pointer Breakpad was given, so it must not be reset while Breakpad
// may still use that pointer.
std::unique_ptr<CrashReporter> g_crash_reporter;

}  // namespace

// The class reference received by a native is valid only during that call; the global reference
// made here lets a later crash thread use the class.
CrashReporter::CrashReporter(JNIEnv* env, jclass java_class) : _java_class(env, java_class) {}

void CrashReporter::dump_notification(const char* path) {
  // The null test is needed because constructing a std::string from a null pointer is undefined.
  const std::string dump_path = path != nullptr ? path : "";
  log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Crash occured in Zub SDK. Dump stored at " + dump_path);
  {
    // The lambda has its own copy of the path but borrows this. The enclosing block makes that
    // work, since the thread ends before the reporter can go on.
    zubsdk_lib::Thread notifier([this, dump_path] { callback_java(dump_path.c_str()); });
  }  // destroying the thread waits for it
  log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Done with dump_notification");
}

void CrashReporter::callback_java(const char* path) {
  ZubJNIDeliveryScope scope;
  // With no usable JNI environment or no class reference, nothing can be reported to Java, so the
  // method ends without callback or exception.
  if (!scope || !_java_class) {
    return;
  }
  JNIEnv* env = scope.env();
  // The field is read at every dump, not at initNative, so a callback that Java sets or replaces
  // later is the one that gets called.
  jfieldID field = zubsdk::jni::cachedStaticFieldId(env, _java_class.get(), "callbackInstance",
                                         "Lcom/tarnell/lighting/zub/sdk/wrapper/CrashReporterCallback;");
  jobject callback = field != nullptr ? env->GetStaticObjectField(_java_class.get(), field) : nullptr;
  // Clears what a failed field lookup may have left, so that this case continues in the branch
  // without a callback.
  crash_reporter_exception_cleared(env);
  if (callback != nullptr) {
    log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Crash occurred - Preparing dump notification callback");
    jmethodID notify = zubsdk::jni::cachedMethodId(env, g_cls_ref_crash_reporter_callback, "notifyCrashDump",
                                                   "(Ljava/lang/String;)V");
    jstring java_path = stringutil::toJava(env, path);
    // The exception test stands first so that it also clears a pending exception when notify is
    // null. It covers both the method lookup and the string creation above.
    if (!crash_reporter_exception_cleared(env) && notify != nullptr) {
      log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Crash occurred - Calling dump notification callback");
      // Lives to the end of this block and so spans both the Java call and the clearing of its
      // exception.
      ZubJavaDelivery delivery;
      env->CallVoidMethod(callback, notify, java_path);
      // An exception thrown by the Java callback ends here; otherwise it would still be pending
      // for the JNI calls that follow.
      crash_reporter_exception_cleared(env);
    }
    if (java_path != nullptr) {
      env->DeleteLocalRef(java_path);
    }
    env->DeleteLocalRef(callback);
  } else {
    log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_ERROR, "Crash occurred - No callback found, throwing exception");
    env->ThrowNew(g_cls_ref_exception_runtime, (std::string("Zub SDK crashed, dump stored at ") + path).c_str());
    // The thread is the library's own: the exception has no Java caller to
    // reach, so it is described where it was raised.
    crash_reporter_exception_cleared(env);
  }
  log_crash_reporter_line(zubsdk_lib::log::LOG_TYPE_DEBUG, "Finished Java callback");
}

CrashReporter* current_crash_reporter() {
  // The lock covers reading the pointer, not what the caller does with it afterwards.
  std::lock_guard<std::mutex> lock(g_crash_reporter_mutex);
  return g_crash_reporter.get();
}

}  // namespace jni
}  // namespace zubsdk

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_CrashReporter_initNative(JNIEnv* env, jclass cls,
                                                                                         jobject, jstring path) {
  std::unique_ptr<char[]> native_path(zubsdk::stringutil::toNative(env, path));
  zubsdk::jni::log_crash_reporter_line(
      zubsdk_lib::log::LOG_TYPE_DEBUG,
      std::string("CrashReporter dump path: ") + (native_path ? native_path.get() : zubsdk_lib::log::LOG_NULLPTR));
  auto reporter = std::make_unique<zubsdk::jni::CrashReporter>(env, cls);
  // Held across both init and the replacement below, so two concurrent initNative calls cannot
  // leave Breakpad with one reporter and the global with another.
  std::lock_guard<std::mutex> lock(zubsdk::jni::g_crash_reporter_mutex);
  const zubsdk::ReturnCode code = zubsdk::Breakpad::init(reporter.get(), native_path.get());
  // Success installs the new reporter and an error removes the earlier one;
  // only a refused folder leaves the earlier one with the crash glue.
  if (code == zubsdk::RETURN_CODE_SUCCESS || code == zubsdk::RETURN_CODE_ERROR) {
    // The assignment deletes the earlier reporter, which is why it comes after init has returned.
    // With any other code the new reporter is deleted at the end of this function.
    zubsdk::jni::g_crash_reporter = std::move(reporter);
  }
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_CrashReporter_deinit(JNIEnv*, jclass) {
  // The reporter object itself is kept, so current_crash_reporter still returns it after this
  // call.
  zubsdk::Breakpad::deinit();
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_CrashReporter_getLatestDumpFilePath(JNIEnv* env,
                                                                                                       jclass) {
  return zubsdk::stringutil::toJava(env, zubsdk::Breakpad::get_latest_dump_file_path());
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeSigAbrtOnCore(JNIEnv*,
                                                                                                     jclass) {
  zubsdk::CrashTest::invoke_sigabrt();
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeSigSegVOnCore(JNIEnv*,
                                                                                                     jclass) {
  zubsdk::CrashTest::invoke_sigsegv();
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeSigAbrtOnWrapper(JNIEnv*,
                                                                                                        jclass) {
  // Aborts directly in the wrapper's code, whereas invokeSigAbrtOnCore goes through the library's
  // CrashTest.
  std::abort();
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeSigSegVOnWrapper(JNIEnv*,
                                                                                                        jclass) {
  __builtin_trap();
}

JNIEXPORT void JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeDirectJavaExceptionOnWrapper(JNIEnv* env, jclass) {
  // ThrowNew only marks the exception as pending; Java sees it once this native has returned.
  env->ThrowNew(zubsdk::jni::g_cls_ref_exception_runtime, "Zub SDK invoked runtime exception");
}

JNIEXPORT void JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_testing_CrashTest_invokeIndirectJavaExceptionOnWrapper(JNIEnv* env,
                                                                                                  jclass cls) {
  // Here the exception comes from Java code called by the native, in contrast to the one thrown
  // directly above.
  jmethodID method = zubsdk::jni::cachedStaticMethodId(env, cls, "causeNullPointerException", "()V");
  if (method != nullptr) {
    env->CallStaticVoidMethod(cls, method);  // its exception stays pending for the Java caller
  }
}

}  // extern "C"
