// The CLIP responses of an answer as a Java array of
// domain/clip/ClipResponse, one slot per response: each built with its
// resource name and every value the response carries (enumerations through
// the response's FromInt setters, boxed values and strings into fields).
// A group-type value has no member on the Java side and is not passed on.
// The result is a new local reference the caller owns; no exception is left
// pending.
#pragma once

#include <jni.h>

#include "src/domain/object/ClipResponse.h"
#include "support/std/Vector.h"

namespace zubsdk {
namespace jni {

jobjectArray ClipResponseList_N2J(JNIEnv* env, const zubsdk_lib::Vector<const ClipResponse*>& responses);

// One response; null for null.
jobject ClipResponse_N2J(JNIEnv* env, const ClipResponse* response);

}  // namespace jni
}  // namespace zubsdk
