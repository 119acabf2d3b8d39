// Light points, light sources and multi-source luminaires between native and
// Java form, and the device dispatchers. Each _N2J fills the given Java
// object (a new one with the bridge session key when it is null; the
// identifier and light type of an existing object are never rewritten) and
// answers a new local reference to it, or null for a null device.
//
// The _J2N forms of lights that live in a bridge (the light point's lookup
// form, light sources, luminaires) find the device in the bridge state of
// the Java object's bridge session and answer the copy that state hands
// out; every other _J2N builds a new detached device. Either way the caller
// owns the result; null (with an error line where the reason is worth one)
// when there is nothing to answer. Every function runs on the calling
// thread and leaves no exception pending; the lookups take only the bridge
// state's own lock.
#pragma once

#include <jni.h>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"

namespace zubsdk {
namespace jni {

jobject LightPoint_N2J(JNIEnv* env, const LightPoint* light, jobject existing, jlong key);
// The light list is replaced: "lights" becomes null and each member light
// point is added again.
jobject LightSource_N2J(JNIEnv* env, const LightSource* source, jobject existing, jlong key);
jobject MultiSourceLuminaire_N2J(JNIEnv* env, const MultiSourceLuminaire* luminaire, jobject existing, jlong key);

// By kind: luminaire (251), light source (252), light point (202), sensor
// (203). Luminaires and light sources are light points too, so they are
// tested first; anything else gives null.
jobject Device_N2J(JNIEnv* env, const IDevice* device, jobject existing, jlong key);

// The lookup form (lookup true) finds the light in its bridge session's
// state: through its luminaire and light source when the Java light names
// both, else directly by its identifier. The building form makes a new
// detached light of the identifier, state and configuration.
LightPoint* LightPoint_J2N(JNIEnv* env, jobject light);
LightPoint* LightPoint_J2N(JNIEnv* env, jobject light, unsigned char lookup);
// Found in the luminaire its Java object names ("mslIdentifier").
LightSource* LightSource_J2N(JNIEnv* env, jobject source);
MultiSourceLuminaire* MultiSourceLuminaire_J2N(JNIEnv* env, jobject luminaire);

// By the Java device's "isOfType": sensor (203), light point (202, lookup
// form), light source (252), luminaire (251); anything else gives null.
IDevice* Device_J2N(JNIEnv* env, jobject device);

}  // namespace jni
}  // namespace zubsdk
