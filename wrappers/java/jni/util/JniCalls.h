// Checked forms of the JNI calls the converters make: each finds its member
// by name and signature (the ID cache asks the VM once per class and member,
// MemberIds.h), makes the call, and when a
// Java exception is raised on the way logs it under tag, clears it and
// answers null or false. No JNI call is ever made with an exception pending.
#pragma once

#include <jni.h>

namespace zubsdk {
namespace jni {

// A new object of cls through its constructor of signature; null on failure.
jobject constructObject(JNIEnv* env, jclass cls, const char* signature, const char* tag, ...);

// Calls the object's void method; false on failure.
bool callVoidMethod(JNIEnv* env, jobject object, const char* name, const char* signature, const char* tag, ...);

// Calls the object's int method; fallback on failure.
jint callIntMethod(JNIEnv* env, jobject object, const char* name, const char* signature, jint fallback,
                   const char* tag);

// Writes value into the object's field and deletes value's local reference.
// A null value is not written (the field keeps what it had).
void setObjectFieldAndRelease(JNIEnv* env, jobject object, const char* name, const char* signature, jobject value,
                              const char* tag);

// The object's field (a new local reference), or null.
jobject getObjectField(JNIEnv* env, jobject object, const char* name, const char* signature, const char* tag);

}  // namespace jni
}  // namespace zubsdk
