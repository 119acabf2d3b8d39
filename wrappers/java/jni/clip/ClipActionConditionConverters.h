// Rule actions and conditions between native and Java form. Native to Java
// writes every member the native object has (its device, resource and body
// object through their own converters, with the bridge session key); Java
// to native reads only address, method and body of an action, and address,
// value and operator of a condition. _N2J results are new local references,
// _J2N results new native objects; both belong to the caller. No exception
// is left pending.
#pragma once

#include <jni.h>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"

namespace zubsdk {
namespace jni {

jobject ClipAction_N2J(JNIEnv* env, const ClipAction* action, jlong key);
ClipAction* ClipAction_J2N(JNIEnv* env, jobject action);
jobject ClipCondition_N2J(JNIEnv* env, const ClipCondition* condition, jlong key);
ClipCondition* ClipCondition_J2N(JNIEnv* env, jobject condition);

}  // namespace jni
}  // namespace zubsdk
