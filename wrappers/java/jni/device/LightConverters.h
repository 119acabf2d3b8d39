// Light points, light sources and multi-source luminaires from native to
// Java form, and the device dispatcher. Each fills the given Java object (a
// new one with the bridge session key when it is null; the identifier and
// light type of an existing object are never rewritten) and answers a new
// local reference to it, or null for a null device. Runs on the calling
// thread and leaves no exception pending.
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

}  // namespace jni
}  // namespace zubsdk
