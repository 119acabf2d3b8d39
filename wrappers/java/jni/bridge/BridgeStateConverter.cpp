// The Java bridge state from the native one: every device, every resource
// and the configuration, each from a fresh owned copy. Each getter locks the
// native state only while it copies, so each list is a snapshot of its own
// moment. Every device and resource is converted in a local frame of its
// own: a large bridge would otherwise hold more local references at once
// than a frame is meant to.
#include <memory>
#include <vector>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/device/LightConverters.h"
#include "wrappers/java/jni/device/SensorConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {

const DomainType kBridgeStateResourceKinds[kBridgeStateResourceKindCount] = {
    DOMAIN_TYPE_SCENE,           DOMAIN_TYPE_GROUP,         DOMAIN_TYPE_SCHEDULE,
    DOMAIN_TYPE_TIMER,           DOMAIN_TYPE_WHITELIST_ENTRY, DOMAIN_TYPE_RULE,
    DOMAIN_TYPE_RESOURCE_LINK,   DOMAIN_TYPE_TIMEZONES,     DOMAIN_TYPE_CAPABILITIES};

namespace {

const char kBridgeStateTag[] = "BridgeState";
// Local references one element's conversion may hold at once.
const jint kBridgeStateElementFrame = 32;

// Converts one element inside a local frame of its own and stores the
// result at index; the slot stays null when the conversion gives nothing.
template <typename Convert>
bool store_state_element(JNIEnv* env, jobjectArray array, jsize index, Convert convert) {
  if (env->PushLocalFrame(kBridgeStateElementFrame) != 0) {
    clearPendingException(env, kBridgeStateTag, "PushLocalFrame");
    return false;
  }
  jobject element = convert();
  bool stored = false;
  if (element != nullptr) {
    env->SetObjectArrayElement(array, index, element);
    stored = !clearPendingException(env, kBridgeStateTag, "array store");
  }
  env->PopLocalFrame(nullptr);
  return stored;
}

jobject light_or_luminaire_N2J(JNIEnv* env, const IDevice* device, jlong key) {
  if (device->is_of_type(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
    return MultiSourceLuminaire_N2J(env, dynamic_cast<const MultiSourceLuminaire*>(device), nullptr, key);
  }
  return LightPoint_N2J(env, dynamic_cast<const LightPoint*>(device), nullptr, key);
}

jobject state_device_N2J(JNIEnv* env, const IDevice* device, bool light, jlong key) {
  return light ? light_or_luminaire_N2J(env, device, key)
               : Sensor_N2J(env, dynamic_cast<const Sensor*>(device), nullptr, key);
}

void write_state_devices(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key) {
  zubsdk_lib::UniqueVectorPtr<IDevice> lights = state->get_devices(DOMAIN_TYPE_LIGHT);
  zubsdk_lib::UniqueVectorPtr<IDevice> sensors = state->get_devices(DOMAIN_TYPE_SENSOR);
  jobjectArray array =
      env->NewObjectArray(static_cast<jsize>(lights.size() + sensors.size()), g_cls_ref_i_device, nullptr);
  if (array == nullptr) {
    clearPendingException(env, kBridgeStateTag, "device array");
    return;
  }
  jsize index = 0;
  for (const IDevice* light : lights) {
    store_state_element(env, array, index++, [&] { return state_device_N2J(env, light, true, key); });
  }
  for (const IDevice* sensor : sensors) {
    store_state_element(env, array, index++, [&] { return state_device_N2J(env, sensor, false, key); });
  }
  callVoidMethod(env, java_state, "addBridgeDevicesShadow",
                 "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;)V", kBridgeStateTag, array);
  env->DeleteLocalRef(array);
}

void write_state_resources(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key) {
  // The order of the Java list; timers come from their own list, so they
  // are skipped among the schedules (the array keeps its length, the sum of
  // the counts, and ends in a null slot per timer).
  const DomainType* kinds = kBridgeStateResourceKinds;
  std::vector<zubsdk_lib::UniqueVectorPtr<IBridgeResource>> lists;
  std::size_t total = 0;
  for (std::size_t kind = 0; kind < kBridgeStateResourceKindCount; ++kind) {
    lists.push_back(state->get_resources(kinds[kind]));
    total += lists.back().size();
  }
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(total), g_cls_ref_i_bridge_resource, nullptr);
  if (array == nullptr) {
    clearPendingException(env, kBridgeStateTag, "resource array");
    return;
  }
  jsize index = 0;
  for (std::size_t list = 0; list < lists.size(); ++list) {
    for (const IBridgeResource* resource : lists[list]) {
      if (kinds[list] == DOMAIN_TYPE_SCHEDULE && resource->is_of_type(DOMAIN_TYPE_TIMER)) {
        continue;
      }
      store_state_element(env, array, index++, [&] { return Resource_N2J(env, resource, nullptr, key); });
    }
  }
  callVoidMethod(env, java_state, "addBridgeResourcesShadow",
                 "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;)V", kBridgeStateTag,
                 array);
  env->DeleteLocalRef(array);
}

}  // namespace

bool storeBridgeStateDevice(JNIEnv* env, jobjectArray array, jsize index, const IDevice* device, bool light,
                            jlong key) {
  return store_state_element(env, array, index, [&] { return state_device_N2J(env, device, light, key); });
}

bool storeBridgeStateResource(JNIEnv* env, jobjectArray array, jsize index, const IBridgeResource* resource,
                              jlong key) {
  return store_state_element(env, array, index, [&] { return Resource_N2J(env, resource, nullptr, key); });
}

jobject BridgeState_N2J(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  jobject made = java_state != nullptr ? env->NewLocalRef(java_state)
                                       : constructObject(env, g_cls_ref_bridge_state, "(J)V", kBridgeStateTag, key);
  if (made == nullptr) {
    return nullptr;
  }
  write_state_devices(env, state, made, key);
  write_state_resources(env, state, made, key);
  std::unique_ptr<BridgeConfiguration> configuration = state->get_bridge_config();
  setObjectFieldAndRelease(env, made, "config", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;",
                           BridgeConfiguration_N2J(env, configuration.get()), kBridgeStateTag);
  return made;
}

}  // namespace jni
}  // namespace zubsdk
