// Sensors and compound sensors between native and Java form. The _N2J forms
// fill the given Java sensor (a new one with the bridge session key when it
// is null) and answer a new local reference to it, or null (with an error
// line) for a null sensor or a kind they do not know. The _J2N forms build
// a new native sensor detached from any bridge state, which the caller
// owns. Every function runs on the calling thread and leaves no exception
// pending.
#pragma once

#include <jni.h>

#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/Sensor.h"

namespace zubsdk {
namespace jni {

// The generic sensor (203) writes only its identifier; a compound sensor
// goes to CompoundSensor_N2J.
jobject Sensor_N2J(JNIEnv* env, const Sensor* sensor, jlong key);
jobject Sensor_N2J(JNIEnv* env, const Sensor* sensor, jobject existing, jlong key);
Sensor* Sensor_J2N(JNIEnv* env, jobject sensor);

// A refresh empties the Java member list ("clearSensors") and adds each
// member again as a new Java sensor; an existing object keeps its
// identifier.
jobject CompoundSensor_N2J(JNIEnv* env, const CompoundSensor* sensor, jlong key);
jobject CompoundSensor_N2J(JNIEnv* env, const CompoundSensor* sensor, jobject existing, jlong key);
CompoundSensor* CompoundSensor_J2N(JNIEnv* env, jobject sensor);

}  // namespace jni
}  // namespace zubsdk
