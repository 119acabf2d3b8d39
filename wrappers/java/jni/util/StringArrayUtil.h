// Lists of CLIP strings as Java arrays of byte arrays ("[[B").
#pragma once

#include <jni.h>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/String.h"
#include "support/std/Vector.h"

namespace zubsdk {
namespace stringarrayutil {

// A new Java array of element class [B, element i the bytes of string i
// (null for a null or unset string); null when the array cannot be made.
jobjectArray StringArrayToJByteArray(JNIEnv* env, const zubsdk::clip::Array<zubsdk::clip::String>& strings);
jobjectArray StringArrayToJByteArray(JNIEnv* env, const zubsdk_lib::Vector<zubsdk::clip::String*>& strings);

}  // namespace stringarrayutil
}  // namespace zubsdk
