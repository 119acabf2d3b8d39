// Small conversions of the binding: byte-array and string-array members of
// Java objects, arrays to lists, and boxed integers and booleans. Every
// function takes the calling thread's environment and leaves no exception
// pending (a raised one is logged and cleared).
#pragma once

#include <jni.h>

#include <string>

#include "support/std/Vector.h"

namespace zubsdk {
namespace util {

// The text of the object's "[B" field of that name; "" for a null object,
// a missing field or a null value.
std::string jbyteArrayToString(JNIEnv* env, jobject object, const char* field_name);

// A new vector (the caller owns it) of the strings of the object's
// "[Ljava/lang/String;" field of that name or, without such a field, of the
// result of its "()[Ljava/lang/String;" method of that name. Empty when
// neither exists or the array is null; a null element gives "".
zubsdk_lib::Vector<std::string>* jstringArrayToStringVector(JNIEnv* env, jobject object, const char* member_name);

// A java/util/List of the array's elements (NativeTools.arrayToList).
jobject jArrayTojList(JNIEnv* env, jobjectArray array);

// A new java/lang/Integer, and its value (0 for null).
jobject Integer_N2J(JNIEnv* env, int value);
int Integer_J2N(JNIEnv* env, jobject value);

jboolean Boolean_N2J(bool value);
// True only for exactly 1.
bool Boolean_J2N(jboolean value);

// Non-null and a global reference.
bool isValidGlobalReference(JNIEnv* env, jobject reference);

}  // namespace util
}  // namespace zubsdk
