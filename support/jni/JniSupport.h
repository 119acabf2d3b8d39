// The support library's holder of the Java VM: the VM pointer the binding
// was loaded by, an environment for the calling thread, printf-style
// formatting for log texts, and the cached class utilities/NativeTools.
//
// init runs once, from the binding's load on the VM's loading thread; the
// VM pointer and the class reference are plain globals written there and
// only read afterwards (no lock). getJNIEnv may be called from any thread.
//
// Threads the library attaches stay attached: an attach and a detach cost
// some thousand times a call on an attached thread, and SDK threads deliver
// many times. Such a thread is a daemon thread of the VM (it never holds the
// VM's exit back) and is detached by a thread-exit hook when it ends.
#pragma once

#include <jni.h>

#include <string>

namespace zubsdk_lib {
namespace jni {

// The VM handed to init; never cleared.
extern JavaVM* g_vm;
// Global reference to utilities/NativeTools, made by init; null when the
// class could not be found (the load then fails, see the binding's load).
extern jclass g_cls_ref_tools;

// Stores vm and caches utilities/NativeTools with an environment of the
// calling thread. Leaves any exception of the lookup pending for the caller.
void init(JavaVM* vm);

// The calling thread's environment, attaching the thread (until it ends)
// when the VM does not know it yet; *attached (when given) is left alone: no
// caller detaches. Null (with an error line) when the VM cannot give one.
// Unlike the binding's own accessor it does not test for a missing VM.
JNIEnv* getJNIEnv(bool* attached = nullptr);

// Attaches the calling thread to vm as a daemon thread and registers the
// thread-exit hook that detaches it when the thread ends (while the VM still
// counts it as attached). Null when the VM refuses; nothing is registered
// then. For a thread the VM does not know yet.
JNIEnv* attachCurrentThreadUntilExit(JavaVM* vm);

JavaVM* getJavaVM();

// printf-style formatting into a standard string of any length.
std::string string_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace jni
}  // namespace zubsdk_lib
