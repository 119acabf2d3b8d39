// The binding's frame: what happens when a Java VM loads and unloads the
// library, the check that the Java classes come from the library's release,
// and the environment of the calling thread.
//
// JNI_OnLoad and JNI_OnUnload run on the VM's loading thread. getJNIEnv may
// be called from any thread, SDK threads included: a thread it attaches
// becomes a daemon thread of the VM and stays attached until it ends, when a
// thread-exit hook detaches it. After unload it answers null, so callbacks
// that arrive late deliver nothing.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* reserved);
}

// The calling thread's environment, or null (with a log line). *attached
// (when given) is left alone: no caller's scope detaches the thread, which
// stays attached until it ends.
JNIEnv* getJNIEnv(bool* attached);

// The VM the library was loaded by; null before load and after unload.
JavaVM* getJavaVM();

// Compares SDKVersion.SDKBinaryVersion with the library's release and throws
// a java/lang/RuntimeException into Java when they do not fit. Returns false
// when it threw (the exception is pending).
bool check_java_sdk_version_compatible(JNIEnv* env);

// The check itself, given the Java release string (null when it could not
// be read) and the native one.
bool check_java_sdk_version_compatible_with(JNIEnv* env, const char* java_version, const char* native_version);
