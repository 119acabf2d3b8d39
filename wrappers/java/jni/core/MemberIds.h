// Field and method IDs, each asked of the VM once per class and member and
// kept beside the class cache until the library is unloaded: every
// conversion, event and answer reads members by name and signature through
// here instead of looking them up again.
//
// An ID is found by the class and the member's name, signature and kind.
// Classes of the class cache (and the enumeration classes the load looks
// up) are recognised by their reference alone; any other class (a local
// reference, the class of an object) is compared with the VM's IsSameObject.
// A member the class does not have is remembered too: the first lookup
// leaves the VM's NoSuchFieldError or NoSuchMethodError pending, as
// GetFieldID does, later ones answer null with nothing pending.
//
// Threads: any thread may look up at any time after the load; reads take no
// lock (entries are published once and never change). The load fills the
// set of cached classes and the unload empties the cache, both on the VM's
// loading thread while no native runs.
#pragma once

#include <jni.h>

#include <cstdint>

namespace zubsdk {
namespace jni {

// The IDs of cls's members; null when cls has no such member (or cls or env
// is null).
jfieldID cachedFieldId(JNIEnv* env, jclass cls, const char* name, const char* signature);
jfieldID cachedStaticFieldId(JNIEnv* env, jclass cls, const char* name, const char* signature);
jmethodID cachedMethodId(JNIEnv* env, jclass cls, const char* name, const char* signature);
jmethodID cachedStaticMethodId(JNIEnv* env, jclass cls, const char* name, const char* signature);

// The same for the class of object (its own class, not a declared one).
jfieldID cachedFieldIdOf(JNIEnv* env, jobject object, const char* name, const char* signature);
jmethodID cachedMethodIdOf(JNIEnv* env, jobject object, const char* name, const char* signature);

// How often the VM was asked for a member ID through this cache so far: a
// test's proof that repeated conversions ask it nothing more.
int64_t memberIdLookups();

// Called by the load once the class cache is filled: the classes whose
// references live until unload, recognised without a call into the VM.
void rememberCachedClasses(JNIEnv* env);
// Called by the unload: forgets every ID and cached class.
void releaseMemberIds(JNIEnv* env);

}  // namespace jni
}  // namespace zubsdk
