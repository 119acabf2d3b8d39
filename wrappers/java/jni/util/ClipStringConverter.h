// clip::String as a Java byte array: the text's bytes up to its first NUL,
// without the NUL. An unset string is a Java null and back.
#pragma once

#include <jni.h>

#include "src/domain/types/clip/String.h"

namespace zubsdk {
namespace jni {
namespace clip {

// A new local byte array; null for null or an unset string.
jbyteArray String_N2J(JNIEnv* env, const zubsdk::clip::String* text);

// A new set string the caller owns (the bytes and a NUL; an embedded NUL
// ends it); null for a null array.
zubsdk::clip::String* String_J2N(JNIEnv* env, jbyteArray bytes);

}  // namespace clip
}  // namespace jni
}  // namespace zubsdk
