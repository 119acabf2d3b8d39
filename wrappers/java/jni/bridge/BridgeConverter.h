// The refresh of a Java bridge from the native one: its name and its state
// (the state object is made with the bridge's key when the Java bridge has
// none). Runs with the bridge session's bridge mutex held by the caller.
#pragma once

#include <jni.h>

#include <cstddef>

#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/types/DomainType.h"

namespace zubsdk {

class IBridgeResource;
class IBridgeState;
class IDevice;

namespace jni {

// Writes native into java_bridge (a global, weak or local reference); logs
// and does nothing when either is null or the reference is invalid. The
// state goes through the mirror of the bridge's session (BridgeStateMirror),
// which converts only what changed since its last write; without the session
// it is converted whole.
void Bridge_N2J(JNIEnv* env, jobject java_bridge, IBridge* native);

// Writes the native state into java_state (made with key when null) and
// answers it; the caller owns a returned new local reference.
jobject BridgeState_N2J(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key);

// The elements of the Java state's lists. Devices: the lights, then the
// sensors. Resources: those of each kind here in this order; the timers
// come from their own kind, not from among the schedules.
constexpr std::size_t kBridgeStateResourceKindCount = 9;
extern const DomainType kBridgeStateResourceKinds[kBridgeStateResourceKindCount];

// Converts one element (a light or luminaire when light is set, else a
// sensor; a resource) inside a local frame of its own and stores it at
// index of array; false, with the slot left null, when the conversion gives
// nothing.
bool storeBridgeStateDevice(JNIEnv* env, jobjectArray array, jsize index, const IDevice* device, bool light,
                            jlong key);
bool storeBridgeStateResource(JNIEnv* env, jobjectArray array, jsize index, const IBridgeResource* resource,
                              jlong key);

}  // namespace jni
}  // namespace zubsdk
