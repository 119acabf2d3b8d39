// The refresh of a Java bridge from the native one: its name and its state
// (the state object is made with the bridge's key when the Java bridge has
// none). Runs with the bridge session's bridge mutex held by the caller.
#pragma once

#include <jni.h>

#include "src/domain/object/device/bridge/IBridge.h"

namespace zubsdk {

class IBridgeState;

namespace jni {

// Writes native into java_bridge (a global, weak or local reference); logs
// and does nothing when either is null or the reference is invalid.
void Bridge_N2J(JNIEnv* env, jobject java_bridge, IBridge* native);

// Writes the native state into java_state (made with key when null) and
// answers it; the caller owns a returned new local reference.
jobject BridgeState_N2J(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key);

}  // namespace jni
}  // namespace zubsdk
