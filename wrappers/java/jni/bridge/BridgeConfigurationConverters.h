// The bridge configuration with its parts, the backup record and the
// device-search status between native and Java form, and the name maps of
// the system software-update state and version (registered when the
// library loads). _N2J results are new local references the caller owns
// (null for null input); _J2N results new native objects the caller owns.
// Every function runs on the calling thread, takes no lock and leaves no
// exception pending. A part the native configuration lacks leaves its Java
// field null.
#pragma once

#include <jni.h>

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"

namespace zubsdk {
namespace jni {

// Every part and value, in the order name and texts, network, time,
// version (firmware version first), home-automation attributes, software
// update, link button, portal, internet services, the remaining values and
// the backup.
jobject BridgeConfiguration_N2J(JNIEnv* env, const BridgeConfiguration* configuration);
// Only the members an application may set: name, the network and time
// settings, the software-update request, link button, portal services,
// reboot, touchlink, replaced bridge id, starter-kit id, backup status and
// pairing reset. The network and time parts are always handed over (empty
// when the Java object had none); an auto-install time is applied only when
// it is a truncated pattern.
BridgeConfiguration* BridgeConfiguration_J2N(JNIEnv* env, jobject configuration);

jobject BridgeBackup_N2J(JNIEnv* env, const BridgeBackup* backup);

// Writes field of object from "fromValue" of the state's number, when the
// state exists and the answer is not null.
void set_connection_state_field(JNIEnv* env, jobject object, const zubsdk::clip::ConnectionState* state,
                                jmethodID from_value, jfieldID field);

jobject DeviceSearchStatus_N2J(JNIEnv* env, const DeviceSearchStatus* status);
jobject DeviceSearchStatusDeviceInfo_N2J(JNIEnv* env, jobject java_status, const DeviceSearchStatus::DeviceInfo& info);

}  // namespace jni
}  // namespace zubsdk
