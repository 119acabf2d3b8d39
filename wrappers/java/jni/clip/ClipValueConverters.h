// The CLIP value types between native and Java form. An unset value is a
// Java null and a Java null a null pointer (the caller then leaves the
// native member unset); a null native pointer is a Java null. The
// enumerations alert, colour mode and effect are Java constants: an unset
// one is the constant "fromValue" answers for -1, and a constant whose
// "getValue" is -1 is an unset native enumeration.
//
// _N2J results are new local references the caller owns; _J2N results are
// new native values the caller owns. Every function takes the calling
// thread's environment and leaves no exception pending.
#pragma once

#include <jni.h>

#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"

namespace zubsdk {
namespace jni {
namespace clip {

jobject Alert_N2J(JNIEnv* env, const zubsdk::clip::Alert* value);
zubsdk::clip::Alert* Alert_J2N(JNIEnv* env, jobject value);
jobject ColorMode_N2J(JNIEnv* env, const zubsdk::clip::ColorMode* value);
zubsdk::clip::ColorMode* ColorMode_J2N(JNIEnv* env, jobject value);
jobject Effect_N2J(JNIEnv* env, const zubsdk::clip::Effect* value);
zubsdk::clip::Effect* Effect_J2N(JNIEnv* env, jobject value);

jobject Boolean_N2J(JNIEnv* env, const zubsdk::clip::Boolean* value);
zubsdk::clip::Boolean* Boolean_J2N(JNIEnv* env, jobject value);
jobject Integer_N2J(JNIEnv* env, const zubsdk::clip::Integer* value);
zubsdk::clip::Integer* Integer_J2N(JNIEnv* env, jobject value);
jobject Double_N2J(JNIEnv* env, const zubsdk::clip::Double* value);
zubsdk::clip::Double* Double_J2N(JNIEnv* env, jobject value);
jobject DoublePair_N2J(JNIEnv* env, const zubsdk::clip::DoublePair* value);
zubsdk::clip::DoublePair* DoublePair_J2N(JNIEnv* env, jobject value);
// Milliseconds since 1970 both ways, signed: an instant before 1970 keeps
// its sign.
jobject Date_N2J(JNIEnv* env, const zubsdk::clip::Date* value);
zubsdk::clip::Date* Date_J2N(JNIEnv* env, jobject value);

// A clip::String as a Java String (through NativeTools), for the members
// declared "Ljava/lang/String;".
jstring String_N2JS(JNIEnv* env, const zubsdk::clip::String* value);
zubsdk::clip::String* String_JS2N(JNIEnv* env, jstring value);

}  // namespace clip
}  // namespace jni
}  // namespace zubsdk
