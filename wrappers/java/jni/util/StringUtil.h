// Strings between Java and native form. Java strings cross as the UTF-8
// bytes utilities/NativeTools makes of them; native text crosses as its
// bytes up to the first NUL. A heap string is a NUL-terminated char array
// made with new[] that the caller frees with delete[].
//
// Every function takes the calling thread's environment and leaves no
// exception pending: a Java exception raised on the way is logged and
// cleared, and the function answers null.
#pragma once

#include <jni.h>

namespace zubsdk {
namespace stringutil {

// Heap string of the Java string's bytes; null for null (or when the bytes
// cannot be had).
char* toNative(JNIEnv* env, jstring text);

// A new Java string of the text's bytes; null for a null pointer.
jstring toJava(JNIEnv* env, const char* text);

// A new Java byte array of the text's bytes, without the NUL; null for null.
jbyteArray StringToByteArray(JNIEnv* env, const char* text);

// Heap string of length + 1 bytes: the array's bytes and a NUL; null for
// null. Bytes after an embedded NUL are copied but end the text for C.
char* ByteArrayToString(JNIEnv* env, jbyteArray bytes);

}  // namespace stringutil
}  // namespace zubsdk
