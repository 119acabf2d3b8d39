// Converters of devices, resources and states that the action, condition
// and callback converters call. Until the device and resource converters
// exist, each answers null (so what it would fill stays unwritten).
// Results are new local references the caller owns.
#pragma once

#include <jni.h>

namespace zubsdk {

class BridgeConfiguration;
class IBridgeResource;
class IDevice;
class IDomainObject;
class LightState;
class Scene;
class SensorState;

namespace jni {

// A new Java device of the bridge session key.
jobject Device_N2J(JNIEnv* env, const IDevice* device, jlong key);
// A new Java resource of the bridge session key.
jobject Resource_N2J(JNIEnv* env, const IBridgeResource* resource, jlong key);
// The filling form: updates existing (a new object when it is null).
jobject Resource_N2J(JNIEnv* env, const IBridgeResource* resource, jobject existing, jlong key);
// The filling form: updates existing (a new object when it is null).
jobject Scene_N2J(JNIEnv* env, const Scene* scene, jobject existing, jlong key);
jobject LightState_N2J(JNIEnv* env, const LightState* state);
jobject SensorState_N2J(JNIEnv* env, const SensorState* state);
// A new Java BridgeConfiguration with every part filled.
jobject BridgeConfiguration_N2J(JNIEnv* env, const BridgeConfiguration* configuration);
// Updates java_object (a device or resource; a new one when it is null) from
// native in place; answers a new local reference to it, or null (with
// "Domain Type not supported, cannot translate") for a kind it does not
// know. Built in DomainObjectConverter.cpp.
jobject DomainObject_N2J(JNIEnv* env, const IDomainObject* native, jobject java_object, jlong key);

}  // namespace jni
}  // namespace zubsdk
