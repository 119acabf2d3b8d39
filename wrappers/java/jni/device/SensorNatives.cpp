// The natives of the Java sensor: sending a state or configuration to the
// bridge for the sensor of the receiver's identifier, and fetching the
// sensor. Refusals are answered at once on the calling thread; the bridge's
// answers arrive on SDK threads through callback sessions.
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_device_sensor_Sensor.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/device/DeviceNativeSupport.h"
#include "wrappers/java/jni/device/SensorConverters.h"
#include "wrappers/java/jni/device/SensorStateConverters.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"

namespace zubsdk {
namespace jni {

namespace {

const char kSensorNativeTag[] = "Sensor";

enum class SensorUpdateKind { STATE, CONFIGURATION };

// Common body of the two update natives; kind decides how the payload is read and which update is
// called. The Java sensor supplies only its identifier: the update runs on the device found in the
// bridge state, not on a native copy of the Java object.
void update_sensor_from_java(JNIEnv* env, jobject thiz, SensorUpdateKind kind, jobject payload, jint connection_type,
                             jobject callback, jboolean use_delta) {
  // Both helpers are given the callback, so a missing session or bridge is not reported again
  // here.
  std::shared_ptr<BridgeSession> session = device_native_session(thiz, callback, kSensorNativeTag);
  if (!session || !device_native_has_bridge(*session, callback, kSensorNativeTag)) {
    return;
  }
  auto bytes = static_cast<jbyteArray>(getObjectField(env, thiz, "identifier", "[B", kSensorNativeTag));
  std::unique_ptr<zubsdk::clip::String> identifier(bytes != nullptr ? clip::String_J2N(env, bytes) : nullptr);
  if (bytes != nullptr) {
    env->DeleteLocalRef(bytes);
  }
  // A null identifier skips the lookup and leaves sensor null, so it ends in the same "item not
  // found" refusal as an identifier the bridge state does not contain.
  std::unique_ptr<IDevice> sensor =
      identifier ? session->getBridge()->get_state()->get_device(DOMAIN_TYPE_SENSOR, identifier.get()) : nullptr;
  if (!sensor) {
    device_native_refuse(callback, RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  const auto type = static_cast<BridgeConnectionType>(connection_type);
  // A jboolean is an eight-bit number, so it is compared with JNI_TRUE to get a C++ bool.
  const bool delta = use_delta == JNI_TRUE;
  if (kind == SensorUpdateKind::STATE) {
    // The converted payload is destroyed at the end of this block and the lambda captures by
    // reference, so the lambda must run before run_with_device_callback returns.
    std::unique_ptr<SensorState> state(SensorState_J2N(env, payload));
    run_with_device_callback(env, *session, callback, [&](IBridgeResponseCallback* core_callback) {
      sensor->update_state(state.get(), type, core_callback, delta);
    });
  } else {
    std::unique_ptr<SensorConfiguration> configuration(SensorConfiguration_J2N(env, payload));
    run_with_device_callback(env, *session, callback, [&](IBridgeResponseCallback* core_callback) {
      sensor->update_configuration(configuration.get(), type, core_callback, delta);
    });
  }
}

void fetch_sensor_from_java(JNIEnv* env, jobject thiz, jint connection_type, jobject callback) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << kSensorNativeTag << " - Sensor fetch (native)" << zubsdk_lib::log::endl;
  // Unlike an update, a fetch starts from a full native conversion of the Java sensor. The new
  // object is neither kept nor freed here, and it is null when the Java type is unknown.
  fetch_device_copy(env, thiz, connection_type, callback, Sensor_J2N(env, thiz), kSensorNativeTag);
}

}  // namespace
}  // namespace jni
}  // namespace zubsdk

// Builds the symbol name by which the JVM finds a native method: package, class and method joined
// by underscores. ZUB_SENSOR_NATIVE(fetchNative) ends in "_Sensor_fetchNative", so renaming the
// Java package, class or method calls for the same change here.
#define ZUB_SENSOR_NATIVE(name) Java_com_tarnell_lighting_zub_sdk_wrapper_domain_device_sensor_Sensor_##name

extern "C" {

JNIEXPORT void JNICALL ZUB_SENSOR_NATIVE(updateStateNative)(JNIEnv* env, jobject thiz, jobject state, jint type,
                                                            jobject callback, jboolean use_delta) {
  zubsdk::jni::update_sensor_from_java(env, thiz, zubsdk::jni::SensorUpdateKind::STATE, state, type, callback,
                                       use_delta);
}

JNIEXPORT void JNICALL ZUB_SENSOR_NATIVE(updateConfigurationNative)(JNIEnv* env, jobject thiz, jobject configuration,
                                                                    jint type, jobject callback, jboolean use_delta) {
  zubsdk::jni::update_sensor_from_java(env, thiz, zubsdk::jni::SensorUpdateKind::CONFIGURATION, configuration, type,
                                       callback, use_delta);
}

JNIEXPORT void JNICALL ZUB_SENSOR_NATIVE(fetchNative)(JNIEnv* env, jobject thiz, jint type, jobject callback) {
  zubsdk::jni::fetch_sensor_from_java(env, thiz, type, callback);
}

}  // extern "C"
