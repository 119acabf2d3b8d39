// Sensor configurations and sensor states of every sensor kind between
// native and Java form, and the dispatchers that pick the light or sensor
// converter by the kind of device. _N2J results are new local references
// the caller owns (null for a null input or a kind the converter does not
// know, with an error line); _J2N results are new native objects the caller
// owns. The devices handed to the dispatchers are borrowed for the call.
// Every function runs on the calling thread, takes no lock and leaves no
// exception pending.
#pragma once

#include <jni.h>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/object/device/sensor/SensorConfiguration.h"
#include "src/domain/object/device/sensor/SensorState.h"

namespace zubsdk {
namespace jni {

// The Java class follows the configuration's own kind; back, the kind the
// Java configuration answers in "getTypeAsInt" (a sensor kind) picks the
// native class. "reachable", "configured" and "maximumSensitivity" are
// reported only and not read back.
jobject SensorConfiguration_N2J(JNIEnv* env, const SensorConfiguration* configuration);
SensorConfiguration* SensorConfiguration_J2N(JNIEnv* env, jobject configuration);

// The generic state (303) has no Java class: null both ways. "lastUpdated"
// is not read back; a switch state whose event is -1 (none) gives a native
// state without a button event.
jobject SensorState_N2J(JNIEnv* env, const SensorState* state);
SensorState* SensorState_J2N(JNIEnv* env, jobject state);

// Without a device, the configuration's or state's parent decides.
jobject DeviceConfiguration_N2J(JNIEnv* env, const IDevice* device, const IDeviceConfiguration* configuration);
jobject DeviceState_N2J(JNIEnv* env, const IDevice* device, const IDeviceState* state);
// The device itself decides (no parent fallback).
IDeviceConfiguration* DeviceConfiguration_J2N(JNIEnv* env, const IDevice* device, jobject configuration);
IDeviceState* DeviceState_J2N(JNIEnv* env, const IDevice* device, jobject state);

}  // namespace jni
}  // namespace zubsdk
