// Texts of Java object members: the byte-array and string-array members the
// converters read as native strings. Every function takes the calling
// thread's environment and leaves no exception pending (a raised one is
// logged and cleared).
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

}  // namespace util
}  // namespace zubsdk
