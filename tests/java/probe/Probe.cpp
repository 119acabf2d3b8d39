// The test probe: a test-only JNI library that tells Java tests what only
// native code can read. Never installed.
#include <jni.h>
#include <jvmti.h>

#include <cstring>

#include "com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe.h"
#include "src/persistence/Persistence.h"
#include "support/logging/Log.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"

extern "C" {

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_jniGlobalRefCount(JNIEnv* env,
                                                                                                      jclass) {
  // The counter takes the JavaVM, which belongs to the process, and not the JNIEnv, which is valid
  // only on its own thread.
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  return static_cast<jint>(zub_test::count_jni_global_refs(vm));
}

JNIEXPORT jlong JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_bindingGlobalRefCount(JNIEnv*,
                                                                                                          jclass) {
  // This number comes from the binding's own bookkeeping, while jniGlobalRefCount goes through the
  // VM, so a test can read the two apart.
  return zubsdk::jni::liveGlobalRefCount();
}

JNIEXPORT jlong JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_bindingWeakGlobalRefCount(JNIEnv*, jclass) {
  return zubsdk::jni::liveWeakGlobalRefCount();
}

JNIEXPORT jlong JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_registeredSessionCount(JNIEnv*,
                                                                                                           jclass) {
  return static_cast<jlong>(zubsdk::jni::registeredSessionCount());
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_waitForSessionCleanup(JNIEnv*,
                                                                                                         jclass) {
  zubsdk::jni::waitForSessionCleanup();
}

JNIEXPORT void JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_setConsoleLog(JNIEnv*, jclass,
                                                                                                 jint level) {
  // The Java int is cast without a range check, so the Java side has to pass a number that
  // LogLevel defines. The level is set for all log components at once.
  zubsdk_lib::log::log.set_console_log(static_cast<zubsdk_lib::log::LogLevel>(level),
                                       zubsdk_lib::log::LOG_COMPONENT_ALL);
}

JNIEXPORT jint JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_testsupport_Probe_setStorageLocation(
    JNIEnv* env, jclass, jstring location) {
  const char* chars = env->GetStringUTFChars(location, nullptr);
  // JNI returns null here when it can't provide the characters, with an exception pending in the
  // VM. Nothing was acquired then, so nothing is released.
  if (chars == nullptr) {
    return -101;
  }
  // The result is kept in a variable because chars has to be released before returning, and it
  // must not be read after that. The device argument is fixed, so Java tests choose only the
  // directory.
  int result = zubsdk::Persistence::set_storage_location(chars, "probe-device");
  env->ReleaseStringUTFChars(location, chars);
  return result;
}

}  // extern "C"
