// Light configurations, light states and a device's software-update record
// between native and Java form, and the name map of the software-update
// state. _N2J results are new local references the caller owns (null for a
// null input); _J2N results are new native objects the caller owns (null for
// a null Java object). Every function runs on the calling thread with its
// environment, takes no lock and leaves no exception pending.
#pragma once

#include <jni.h>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"

namespace zubsdk {
namespace jni {

// The six text members; back only "name" is read.
jobject LightConfiguration_N2J(JNIEnv* env, const LightConfiguration* configuration);
LightConfiguration* LightConfiguration_J2N(JNIEnv* env, jobject configuration);

// Every member the state holds; "light_model" and "light_swversion" when the
// state's parent is a light point with a configuration. Back, "reachable"
// and "colormode" are not read (the bridge reports them, a change never
// sends them), and a "color" with a native colour behind it gives its xy.
jobject LightState_N2J(JNIEnv* env, const LightState* state);
LightState* LightState_J2N(JNIEnv* env, jobject state);

// "lastInstall" when set; "updateState" the constant of the set state.
jobject DeviceSoftwareUpdate_N2J(JNIEnv* env, const DeviceSoftwareUpdate* update);

}  // namespace jni
}  // namespace zubsdk
